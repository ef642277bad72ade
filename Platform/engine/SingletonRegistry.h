// The list of live singletons, so that a test harness can destroy them all between
// tests without knowing each one. Every singleton notes its reset when it creates
// its instance, next to its getInstance(); nothing in the program calls resetAll().
// Engine thread only.
#pragma once

namespace engine {

class SingletonRegistry {
public:
    using Reset = void (*)();

    // The instance behind `reset` was just created. A reset noted again moves to the
    // end, so resetAll() destroys the newest first, before what it was built on.
    static void noteCreated(Reset reset);
    // Calls every noted reset, newest first. A reset that brings another singleton
    // back to life (a destructor reaching getInstance()) is undone in the same call.
    static void resetAll();
};

} // namespace engine
