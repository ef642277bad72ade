// The popup in which a city's manager switches the conversion of its production into
// debris or into crew points: the city's stores, the daily cost of each conversion
// and one toggle for each. The two exclude each other: switching one sends the
// command with the other off. The toggles follow the city when the server's answer
// comes back. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "ui/MenuPopupPsd.h"

#include <string>

class ButtonToggle;

class MenuCWConversion : public MenuPopupPsd, public ConquerManagerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_conversion.xml";
    static constexpr float kResourcesSpacing = 20.0f;
    static constexpr float kResourceSpacing = 10.0f;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWConversion* create(int countryID, int cityID);
    ~MenuCWConversion() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init(int countryID, int cityID);
    void buttonPsdTapped(engine::Ref* sender) override;
    void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID) override;

    void updateProduceResources();
    void btgDebrisTapped();
    void btgCrewPointTapped();

    ButtonToggle* getDebrisToggle() const { return _debris; }
    ButtonToggle* getCrewPointToggle() const { return _crewPoint; }

protected:
    MenuCWConversion();

private:
    void updateCity();
    void updateCosts();

    int _countryID = 0;
    int _cityID = 0;
    ButtonToggle* _debris = nullptr;
    ButtonToggle* _crewPoint = nullptr;
};
