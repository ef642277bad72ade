/*
 * Builds the battle result screen from a battle type and a map of results, then checks what it
 * displays and which screen follows when it closes. A test calls show(), reads the layout by path
 * through find(), text() and visible(), and leaves with tap() or close(); nextLayer() then gives
 * the screen the game logic is about to open. Tests that leave several screens in a row run frames
 * in between, so that one change ends before the next begins. Audio, localization and the last
 * campaign chapter are shared state, which set-up and tear-down reset around each test.
 */
#include "screens/start/MenuResult.h"

#include "../../foundation/GameLogicTestAccess.h"
#include "../../ui/PriceFixture.h"
#include "EffectsPlaying.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PngWriter.h"
#include "engine/ActionManager.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"
#include "missions/MenuCampaignMission.h"
#include "missions/MissionCampaignStage.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/harbour/MenuHarbourList.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Ships of the fixture game data: a battleship of nation 1 with pictures, a submarine
// of nation 2 without.
constexpr int kBattleship = 40;
constexpr int kSubmarine = 60;

class MenuResultTest : public PriceFixture {
protected:
    void SetUp() override {
        AudioManager::destroyInstance();
        PriceFixture::SetUp();
        // A skip in the base set-up only returns from that function, so this one has to stop by
        // itself before it touches the package.
        if (IsSkipped()) {
            return;
        }
        for (const char* file : {"menu_psd/menu_result.xml", "QVHarbour/random_box.csb"}) {
            // copy_file creates no folders and throws if the target exists, so the parent comes
            // first and the package must not hold these files yet.
            std::filesystem::create_directories(std::filesystem::path(package.file(file)).parent_path());
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + file, package.file(file));
        }
        package.write(MenuResult::kClickSound, "OggS");
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_SUR_MODE_CV\" = \"Carriers\";\n\"LS_MAP_STRAIT\" = \"The Strait\";\n"
                      "\"LS_TUTORIAL_MAP\" = \"Training waters\";\n\"LS_CLASS_NAME_SS\" = \"Submarine\";\n"
                      "\"LS_CLASS_NAME_SHORT_BB\" = \"BB\";\n\"ship_bb_40\" = \"Iron Duke\";\n"
                      "\"LS_NATION_1\" = \"First Fleet\";\n");
        // The new instance is made only after the strings file is written, so its texts come from
        // this package and not from tables loaded earlier.
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
        // The player's avatar.
        addFrames({"menu_avatar_back.png"});
        // The harbour some results close into.
        PackageLines::expectNoHarbourResources();
    }

    void TearDown() override {
        // The chapter is static and one test sets it to 3; without the reset a later campaign
        // result would start from that value.
        MissionCampaignStage::_lastChapter = 0;
        PriceFixture::TearDown();
        AudioManager::destroyInstance();
    }

    // The screen shown on the running scene (a closed result's next screen replaces
    // the fixture's), as the controllers leave it.
    static MenuResult* show(GameLogic::BattleType type, const VariantMap& results) {
        MenuResult* screen = MenuResult::create(type, results);
        // create() gives null when the layout cannot be loaded; the null is passed on so that the
        // test's own ASSERT reports it.
        if (screen) {
            director()->getRunningScene()->addChild(screen);
        }
        return screen;
    }

    // Walks a path one name at a time, each searched from the node found before. For
    // "content/GOLD/COUNT" the slashes are at 7 and 12, so the names start at 0, 8 and 13; at the
    // last one slash is npos, and substr cuts the oversized length down to the rest of the path. A
    // name that is not found ends the loop and gives null. A leading # is part of the name.
    static engine::Node* find(engine::Node* root, const std::string& path) {
        engine::Node* node = root;
        size_t from = 0;
        while (node && from <= path.size()) {
            const size_t slash = path.find('/', from);
            node = Helper::findNodeByName(node, path.substr(from, slash - from));
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        return node;
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::Label*>(find(root, path));
        return label ? label->getString() : std::string("<none>");
    }
    static bool visible(engine::Node* root, const std::string& path) {
        engine::Node* node = find(root, path);
        // A node that is not found counts as hidden, so false covers both cases.
        return node && node->isVisible();
    }

    // The transparent button under the layout that takes every other tap.
    static engine::ui::Button* tapCatcher(MenuResult* screen) {
        for (engine::Node* child : screen->getChildren()) {
            // Both conditions are needed: the layout is a child of the same screen at order 2, and
            // only a button has the click callback that tap() calls.
            if (auto* button = dynamic_cast<engine::ui::Button*>(child); button && child->getLocalZOrder() == 1) {
                return button;
            }
        }
        return nullptr;
    }
    static void tap(MenuResult* screen) {
        engine::ui::Button* catcher = tapCatcher(screen);
        // ASSERT returns from this helper only, so the calling test goes on after a failure here.
        // The callback is called directly, with no touch event, and gets the button as its sender.
        ASSERT_NE(catcher, nullptr);
        catcher->getClickCallback()(catcher);
    }

    // Null as long as no screen change is waiting, which is how tests tell that a result has not
    // been left.
    static MenuSceneLayer* nextLayer() { return GameLogicTestAccess::sceneLayerNext(GameLogic::getInstance()); }

    static int clicksPlaying() { return effectsPlaying(MenuResult::kClickSound); }

    // Returns the player's stored ship by reference, so a caller can add further keys, as the ship
    // panel test does with "Name".
    static VariantMap& ship(int id, int fuel, int condition, int type = kBattleship) {
        VariantMap& given = giveBuiltShip(0, id, type);
        given["Fuel"] = fuel;
        given["Condition"] = condition;
        return given;
    }
};

TEST_F(MenuResultTest, ADefeatWithoutRewardsShowsDefeatZeroCountsAndNoRandomBox) {
    MenuResult* screen = show(GameLogic::Campaign, VariantMap{{"victory", false}, {"rewardGold", 0}, {"rewardXP", 0}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MenuResult::_instance, screen);
    PsdScene* layout = screen->getPsdScene();
    EXPECT_TRUE(visible(layout, "DEFEAT"));
    EXPECT_FALSE(visible(layout, "VICTORY"));
    for (const char* counter : {"RATING", "ROYALRATING", "GOLD", "STEEL", "FUEL", "XP", "RANDOMBOX"}) {
        // A zero has no plus sign, and counters whose keys are not in the results, such as RATING,
        // show the same "0" as the gold given as 0.
        EXPECT_EQ(text(layout, std::string("content/") + counter + "/COUNT"), "0") << counter;
    }
    for (engine::Node* child : screen->getChildren()) {
        EXPECT_NE(child->getLocalZOrder(), MenuResult::kEffectZ) << "no random-box effect";
    }
    EXPECT_EQ(layout->getLocalZOrder(), 2);
    ASSERT_NE(tapCatcher(screen), nullptr);
    // The catcher spans the whole window, so a tap beside the layout's own controls also reaches
    // it.
    EXPECT_EQ(tapCatcher(screen)->getContentSize(), director()->getWinSize());
}

TEST_F(MenuResultTest, MissingKeysReadAsZeroFalseOrEmpty) {
    player()->getProfile()["Premium"] = 0;
    MenuResult* screen = show(GameLogic::Campaign, VariantMap());
    ASSERT_NE(screen, nullptr);
    PsdScene* layout = screen->getPsdScene();
    EXPECT_TRUE(visible(layout, "DEFEAT"));
    EXPECT_EQ(text(layout, "bar/TIME"), Helper::SecondsToTimeString(0));
    EXPECT_EQ(text(layout, "bar/DAMAGE"), "0");
    EXPECT_EQ(text(layout, "bar/KILL"), "0");
    EXPECT_EQ(text(layout, "bar/REASON"), "");
    EXPECT_FALSE(visible(layout, "#left_ship"));
    // With no "premium" key in the results the screen falls back to the account, so the
    // expectation asks the player object instead of naming a fixed value.
    EXPECT_EQ(visible(layout, "content/PREMIUM"), player()->isPremium()) << "the account's own state";
    EXPECT_EQ(visible(layout, "content/BOOST"), player()->isExtraBoost());
    // Exactly one icon of the pair shows, whichever state the account is in.
    EXPECT_NE(visible(layout, "content/BOOST"), visible(layout, "content/BOOST_DISABLED"));
}

TEST_F(MenuResultTest, AVictoryShowsItsFiguresAndSignedCounts) {
    // Premium and boost get opposite values, so both directions of the on and off icon pairs are
    // covered. The two rating changes have opposite signs for the same reason: 12 becomes "+12",
    // while -7 keeps just its own minus.
    const VariantMap results{{"victory", true},        {"playTime", 125},  {"totalDamage", 4200},
                             {"sunkenEnemyShips", 3},  {"reason", "Sunk"}, {"ratingDelta", 12},
                             {"ratingDeltaRoyal", -7}, {"rewardGold", 5},  {"premium", true},
                             {"extraBoost", false}};
    MenuResult* screen = show(GameLogic::Campaign, results);
    ASSERT_NE(screen, nullptr);
    PsdScene* layout = screen->getPsdScene();
    EXPECT_TRUE(visible(layout, "VICTORY"));
    EXPECT_FALSE(visible(layout, "DEFEAT"));
    EXPECT_EQ(text(layout, "bar/TIME"), Helper::SecondsToTimeString(125));
    EXPECT_EQ(text(layout, "bar/DAMAGE"), "4200");
    EXPECT_EQ(text(layout, "bar/KILL"), "3");
    EXPECT_EQ(text(layout, "bar/REASON"), "Sunk");
    EXPECT_EQ(text(layout, "content/RATING/COUNT"), "+12");
    EXPECT_EQ(text(layout, "content/ROYALRATING/COUNT"), "-7");
    EXPECT_EQ(text(layout, "content/GOLD/COUNT"), "+5");
    EXPECT_TRUE(visible(layout, "content/PREMIUM"));
    EXPECT_FALSE(visible(layout, "content/PREMIUM_DISABLED"));
    EXPECT_FALSE(visible(layout, "content/BOOST"));
    EXPECT_TRUE(visible(layout, "content/BOOST_DISABLED"));
    // Captain 0 is active: only the first nation's flag shows.
    EXPECT_TRUE(visible(layout, "content/FLAG/m_button_flag_us"));
    EXPECT_FALSE(visible(layout, "content/FLAG/m_button_flag_rn"));
    EXPECT_EQ(text(layout, "#fullTop/NAME"), player()->getName());
    EXPECT_EQ(text(layout, "#fullTop/MODE"),
              LocalizationSystem::getInstance()->getLocalizedString(GameLogic::getBattleName(GameLogic::Campaign)));
    // One child means the avatar was put in once; together with the next check it proves that the
    // placeholder was removed and not just covered.
    EXPECT_EQ(find(layout, "#fullTop/ICON")->getChildrenCount(), 1u);
    EXPECT_EQ(find(layout, "#fullTop/ICON/placeholder"), nullptr) << "the avatar replaced the design";
    EXPECT_FALSE(text(layout, "#right_date/DATE").empty());
}

TEST_F(MenuResultTest, TheShipPanelShowsTheShipAndItsPicture) {
    ship(7, 100, 100)["Name"] = "Old Faithful";
    std::filesystem::create_directories(package.file("ships/bb_40"));
    // The picture must exist before the screen is created. It has 40 x 16 pixels with four channel
    // values each, 2560 in all, and its unusual size lets the last check recognise it.
    writeFile(package.file("ships/bb_40/Image400.png"), writeRgbaPng(40, 16, std::vector<uint16_t>(40 * 16 * 4, 255)));
    MenuResult* screen = show(GameLogic::Campaign, VariantMap{{"playerShipType", kBattleship},
                                                              {"playerShipID", 7},
                                                              {"rewardSailorsXP", 15},
                                                              {"rewardCrewPoints", 0}});
    ASSERT_NE(screen, nullptr);
    PsdScene* layout = screen->getPsdScene();
    EXPECT_TRUE(visible(layout, "#left_ship"));
    EXPECT_EQ(text(layout, "#left_ship/SAILORS/COUNT"), "+15");
    EXPECT_EQ(text(layout, "#left_ship/CREWPOPINT/COUNT"), "0");
    // Joins the short class name "BB" and the ship's name, both from the strings file written in
    // set-up.
    EXPECT_EQ(text(layout, "#left_ship/SHIPNAME"), "BB Iron Duke");
    EXPECT_EQ(text(layout, "#left_ship/CUSTOMNAME"), "Old Faithful");
    EXPECT_TRUE(visible(layout, "#left_ship/FLAG/m_button_flag_us"));
    EXPECT_FALSE(visible(layout, "#left_ship/FLAG/m_button_flag_rn"));
    auto* image = dynamic_cast<engine::Sprite*>(find(layout, "#left_ship/SHIPIMAGE400"));
    ASSERT_NE(image, nullptr) << "the picture took the placeholder's place";
    EXPECT_EQ(image->getContentSize(), engine::Size(40, 16));
}

TEST_F(MenuResultTest, AShipWithoutPictureKeepsThePlaceholderAndItsOwnName) {
    ship(8, 100, 100, kSubmarine);
    LogCapture log;
    // These lines are logged while the screen is being built, so they are announced before show().
    LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
    MenuResult* screen = show(GameLogic::Campaign, VariantMap{{"playerShipType", kSubmarine}, {"playerShipID", 8}});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains("createShipImage() -> ship image not found for ship (TRVQ:60)"));
    PsdScene* layout = screen->getPsdScene();
    // The two checks belong together: a node of that name is still there, but it is no sprite, so
    // it is the design's placeholder.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(find(layout, "#left_ship/SHIPIMAGE400")), nullptr);
    EXPECT_NE(find(layout, "#left_ship/SHIPIMAGE400"), nullptr);
    // The strings file has no entry for this ship, so its name appears as the bare key.
    EXPECT_EQ(text(layout, "#left_ship/CUSTOMNAME"), "ship_ss_60") << "no custom name: the ship's own";
    EXPECT_TRUE(visible(layout, "#left_ship/FLAG/m_button_flag_rn"));
    EXPECT_FALSE(visible(layout, "#left_ship/FLAG/m_button_flag_us"));
}

TEST_F(MenuResultTest, TheMapTextFollowsTheBattleType) {
    struct Case {
        const char* name;
        GameLogic::BattleType type;
        VariantMap results;
        std::string map;
    };
    // Waves and stages count from 0 and are shown from 1 with two digits: wave 4 gives "05", stage
    // 0 gives "01", and a result without a wave also gives "01". Chapter and mission are shown as
    // they come, so 2 and 3 give "2 - 3". The last two cases reuse the file name that gives "The
    // Strait" online, which shows that the battle type, not the name, decides whether a map is
    // displayed.
    const Case cases[] = {
        {"survival", GameLogic::Survival, {{"extra", VariantMap{{"mode", 2}, {"wave", 4}}}}, "05 - Carriers"},
        {"survival of an unknown mode", GameLogic::Survival, {{"extra", VariantMap{{"mode", 7}}}}, "01 - Unknown"},
        {"campaign",
         GameLogic::Campaign,
         {{"extra", VariantMap{{"nation", 1}, {"chapter", 2}, {"mission", 3}}}},
         "2 - 3  First Fleet"},
        {"operation", GameLogic::Operation, {{"extra", VariantMap{{"shipClass", 5}, {"stage", 0}}}}, "01 - Submarine"},
        {"tutorial", GameLogic::Tutorial, {}, "Training waters"},
        // The server's file name reaches the game data as a bound value, quote and all.
        {"online", GameLogic::GreatBattle, {{"mapName", "o'brien_strait.tmx"}}, "The Strait"},
        {"online, unknown map", GameLogic::GreatBattle, {{"mapName", "x' OR '1'='1"}}, ""},
        {"harbour assault", GameLogic::HarbourAssault, {{"mapName", "o'brien_strait.tmx"}}, ""},
        {"league", GameLogic::LeagueExpert, {{"mapName", "o'brien_strait.tmx"}}, ""},
    };
    for (const Case& c : cases) {
        MenuResult* screen = show(c.type, c.results);
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(screen->getMapName(), c.map) << c.name;
        EXPECT_EQ(text(screen->getPsdScene(), "#fullTop/MAPNAME"), c.map) << c.name;
        // Takes the result off the scene without close(), so no next screen opens and the
        // following case starts without this one.
        screen->removeFromParent();
    }
}

TEST_F(MenuResultTest, ARandomBoxPlaysItsEffectOverTheScreen) {
    // The package has no menu_items.plist, as the expected log lines say, so the box's frame is
    // registered by hand.
    addFrames({"menu_item_box.png"});
    LogCapture::expect("engine::FileUtils -> file not found [menu/menu_items.plist]");
    LogCapture::expect(std::regex(R"(SpriteFrameCache::addSpriteFramesWithFile\(\).*menu/menu_items\.plist.*)"));
    MenuResult* screen = show(GameLogic::OnlineBeginner, VariantMap{{"rewardRandomBox", 1}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getPsdScene(), "content/RANDOMBOX/COUNT"), "+1");
    engine::Node* effect = nullptr;
    for (engine::Node* child : screen->getChildren()) {
        // The effect is found by its order alone, the same value that the defeat test expects no
        // child to have.
        if (child->getLocalZOrder() == MenuResult::kEffectZ) {
            effect = child;
        }
    }
    ASSERT_NE(effect, nullptr);
    engine::Node* box = Helper::findNodeByName(effect, "Input_Data");
    ASSERT_NE(box, nullptr);
    // Just one node is put into the effect's slot for the item, with an order below zero.
    ASSERT_EQ(box->getChildrenCount(), 1u);
    EXPECT_EQ(box->getChildren().front()->getLocalZOrder(), -1);
    auto* label = dynamic_cast<engine::Label*>(Helper::findNodeByName(effect, "Input_Text")->getChildren().front());
    ASSERT_NE(label, nullptr);
    // The strings file does not translate this key, so the label shows the key itself.
    EXPECT_EQ(label->getString(), "LS_MESSAGE_FOUND_RANDOM_BOX");
}

TEST_F(MenuResultTest, AHarbourAssaultReturnsToTheListUnlessAUsedShipNeedsService) {
    // The fleet screen opens on its battle scene without their resources, the list
    // without its own.
    PackageLines::expectNoHarbourFleetResources();
    PackageLines::expectNoHarbourListResources();
    struct Case {
        const char* name;
        int fuel;
        int condition;
        MenuSceneLayer::Type next;
    };
    // The cases sit on both sides of the limits: 5 fuel and 20 condition still count as fit, while
    // 19 condition or 4 fuel sends the player to the fleet screen. One value too low is enough,
    // since the other is 100 in both of those cases.
    const Case cases[] = {
        {"all ships fit", 5, 20, MenuHarbourList::kType},
        {"one ship at 19 % condition", 100, 19, MenuHarbourFleet::kType},
        {"one ship at 4 % fuel", 4, 100, MenuHarbourFleet::kType},
    };
    // Each pass takes two new ids, 101 and 102, then 103 and 104, then 105 and 106, so a worn ship
    // from an earlier pass is not among the used ones.
    int shipID = 100;
    for (const Case& c : cases) {
        // The first ship is always in full order and the second carries the case's values, so
        // looking at the first used ship alone would not pass.
        ship(++shipID, 100, 100);
        ship(++shipID, c.fuel, c.condition);
        MenuResult* screen = show(GameLogic::HarbourAssault,
                                  VariantMap{{"playerUsedShips", VariantVector{Variant(shipID - 1), Variant(shipID)}}});
        ASSERT_NE(screen, nullptr) << c.name;
        const VariantVector located{Variant(VariantMap{{"HarbourCharID", 12}})};
        // The harbours have to be handed over before close(), because closing creates the list
        // that shows them; the one entry with id 12 becomes the one card checked below.
        screen->setLocatedHarbours(located);
        screen->close();
        ASSERT_NE(nextLayer(), nullptr) << c.name;
        EXPECT_EQ(nextLayer()->getType(), c.next) << c.name;
        // The cast gives null for the fleet screen, so the cards are checked only in the case that
        // opens the list.
        if (auto* list = dynamic_cast<MenuHarbourList*>(nextLayer())) {
            EXPECT_EQ(list->getCardBox()->getChildrenCount(), 1u);
            EXPECT_NE(list->getCard(12), nullptr);
        }
        // 40 frames of 0.05 s are 2 seconds, time for the change to finish before the next case
        // asks for another one.
        frames(40, 0.05f);
    }
}

TEST_F(MenuResultTest, LeavingOpensTheNextScreenOfTheMode) {
    PackageLines::expectNoModeScreenResources();
    PackageLines::expectNoCampaignMaps();
    PackageLines::expectNoShipyardResources();
    struct Case {
        const char* name;
        GameLogic::BattleType type;
        MenuSceneLayer::Type next;
    };
    const Case cases[] = {
        {"survival", GameLogic::Survival, MenuShipyard::kType},
        {"operation", GameLogic::Operation, MenuShipyard::kType},
        {"campaign", GameLogic::Campaign, MenuCampaignMission::kType},
        {"historical", GameLogic::Historical, 14},
        {"online", GameLogic::Duel, MenuHarbour::kType},
        {"royal", GameLogic::Royal, MenuHarbour::kType},
    };
    // The results are empty in every case, so the chapter the campaign screen opens on can only
    // come from this static value.
    MissionCampaignStage::_lastChapter = 3;
    for (const Case& c : cases) {
        MenuResult* screen = show(c.type, VariantMap());
        ASSERT_NE(screen, nullptr) << c.name;
        screen->close();
        ASSERT_NE(nextLayer(), nullptr) << c.name;
        EXPECT_EQ(nextLayer()->getType(), c.next) << c.name;
        if (auto* missions = dynamic_cast<MenuCampaignMission*>(nextLayer())) {
            // Slots count from 0 and nations from 1, so slot 0 opens the missions of nation 1.
            EXPECT_EQ(missions->getNation(), player()->getSlot() + 1);
            EXPECT_EQ(missions->getChapter(), 3);
        }
        frames(40, 0.05f);
    }
}

TEST_F(MenuResultTest, TwoTapsOnCloseOpenOneNextScreen) {
    MenuResult* screen = show(GameLogic::Duel, VariantMap());
    ASSERT_NE(screen, nullptr);
    // Starts after the screen is built and before the first tap, so the count below covers all
    // three attempts to leave.
    LogCapture log;
    tap(screen);
    MenuSceneLayer* first = nextLayer();
    ASSERT_NE(first, nullptr);
    tap(screen);
    engine::ui::Widget* close =
        dynamic_cast<engine::ui::Widget*>(find(screen->getPsdScene(), "#fullTop/#button_close"));
    ASSERT_NE(close, nullptr);
    // The close button is a second way out beside the tap catcher, and it has to respect the same
    // closed state.
    close->getClickCallback()(close);
    // The same pointer means that the waiting screen was neither replaced nor created anew. The
    // single log line and the single click sound confirm that the later attempts did nothing.
    EXPECT_EQ(nextLayer(), first) << "later taps are ignored";
    EXPECT_EQ(log.count("MenuHarbour from MenuResult::close()"), 1u);
    EXPECT_EQ(clicksPlaying(), 1);
    frames(40, 0.05f);
    // Once the change has run, the screen that was waiting is the top one, so the ignored taps did
    // not disturb it either.
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), first);
}

TEST_F(MenuResultTest, TheScreenLeavesByItselfAfterTwentySeconds) {
    PackageLines::expectNoShipyardResources();
    MenuResult* screen = show(GameLogic::Survival, VariantMap());
    ASSERT_NE(screen, nullptr);
    // 199 frames of 0.1 s make 19.9 seconds, just short of the limit. The two frames further down
    // bring the total to 20.1, which leaves room for rounding in the summed float steps.
    frames(199, 0.1f);
    EXPECT_FALSE(screen->isClosed());
    EXPECT_EQ(nextLayer(), nullptr);
    frames(2, 0.1f);
    ASSERT_NE(nextLayer(), nullptr);
    EXPECT_EQ(nextLayer()->getType(), MenuShipyard::kType);
}

TEST_F(MenuResultTest, LeagueAndConquestResultsStayAfterTheClickAndStopTheirTimer) {
    for (GameLogic::BattleType type :
         {GameLogic::LeagueExpert, GameLogic::LeagueMaster, GameLogic::ConquestPillage, GameLogic::ConquestBattle}) {
        MenuResult* screen = show(type, VariantMap());
        ASSERT_NE(screen, nullptr) << type;
        // The sound of an earlier pass may still be playing, so the check compares with the count
        // before the tap and not with a fixed number.
        const int clicks = clicksPlaying();
        tap(screen);
        EXPECT_EQ(clicksPlaying(), clicks + 1) << type;
        // The timer that leaves the screen runs as an action on the screen itself, so no running
        // actions means that it was stopped.
        EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(screen), 0u) << type;
        // 25 seconds, well past the 20 after which other results leave by themselves.
        frames(250, 0.1f);
        EXPECT_EQ(nextLayer(), nullptr) << type;
        EXPECT_EQ(screen->getParent(), director()->getRunningScene()) << type;
        screen->removeFromParent();
    }
}

TEST_F(MenuResultTest, TheTutorialResultLetsTheControllerChooseTheFirstScreenAgain) {
    installHudLayouts(package.file(""), {"menu_select_nation"});
    PackageLines::expectNoNationScreenResources();
    player()->getProfile()["TutorialMission"] = 1;
    // The accessor returns a reference, so this sets the flag inside the game logic. It has to be
    // set before close(), which hands over to that logic.
    GameLogicTestAccess::loadingScreenShown(GameLogic::getInstance()) = true;
    MenuResult* screen = show(GameLogic::Tutorial, VariantMap());
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    screen->close();
    EXPECT_TRUE(screen->isClosed());
    // Closing a tutorial result leaves the choice to the game logic: its reset is logged, and the
    // harbour line that other modes write is not.
    EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
    EXPECT_FALSE(log.contains("MenuHarbour from MenuResult::close()"));
    ASSERT_NE(nextLayer(), nullptr) << "the start screen of an account with captains";
}

TEST_F(MenuResultTest, WithoutItsLayoutThereIsNoScreen) {
    // Removes the copy made in set-up, so creation fails at its first step, loading the layout.
    std::filesystem::remove(package.file("menu_psd/menu_result.xml"));
    LogCapture log;
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/menu_result.xml'");
    LogCapture::expect("engine::FileUtils -> file not found [menu_psd/menu_result.xml]");
    // Calls create() directly, since there is no screen that show() could add to the scene.
    EXPECT_EQ(MenuResult::create(GameLogic::Duel, VariantMap()), nullptr);
    EXPECT_TRUE(log.contains("MenuPsdSceneLayer::init('menu_psd/menu_result.xml') -> cannot create PsdScene"));
    // A failed creation must leave no pointer behind, or later code would reach a screen that does
    // not exist.
    EXPECT_EQ(MenuResult::_instance, nullptr);
}

} // namespace
