// The platform part of the audio: pauses the sound system's mixer while the
// application is in the background and resumes it on return. Owned by AudioManager,
// which passes its sound system; engine thread.
#pragma once

namespace FMOD {
class System;
}

class AudioManagerImp {
public:
    explicit AudioManagerImp(FMOD::System* system);

    void suspend();
    void resume();
    bool isSuspended() const { return _suspended; }

private:
    void doSuspend();
    void doResume();

    FMOD::System* _system;
    bool _suspended = false;
};
