/*
 * Builds the pieces of a nation choice: a strip of toggle flags, a pager on a dark back and one
 * page for each nation map. Flags and pages find their sprites by frame name, so loadResources()
 * has to run before they are built. The builders return unattached nodes that the caller places,
 * and select() keeps the toggles in step with the caller's current choice.
 */
#include "screens/start/MenuNationPages.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UILayout.h"
#include "engine/UIPageView.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>

namespace {

const engine::Color4B kStripColour(0, 0, 0, 100);
const engine::Color3B kFlagTint(128, 128, 128);
const engine::Color3B kLockTint(0, 0, 0);
const engine::Color4B kNoticeColour(200, 50, 50, 255);
const engine::Vec2 kCentre(0.5f, 0.5f);

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// Returns null when the toggle can't be made. A missing lock sprite is tolerated: the flag is
// still returned, just without the mark.
ButtonToggle* MenuNationPages::createFlag(const VariantMap& nation, bool locked) {
    const std::string frame = Helper::getMapString(nation, "PortFlag");
    ButtonToggle* flag = ButtonToggle::create("", "", frame, frame, engine::ui::TextureResType::PLIST);
    if (!flag) {
        return nullptr;
    }
    flag->setColor(kFlagTint);
    if (locked) {
        if (engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(kLockFrame)) {
            lock->setColor(kLockTint);
            lock->setPositionNormalized(kCentre);
            flag->addChild(lock);
        }
    }
    return flag;
}

engine::Node* MenuNationPages::createFlagStrip(MenuLayoutBox* flags, float screenWidth, float visibleWidth) {
    // The content size leaves scale out and must already cover the flags, so the box has to be
    // filled and laid out before this call.
    const engine::Size size = flags->getContentSize();
    // The strip shrinks to fit but is never enlarged: flags 1200 wide in a visible 900 get 0.75,
    // flags 600 wide keep 1. An empty box of width 0 also keeps 1 and is never divided by.
    const float scale = size.width > visibleWidth && size.width > 0.0f ? visibleWidth / size.width : 1.0f;
    flags->setScale(scale);
    engine::LayerColor* strip =
        engine::LayerColor::create(kStripColour, screenWidth, size.height * scale + kStripExtraHeight);
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(kCentre);
    flags->setPositionNormalized(kCentre);
    strip->addChild(flags);
    return strip;
}

engine::ui::PageView* MenuNationPages::createPager(float screenWidth, const std::function<void()>& turned) {
    engine::ui::PageView* pager = engine::ui::PageView::create();
    pager->setBounceEnabled(true);
    pager->setContentSize(engine::Size(screenWidth, kPagerHeight));
    // The callback is copied into the listener, since the caller's reference may be gone when a
    // page turns. It must not be empty, as calling an empty std::function throws.
    pager->addEventListener([turned](engine::Ref*, engine::ui::PageView::EventType) { turned(); });
    return pager;
}

// The back copies the pager's size at this moment, so the pager needs its final size beforehand.
// It becomes a child of the back, which is the node to place.
engine::Node* MenuNationPages::createPagerBack(engine::ui::PageView* pager) {
    const engine::Size size = pager->getContentSize();
    engine::LayerColor* back = engine::LayerColor::create(kStripColour, size.width, size.height);
    back->setIgnoreAnchorPointForPosition(false);
    back->setAnchorPoint(kCentre);
    pager->setAnchorPoint(kCentre);
    pager->setPositionNormalized(kCentre);
    back->addChild(pager);
    return back;
}

engine::ui::Widget* MenuNationPages::createPage(const VariantMap& nation, const engine::Size& pageSize,
                                                float screenWidth, engine::Node* action) {
    // For an empty map the caller gets null, and `action` stays unattached.
    if (nation.empty()) {
        return nullptr;
    }
    engine::ui::Layout* page = engine::ui::Layout::create();
    page->setContentSize(pageSize);
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(kPageSpacing);
    box->addChild(
        engine::Label::createWithSystemFont(localised(Helper::getMapString(nation, "Name")), "Roboto-Bold", 28.0f));
    MenuLayoutBoxHorizontal* line = MenuLayoutBoxHorizontal::create(kFlagSpacing);
    // Without a flag sprite this stays 0 and the description takes over that width.
    float flagWidth = 0.0f;
    if (engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(Helper::getMapString(nation, "PortFlag"))) {
        flagWidth = flag->getContentSize().width;
        line->addChild(flag);
    }
    engine::Label* desc =
        engine::Label::createWithSystemFont(localised(Helper::getMapString(nation, "Desc")), "Roboto-Regular", 20.0f);
    // On a screen 1000 wide with a flag of 200, the text gets 800 less the margin. The lower bound
    // keeps the width from going negative on a narrow screen.
    desc->setWidth(std::max(0.0f, screenWidth - flagWidth - kDescMargin));
    line->addChild(desc);
    box->addChild(line);
    if (action) {
        box->addChild(action);
    }
    box->setPositionNormalized(kCentre);
    page->addChild(box);
    return page;
}

engine::Node* MenuNationPages::createNotice(const std::string& key) {
    engine::Label* notice = engine::Label::createWithSystemFont(localised(key), "Roboto-Bold", 28.0f);
    notice->setTextColor(kNoticeColour);
    return notice;
}

// `selected` is the caller's own pointer, changed in place. Null for `flag` clears the choice, and
// choosing the same flag again switches it off and back on. The old flag is still used here, so it
// must be alive or the pointer already null.
void MenuNationPages::select(ButtonToggle*& selected, ButtonToggle* flag) {
    if (selected) {
        selected->setToggleState(false);
    }
    selected = flag;
    if (selected) {
        selected->setToggleState(true);
    }
}

void MenuNationPages::loadResources() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(MenuSceneLayer::kButtonAtlas);
    frames->addSpriteFramesWithFile(kPortFlagAtlas);
    playMusic();
}

void MenuNationPages::playMusic() {
    AudioManager* audio = AudioManager::getInstance();
    // The volume is set first so that the track starts at it.
    audio->setMusicVolume(kMusicVolume);
    audio->playMusic(kMusic);
}
