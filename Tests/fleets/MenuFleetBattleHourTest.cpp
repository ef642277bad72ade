/*
 * Checks the popup that picks a fleet's daily battle hour: the hour is stored in GMT, shown and
 * edited in device time, and converted back on demand. The tests write an hour into the clan data,
 * open the popup above the running scene, then move it by setter or slider and compare label,
 * slider and GMT hour. The clan data must be filled before the popup is created, and a zone must
 * be set before opening and stay set while hours are converted.
 */
#include "fleets/MenuFleetBattleHour.h"

#include "../player/ClanManagerFixture.h"
#include "DeviceZone.h"
#include "LogCapture.h"
#include "engine/Label.h"
#include "engine/UISlider.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

// The popup on a running scene with the fixture layout "menu_psd/menu_cw_battle_time.xml",
// for the player, co-leader of fleet 3.
class MenuFleetBattleHourTest : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // steps below would run on a half-built fixture.
        if (IsSkipped()) {
            return;
        }
        std::filesystem::create_directories(package.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_cw_battle_time.xml",
                                   package.file("menu_psd/menu_cw_battle_time.xml"));
        // The XML layout is copied without its plist, so loading it logs this line; it has to be
        // announced before a popup is created.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/menu_cw_battle_time\.plist\])"));
        runScene();
        joinFleet(3, CLAN_ROLE_CO_LEADER);
    }

    static MenuFleetBattleHour* open(int battleHourGmt) {
        clans()->getClan()["BattleHour"] = battleHourGmt;
        MenuFleetBattleHour* popup = MenuFleetBattleHour::create();
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
        }
        return popup;
    }

    static std::string shownText(MenuFleetBattleHour* popup) {
        return popup->getValueLabel() ? popup->getValueLabel()->getString() : "(no label)";
    }

    // The percent is set first because sliderChanged receives the slider itself; called earlier,
    // it would see the old value.
    static void slide(MenuFleetBattleHour* popup, int value) {
        popup->getSlider()->setPercent(value);
        popup->sliderChanged(popup->getSlider());
    }
};

TEST_F(MenuFleetBattleHourTest, ItOpensAtTheFleetsHourInDeviceTimeAndSendsTheChoiceInGmt) {
    // POSIX zones count westward, so XXX-3 is three hours ahead of GMT: 22 + 3 = 25, which wraps
    // to 1.
    DeviceZone zone("XXX-3");
    MenuFleetBattleHour* popup = open(22);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBattleHour(), 1);
    EXPECT_EQ(shownText(popup), "1 - 7");
    EXPECT_EQ(popup->getSlider()->getMaxPercent(), 23);
    EXPECT_EQ(popup->getSlider()->getPercent(), 1);
    slide(popup, 0);
    EXPECT_EQ(shownText(popup), "0 - 6");
    // Going back, 0 - 3 = -3 wraps to 21.
    EXPECT_EQ(popup->getBattleHourGmt(), 21);
    popup->buttonPsdTapped(popup->getOkButton());
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuFleetBattleHourTest, TheWindowTextWrapsPastMidnightAndTheHourStaysInTheDay) {
    MenuFleetBattleHour* popup = open(0);
    ASSERT_NE(popup, nullptr);
    // The window ends six hours later modulo 24, so 18 gives 0 and 17 gives 23. Hours outside the
    // day are clamped, not wrapped: 30 becomes 23 rather than 6, and -4 becomes 0.
    const struct {
        int set;
        int hour;
        const char* text;
    } cases[] = {{23, 23, "23 - 5"}, {18, 18, "18 - 0"}, {17, 17, "17 - 23"}, {30, 23, "23 - 5"}, {-4, 0, "0 - 6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        popup->setBattleHour(c.set);
        EXPECT_EQ(popup->getBattleHour(), c.hour);
        EXPECT_EQ(shownText(popup), c.text);
        EXPECT_EQ(popup->getSlider()->getPercent(), c.hour);
    }
    slide(popup, 23);
    EXPECT_EQ(shownText(popup), "23 - 5");
}

TEST_F(MenuFleetBattleHourTest, DeviceHoursBecomeGmtHoursOfTheSameDay) {
    // For XXX+5, five hours behind GMT, 22 + 5 = 27 becomes 3; the day is dropped and the hour
    // alone kept.
    const struct {
        const char* zone;
        int local;
        int gmt;
    } cases[] = {{"XXX-3", 0, 21}, {"XXX-3", 5, 2}, {"XXX+5", 22, 3}, {"UTC0", 13, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.local));
        DeviceZone zone(c.zone);
        MenuFleetBattleHour* popup = open(0);
        ASSERT_NE(popup, nullptr);
        popup->setBattleHour(c.local);
        EXPECT_EQ(popup->getBattleHourGmt(), c.gmt);
    }
}

TEST_F(MenuFleetBattleHourTest, ALayoutThatCannotBeLoadedOpensNothing) {
    // Takes away the copy made in SetUp, so create() has to report the failed load by returning
    // null.
    std::filesystem::remove(package.file("menu_psd/menu_cw_battle_time.xml"));
    LogCapture log;
    LogCapture::expect(std::regex(R"(.*menu_cw_battle_time\.xml.*)"));
    EXPECT_EQ(MenuFleetBattleHour::create(), nullptr);
}
