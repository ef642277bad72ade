// The conquest-war management screen of one city. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCWManagement : public MenuSceneLayer {
public:
    static constexpr Type kType = 25;
    // The country and city shown last, which a rebuilt stack reopens.
    static int _lastCountryID;
    static int _lastCityID;

    // Autoreleased, or null.
    static MenuCWManagement* create(int countryID, int cityID);
    ~MenuCWManagement() override;
    std::string getDescription() const override;
    int getCountryID() const { return _countryID; }
    int getCityID() const { return _cityID; }

private:
    friend class MenuSceneLayer;
    explicit MenuCWManagement(int countryID, int cityID);
    int _countryID;
    int _cityID;
};
