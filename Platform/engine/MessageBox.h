// The engine's modal message box: a title and a text shown over whatever runs.
// Headless: each box is kept in a list a test or the host can read;
// a handler, when set, shows it for real (the activity's dialog). Engine thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class MessageBox {
public:
    struct Shown {
        std::string title;
        std::string message;
    };
    using Handler = std::function<void(const std::string& title, const std::string& message)>;

    static void show(const std::string& message, const std::string& title);

    static const std::vector<Shown>& getShown();
    static void clearShown();
    // Returns the handler it replaces.
    static Handler setHandler(Handler handler);
};

} // namespace engine
