// A small picker of the social sign-ins this device offers: one icon button per
// client the social manager owns; a tap hands the client's type to the callback and
// closes the picker. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <functional>
#include <string>

class MenuSelectSocial : public MenuSimple {
public:
    using Callback = std::function<void(int socialType)>;

    static constexpr float kWidth = 400.0f;
    static constexpr float kHeight = 100.0f;
    static constexpr float kSpacing = 10.0f;
    // A single icon still makes a row a finger can find.
    static constexpr float kMinRowWidth = 300.0f;
    static constexpr float kBorder = 40.0f;
    static constexpr const char* kBlickFrame = "menu_button_blick.png";

    // Autoreleased, or null. `title` is a localisation key.
    static MenuSelectSocial* create(const std::string& title, const Callback& callback);
    ~MenuSelectSocial() override;

    using MenuSimple::init;
    virtual bool init(const std::string& title, const Callback& callback);
    std::string getDescription() const override;

    // The callback with the button's tag, when there is one; then closes.
    void btnSocialTapped(engine::Ref* sender);

    // Given the chosen `SocialClient::Type`.
    Callback _callback;

protected:
    MenuSelectSocial() = default;
};
