// Base of every full screen. For now only what the foundation reaches: the screen
// type and the lag chart that the developer setting adds to the top screen.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuSceneLayer : public engine::Node {
public:
    static MenuSceneLayer* create(int type);

    int getType() const { return _type; }

    // Adds the network lag chart to this screen (once).
    virtual void createLagChart();
    bool hasLagChart() const { return _lagChartCreated; }

protected:
    explicit MenuSceneLayer(int type) : _type(type) {}

private:
    int _type;
    bool _lagChartCreated = false;
};
