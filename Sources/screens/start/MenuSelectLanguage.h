// The list of the languages the localisation service knows, with the current one
// marked; the chosen code goes to the caller's callback. For now an empty dialog
// under its title with the callback: the language buttons come with the language
// list. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <functional>
#include <string>

class MenuSelectLanguage : public MenuSimple {
public:
    using SelectCallback = std::function<void(const std::string&)>;

    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 120.0f;

    // Autoreleased, or null. The caller then sets the callback.
    static MenuSelectLanguage* create(const std::string& currentCode);
    ~MenuSelectLanguage() override;

    using MenuSimple::init;
    bool init(const std::string& currentCode);
    std::string getDescription() const override;

    // Run with the chosen code; nothing runs while it is empty.
    SelectCallback _callback;

protected:
    MenuSelectLanguage() = default;
};
