// The historical missions screen: one page per mission of the mode history, swiped or
// chosen by its indicator, each with the mission's name, a star per stage (lit for
// the stages won), the name of the next stage (or that all are done), a picture and a
// description. The start button sets sail: the shown mission becomes the active one
// and its briefing opens; a mission without stages has nothing to sail into. A new
// player, who has not finished the first mission, sees only its page. No nation is
// active while the screen shows. The result screen of a historical battle opens it on
// the first mission not completed (-1), and the screen base builds it when a saved
// screen is restored. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
namespace ui {
class Button;
class PageView;
class Widget;
} // namespace ui
} // namespace engine

class MenuHistory : public MenuSceneLayer {
public:
    static constexpr Type kType = 14;
    static constexpr int kStartButtonZ = 2;
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kBackgroundImage = "pattern/menu_leather_256.png";
    static constexpr const char* kTopLineImage = "pattern/menu_leather_top_128.png";
    static constexpr const char* kStarOn = "menu_red_star.png";
    static constexpr const char* kStarOff = "menu_red_star_off.png";
    static constexpr const char* kPageOff = "menu_page_off.png";
    static constexpr const char* kPageOn = "menu_page_on.png";

    // Autoreleased, or null; `missionIndex` -1 opens the first mission not completed.
    static MenuHistory* create(int missionIndex);
    ~MenuHistory() override;
    bool init() override;
    void onEnter() override;
    std::string getDescription() const override;

    void pageViewEvent(engine::Ref* sender, int eventType);
    void btnPageTapped(engine::Ref* sender);
    void setPageIndicatorSelected(int index);
    void btnSailTapped(engine::Ref* sender);

    // The mission shown (-1 when the history holds none).
    int getIndex() const { return _missionIndex; }
    engine::ui::PageView* getPageView() const { return _pageView; }
    const std::vector<engine::ui::Button*>& getPageIndicators() const { return _pageIndicators; }
    engine::ui::Button* getStartButton() const { return _startButton; }

private:
    friend class MenuSceneLayer;
    explicit MenuHistory(int missionIndex);

    void runScene();
    engine::ui::Widget* createNodeForMission(const VariantMap& mission);
    void createPageIndicators(int pages);
    void createStartButton();
    // The start button is on only for a mission with a stage to brief.
    void updateStartButton();

    int _missionIndex;
    engine::ui::PageView* _pageView = nullptr;
    std::vector<engine::ui::Button*> _pageIndicators;
    engine::ui::Button* _startButton = nullptr;
};
