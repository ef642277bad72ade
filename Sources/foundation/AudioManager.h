// Plays music, effects and voices. For now the switches the options flip, the frame
// update and the background/foreground hooks of the application object.
// One instance, created on first use; engine thread.
#pragma once

class AudioManager {
public:
    static AudioManager* getInstance();

    void update();
    void suspend();
    void resume();

    // Audio on this platform has no interrupted state; kept for the application's
    // foreground job, which clears it when set.
    bool isInterrupted();
    void setInterrupted(bool interrupted);

    void setMusicEnabled(bool on) { _musicEnabled = on; }
    void setEffectsEnabled(bool on) { _effectsEnabled = on; }
    void setVoiceEnabled(bool on) { _voiceEnabled = on; }
    bool isMusicEnabled() const { return _musicEnabled; }
    bool isEffectsEnabled() const { return _effectsEnabled; }
    bool isVoiceEnabled() const { return _voiceEnabled; }

    bool isSuspended() const { return _suspended; }
    int getUpdateCount() const { return _updateCount; }
    int getInterruptedQueries() const { return _interruptedQueries; }

private:
    AudioManager() = default;

    static AudioManager* _instance;
    bool _musicEnabled = true;
    bool _effectsEnabled = true;
    bool _voiceEnabled = true;
    bool _suspended = false;
    bool _interrupted = false;
    int _updateCount = 0;
    int _interruptedQueries = 0;
};
