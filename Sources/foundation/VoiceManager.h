// Speaks the battle's voice lines (warnings, squadron reports) in the voice set of a
// nation. A line is named by its type, the "Type" of the VOICE table; each type has its
// own cool-down so that a repeated event does not repeat its line too often. The clock
// runs only while the battle HUD updates it. One instance, created on first use;
// engine thread.
#pragma once

#include <map>
#include <string>
#include <vector>

class VoiceManager {
public:
    using VoiceType = int;

    // Squadron announcements, one type per squadron kind 0 to 6 from these bases.
    static constexpr VoiceType kSquadronReady = 37;
    static constexpr VoiceType kSquadronEngage = 58;
    static constexpr VoiceType kSquadronReturn = 65;
    static constexpr int kSquadronKinds = 7;

    static VoiceManager* getInstance();
    // Test only: forgets the instance.
    static void destroyInstance();

    // "ja" speaks with nation 3, "de" with 4, any other language with 1.
    void setNationByLangCode(const std::string& code);
    // Loads the nation's lines, or nation 1's when it has none; 0 silences the manager.
    void setNation(int nation);
    int getNation() const { return _nation; }

    // Plays the line unless the type played less than `interval` seconds ago.
    void playVoice(VoiceType type, float interval);
    // Plays one of the types at random and holds all of them back for `interval`.
    void playVoiceRandomFromVector(const std::vector<VoiceType>& types, float interval);
    void playVoiceSquadronReady(int kind, float interval);
    void playVoiceSquadronEngage(int kind, float interval);
    void playVoiceSquadronRTB(int kind, float interval);

    void update(float dt);
    float getTime() const { return _time; }
    const std::map<VoiceType, std::string>& getVoiceFiles() const { return _voiceFiles; }

private:
    VoiceManager();
    void playSquadronVoice(VoiceType base, int kind, float interval);

    static VoiceManager* _instance;

    float _time = 0.0f;
    int _nation = 0;
    std::map<VoiceType, std::string> _voiceFiles;
    std::map<VoiceType, float> _lastPlayed;
};
