// Base of every full screen. A screen is identified by its type (a number that is
// stored in the options and compared), knows which screens lie below it when it is
// rebuilt (the parent table, bottom first) and whether it may be restored after a
// restart. The application controller keeps screens on its stack, slides them and
// makes them current. For now the base itself: screen-sized, answering the back
// key by popping, with the lag chart switch; the screen classes built by create()
// are plain layers of their type until they exist.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/GameServerDelegate.h"

#include <vector>

class MenuSceneLayer : public engine::Node, public GameServerDelegate, public BackButtonHandler {
public:
    using Type = int;

    // The restorable screen types (harbour, shipyard, modes and the like).
    static bool isSaveable(Type type);
    // The types below a screen of this type, bottom first; empty when it has none.
    static const std::vector<Type>& getParentSceneLayers(Type type);
    // A new screen of a type that can be built from its number alone, or null.
    static MenuSceneLayer* create(Type type);

    // The player opened the store from its button: the hint arrow stays away.
    static bool _arrowStore;

    ~MenuSceneLayer() override;

    bool init() override;
    std::string getDescription() const override;

    Type getType() const { return _type; }

    // Called when the layer becomes the current screen.
    virtual void onCurrent();
    // Called on the top screen when the application returns to the foreground.
    virtual void appWillEnterForeground();
    virtual void onServerConnected(bool connected);
    // Pops this screen when another lies below it and nothing slides.
    bool backButtonPressed() override;

    // Adds the network lag chart to this screen (once).
    virtual void createLagChart();
    bool hasLagChart() const { return _lagChartCreated; }

protected:
    explicit MenuSceneLayer(Type type);

    // The store button's hint arrow; no store button exists yet.
    void updateArrowStore();

    engine::Size _screenSize;
    Type _type;

private:
    bool _lagChartCreated = false;
};
