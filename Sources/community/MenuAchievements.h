// The achievements popup. The achievements button adds a new one to the topmost node;
// the account rebuilds the open one after a reward was collected. For now an empty
// node that knows it is open and counts its rebuilds: the rows of achievements, the
// reward buttons and the tutorial check come with the community screens.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class MenuAchievements : public engine::Node {
public:
    // The open achievements popup, or null.
    static MenuAchievements* _instance;

    // Autoreleased, or null.
    static MenuAchievements* create();
    ~MenuAchievements() override;
    std::string getDescription() const override;

    // Rebuilds the list and re-runs the screen's tutorial check.
    void updateAchievements();

    int getUpdateCount() const { return _updates; }

protected:
    MenuAchievements();

private:
    int _updates = 0;
};
