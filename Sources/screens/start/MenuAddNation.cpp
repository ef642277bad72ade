/*
 * Builds a strip of flags and a pager of nation pages that share one index, and keeps the two in
 * step. createFlags() filters the nation rows and records the kept ones in _flags and _flagRows;
 * createNationPages() then makes the pages from _flagRows, so it must run second. A flag tap
 * travels through the flag's tag to an index and scrolls the pager, while a page turn goes the
 * other way, from the pager's index to the flag. Opening a nation is passed to GamePlayer.
 */
#include "screens/start/MenuAddNation.h"

#include "engine/Director.h"
#include "engine/UIPageView.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuNationPages.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuTopInfoGold.h"

#include <new>

MenuAddNation* MenuAddNation::_instance = nullptr;

MenuAddNation* MenuAddNation::create(int nationID) {
    auto* layer = new (std::nothrow) MenuAddNation();
    if (layer && layer->init(nationID)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuAddNation::MenuAddNation() : MenuSceneLayer(kType) {
    KVLog("MenuAddNation create (%p)", static_cast<void*>(this));
    // Registered before init() runs; if init() fails, create() deletes the screen and the
    // destructor takes the pointer back.
    _instance = this;
}

MenuAddNation::~MenuAddNation() {
    KVLog("MenuAddNation destroy (%p)", static_cast<void*>(this));
    // A newer screen may already have registered itself, and its pointer must survive the
    // destruction of this one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuAddNation::getDescription() const { return "MenuAddNation"; }

bool MenuAddNation::init(int nationID) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // Held as a member because _flagRows stores indices into this vector; reordering or shrinking
    // it later would break them.
    _nations = Zarezaduv::getInstance()->getNationsData();
    MenuNationPages::loadResources();
    createBackGroundPatternTiled(MenuNationPages::kBackground);
    createButtonOptions();
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(MenuNationPages::kBoxSpacing);
    box->addChild(createFlags());
    box->addChild(MenuNationPages::createPagerBack(createNationPages()));
    box->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    addChild(box);
    createTopLinePatternTiled(MenuNationPages::kTopLine);
    createTitle(MenuNationPages::kTitle);
    if (MenuTopInfoGold* gold = MenuTopInfoGold::create()) {
        const engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 origin = director->getVisibleOrigin();
        const engine::Size visible = director->getVisibleSize();
        gold->setPosition(origin.x + visible.width - kGoldRightMargin, origin.y + visible.height - kGoldTopMargin);
        addChild(gold, kGoldZ);
    }
    createButtonBack();
    const int index = getPageIndexByNationID(nationID);
    // Needs both flags and pager, so it comes last. A nation that already has a captain has no
    // flag, gives -1 and lands on page 0.
    jumpToPage(index < 0 ? 0 : index);
    return true;
}

// Asked for both the flag's lock and the page's action, so a locked flag leads to a page with the
// notice and not the price button.
bool MenuAddNation::isOpenable(const VariantMap& nation) {
    return Helper::getMapBool(nation, "Start") ||
           GamePlayer::getInstance()->hasNationsWithMinLevel(MenuNationPages::kOpenAnyNationLevel);
}

engine::Node* MenuAddNation::createFlags() {
    GamePlayer* player = GamePlayer::getInstance();
    MenuLayoutBoxHorizontal* strip = MenuLayoutBoxHorizontal::create(MenuNationPages::kFlagSpacing);
    for (size_t row = 0; row < _nations.size(); ++row) {
        const VariantMap& nation = _nations[row];
        const int nationID = Helper::getMapInt(nation, "ID");
        // Captains are numbered one below the nation ID: nation 3 is left out when captain 2
        // exists.
        if (!Helper::getMapBool(nation, "Public") || player->hasCaptain(nationID - 1)) {
            continue;
        }
        ButtonToggle* flag = MenuNationPages::createFlag(nation, !isOpenable(nation));
        if (!flag) {
            continue;
        }
        // The tag carries the nation ID, which btnFlagTapped() and getPageIndexByNationID() read
        // back.
        flag->setTag(nationID);
        flag->addClickEventListener([this](engine::Ref* sender) { btnFlagTapped(sender); });
        strip->addChild(flag);
        // Both lists grow together, and a flag that could not be created enters neither, so one
        // index serves both.
        _flags.push_back(flag);
        _flagRows.push_back(row);
    }
    return MenuNationPages::createFlagStrip(strip, _screenSize.width,
                                            engine::Director::getInstance()->getVisibleSize().width);
}

engine::ui::PageView* MenuAddNation::createNationPages() {
    _pager = MenuNationPages::createPager(_screenSize.width, [this] { pageTurned(); });
    // If rows 0, 2 and 5 were kept, flag 1 and page 1 both belong to row 2.
    for (size_t row : _flagRows) {
        if (engine::ui::Widget* page = createNationInfo(_nations[row], _pager->getContentSize())) {
            _pager->addPage(page);
        }
    }
    return _pager;
}

engine::ui::Widget* MenuAddNation::createNationInfo(const VariantMap& nation, const engine::Size& pageSize) {
    if (nation.empty()) {
        return nullptr;
    }
    engine::Node* action = nullptr;
    if (isOpenable(nation)) {
        const int nationID = Helper::getMapInt(nation, "ID");
        ButtonPriceWhite* open =
            ButtonPriceWhite::create("LS_OPEN_NATION", RESOURCE_GOLD, Helper::getMapInt(nation, "CostGold"));
        if (open) {
            // Captures the nation ID by value and not the screen, so the callback does not depend
            // on this object.
            open->addClickEventListener(
                [nationID](engine::Ref*) { GamePlayer::getInstance()->createNation(nationID); });
        }
        action = open;
    } else {
        action = MenuNationPages::createNotice("LS_NATION_OPEN_AFTER_LEVEL");
    }
    return MenuNationPages::createPage(nation, pageSize, _screenSize.width, action);
}

void MenuAddNation::setFlagSelected(ButtonToggle* flag) { MenuNationPages::select(_selectedFlag, flag); }

int MenuAddNation::getPageIndexByNationID(int nationID) const {
    for (size_t i = 0; i < _flags.size(); ++i) {
        if (_flags[i]->getTag() == nationID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The range is checked before the cast, so -1 or an index into an empty strip gives null, which
// clears the selection in the callers.
ButtonToggle* MenuAddNation::flagAt(int index) const {
    return index >= 0 && index < static_cast<int>(_flags.size()) ? _flags[static_cast<size_t>(index)] : nullptr;
}

void MenuAddNation::jumpToPage(int index) {
    setFlagSelected(flagAt(index));
    _pager->setCurrentPageIndex(index);
}

void MenuAddNation::scrollToPage(int index) {
    // The flag is marked at once, without waiting for the scroll to reach its page.
    setFlagSelected(flagAt(index));
    _pager->scrollToPage(index);
}

void MenuAddNation::btnFlagTapped(engine::Ref* sender) {
    // The cast yields null for a null sender or one that is not a node, and the tap is then
    // ignored.
    auto* flag = dynamic_cast<engine::Node*>(sender);
    if (flag) {
        scrollToPage(getPageIndexByNationID(flag->getTag()));
    }
}

void MenuAddNation::pageTurned() {
    // Covers swipes, where no flag was tapped; the pager's current index is the only source of the
    // selection here.
    setFlagSelected(flagAt(_pager->getCurrentPageIndex()));
    AudioManager::getInstance()->playEffect(MenuNationPages::kPageSound);
}
