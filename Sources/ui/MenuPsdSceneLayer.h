// Base of the screens whose content is a layout document: the layout is centred on
// the screen, adapted to the part of the design the device shows and its safe area,
// and every plain button of it reports its taps to buttonPsdTapped(), where the
// subclasses dispatch on the button's name.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class PsdScene;

class MenuPsdSceneLayer : public MenuSceneLayer {
public:
    using MenuSceneLayer::init;
    // False when the base or the layout fails.
    virtual bool init(const std::string& path);
    // The base only logs the button's name.
    virtual void buttonPsdTapped(engine::Ref* sender);
    std::string getDescription() const override;

    PsdScene* getPsdScene() const { return _psdScene; }

protected:
    explicit MenuPsdSceneLayer(Type type);

    PsdScene* _psdScene = nullptr;
};
