// The league battle result screen through its fixture layout: what it shows of the
// server's gameOver map (the map's name looked up with the file name as a bound value),
// the surrender panel, and closing by the button, a tap or 20 s into the league screen of
// the battle's league, or nowhere when that screen cannot be built.
#include "fleets/MenuResultWof.h"

#include "ResultScreenFixture.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class MenuResultWofTest : public ResultScreenFixture {
protected:
    // The type picks the mode name and the league: the tests below get the Expert league for 10
    // and the Master league for 11. The 75 is the battle time in seconds. Callers pass the same
    // type to gameOver() so that the screen and the server's map agree.
    MenuResultWof* open(int type, const std::string& mapName, const VariantMap& data) {
        return show(MenuResultWof::create(type, 75, mapName, data));
    }
};

TEST_F(MenuResultWofTest, TheScreenShowsTheBattleOfTheGameOverMap) {
    // The quote in this name would end a string literal if it were pasted into the query text.
    // Finding LS_MAP_OHARA shows that the lookup took the name as a value.
    MenuResultWof* screen = open(10, "o'hara_bay", gameOver(10));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen, "#fullTop/MAPNAME"), "LS_MAP_OHARA") << "a quote in the server's map name";
    EXPECT_EQ(label(screen, "#fullTop/MODE"), GameLogic::getBattleNameOnline(10));
    EXPECT_EQ(label(screen, "#fullTop/#left_player/FLEETNAME"), "Fleet 7");
    EXPECT_EQ(label(screen, "TIME"), Helper::SecondsToTimeString(75));
    EXPECT_EQ(label(screen, "content/TEAMA/COUNT/VALUE"), "5");
    EXPECT_EQ(label(screen, "content/TEAMB/COUNT/VALUE"), "6");
    // Classes without a ship are listed as well, because they must read "0" and not stay blank or
    // vanish.
    const struct {
        const char* name;
        const char* count;
    } classes[] = {{"COUNTDD", "1"}, {"COUNTCL", "2"}, {"COUNTCA", "0"},
                   {"COUNTBB", "3"}, {"COUNTCV", "0"}, {"COUNTSS", "0"}};
    for (const auto& c : classes) {
        EXPECT_EQ(label(screen, std::string("content/TEAMA/CLASSES/") + c.name), c.count) << c.name;
    }
    // The expected text comes from the same shortening helper, so the test fixes the amount,
    // 125000, and not the way it is written.
    EXPECT_EQ(label(screen, "content/TEAMA/DAMAGE"), Helper::toStringShort(125000));
    EXPECT_EQ(label(screen, "content/TEAMA/KILL"), "4");
    EXPECT_TRUE(shown(node(screen, "content/CLAN")));
    EXPECT_FALSE(shown(node(screen, "content/SURRENDER")));
    EXPECT_EQ(label(screen, "content/CLAN/CLANLEFT/FLEETNAME"), "Attackers");
    EXPECT_EQ(label(screen, "content/CLAN/CLANLEFT/FLEET/FLEETNAMESHORT"), "Att");
    EXPECT_EQ(label(screen, "content/CLAN/CLANRIGHT/ADMIRALNAME"), "Admiral of Defenders");
    EXPECT_EQ(label(screen, "content/CLAN/CLANRIGHT/RESULT"), "");
    // One side's mark alone may show, so each positive check is paired with its opposite; a screen
    // that showed both marks or both titles would fail.
    EXPECT_TRUE(shown(node(screen, "content/CLAN/WINLEFT")));
    EXPECT_FALSE(shown(node(screen, "content/CLAN/WINRIGHT")));
    EXPECT_TRUE(shown(node(screen, "VICTORY")));
    EXPECT_FALSE(shown(node(screen, "DEFEAT")));
    EXPECT_EQ(screen->getLeague(), CLAN_LEAGUE_EXPERT);
}

TEST_F(MenuResultWofTest, WithoutAShipTheShipPanelHidesAndTheRestOfTheBottomIsFilled) {
    // The second argument is the player's ship, and 0 means that there is none.
    MenuResultWof* screen = open(10, "o'hara_bay", gameOver(10, 0));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(node(screen, "#bottom/#left_ship")));
    // The labels under the hidden panel are still read: the damage and kills have to be filled
    // even though the player cannot see them.
    EXPECT_EQ(label(screen, "#bottom/#left_ship/DAMAGE"), "4500");
    EXPECT_EQ(label(screen, "#bottom/#left_ship/KILL"), "2");
    // "0" is the text the layout starts with. Only a change from it is checked, so the test does
    // not depend on a particular date or hour.
    EXPECT_NE(label(screen, "#bottom/#right_date/DATE"), "0");
    EXPECT_NE(label(screen, "#bottom/#right_date/TIME"), "0");
}

TEST_F(MenuResultWofTest, ThePlayersShipShowsItsNamesItsNationAndNoMissingPicture) {
    // The ship has no picture folder in the game data.
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file) not found \[Image400\.png\])"));
    // The capture has to exist before open(), since the missing ship image is reported while the
    // screen is being built.
    LogCapture log;
    MenuResultWof* screen = open(10, "strait", gameOver(10, 60));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(node(screen, "#bottom/#left_ship")));
    // The label joins the short class text and the ship's name with a space. The custom name falls
    // back to the plain ship name when the account has no such ship.
    EXPECT_EQ(label(screen, "#bottom/#left_ship/SHIPNAME"), "LS_CLASS_NAME_SHORT_SS ship_ss_60");
    EXPECT_EQ(label(screen, "#bottom/#left_ship/CUSTOMNAME"), "ship_ss_60") << "no ship of that id in the account";
    // Nation 2's flag, the second of seven.
    const char* const flags[] = {"m_button_flag_us", "m_button_flag_rn", "m_button_flag_ij", "m_button_flag_km",
                                 "m_button_flag_sn", "m_button_flag_mn", "m_button_flag_rm"};
    // The whole row of flags is walked, not just the right one, because a flag left visible beside
    // the correct one would otherwise go unnoticed.
    for (const char* flag : flags) {
        EXPECT_EQ(shown(node(screen, std::string("#bottom/#left_ship/FLAG/") + flag)),
                  std::string(flag) == "m_button_flag_rn")
            << flag;
    }
    EXPECT_TRUE(log.contains("createShipImage() -> ship image not found for ship (TRVQ:60)"));
    EXPECT_NE(node(screen, "#bottom/#left_ship/SHIPIMAGE400"), nullptr) << "the placeholder stays";
}

TEST_F(MenuResultWofTest, AFleetThatGaveUpShowsBothFleetsInTheSurrenderPanel) {
    VariantMap data = gameOver(11);
    // This flag alone switches the panels: the rest of the map is what gameOver() gives, and the
    // fleets' names move to SURRENDER.
    data["exitRequested"] = true;
    MenuResultWof* screen = open(11, "strait", data);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen, "#fullTop/MAPNAME"), "LS_MAP_STRAIT");
    EXPECT_FALSE(shown(node(screen, "content/CLAN")));
    EXPECT_TRUE(shown(node(screen, "content/SURRENDER")));
    EXPECT_EQ(label(screen, "content/SURRENDER/CLANLEFT/FLEETNAME"), "Attackers");
    EXPECT_EQ(label(screen, "content/SURRENDER/CLANRIGHT/FLEETNAME"), "Defenders");
    // "0" is the designer's text, so this shows that the names were written to the surrender panel
    // only and not to both.
    EXPECT_EQ(label(screen, "content/CLAN/CLANLEFT/FLEETNAME"), "0") << "the hidden panel stays as laid out";
    EXPECT_TRUE(shown(node(screen, "content/CLAN/WINLEFT"))) << "the winner marks stay in the fleets panel";
    EXPECT_FALSE(shown(node(screen, "content/CLAN/WINRIGHT")));
    EXPECT_EQ(screen->getLeague(), CLAN_LEAGUE_MASTER);
}

TEST_F(MenuResultWofTest, TheButtonATapOrTwentyIdleSecondsLeadToTheLeagueOfTheBattle) {
    // Each row carries its own way of leaving as a function, so the checks after it stay the same.
    // Both battle types occur, which shows that the league follows the battle and is not a fixed
    // one.
    const struct {
        const char* name;
        int type;
        std::function<void(MenuResultWof*)> leave;
        int league;
    } cases[] = {
        {"close button", 10, [](MenuResultWof* s) { tap(node(s, "#fullTop/#button_close")); }, CLAN_LEAGUE_EXPERT},
        {"tap anywhere", 11,
         [](MenuResultWof* s) {
             // The tap area has no name to look up, so it is found by its traits: a direct child
             // of the screen that is a widget at local z order 1.
             for (engine::Node* child : s->getChildren()) {
                 if (child->getLocalZOrder() == 1 && dynamic_cast<engine::ui::Widget*>(child)) {
                     tap(child);
                 }
             }
         },
         CLAN_LEAGUE_MASTER},
        {"20 s", 11,
         [](MenuResultWof* s) {
             // 199 frames of 0.1 s are 19.9 s, and the two frames after the check bring it to 20.1
             // s. Staying one frame away from 20 s on each side keeps rounding in the summed frame
             // times from deciding the result.
             frames(199, 0.1f);
             EXPECT_EQ(topScreen<MenuResultWof>(), s) << "still open just before 20 s";
             frames(2, 0.1f);
         },
         CLAN_LEAGUE_MASTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuResultWof* screen = open(c.type, "strait", gameOver(c.type));
        ASSERT_NE(screen, nullptr);
        c.leave(screen);
        // The new scene arrives through a fade, so the top screen can be examined only after it
        // has run out.
        afterTheFade();
        MenuWof* league = topScreen<MenuWof>();
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->getLeague(), c.league);
    }
}

TEST_F(MenuResultWofTest, WhenTheLeagueScreenCannotBeBuiltTheResultStays) {
    MenuResultWof* screen = open(10, "strait", gameOver(10));
    ASSERT_NE(screen, nullptr);
    // The layout is removed only after the result screen is open, so the failure hits the league
    // screen and not the one under test.
    std::filesystem::remove(package.file("menu_psd/menu_wof.xml"));
    LogCapture log;
    LogCapture::expect("GameLogic::transitionToSceneLayer() -> null layer");
    LogCapture::expect(std::regex(R"(.*menu_wof\.xml.*)"));
    // close() is called directly, since the ways that lead to it are covered by the test above.
    screen->close();
    // The fade is waited out although no transition is expected; a scene change that came late
    // would otherwise be missed by the last check.
    afterTheFade();
    EXPECT_TRUE(log.contains("GameLogic::transitionToSceneLayer() -> null layer"));
    // The very same screen must still be on top, so the player is not left with an empty scene.
    EXPECT_EQ(topScreen<MenuResultWof>(), screen);
}

} // namespace
