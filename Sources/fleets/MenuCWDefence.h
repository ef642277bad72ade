// The conquest-war defence screen of one city: the ships that guard it. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCWDefence : public MenuSceneLayer {
public:
    static constexpr Type kType = 26;
    // The country and city shown last, which a rebuilt stack reopens.
    static int _lastCountryID;
    static int _lastCityID;

    // Autoreleased, or null.
    static MenuCWDefence* create(int countryID, int cityID);
    ~MenuCWDefence() override;
    std::string getDescription() const override;
    int getCountryID() const { return _countryID; }
    int getCityID() const { return _cityID; }

private:
    friend class MenuSceneLayer;
    explicit MenuCWDefence(int countryID, int cityID);
    int _countryID;
    int _cityID;
};
