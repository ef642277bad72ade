// The conquest-war screen of one country: its cities and their owners. For now a screen of its type
// that logs its creation and destruction; its content comes with the screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuCWCountry : public MenuSceneLayer {
public:
    static constexpr Type kType = 24;
    // The country shown last, which a rebuilt stack reopens.
    static int _lastCountryID;

    // Autoreleased, or null.
    static MenuCWCountry* create(int countryID);
    ~MenuCWCountry() override;
    std::string getDescription() const override;
    int getCountryID() const { return _countryID; }

private:
    friend class MenuSceneLayer;
    explicit MenuCWCountry(int countryID);
    int _countryID;
};
