// The list of the languages the localisation offers, in its order, each under its
// own name, the current one on the green face; a tap hands the language code to the
// callback (the current one too) and closes. The settings dialogs open it for the
// interface, translation and chat languages, set the callback and add it to the
// topmost node. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "ui/MenuSimple.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}

class MenuSelectLanguage : public MenuSimple {
public:
    using SelectCallback = std::function<void(const std::string& code)>;

    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 120.0f;
    // A new row starts where the next button would pass this length.
    static constexpr float kRowLength = 760.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 240.0f;
    static constexpr float kBorderMargin = 40.0f;
    // Every other shown button is tinted, so the rows read as columns.
    static const engine::Color3B kTintEven;

    // Autoreleased, or null.
    static MenuSelectLanguage* create(const std::string& currentCode);
    ~MenuSelectLanguage() override;

    using MenuSimple::init;
    bool init(const std::string& currentCode);
    std::string getDescription() const override;

    // The tapped button's name is the language code.
    void btnItemTouched(engine::Ref* sender);

    // Run with the chosen code; nothing runs while it is empty.
    SelectCallback _callback;

protected:
    MenuSelectLanguage() = default;
};
