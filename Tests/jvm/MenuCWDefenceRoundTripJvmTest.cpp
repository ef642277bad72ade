// The city defence screen on the wire: player 41 heads fleet 77 and manages its capital,
// city 11, where member 42's ship 31 waits unplaced and ship 32 stands in stage 1, slot 1.
// A ship picked for an empty slot goes out with the current stage and the slot's number,
// a filled slot's ship goes out with stage and slot 0, and the screen shows what the
// server's push of the same name says.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuCWDefence.h"
#include "fleets/MenuFleetSelectShip.h"
#include "fleets/WofManager.h"
#include "player/EClanRole.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

class MenuCWDefenceRoundTripTest : public AccountRoundTripFixture {
protected:
    // Used both as the profile's clan and as the city's FleetID, which makes the city the player's
    // own.
    static constexpr int kClanID = 77;

    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // setup would go on over a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        // The managers start empty, so that what a test sees comes from the state open() requests
        // and not from an earlier test.
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        std::filesystem::create_directories(package.file("menu_psd"));
        for (const char* name : {"menu_cw_defence.xml", "menu_cw_select_ship.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       package.file("menu_psd/") + name);
        }
        LogCapture::expect(
            std::regex(R"(.* -> file not found \[menu_psd/(menu_cw_defence|menu_cw_select_ship)\.plist\])"));
        PackageLines::expectNoCornerButtonFaces();
        PackageLines::expectNoShipPickerResources();
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[menu/ui_shadow_gradient_64\.png\])"));
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        // These statics outlive the screen; zeroing them keeps the city opened here from reaching
        // the next test.
        MenuCWDefence::_lastCountryID = 0;
        MenuCWDefence::_lastCityID = 0;
        AccountRoundTripFixture::TearDown();
    }

    // City 11 must exist in the game data as well as in the server's state, under the same number
    // that open() uses.
    std::string gameDataPatch() const override { return "INSERT INTO CW_CITY VALUES (11, 1, 1, 'LS_CW_CITY_11');"; }

    // One ship of member 42 as the server describes it. Stage 0 with slot 0 means it is not
    // placed; the other values stay the same, so a pushed entry differs from the first one only in
    // its place.
    static Variant defender(int shipID, int stage, int slot) {
        return Variant(VariantMap{{"PlayerID", 42},
                                  {"ShipID", shipID},
                                  {"Type", kBattleship},
                                  {"Class", 3},
                                  {"Stage", stage},
                                  {"Slot", slot},
                                  {"Built", true},
                                  {"Condition", 100},
                                  {"Fuel", 100}});
    }

    // Logs in as the head of the fleet, loads the world state with both ships and shows the screen
    // of city 11. The answer has to be scripted before the request, and the frame between request
    // and screen lets it arrive, so the screen is built on a filled manager.
    MenuCWDefence* open() {
        VariantMap profile = freshAccount();
        profile["Clan"] = VariantMap{{"ID", kClanID}, {"League", 3}};
        profile["ClanRole"] = static_cast<int>(CLAN_ROLE_HEAD);
        logIn(profile);
        const VariantMap city{{"ID", 11},
                              {"FleetID", kClanID},
                              {"Capital", true},
                              {"ManagerID", 41},
                              {"DefenderShips", VariantVector{defender(31, 0, 0), defender(32, 1, 1)}}};
        answer(
            "requestConquerWarState",
            VariantMap{{"countries", VariantVector{Variant(VariantMap{{"ID", 1}, {"Cities", VariantVector{city}}})}}});
        ConquerManager::getInstance()->requestConquerWarState(nullptr, {});
        frame();
        // The result is dropped on purpose: this empties the record of sent commands, so the tests
        // compare only their own.
        sent();
        MenuCWDefence* screen = MenuCWDefence::create(1, 11);
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded here
        // and the null goes back to the test, whose own ASSERT stops it.
        EXPECT_NE(screen, nullptr);
        if (screen) {
            logic->pushSceneLayer(screen, false, false);
        }
        return screen;
    }

    // Scripts the server's reply to the next placement command instead of delivering it at once,
    // so it must be called before the tap that sends the command.
    static void push(const VariantMap& entry) {
        ScriptedGameServer::answerCommand("cmd_profile", "placeCityDefenderShip", "placeCityDefenderShip",
                                          VariantMap{{"senderID", 41}, {"cityID", 11}, {"defenderShip", entry}}, 0.0);
    }

    // The picker currently open on the topmost layer, or null when there is none.
    MenuFleetSelectShip* picker() const {
        for (engine::Node* child : logic->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<MenuFleetSelectShip*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // The tags of a stage's slot buttons in slot order: a tag is the number of the ship standing
    // there, 0 for an empty slot.
    static std::vector<int> tags(MenuCWDefence* screen, int stage) {
        std::vector<int> found;
        for (ButtonSimple* button : screen->getStage(stage)->btnSlots) {
            found.push_back(button->getTag());
        }
        return found;
    }
};

TEST_F(MenuCWDefenceRoundTripTest, APickedShipGoesToTheCurrentStageAndTheTappedSlot) {
    MenuCWDefence* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->setCurrStage(2);
    // Slots are numbered from 1 on the wire and from 0 in the vector: index 4 is slot 5, the
    // number expected in the command.
    screen->btnSlotTapped(screen->getStage(2)->btnSlots[4]);
    MenuFleetSelectShip* popup = picker();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(sent().empty()) << "nothing before the choice";
    auto* row = popup->getScrollView()->getInnerContainer()->getChildren().at(0);
    // One ship is on offer, the unplaced 31; ship 32 already stands in stage 1.
    ASSERT_EQ(row->getChildrenCount(), 1u);
    push(defender(31, 2, 5).asValueMap());
    popup->btnShipTapped(row->getChildren().at(0));
    EXPECT_EQ(
        sent(),
        (Lines{
            R"(cmd_profile room=none {cmd: UTF_STRING "placeCityDefenderShip", shipID: INT 31, slot: INT 5, stage: INT 2})"}));
    // The scripted push arrives during this frame; ship 31 then shows at index 4, and the other
    // nine slots stay empty.
    frame();
    EXPECT_EQ(tags(screen, 2), (std::vector<int>{0, 0, 0, 0, 31, 0, 0, 0, 0, 0}));
}

TEST_F(MenuCWDefenceRoundTripTest, AFilledSlotsShipIsTakenOutWithStageAndSlotZero) {
    MenuCWDefence* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(tags(screen, 1)[0], 32);
    // The slot holds ship 32, so the tap sends the removal at once, without a picker. No reply is
    // scripted, which is why the button must keep its tag.
    screen->btnSlotTapped(screen->getStage(1)->btnSlots[0]);
    EXPECT_EQ(
        sent(),
        (Lines{
            R"(cmd_profile room=none {cmd: UTF_STRING "placeCityDefenderShip", shipID: INT 32, slot: INT 0, stage: INT 0})"}));
    EXPECT_EQ(tags(screen, 1)[0], 32) << "nothing changes before the server answers";
}

} // namespace
