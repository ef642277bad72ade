// What the soft keyboard types into: the text entry it was opened for. An entry attaches
// itself to the IMEDispatcher when it opens the keyboard and detaches when it closes it
// or goes; the keyboard's text and its going away reach the entry attached last. Engine thread only.
#pragma once

#include <string>

namespace engine {

class IMETextInput {
public:
    virtual ~IMETextInput() = default;

    virtual void keyboardInsertText(const std::string& text) = 0;
    // The keyboard went away without the entry asking: it stops editing.
    virtual void keyboardClosed() = 0;
};

} // namespace engine
