// The daily quests window: over a veil, a blue panel with the title, a close button
// and a scrolling column of the active captain's quests not yet rewarded, one card
// each (QuestItem), read once when it opens. The panel grows in and shrinks away;
// a tap outside it, the close button and the back key close it. The harbour adds it
// over itself; at most one is live (`_instance`). Engine thread; reference-counted
// node owned by the scene graph.
#pragma once

#include "engine/Layer.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

namespace engine {
class Label;
namespace ui {
class Scale9Sprite;
class ScrollView;
} // namespace ui
} // namespace engine
class QuestItem;

class MenuQuests : public engine::LayerColor, public BackButtonHandler {
public:
    static constexpr const char* kAchievementsAtlas = "menu/menu_achievements_def.plist";
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr float kPanelWidth = 670.0f;
    static constexpr float kPanelHeight = 540.0f;
    static constexpr float kScrollWidth = 648.0f;
    static constexpr float kScrollHeight = 450.0f;
    static constexpr float kAnimationDuration = 0.5f;
    static constexpr float kOpenScale = 0.2f;
    static constexpr float kClosedScale = 0.1f;

    // The open quests window, or null.
    static MenuQuests* _instance;

    // Autoreleased, or null.
    static MenuQuests* create();
    ~MenuQuests() override;
    MenuQuests(const MenuQuests&) = delete;
    MenuQuests& operator=(const MenuQuests&) = delete;

    bool init() override;
    std::string getDescription() const override;

    // The panel shrinks away and the window then removes itself. Only the first call acts.
    void close();
    // close(); the key is consumed.
    bool backButtonPressed() override;
    // The window has no tutorial step.
    void checkForTutorial() {}

    engine::Node* getCentre() const { return _centre; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    // The cards shown, first on top.
    const std::vector<QuestItem*>& getItems() const { return _items; }
    // The text shown when no quest waits for its reward, or null.
    engine::Label* getEmptyLabel() const { return _emptyLabel; }
    bool isClosing() const { return _closing; }

private:
    MenuQuests();

    void createOutsideButton(const engine::Size& window);
    void createPanel();
    // The unrewarded quests of the active captain that have their game data, in
    // account order.
    std::vector<QuestItem*> createItems() const;
    void fillScrollView();
    void createTitleAndCloseButton();

    engine::Node* _centre = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    std::vector<QuestItem*> _items;
    engine::Label* _emptyLabel = nullptr;
    bool _closing = false;
};
