/*
 * Fills the popup's list in init, once the scroll view has its size, and leaves the tutorial check
 * to onShow, since that check may close the popup. createAchievements sorts and names the rows,
 * and checkForTutorial finds the first one by the name "item0", so the two must agree on it.
 * updateAchievements repeats both steps on an emptied list. The static _instance follows the
 * newest popup, from its constructor to its destructor.
 */
#include "community/MenuAchievements.h"

#include "community/MenuAchievementItem.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "server/AchievementsManager.h"
#include "ui/ButtonTextGreen.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>
#include <new>
#include <vector>

MenuAchievements* MenuAchievements::_instance = nullptr;

MenuAchievements* MenuAchievements::create() {
    auto* menu = new (std::nothrow) MenuAchievements();
    if (menu && menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

MenuAchievements::MenuAchievements() { _instance = this; }

MenuAchievements::~MenuAchievements() {
    // A newer popup may have taken over _instance in its constructor; the older one must not clear
    // it when it is destroyed later.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuAchievements::getDescription() const { return "MenuAchievements"; }

bool MenuAchievements::init() {
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    KVLog("MenuAchievements init");
    setBlick("menu_button_blick.png");
    createHeaderWithText("LS_ACHIEVEMENTS");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu/menu_achievements_def.plist");

    _scrollView = engine::ui::ScrollView::create();
    if (!_scrollView) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size(kListWidth, window.height - kListHeightMargin);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    // The size has to be set before createAchievements runs, which reads the view's width back to
    // centre the rows.
    _scrollView->setContentSize(size);
    _scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _scrollView->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    createAchievements();
    addContentWithBorder(_scrollView, engine::Size(20.0f, 10.0f));
    return true;
}

void MenuAchievements::onShow() {
    MenuSimple::onShow();
    checkForTutorial();
}

void MenuAchievements::createAchievements() {
    if (!_scrollView) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    const VariantMap& progress = player->getAchievements();
    std::vector<MenuAchievementItem*> rows;
    for (int id : AchievementsManager::GetInstance()->GetIncompletedAchievements(progress, player->getLevel())) {
        if (MenuAchievementItem* row = MenuAchievementItem::create(id, progress, true)) {
            rows.push_back(row);
        }
    }
    // Rows with a reward button move to the front; the stable sort keeps the manager's order
    // within both groups.
    std::stable_sort(rows.begin(), rows.end(), [](const MenuAchievementItem* a, const MenuAchievementItem* b) {
        return a->getRewardButton() != nullptr && b->getRewardButton() == nullptr;
    });

    const float viewWidth = _scrollView->getContentSize().width;
    // The first row's height stands for every row, so rows must be equally high. Since y grows
    // upwards, the first row gets the highest position: three rows of 100 are centred at 250, 150
    // and 50 in a container 300 high. An empty list must not reach front().
    const float rowHeight = rows.empty() ? 0.0f : rows.front()->getContentSize().height;
    const float count = static_cast<float>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition(viewWidth * 0.5f, rowHeight * count - (static_cast<float>(i) + 0.5f) * rowHeight);
        _scrollView->addChild(rows[i], 0, "item" + std::to_string(i));
    }
    _scrollView->setInnerContainerSize(engine::Size(viewWidth, rowHeight * count));
}

void MenuAchievements::updateAchievements() {
    if (_scrollView) {
        // createAchievements only appends, so without this the old rows would stay and "item0"
        // would occur twice.
        _scrollView->removeAllChildren();
    }
    createAchievements();
    checkForTutorial();
}

void MenuAchievements::checkForTutorial() {
    MenuSceneLayer* top = GameLogic::getInstance()->getTopSceneLayer();
    if (top) {
        top->tutorialRemoveLayerDark();
    }
    const int step = GamePlayer::getInstance()->getTutorialStep();
    if (step > kLastTutorialStep) {
        return;
    }
    auto* first = _scrollView
                      ? dynamic_cast<MenuAchievementItem*>(_scrollView->getInnerContainer()->getChildByName("item0"))
                      : nullptr;
    // An empty list closes the popup just as a first row without a button does. As collectable
    // rows are sorted first, this means that no row has a reward.
    if (!first || !first->getRewardButton()) {
        close();
        return;
    }
    if (step == kCollectRewardStep) {
        setLocalZOrder(kTutorialZ);
        if (top) {
            top->tutorialShouldGoTo("LS_TUT_ACHIEVEMENT", first->getRewardButton());
        }
    }
}
