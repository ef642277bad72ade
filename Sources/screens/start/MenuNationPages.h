// The pieces the nation start and add-nation screens share: a nation's flag toggle,
// the dark strip the flags sit in, the pager of nation pages and one nation's page
// (name, flag, description and the screen's own action). Only builders; the screens
// own what they build. Engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class PageView;
class Widget;
} // namespace ui
} // namespace engine
class ButtonToggle;
class MenuLayoutBox;

class MenuNationPages {
public:
    static constexpr float kFlagSpacing = 10.0f;
    static constexpr float kBoxSpacing = 20.0f;
    static constexpr float kPagerHeight = 320.0f;
    // The dark strip stands this much higher than its flags.
    static constexpr float kStripExtraHeight = 40.0f;
    static constexpr float kPageSpacing = 20.0f;
    // The description wraps beside the flag within the screen less this margin.
    static constexpr float kDescMargin = 80.0f;
    static constexpr float kSelectWidth = 180.0f;
    // From this captain level on any nation can be opened.
    static constexpr int kOpenAnyNationLevel = 25;
    static constexpr const char* kPortFlagAtlas = "menu/m_port_flag.plist";
    static constexpr const char* kBackground = "menu/menu_leather_256.png";
    static constexpr const char* kTopLine = "menu/menu_leather_top_128.png";
    static constexpr const char* kTitle = "LS_OPEN_NATION";
    static constexpr const char* kLockFrame = "m_lock.png";
    static constexpr const char* kPageSound = "sounds/ui/light_typing.ogg";
    static constexpr const char* kMusic = "music/glorius.ogg";
    static constexpr float kMusicVolume = 0.5f;

    // The flag of a NATION row, grey, with a black lock at its centre when locked.
    static ButtonToggle* createFlag(const VariantMap& nation, bool locked);
    // The row of flags, centred and scaled down to `visibleWidth` when wider, in a
    // dark layer as wide as the screen.
    static engine::Node* createFlagStrip(MenuLayoutBox* flags, float screenWidth, float visibleWidth);
    // A horizontal pager of the screen's width, bounce on, calling `turned` on each turn.
    static engine::ui::PageView* createPager(float screenWidth, const std::function<void()>& turned);
    // The dark layer the pager sits in, anchored at its middle.
    static engine::Node* createPagerBack(engine::ui::PageView* pager);
    // The page of a NATION row with `action` below its description; null for an empty row.
    static engine::ui::Widget* createPage(const VariantMap& nation, const engine::Size& pageSize, float screenWidth,
                                          engine::Node* action);
    // A red notice in place of the action.
    static engine::Node* createNotice(const std::string& key);
    // Turns the previous flag off and `flag` on (null only clears).
    static void select(ButtonToggle*& selected, ButtonToggle* flag);
    // The button and flag atlases, and the menu music these screens play.
    static void loadResources();
    static void playMusic();
};
