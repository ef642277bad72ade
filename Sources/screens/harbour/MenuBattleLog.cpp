/*
 * Shows a popup with two tabs, one listing the defences and one the attacks found in a reply.
 * init() builds the panel and fills both lists up front, hidden; each tab carries its list as user
 * object, so choosing a tab only switches visibility. The close button, the button behind the
 * panel and the back button all end in closeMenu(), which shrinks the panel and then removes the
 * whole log.
 */
#include "screens/harbour/MenuBattleLog.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "screens/harbour/MenuBattleLogItem.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <new>

namespace {

const engine::Color4B kVeil(25, 25, 25, 128);
constexpr const char* kBackgroundFrame = "menu_panel_back_blue.png";
constexpr const char* kListFrame = "menu_rounded_white.png";
constexpr int kTabsZ = 15;
constexpr int kListZ = 10;
constexpr float kTabSpacing = 20.0f;
constexpr float kDelimiterWidth = 920.0f;
// The lists leave room for the tabs above them and the panel's border.
const engine::Size kListMargin(20.0f, 120.0f);
const engine::Size kScrollMargin(20.0f, 10.0f);

} // namespace

MenuBattleLog* MenuBattleLog::_instance = nullptr;

MenuBattleLog* MenuBattleLog::create(const VariantMap& reply) {
    auto* log = new (std::nothrow) MenuBattleLog();
    if (log && log->init(reply)) {
        log->autorelease();
        return log;
    }
    delete log;
    return nullptr;
}

MenuBattleLog::~MenuBattleLog() {
    // A log that failed before registering itself, or that a newer one has replaced, must not
    // unload the atlas or clear the other's pointer.
    if (_instance == this) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kShipClassAtlas);
        _instance = nullptr;
    }
}

bool MenuBattleLog::init(const VariantMap& reply) {
    _windowSize = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kVeil, _windowSize.width, _windowSize.height)) {
        return false;
    }
    // Registered before the atlas is loaded and before the later failure exits, so that the
    // destructor of a half-built log still cleans up.
    _instance = this;
    KVLog("MenuBattleLog init");
    _battleAttacks = Helper::getMapVector(reply, "battleAttacks");
    _battleDefences = Helper::getMapVector(reply, "battleDefences");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kShipClassAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);

    // Covers the whole window and is added before the panel, so it lies behind it and closes the
    // log when tapped.
    engine::ui::Button* outside = engine::ui::Button::create();
    outside->setScale9Enabled(true);
    outside->setContentSize(_windowSize);
    outside->setAnchorPoint(engine::Vec2());
    outside->setPosition(engine::Vec2());
    outside->addClickEventListener([this](engine::Ref*) { btnCloseTapped(); });
    addChild(outside);

    // The holder stands at the window's centre, so scaling it makes the panel grow and shrink
    // around its middle.
    _panelHolder = engine::Node::create();
    _panelHolder->setPosition(_windowSize.width * 0.5f, _windowSize.height * 0.5f);
    addChild(_panelHolder);
    _background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (!_background) {
        return false;
    }
    const engine::Size panel(kPanelWidth, _windowSize.height - kPanelHeightMargin);
    _background->setPreferredSize(panel);
    _panelHolder->addChild(_background);
    ButtonSimple* close = ButtonSimple::create("menu_button_close.png", "menu_button_close_sel.png", "",
                                               engine::ui::TextureResType::PLIST);
    if (close) {
        // Measured from the panel's centre, because the button hangs on the holder. The tabs and
        // the delimiter hang on the background and are measured from its lower left corner.
        close->setPosition(kPanelWidth * 0.5f - 40.0f, panel.height * 0.5f - 35.0f);
        close->addClickEventListener([this](engine::Ref*) { btnCloseTapped(); });
        _panelHolder->addChild(close);
    }

    MenuLayoutBoxHorizontal* tabs = MenuLayoutBoxHorizontal::create(kTabSpacing);
    tabs->setAnchorPoint(engine::Vec2());
    tabs->setPosition(40.0f, panel.height - 72.0f);
    _background->addChild(tabs, kTabsZ);
    engine::Node* delimiter = MenuSimple::createDelimiterLineHorizontal(kDelimiterWidth);
    delimiter->setPosition(panel.width * 0.5f, panel.height - 80.0f);
    _background->addChild(delimiter, kTabsZ);

    const engine::Size listSize(panel.width - kListMargin.width, panel.height - kListMargin.height);
    engine::Node* defences = createDefenceBattleLog(listSize);
    ButtonTextWhite* defenceTab = createTab("LS_DEFENSE_LOG", defences);
    engine::Node* attacks = createAttackBattleLog(listSize);
    ButtonTextWhite* attackTab = createTab("LS_ATTACK_LOG", attacks);
    if (!defenceTab || !attackTab) {
        return false;
    }
    tabs->addChild(defenceTab);
    tabs->addChild(attackTab);
    // Both lists are hidden at this point; this shows the defences as the first view.
    setSelectedTab(defenceTab);

    _panelHolder->setScale(kOpenScale);
    _panelHolder->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kAnimationDuration, 1.0f)));
    return true;
}

std::string MenuBattleLog::getDescription() const { return "<MenuBattleLog>"; }

// The list stands hidden on the background until its tab is chosen.
ButtonTextWhite* MenuBattleLog::createTab(const std::string& textKey, engine::Node* list) {
    // Centred 30 below the middle to clear the tabs. In a panel 700 high the list is 580 high and
    // reaches from 30 to 610, just under the delimiter at 620.
    list->setPosition(_background->getContentSize().width * 0.5f, _background->getContentSize().height * 0.5f - 30.0f);
    list->setVisible(false);
    _background->addChild(list, kListZ);
    ButtonTextWhite* tab = ButtonTextWhite::create(textKey, nullptr, kTabMinWidth);
    if (tab) {
        // This link is how showTabContent() finds the list that belongs to a tab.
        tab->setUserObject(list);
        tab->addClickEventListener([this, tab](engine::Ref*) { setSelectedTab(tab); });
    }
    return tab;
}

engine::Node* MenuBattleLog::createAttackBattleLog(const engine::Size& size) {
    return createBattleLog(size, _battleAttacks, true);
}

engine::Node* MenuBattleLog::createDefenceBattleLog(const engine::Size& size) {
    return createBattleLog(size, _battleDefences, false);
}

engine::Node* MenuBattleLog::createBattleLog(const engine::Size& size, const VariantVector& entries, bool isAttack) {
    engine::Node* frame = engine::ui::Scale9Sprite::createWithSpriteFrameName(kListFrame);
    // Without the frame image a plain node takes its place, anchored at its centre because
    // createTab() positions the list by its middle.
    if (!frame) {
        frame = engine::Node::create();
        frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    frame->setContentSize(size);
    const engine::Size viewSize(size.width - kScrollMargin.width, size.height - kScrollMargin.height);
    engine::ui::ScrollView* view = createScrollView(viewSize);
    view->setPosition(size.width * 0.5f, size.height * 0.5f);
    frame->addChild(view);

    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(kEntrySpacing);
    for (const Variant& entry : entries) {
        // One malformed entry costs only its own row; the rest of the log is still listed.
        if (entry.getType() != Variant::Type::MAP) {
            KVLog("MenuBattleLog::createBattleLog() -> skipped an entry that is not a map");
            continue;
        }
        if (MenuBattleLogItem* item = MenuBattleLogItem::create(entry.asValueMap(), isAttack)) {
            box->addChild(item);
        }
    }
    // Read only after the entries are in, since the scroll range and the position of the box both
    // depend on the final height.
    const engine::Size boxSize = box->getContentSize();
    // Few entries stand at the bottom of the list.
    view->setInnerContainerSize(engine::Size(viewSize.width, std::max(viewSize.height, boxSize.height)));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The box is placed by its centre, so half its own height puts its lower edge at 0: a box 1500
    // high stands at 750 and fills the container.
    box->setPosition(viewSize.width * 0.5f, boxSize.height * 0.5f);
    view->addChild(box);
    // Comes after the container has its size, as the top is reckoned from that.
    view->jumpToTop();
    return frame;
}

engine::ui::ScrollView* MenuBattleLog::createScrollView(const engine::Size& size) {
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return view;
}

void MenuBattleLog::setSelectedTab(ButtonTextWhite* tab) {
    // Set before the early return, so tapping the tab already shown leaves it highlighted.
    tab->setHighlighted(true);
    if (tab == _currentTab) {
        return;
    }
    if (_currentTab) {
        showTabContent(_currentTab, false);
    }
    showTabContent(tab, true);
    _currentTab = tab;
}

void MenuBattleLog::showTabContent(ButtonTextWhite* tab, bool on) {
    tab->setHighlighted(on);
    // A tab without a list gives null here and changes only its highlight.
    if (auto* list = dynamic_cast<engine::Node*>(tab->getUserObject())) {
        list->setVisible(on);
    }
}

bool MenuBattleLog::backButtonPressed() {
    closeMenu();
    return true;
}

void MenuBattleLog::btnCloseTapped() { closeMenu(); }

void MenuBattleLog::closeMenu() {
    // Further taps during the closing animation would otherwise restart the shrinking and queue a
    // second removal.
    if (_closing) {
        return;
    }
    _closing = true;
    // The opening animation may still be running and would work against the shrinking on the same
    // scale.
    _panelHolder->stopAllActions();
    _panelHolder->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kAnimationDuration, kClosedScale)));
    // Runs on the log itself and waits as long as the panel shrinks, so the removal comes after
    // the animation.
    runAction(engine::Sequence::create({engine::DelayTime::create(kAnimationDuration), engine::RemoveSelf::create()}));
}
