/*
 * Lets the player pick a starting nation from a strip of flags and a pager that stay in step. init
 * reads the nation table, createFlags filters it into `_flags` and `_flagRows`, and
 * createNationPages then goes through `_flagRows` to build the pages, so the flags must come
 * first. One index thus names a flag, its tag and its page. Taps and page turns both go through
 * setFlagSelected, and a page's select button passes its table row on to the account model.
 */
#include "screens/start/MenuStartNation.h"

#include "engine/Director.h"
#include "engine/UIPageView.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuNationPages.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

MenuStartNation* MenuStartNation::_instance = nullptr;

MenuStartNation* MenuStartNation::create() { return createScreen<MenuStartNation>(); }

MenuStartNation::MenuStartNation() : MenuSceneLayer(kType) {
    KVLog("MenuStartNation create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuStartNation::~MenuStartNation() {
    KVLog("MenuStartNation destroy (%p)", static_cast<void*>(this));
    // Clears the pointer only while it is still this screen's, so that a successor constructed
    // earlier keeps its entry.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuStartNation::getDescription() const { return "MenuStartNation"; }

bool MenuStartNation::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    _nations = Zarezaduv::getInstance()->getNationsData();
    MenuNationPages::loadResources();
    createBackGroundPatternTiled(MenuNationPages::kBackground);
    createButtonOptions();
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(MenuNationPages::kBoxSpacing);
    box->addChild(createFlags());
    box->addChild(MenuNationPages::createPagerBack(createNationPages()));
    box->setPosition(_screenSize.width * 0.5f, (_screenSize.height - kBoxLowering) * 0.5f);
    addChild(box);
    createTopLinePatternTiled(MenuNationPages::kTopLine);
    createTitle(MenuNationPages::kTitle);
    // Flag 0 and page 0 belong together and are the starting point; with no flags, null leaves
    // nothing selected.
    setFlagSelected(_flags.empty() ? nullptr : _flags.front());
    _pager->setCurrentPageIndex(0);
    return true;
}

engine::Node* MenuStartNation::createFlags() {
    MenuLayoutBoxHorizontal* strip = MenuLayoutBoxHorizontal::create(MenuNationPages::kFlagSpacing);
    for (size_t row = 0; row < _nations.size(); ++row) {
        const VariantMap& nation = _nations[row];
        if (!Helper::getMapBool(nation, "Public")) {
            continue;
        }
        ButtonToggle* flag = MenuNationPages::createFlag(nation, !Helper::getMapBool(nation, "Start"));
        if (!flag) {
            continue;
        }
        // The tag is the flag's place in `_flags`, so it has to be taken before the push_back.
        // Rows left out use up no number: if only rows 0 and 2 are public, their flags get tags 0
        // and 1, `_flagRows` holds {0, 2}, and a select button on page 1 asks for nation 3.
        flag->setTag(static_cast<int>(_flags.size()));
        flag->addClickEventListener([this](engine::Ref* sender) { btnFlagTapped(sender); });
        strip->addChild(flag);
        _flags.push_back(flag);
        _flagRows.push_back(static_cast<int>(row));
    }
    return MenuNationPages::createFlagStrip(strip, _screenSize.width,
                                            engine::Director::getInstance()->getVisibleSize().width);
}

engine::ui::PageView* MenuStartNation::createNationPages() {
    // The pager has to exist before its pages, which are made to its content size.
    _pager = MenuNationPages::createPager(_screenSize.width, [this] { pageTurned(); });
    for (int row : _flagRows) {
        if (engine::ui::Widget* page = createNationInfo(row, _pager->getContentSize())) {
            _pager->addPage(page);
        }
    }
    return _pager;
}

engine::ui::Widget* MenuStartNation::createNationInfo(int rowPosition, const engine::Size& pageSize) {
    const VariantMap& nation = _nations[static_cast<size_t>(rowPosition)];
    if (nation.empty()) {
        return nullptr;
    }
    engine::Node* action = nullptr;
    if (Helper::getMapBool(nation, "Start")) {
        action = ButtonTextGreen::create(
            "LS_SELECT", [this, rowPosition](engine::Ref*) { selectNation(rowPosition); },
            MenuNationPages::kSelectWidth);
    } else {
        action = MenuNationPages::createNotice("LS_NATION_CANT_SELECT_AT_START");
    }
    return MenuNationPages::createPage(nation, pageSize, _screenSize.width, action);
}

// The account model numbers the nations from 1 in table order.
void MenuStartNation::selectNation(int rowPosition) {
    KVLog("createNation %d", rowPosition + 1);
    GamePlayer::getInstance()->createNation(rowPosition + 1);
}

void MenuStartNation::setFlagSelected(ButtonToggle* flag) { MenuNationPages::select(_selectedFlag, flag); }

void MenuStartNation::btnFlagTapped(engine::Ref* sender) {
    auto* flag = dynamic_cast<ButtonToggle*>(sender);
    if (!flag) {
        return;
    }
    // The flag is marked at once, without waiting for the pager to reach the page.
    setFlagSelected(flag);
    _pager->scrollToPage(flag->getTag());
}

void MenuStartNation::pageTurned() {
    const int index = _pager->getCurrentPageIndex();
    // An index without a flag, as when there are no pages, leaves the selection as it is; the
    // sound plays all the same.
    if (index >= 0 && index < static_cast<int>(_flags.size())) {
        setFlagSelected(_flags[static_cast<size_t>(index)]);
    }
    AudioManager::getInstance()->playEffect(MenuNationPages::kPageSound);
}
