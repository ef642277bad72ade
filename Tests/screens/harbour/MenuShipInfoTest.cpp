/*
 * Exercises the ship dialog from three sides: what it displays for a ship, when its buy button is
 * enabled, and what a tap on that button leads to. A test prepares captains, owned ships and
 * billing products through StoreFixture, then builds the dialog with show(), since the display is
 * checked on a dialog made after that state was set. Purchases are judged by the payment's
 * processing flag, the dialog's closing state and the log lines of refused taps.
 */
#include "screens/harbour/MenuShipInfo.h"

#include "StoreFixture.h"
#include "engine/UIWidget.h"
#include "player/GamePlayer.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const engine::Color4B kRed(255, 0, 0, 255);

// The fixture keeps a reference of its own on the dialog besides the scene's. That lets a test
// still ask isClosing() after a purchase, whatever the scene does with the node.
class MenuShipInfoTest : public StoreFixture {
protected:
    void TearDown() override {
        if (info) {
            info->release();
            info = nullptr;
        }
        StoreFixture::TearDown();
    }

    // Replaces the previous dialog, so a loop can call this once per case without dialogs piling
    // up in the scene. The old one leaves its parent before the fixture's reference is dropped.
    // When create() gives null, info becomes null too, and layout() must not be called.
    MenuShipInfo* show(int shipType, const VariantMap& product) {
        if (info) {
            info->removeFromParent();
            info->release();
        }
        info = MenuShipInfo::create(shipType, product);
        if (info) {
            info->retain();
            scene->addChild(info);
        }
        return info;
    }

    engine::Node* layout() const { return info->getPsdScene(); }
    engine::ui::Widget* buy() const {
        return Helper::findNodeByName<engine::ui::Widget>(layout(), MenuShipInfo::kBuyButtonName);
    }
    // A missing label gives a default-constructed colour instead of a null access.
    engine::Color4B colour(const std::string& name) const {
        auto* label = Helper::findNodeByName<engine::Label>(layout(), name);
        return label ? label->getTextColor() : engine::Color4B();
    }

    // The command centre of the captain in `slot` at a built level.
    static void setCommandCentre(int slot, int level) {
        // Takes the first building unchecked, so the captain must already have one. The reference
        // makes both writes land in the captain's own data.
        VariantMap& centre = captain(slot)["Buildings"].asValueVector()[0].asValueMap();
        centre["Level"] = level;
        centre["Built"] = true;
    }

    MenuShipInfo* info = nullptr;
};

TEST_F(MenuShipInfoTest, OnlyTheGroupOfTheShipsClassShows) {
    // The two added ships bring in class 4, expected to show CV, and class 18, expected to show SS
    // like the submarine. They must be in the table before show() looks them up.
    patchDatabase("INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop) "
                  "VALUES (90, 'ship_cv_90', 4, 3, 1, 1), (91, 'ship_ss_91', 18, 3, 1, 1);");
    const struct {
        int ship;
        const char* group;
    } cases[] = {{kSubmarine, "SS"}, {91, "SS"}, {90, "CV"}, {kBattleship, "BB"}, {kDestroyer, "BB"}, {70, "BB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship);
        ASSERT_NE(show(c.ship, product("ship", std::to_string(c.ship), "ship")), nullptr);
        // All three groups are checked for each ship, so a group left visible beside the right one
        // fails as well.
        for (const char* group : {"BB", "CV", "SS"}) {
            EXPECT_EQ(shown(layout(), group), std::string(group) == c.group) << group;
        }
    }
}

TEST_F(MenuShipInfoTest, TheRequirementsGateTheBuyButtonAndTurnRed) {
    // The battleship asks for captain level 5 and command centre level 3 in nation 1.
    const struct {
        bool captain;
        int level;
        int centre;
        bool enabled;
        bool levelRed;
        bool centreRed;
        const char* levelText;
        const char* centreText;
    } cases[] = {
        {true, 5, 3, true, false, false, "5/5", "3/3"}, {true, 4, 3, false, true, false, "4/5", "3/3"},
        {true, 9, 2, false, false, true, "9/5", "2/3"}, {true, 1, 1, false, true, true, "1/5", "1/3"},
        {false, 0, 0, false, true, true, "0/5", "0/3"},
    };
    // Each requirement colours its own label, while the button needs both. Level 4 with centre 3
    // gives a red "4/5", a plain "3/3" and a disabled button. A surplus is not capped: level 9
    // reads "9/5".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levelText) + " " + c.centreText + (c.captain ? "" : " without captain"));
        // In the last row the list holds 1 instead of 0 and no levels are written; the dialog must
        // then count both requirements as 0 rather than fail.
        giveCaptains({c.captain ? 0 : 1});
        if (c.captain) {
            captain(0)["Level"] = c.level;
            setCommandCentre(0, c.centre);
        }
        ASSERT_NE(show(kBattleship, product("ship", "40", "ship_40")), nullptr);
        ASSERT_NE(buy(), nullptr);
        EXPECT_EQ(buy()->isEnabled(), c.enabled);
        EXPECT_EQ(colour("NATIONLEVEL") == kRed, c.levelRed);
        EXPECT_EQ(colour("COMMANDLEVEL") == kRed, c.centreRed);
        EXPECT_EQ(text(layout(), "NATIONLEVEL"), c.levelText);
        EXPECT_EQ(text(layout(), "COMMANDLEVEL"), c.centreText);
    }
}

TEST_F(MenuShipInfoTest, TheShipsNameFiguresPriceAndServiceShow) {
    sell("ship_40", "19,99 EUR");
    VariantMap battleship = product("ship", "40", "ship_40");
    battleship["InAppPrice"] = "19,99 EUR";
    battleship["Icon"] = "bb.png";
    ASSERT_NE(show(kBattleship, battleship), nullptr);
    EXPECT_EQ(text(layout(), "SHIPNAME"), "ship_bb_40");
    EXPECT_EQ(text(layout(), "SHIPGRADE"), "Grade S");
    EXPECT_EQ(text(layout(), "PRODUCT_PRICE"), "19,99 EUR");
    EXPECT_TRUE(shown(layout(), "FLAG_US"));
    EXPECT_FALSE(shown(layout(), "FLAG_UK"));
    EXPECT_TRUE(shown(layout(), "Image400"));
    EXPECT_TRUE(shown(layout(), "PRICE"));
    EXPECT_FALSE(shown(layout(), "INSERVICE"));
    // The expected figures are read from the same ship data at run time, so the test checks the
    // mapping from field to label and survives a change of balance values.
    const VariantMap ship = Zarezaduv::getInstance()->getShipDataFull(kBattleship, 0, {}, {});
    engine::Node* figures = Helper::findNodeByName(layout(), "BB");
    EXPECT_EQ(text(figures, "DP_Default"), std::to_string(Helper::getMapInt(ship, "DP_Default")));
    EXPECT_EQ(text(figures, "ENGINE_MAX_SPEED"), std::to_string(Helper::getMapInt(ship, "ENGINE_MAX_SPEED")));
    const VariantMap& gun = Helper::getMapMap(ship, "PRIMARY_WEAPON");
    // An empty gun map would turn every expected figure below into 0 and make the comparisons
    // meaningless.
    ASSERT_FALSE(gun.empty());
    EXPECT_EQ(text(figures, "HEDamage"), std::to_string(Helper::getMapInt(gun, "HEDamage")));
    const int reload = Helper::getMapInt(gun, "ReloadTime");
    // Multiplying by 100 before the integer division keeps precision: type 3, damage 500 and
    // reload 2000 give 3 * 500 * 100 / 2000 = 75. A reload of 0 yields 0 instead of dividing by
    // zero.
    const int dps =
        reload == 0 ? 0 : Helper::getMapInt(gun, "TurretType") * Helper::getMapInt(gun, "HEDamage") * 100 / reload;
    EXPECT_EQ(text(figures, "DPS"), std::to_string(dps));

    // Once the ship is owned, the service mark takes the place of the price; a new dialog is built
    // to show it.
    giveBuiltShip(0, 7, kBattleship);
    show(kBattleship, battleship);
    EXPECT_TRUE(shown(layout(), "INSERVICE"));
    EXPECT_FALSE(shown(layout(), "PRICE"));
}

TEST_F(MenuShipInfoTest, AShipWithoutMainGunHasNoDamagePerSecond) {
    ASSERT_NE(show(kSubmarine, product("ship", "60", "ship_60")), nullptr);
    // The BB group is hidden for a submarine, but its labels are filled all the same, so the text
    // can still be read there.
    EXPECT_EQ(text(Helper::findNodeByName(layout(), "BB"), "DPS"), "0");
}

TEST_F(MenuShipInfoTest, BuyingChecksEveryPreconditionBeforeThePurchase) {
    // Level 10 and centre 10 lie above the 5 and 3 the battleship asks for, so a refusal below
    // cannot come from those requirements.
    captain(0)["Level"] = 10;
    setCommandCentre(0, 10);
    sell("ship_40", "19,99 EUR");
    sell("ship_60", "9,99 EUR");
    // Even the malformed products are on sale in the billing. Their refusal therefore has to come
    // from the dialog's own checks and not from an unknown product.
    sell("ship_odd", "1,99 EUR");
    sell("ship_zero", "1,99 EUR");
    const struct {
        const char* name;
        VariantMap product;
        bool owned;
        const char* line;
        bool bought;
    } cases[] = {
        {"sold", product("ship", "40", "ship_40"), false, nullptr, true},
        {"wrong category", product("gold", "40", "ship_40"), false, "MenuShipInfo::btnBuyTapped() -> invalid category",
         false},
        {"no ship type", product("ship", "", "ship_zero"), false, "MenuShipInfo::btnBuyTapped() -> invalid inGameID[]",
         false},
        {"not a number", product("ship", "x40", "ship_odd"), false,
         "MenuShipInfo::btnBuyTapped() -> invalid inGameID[x40]", false},
        {"owned", product("ship", "40", "ship_40"), true,
         "MenuShipInfo::btnBuyTapped() -> player already has ship with trvq[40]", false},
        {"other nation", product("ship", "60", "ship_60"), false,
         "MenuShipInfo::btnBuyTapped() -> player has no nation for ship[60]", false},
    };
    // The order of the cases matters: the ship given for "owned" stays with the player, so "sold"
    // has to run before it. The last case asks for ship 60 and is not affected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the flag set; without this reset the refused cases would seem to
        // have bought something.
        payment->getImp()->processing = false;
        if (c.owned) {
            giveBuiltShip(0, 8, kBattleship);
        }
        // The dialog is opened for the battleship in every case, yet the log names ship 60 in the
        // last one: the handler goes by the product's ship id, not by the ship type passed to
        // create().
        ASSERT_NE(show(kBattleship, c.product), nullptr);
        LogCapture log;
        info->btnBuyTapped(buy());
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
        EXPECT_EQ(payment->isProcessing(), c.bought);
        EXPECT_EQ(info->isClosing(), c.bought) << "closes once bought, else stays";
    }
}

TEST_F(MenuShipInfoTest, AProductTheBillingDoesNotSellOpensTheStoreMessage) {
    // No sell() call precedes this, so the tap passes the dialog's checks and only then finds that
    // the billing lacks the product. The dialog stays open under the message.
    ASSERT_NE(show(kBattleship, product("ship", "40", "ship_unlisted")), nullptr);
    info->btnBuyTapped(buy());
    EXPECT_FALSE(payment->isProcessing());
    EXPECT_FALSE(info->isClosing());
    MenuMessage* message = topChild<MenuMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), MenuStore::kDialogZ);
}

TEST_F(MenuShipInfoTest, TheBuyButtonOfTheLayoutBuys) {
    captain(0)["Level"] = 10;
    setCommandCentre(0, 10);
    sell("ship_40", "19,99 EUR");
    ASSERT_NE(show(kBattleship, product("ship", "40", "ship_40")), nullptr);
    ASSERT_NE(buy(), nullptr);
    // Goes through the button's callback instead of calling btnBuyTapped() directly, which proves
    // that the layout's button is wired to the purchase.
    buy()->getClickCallback()(buy());
    EXPECT_TRUE(payment->isProcessing());
    EXPECT_TRUE(info->isClosing());
}

} // namespace
