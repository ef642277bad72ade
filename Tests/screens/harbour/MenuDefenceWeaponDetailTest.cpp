#include "screens/harbour/MenuDefenceWeaponDetail.h"

#include "DefenceWeaponScreenFixture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "engine/UILayout.h"
#include "engine/UIPageView.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuDefenceWeaponDetailTest : public DefenceWeaponScreenFixture {
protected:
    MenuDefenceWeaponDetail* open(int type) {
        detail = hold(MenuDefenceWeaponDetail::create(static_cast<EDefenceWeaponType>(type)));
        return detail;
    }

    // The page's column: the picture and figures row, then the description panel.
    static engine::Node* column(const MenuDefenceWeaponDetail::Page* page) {
        return page->widget->getChildren().front();
    }

    // The figures box: the name first, then one line per figure.
    static MenuLayoutBox* figures(const MenuDefenceWeaponDetail::Page* page) {
        engine::Node* row = column(page)->getChildren().at(0);
        engine::Node* panel = row->getChildren().at(1);
        return dynamic_cast<MenuLayoutBox*>(panel->getChildren().front());
    }

    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<no label>";
    }

    static std::string description(const MenuDefenceWeaponDetail::Page* page) {
        return text(column(page)->getChildren().at(1)->getChildren().front());
    }

    // The keys of the figure lines, the name left out.
    static std::vector<std::string> figureKeys(const MenuDefenceWeaponDetail::Page* page) {
        std::vector<std::string> keys;
        const auto& children = figures(page)->getChildren();
        for (size_t i = 1; i < children.size(); ++i) {
            keys.push_back(text(children[i]->getChildren().front()));
        }
        return keys;
    }

    std::vector<int> highlightedDots() const {
        std::vector<int> dots;
        for (int i = 0; i < MenuDefenceWeaponDetail::kPageCount; ++i) {
            if (detail->getPageDot(i)->isHighlighted()) {
                dots.push_back(i);
            }
        }
        return dots;
    }

    // The build time of a weapon's level as the bar shows it.
    static std::string buildTime(int type, int level) {
        return Helper::SecondsToTimeString(
            Helper::getMapInt(Zarezaduv::getInstance()->getDefenceWeaponData(type, level), "BuildTime"));
    }

    static void tap(engine::ui::Widget* widget) { widget->getClickCallback()(widget); }

    MenuDefenceWeaponDetail* detail = nullptr;
};

TEST_F(MenuDefenceWeaponDetailTest, OpensOnTheWeaponsPageInDisplayOrderOrOnTheMinesForAnyOtherType) {
    struct Case {
        int type;
        int index;
        int shownType;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 2}, Case{6, 2, 6}, Case{5, 3, 5}, Case{3, 4, 3}, Case{4, 5, 4},
                          Case{7, 6, 7}, Case{8, 7, 8}, Case{0, 0, 1}, Case{9, 0, 1}, Case{-3, 0, 1}}) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        ASSERT_NE(open(c.type), nullptr);
        EXPECT_EQ(detail->getCurrentPage()->index, c.index);
        EXPECT_EQ(detail->getCurrentPage()->type, c.shownType);
        EXPECT_EQ(detail->getPageView()->getCurrentPageIndex(), c.index);
        EXPECT_EQ(highlightedDots(), std::vector<int>{c.index});
        EXPECT_EQ(MenuDefenceWeaponDetail::_instance, detail);
    }
}

TEST_F(MenuDefenceWeaponDetailTest, TheLiveInstanceIsClearedWithItsScreen) {
    ASSERT_NE(open(1), nullptr);
    screen->removeFromParent();
    screen->release();
    screen = nullptr;
    frames(1, 0.0f);
    EXPECT_EQ(MenuDefenceWeaponDetail::_instance, nullptr);
}

TEST_F(MenuDefenceWeaponDetailTest, ALevelZeroWeaponShowsItsNameAloneAndTheFirstLevelsDescription) {
    ASSERT_NE(open(1), nullptr);
    const MenuDefenceWeaponDetail::Page* page = detail->getCurrentPage();
    EXPECT_EQ(figures(page)->getChildren().size(), 1u);
    EXPECT_EQ(text(figures(page)->getChildren().front()), "DEF_NAME_1_1");
    EXPECT_EQ(description(page), "DEF_DESC_1_1");
}

TEST_F(MenuDefenceWeaponDetailTest, TheFiguresFollowTheWeaponKindAtItsLevel) {
    struct Case {
        int type;
        int level;
        std::vector<std::string> keys;
        std::string description;
    };
    const Case cases[] = {
        {1, 2, {"LS_PARAM_NUMBER_OF_INSTALL", "LS_SHIP_LEVEL"}, "DEF_DESC_1_2"},
        {2, 1, {"LS_PARAM_NUMBER_OF_INSTALL", "LS_SHIP_LEVEL"}, "DEF_DESC_2_1"},
        {6, 1, {"LS_PARAM_DP", "LS_SHIP_LEVEL"}, "DEF_DESC_6_1"},
        {8, 1, {"LS_PARAM_DP", "LS_SHIP_LEVEL"}, "DEF_DESC_8_1"},
        // The rows name no ship, so the guns have no weapon to rate.
        {3, 1, {"LS_UNIT_HP", "LS_SHIP_LEVEL"}, "DEF_DESC_3_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        setWeapon(c.type, c.level, 0);
        ASSERT_NE(open(c.type), nullptr);
        const MenuDefenceWeaponDetail::Page* page = detail->getCurrentPage();
        EXPECT_EQ(text(figures(page)->getChildren().front()), "DEF_NAME_" + std::to_string(c.type) + "_1");
        EXPECT_EQ(figureKeys(page), c.keys);
        EXPECT_EQ(description(page), c.description);
    }
    // Mines at level 2: six installations, ship level 1.
    setWeapon(1, 2, 0);
    ASSERT_NE(open(1), nullptr);
    const auto& lines = figures(detail->getCurrentPage())->getChildren();
    EXPECT_EQ(text(lines[1]->getChildren().back()), "6");
    EXPECT_EQ(text(lines[2]->getChildren().back()), "1");
}

TEST_F(MenuDefenceWeaponDetailTest, TheBarOffersTheNextLevelForSteelAndNothingAtTheLast) {
    struct Case {
        int level;
        bool offered;
        int price;
    };
    for (const Case& c : {Case{0, true, 100}, Case{1, true, 200}, Case{2, false, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setWeapon(1, c.level, 0);
        ASSERT_NE(open(1), nullptr);
        EXPECT_EQ(detail->getUpgradeButton()->isVisible(), c.offered);
        EXPECT_FALSE(detail->getFinishButton()->isVisible());
        EXPECT_EQ(detail->getStatusBand()->isVisible(), c.offered);
        if (c.offered) {
            EXPECT_EQ(detail->getUpgradeButton()->getPrice(), c.price);
            EXPECT_EQ(detail->getUpgradeButton()->getResourceType(), RESOURCE_STEEL);
            EXPECT_EQ(detail->getStatusLabel()->getString(), buildTime(1, c.level + 1));
            EXPECT_FLOAT_EQ(detail->getStatusBand()->getPositionX(),
                            detail->getUpgradeButton()->getContentSize().width * 0.5f);
        }
    }
    auto* bar = detail->getBottomBar();
    EXPECT_EQ(bar->getBackGroundColorType(), engine::ui::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(bar->getContentSize(), engine::Size(1280.0f, MenuDefenceWeaponDetail::kBarHeight));
}

TEST_F(MenuDefenceWeaponDetailTest, TheArrowsTurnOnePageAndStopAtTheEnds) {
    ASSERT_NE(open(8), nullptr);
    tap(detail->getRightArrow());
    EXPECT_EQ(detail->getPageView()->getCurrentPageIndex(), 7) << "nothing right of the last page";
    EXPECT_EQ(detail->getCurrentPage()->type, 8);
    tap(detail->getLeftArrow());
    EXPECT_EQ(detail->getPageView()->getCurrentPageIndex(), 6);
    EXPECT_EQ(detail->getCurrentPage()->type, 7);
    EXPECT_EQ(highlightedDots(), std::vector<int>{6});

    ASSERT_NE(open(1), nullptr);
    tap(detail->getLeftArrow());
    EXPECT_EQ(detail->getPageView()->getCurrentPageIndex(), 0) << "nothing left of the first page";
    EXPECT_EQ(detail->getCurrentPage()->type, 1);
    tap(detail->getRightArrow());
    EXPECT_EQ(detail->getCurrentPage()->type, 2);
}

TEST_F(MenuDefenceWeaponDetailTest, APageDotTurnsToItsPageAndTheBarFollows) {
    setWeapon(6, 1, 0); // the airfield's one level is its last
    ASSERT_NE(open(1), nullptr);
    tap(detail->getPageDot(2));
    EXPECT_EQ(detail->getCurrentPage()->type, 6);
    EXPECT_EQ(highlightedDots(), std::vector<int>{2});
    EXPECT_FALSE(detail->getUpgradeButton()->isVisible());
    EXPECT_EQ(figureKeys(detail->getCurrentPage()), (std::vector<std::string>{"LS_PARAM_DP", "LS_SHIP_LEVEL"}));
}

TEST_F(MenuDefenceWeaponDetailTest, ARunningUpgradeCountsDownEachSecondAndThenOffersTheNextLevel) {
    // The finished upgrade is announced by a banner.
    PackageLines::expectNoBannerResources();
    useMovingClock();
    player()->updateActiveCaptain();
    setWeapon(1, 1, 2);
    ASSERT_NE(open(1), nullptr);
    const int gold = Zarezaduv::getInstance()->timeToGold(2);
    EXPECT_FALSE(detail->getUpgradeButton()->isVisible());
    EXPECT_TRUE(detail->getFinishButton()->isVisible());
    EXPECT_EQ(detail->getFinishButton()->getResourceType(), RESOURCE_GOLD);
    EXPECT_EQ(detail->getFinishButton()->getPrice(), gold);
    EXPECT_EQ(detail->getStatusLabel()->getString(), "LS_UPGRADING " + Helper::SecondsToTimeString(2));
    EXPECT_FLOAT_EQ(detail->getStatusBand()->getPositionX(), detail->getFinishButton()->getContentSize().width * 0.5f);

    stepAfter(1);
    frames(1, 1.0f);
    EXPECT_EQ(detail->getStatusLabel()->getString(), "LS_UPGRADING " + Helper::SecondsToTimeString(1));
    EXPECT_EQ(detail->getFinishButton()->getPrice(), Zarezaduv::getInstance()->timeToGold(1));

    stepAfter(1);
    frames(1, 1.0f);
    EXPECT_FALSE(detail->getFinishButton()->isVisible());
    EXPECT_TRUE(detail->getUpgradeButton()->isVisible());
    EXPECT_EQ(detail->getUpgradeButton()->getPrice(), 200) << "level 2 offered";
    EXPECT_EQ(detail->getStatusLabel()->getString(), buildTime(1, 2));
    EXPECT_EQ(figureKeys(detail->getCurrentPage()),
              (std::vector<std::string>{"LS_PARAM_NUMBER_OF_INSTALL", "LS_SHIP_LEVEL"}));

    frames(3, 1.0f);
    EXPECT_EQ(detail->getStatusLabel()->getString(), buildTime(1, 2)) << "the timer stopped";
}

TEST_F(MenuDefenceWeaponDetailTest, UpgradingNeedsTheDefenceCommandsLevelAndNoOtherUpgradeRunning) {
    setResources(1000, 1000, 0);
    // The defence command stands at level 1: a weapon at level 1 may go no further.
    setWeapon(1, 1, 0);
    ASSERT_NE(open(1), nullptr);
    {
        LogCapture log;
        tap(detail->getUpgradeButton());
        EXPECT_TRUE(log.contains("MenuDefenceWeaponDetail::btnUpgradeTouched() -> insufficient defence command level"));
    }
    EXPECT_FALSE(waitsFor("upgradeDefenceWeapon"));
    MenuMessage* message = nullptr;
    for (engine::Node* child : detail->getChildren()) {
        if (auto* box = dynamic_cast<MenuMessage*>(child)) {
            message = box;
        }
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), MenuDefenceWeaponDetail::kDialogZ);

    // Another weapon under upgrade: refused before asking the server.
    setWeapon(1, 0, 0);
    setWeapon(4, 1, 30);
    ASSERT_NE(open(1), nullptr);
    tap(detail->getUpgradeButton());
    EXPECT_FALSE(waitsFor("upgradeDefenceWeapon"));
    EXPECT_NE(topChild<MenuMessage>(), nullptr);

    setWeapon(4, 1, 0);
    tap(detail->getUpgradeButton());
    EXPECT_TRUE(waitsFor("upgradeDefenceWeapon"));
}

TEST_F(MenuDefenceWeaponDetailTest, FinishingNowAsksForTheGoldAndSendsTheFinish) {
    setResources(0, 0, 1000);
    setWeapon(1, 1, 2);
    ASSERT_NE(open(1), nullptr);
    tap(detail->getFinishButton());
    MenuPriceTextGold* dialog = nullptr;
    for (engine::Node* child : detail->getChildren()) {
        if (auto* found = dynamic_cast<MenuPriceTextGold*>(child)) {
            dialog = found;
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), MenuDefenceWeaponDetail::kDialogZ);
    detail->btnUpgradeFinishNowTouched(dialog);
    EXPECT_TRUE(waitsFor("finishDefenceWeaponUpgrade"));

    // Nothing to finish once the upgrade is built.
    setWeapon(1, 1, 0);
    ASSERT_NE(open(1), nullptr);
    detail->btnUpgradeFinishTouched(detail->getFinishButton());
    for (engine::Node* child : detail->getChildren()) {
        EXPECT_EQ(dynamic_cast<MenuPriceTextGold*>(child), nullptr);
    }
}

} // namespace
