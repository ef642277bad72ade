// The list of the languages the localisation service knows, with the current one
// marked; the chosen language code goes to a callback. The settings dialogs open it
// for the interface, translation and chat languages. For now the dialog under its
// header, the callback and the tap that hands a language code to it: the language
// buttons and the mark of the current one come with the language list. Engine thread; reference-counted node owned
// by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <functional>
#include <string>

class MenuSelectLanguage : public MenuSimple {
public:
    using SelectCallback = std::function<void(const std::string& code)>;

    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 120.0f;

    // Autoreleased, or null. The caller sets the callback and shows the list.
    static MenuSelectLanguage* create(const std::string& currentCode);
    ~MenuSelectLanguage() override;

    using MenuSimple::init;
    bool init(const std::string& currentCode);
    std::string getDescription() const override;

    // The callback with the tapped button's name (a language code), when there is
    // one; then closes.
    void btnItemTouched(engine::Ref* sender);

    // Run with the chosen code; nothing runs while it is empty.
    SelectCallback _callback;

protected:
    MenuSelectLanguage() = default;
};
