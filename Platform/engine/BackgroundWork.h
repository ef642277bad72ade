// The count of work running on other threads whose result the engine thread has still
// to be handed: HTTP requests, downloads, and a game's own workers that post back. A
// host that plays fixed steps back to back waits for it before each frame, so every
// result arrives at the same frame of every run, however slow the machine. Any thread.
#pragma once

namespace engine {

class BackgroundWork {
public:
    // One more piece of work; the worker calls end() once its result is posted.
    static void begin();
    static void end();
    static int pending();
    // Waits until nothing is pending or the seconds have passed; false on time-out.
    static bool waitUntilIdle(double seconds);
};

} // namespace engine
