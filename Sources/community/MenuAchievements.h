// The achievements popup: one row per open achievement of the active captain, rows
// with a reward to collect first, in a scroll view. The achievements button adds a new
// one to the topmost node; the account rebuilds the open one after a reward was
// collected. During the early tutorial it closes at once when the first row has
// nothing to collect, and at the collecting step it points at that row's button.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

namespace engine::ui {
class ScrollView;
} // namespace engine::ui

class MenuAchievements : public MenuSimple {
public:
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr float kListWidth = 700.0f;
    // The list leaves this much of the window's height free.
    static constexpr float kListHeightMargin = 200.0f;
    // The tutorial's steps up to this one check the popup.
    static constexpr int kLastTutorialStep = 16;
    static constexpr int kCollectRewardStep = 3;
    static constexpr int kTutorialZ = 14;

    // The open achievements popup, or null.
    static MenuAchievements* _instance;

    // Autoreleased, or null.
    static MenuAchievements* create();
    ~MenuAchievements() override;

    using MenuSimple::init;
    bool init() override;
    void onShow() override;
    std::string getDescription() const override;

    // Rebuilds the rows and runs the tutorial check again.
    void updateAchievements();
    void createAchievements();
    void checkForTutorial();

    engine::ui::ScrollView* getScrollView() const { return _scrollView; }

protected:
    MenuAchievements();

private:
    engine::ui::ScrollView* _scrollView = nullptr;
};
