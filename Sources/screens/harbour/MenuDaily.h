// The daily bonus popup from the layout "menu_psd/menu_daily.xml": the day's gold,
// the premium offer (or the premium days left) and the store button; "OK" asks the
// server for the bonus and closes. The nation hub opens it under the name "bonus".
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

class MenuDaily : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_daily.xml";
    // The premium offer without premium, and the premium days left with it.
    static constexpr const char* kButtonDisabled = "#button_DISABLED";
    static constexpr const char* kButtonEnabled = "#button_ENABLED";
    static constexpr const char* kButtonStore = "#button_store";
    static constexpr const char* kButtonOK = "#buttonOK";

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuDaily* create(int goldAmount);
    ~MenuDaily() override;

    using MenuPopupPsd::init;
    bool init() override;
    std::string getDescription() const override;

    // Pushes the store's premium page; the popup stays.
    void btnStoreTapped(engine::Ref* sender);
    // Asks for the bonus, then closes.
    void btnOKTapped(engine::Ref* sender);

    int getGoldAmount() const { return _goldAmount; }

protected:
    explicit MenuDaily(int amount);

private:
    int _goldAmount = 0;
};
