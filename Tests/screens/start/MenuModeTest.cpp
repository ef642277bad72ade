// The mode screen on the fixture game database with the mode atlas: nation 1 has a
// campaign, nation 2 none; survival mode 0, campaign chapter 1 of nation 1 and
// operation 0 have two missions each, with rewards. Ships: 901 a destroyer, 902 a
// battleship, 903 a heavy cruiser of grade 4, 904 a light cruiser variant of grade 3.
// The device clock is the session's server clock (no offset): the fixture's time lies
// in a closed royal hour.
#include "screens/start/MenuMode.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "missions/MenuCampaignChapter.h"
#include "missions/MenuCampaignMission.h"
#include "screens/start/MenuModeOnlineButtonExpert.h"
#include "screens/start/MenuModeOnlineButtonGreat.h"
#include "screens/start/MenuModeOnlineButtonRoyal.h"
#include "screens/start/MenuModeOnlineButtonTraining.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonScale.h"
#include "ui/MenuLayerDark.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// The INSERT statements without a column list fill columns by position, so the ALTER statements
// must come first and in this order: a survival row ends in XP, steel and gold, as in 10, 20, 0.
// The tests expect a text only for an amount above zero, hence two texts for that row and three
// for mission 101 with 30, 40, 5. The DELETE statements drop the rows of the base fixture, so that
// the missions listed here are the only ones.
constexpr const char* kModeData = R"(
ALTER TABLE NATION ADD COLUMN Start INTEGER;
UPDATE NATION SET Start = 1 WHERE ID = 1;
UPDATE NATION SET Start = 0 WHERE ID = 2;
ALTER TABLE SURVIVAL ADD COLUMN RewardXP INTEGER;
ALTER TABLE SURVIVAL ADD COLUMN RewardSteel INTEGER;
ALTER TABLE SURVIVAL ADD COLUMN RewardGold INTEGER;
DELETE FROM SURVIVAL;
INSERT INTO SURVIVAL VALUES (0, 0, 'survival.tmx', 10, 20, 0), (0, 1, 'survival.tmx', 11, 0, 2);
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN XP INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Steel INTEGER;
ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Gold INTEGER;
DELETE FROM CAMPAIGN_CHAPTER;
DELETE FROM CAMPAIGN_MISSION;
INSERT INTO CAMPAIGN_CHAPTER VALUES (1, 1, 'LS_CHAPTER_1_1'), (1, 2, 'LS_CHAPTER_1_2');
INSERT INTO CAMPAIGN_MISSION VALUES (101, 1, 1, 1, 'm.tmx', 30, 40, 5), (102, 1, 1, 2, 'm.tmx', 0, 0, 0),
    (201, 1, 2, 1, 'm.tmx', 50, 60, 7);
DELETE FROM OPERATION;
INSERT INTO OPERATION VALUES (0, 0, 'op.tmx', 300, 'LS_OP', 'LS_OP_DESC', 100, 500, 0),
    (0, 1, 'op.tmx', 300, 'LS_OP', 'LS_OP_DESC', 0, 0, 0);
INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Shop) VALUES
    (901, 'ship_dd_901', 0, 0, 1, 1), (902, 'ship_bb_902', 3, 0, 1, 1), (903, 'ship_ca_903', 2, 4, 1, 1),
    (904, 'ship_cl_904', 14, 3, 1, 1);
)";

// seat() gives this one ship another type where a test needs another ship.
constexpr int kShipID = 11;
// 2023-11-14 00:00:00 UTC; hour 18 opens a royal battle (offset 0).
constexpr int64_t kMidnight = 1699920000;

// The clock source returns microseconds, so the seconds are multiplied by a million. The lambda
// holds its own copy of the value: the clock stands still there, however many frames run, until
// another source is installed.
void setClock(int64_t seconds) {
    engine::Clock::setSource([seconds] { return seconds * 1000000; });
}

// The starting state is captain 0 at level 30 with tutorial step 20: above the button locks, below
// the royal battle at 70 and without a tutorial veil. A test changes what it is about, mostly
// through seat() and setClock(), and then builds a new screen to see the effect.
class MenuModeTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base class leaves only the base's SetUp(), so this one has to look for
        // itself before it goes on to fill the package.
        if (IsSkipped()) {
            return;
        }
        for (const char* file :
             {"menu/menu_mode.plist", "menu/menu_mode.png", "menu/menu_buttons_def.plist", "menu/menu_buttons_def.png",
              "menu/ui_shadow_gradient_64.png", "QVParticles/particle_texture_jh_fire flare.plist"}) {
            // copy_file() creates no directories, so they are made first. Without options it also
            // throws when the target exists, so the package must not hold these files yet.
            std::filesystem::create_directories(std::filesystem::path(package.file(file)).parent_path());
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + file, package.file(file));
        }
        for (const char* picture : {"tutorial/tutorial_arrow.png", "pattern/menu_leather_256.png",
                                    "pattern/menu_leather_top_128.png", "admiral_1.png", "admiral_2.png"}) {
            std::filesystem::create_directories(std::filesystem::path(package.file(picture)).parent_path());
            // Forty by twenty pixels with four channels each need 3200 values.
            writeFile(package.file(picture), writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255)));
        }
        // The top bar's widgets and the furniture buttons.
        addFrames({"m_res_full_back.png", "m_res_full_progress.png", "m_res_full_glass.png", "menu_button_options.png",
                   "menu_button_options_sel.png", "menu_button_chat.png", "menu_button_chat_sel.png",
                   "flag_button_1.png", "flag_button_2.png"});
        package.write("menu/m_button_flag.plist", "<plist version=\"1.0\"><dict><key>frames</key><dict/>"
                                                  "<key>metadata</key><dict><key>format</key><integer>1</integer>"
                                                  "<key>textureFileName</key><string>menu_mode.png</string>"
                                                  "</dict></dict></plist>");
        package.write(MenuMode::kOpenSound, "OggS");
        std::filesystem::create_directories(package.file("Shaders"));
        std::filesystem::copy_file(std::string(KVR_SAMPLE_DIR) + "/Shaders/menuLayerDark.fsh",
                                   package.file("Shaders/menuLayerDark.fsh"));
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_NATION_LEVEL\" = \"nation level\";\n\"LS_BEGINNER_SHIP_REQUIRED\" = \"Light ships only\";\n"
                      "\"LS_ATTENTION\" = \"Attention\";\n\"LS_RB_CHAMPION_UNKNOWN\" = \"Nobody yet\";\n");
        // The old instance is dropped so that the new one starts from the strings just written and
        // not from those of an earlier test. A key left out of the file, such as LS_RB_CHAMPION,
        // shows up as the key itself.
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
        patchDatabase(kModeData);
        // Two captains cover the two nations: slot 0 has a campaign, slot 1 has none.
        giveCaptains({0, 1});
        seat(0, 30);
        // Step 20 lies behind 15, the last step with a highlighted widget in the tutorial table
        // below, so the other tests get a screen without the veil.
        player()->getProfile()["TutorialStep"] = 20;
    }

    void TearDown() override {
        // The source is set through a static call, so a royal hour chosen by one test would
        // otherwise still hold in the next.
        engine::Clock::setSource([] { return kPlayerTestNow * 1000000; });
        PriceFixture::TearDown();
    }

    // The captain of `slot` at `level`, active, sailing a ready ship of `shipType`.
    static void seat(int slot, int level, int shipType = 901) {
        player()->setActiveCaptain(slot);
        captain(slot)["Level"] = level;
        // The ship is created when the player does not have it yet. SetUp() has been here before
        // with type 901, so later calls for slot 0 depend on the assignment to "Type" below:
        // seat(0, 30, 902) turns the existing ship 11 into a 902.
        if (!player()->getPlayerShip(kShipID)) {
            player()->createShip(slot, kShipID, shipType, "", 60);
        }
        VariantMap& ship = *player()->getPlayerShip(kShipID);
        ship["Type"] = shipType;
        // Building time, condition and fuel are the same in each case, so that differences between
        // cases come from the level and the ship type.
        ship["Built"] = true;
        ship["TimeLeft"] = 0;
        ship["Condition"] = 100;
        ship["Fuel"] = 100;
        captain(slot)["ActiveShipID"] = kShipID;
    }

    // The screen on top of the controller's stack, attached to the scene.
    static MenuMode* show() {
        MenuMode* screen = MenuMode::create();
        // ASSERT macros need a function that returns void. This one records the failure with
        // EXPECT and hands the null pointer to the caller.
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            // One frame of zero length lets the controller take up the new layer while no time
            // passes for its timers.
            frames(1, 0.0f);
        }
        return screen;
    }

    // The online column's buttons from top to bottom.
    static std::vector<std::string> onlineColumn(MenuMode* screen) {
        std::vector<std::string> names;
        // The first child of the box holds the two columns, online first and offline second. at()
        // throws when a child is missing, so a changed nesting ends the test with an exception and
        // not with a stray read.
        engine::Node* columns = screen->getModeBox()->getChildren().at(0);
        for (engine::Node* button : columns->getChildren().at(0)->getChildren()) {
            names.push_back(button->getDescription());
        }
        return names;
    }

    static void tap(engine::ui::Widget* button) {
        // A null button ends tap() alone; the calling test goes on after the recorded failure.
        ASSERT_NE(button, nullptr);
        // The callback is called directly, past the touch handling and without a look at
        // isEnabled(). OnlineButtonsJoinTheirKindOfBattle depends on this: it taps the next button
        // after a join has already switched the buttons off.
        button->getClickCallback()(button);
    }

    static MenuMessage* message() {
        // dynamic_cast passes null through, so a missing message and a node of another type under
        // that name both give null.
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // The texts of an offline button's reward row, or empty without a reward bar.
    static std::vector<std::string> rewardTexts(ButtonScale* button) {
        std::vector<std::string> texts;
        // A missing button, bar or row ends in the same empty list, so the steps down are checked
        // one after another.
        engine::Node* bar = button ? button->getChildByName(MenuMode::kRewardBarName) : nullptr;
        engine::Node* row = bar ? bar->getChildByName(MenuMode::kRewardLayoutName) : nullptr;
        if (!row) {
            return texts;
        }
        // The row has items, and the items have parts, of which the labels are collected. The
        // texts keep the order of the children, such as 30, 40, 5 for mission 101.
        for (engine::Node* item : row->getChildren()) {
            for (engine::Node* part : item->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(part)) {
                    texts.push_back(label->getString());
                }
            }
        }
        return texts;
    }

    static std::vector<engine::ui::Widget*> onlineButtons(MenuMode* screen) {
        std::vector<engine::ui::Widget*> buttons;
        // Level and hour decide which of these buttons exist, so null pointers are dropped below.
        // The casts give the braced list a single element type, which the loop needs.
        for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(screen->getTrainingButton()),
                                           static_cast<engine::ui::Widget*>(screen->getBeginnerButton()),
                                           static_cast<engine::ui::Widget*>(screen->getGreatButton()),
                                           static_cast<engine::ui::Widget*>(screen->getRaidButton()),
                                           static_cast<engine::ui::Widget*>(screen->getRoyalButton())}) {
            if (button) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    // This capture is built with the fixture and collects over the whole test. Loops that ask
    // about a single pass use a local capture, because lines of earlier passes stay in this one.
    LogCapture log;
};

// The rows lie on both sides of each limit: from 24 to 25 the training button gives way to the
// beginner raid, from 49 to 50 that one gives way to the raid, and 70 is the level of the royal
// battle. The royal button needs level and hour together: level 69 in an open hour and level 70 in
// a closed one both keep the beginner button.
TEST_F(MenuModeTest, TheCaptainsLevelAndTheRoyalHourChooseTheOnlineButtons) {
    struct Case {
        int level;
        bool royalOpen;
        std::vector<std::string> column;
    };
    const Case cases[] = {
        {24, false, {"MenuModeOnlineButtonTraining", "MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat"}},
        {25, false, {"MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonExpertRaid"}},
        {49, true, {"MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonExpertRaid"}},
        {50, false, {"MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonRaid"}},
        {69, true, {"MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonRaid"}},
        {70, false, {"MenuModeOnlineButtonExpert", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonRaid"}},
        {70, true, {"MenuModeOnlineButtonRoyal", "MenuModeOnlineButtonGreat", "MenuModeOnlineButtonRaid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.royalOpen ? " open" : " closed"));
        // The time is ten minutes into the hour, clear of its edges: 1699920000 + 18 * 3600 + 600
        // = 1699985400 is 18:10, and the closed case is 17:10.
        setClock(kMidnight + (c.royalOpen ? 18 : 17) * 3600 + 600);
        seat(0, c.level);
        MenuMode* screen = MenuMode::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(onlineColumn(screen), c.column);
        // The last row has the royal button in this place and no beginner button, so the check is
        // passed over there. The countdown to the royal hour is expected from level 70 on, the
        // level that may enter once it opens.
        if (MenuModeOnlineButtonExpert* beginner = screen->getBeginnerButton()) {
            EXPECT_EQ(beginner->isShowingRoyalTimer(), c.level >= 70);
        }
    }
}

// The levels stop at 24 because each pass reads the training button, which the column no longer
// has at 25. A lock must survive both ways in which the screen switches its buttons back on.
TEST_F(MenuModeTest, LowLevelsLockTheirButtons) {
    // Five screens open their buttons with one sound: the sound system takes the
    // oldest channels for the newest.
    LogCapture::expect(
        std::regex(R"(FMOD Error \[AudioManager\.cpp:\d+\] => channel taken by a more important sound)"));
    struct Case {
        int level;
        bool training;
        bool beginner;
        bool great;
    };
    // Locked below 10, 15 and 25.
    const Case cases[] = {{9, true, true, true},
                          {10, false, true, true},
                          {14, false, true, true},
                          {15, false, false, true},
                          {24, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        seat(0, c.level);
        MenuMode* screen = show();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTrainingButton()->isLevelLocked(), c.training);
        EXPECT_EQ(screen->getTrainingButton()->isEnabled(), !c.training);
        EXPECT_EQ(screen->getBeginnerButton()->isLevelLocked(), c.beginner);
        EXPECT_EQ(screen->getBeginnerButton()->isEnabled(), !c.beginner);
        EXPECT_EQ(screen->getGreatButton()->isLevelLocked(), c.great);
        EXPECT_EQ(screen->getGreatButton()->isEnabled(), !c.great);
        // The end of a join that did not start, and a reconnection, leave them locked.
        screen->setAllButtonsEnabled(false);
        screen->setAllButtonsEnabled(true);
        GameServer::getInstance()->_loggedIn = false;
        // Eleven frames of 0.1 seconds make 1.1 seconds, enough for the screen to notice the lost
        // login. The twelve frames further down cover the return in the same way.
        frames(11, 0.1f);
        GameServer::getInstance()->_loggedIn = true;
        frames(12, 0.1f);
        EXPECT_EQ(screen->getTrainingButton()->isEnabled(), !c.training);
        EXPECT_EQ(screen->getBeginnerButton()->isEnabled(), !c.beginner);
        EXPECT_EQ(screen->getGreatButton()->isEnabled(), !c.great);
        // The screen is taken off again so that the next level starts from the same stack.
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// Steps 7 and 9 point to the campaign button. Where the nation has none, the screen has to leave
// the veil out altogether, since there is no widget to spare from the dark.
TEST_F(MenuModeTest, ANationWithoutCampaignHasNoCampaignButtonAndItsTutorialStepsHighlightNothing) {
    for (int step : {7, 9}) {
        SCOPED_TRACE(step);
        player()->getProfile()["TutorialStep"] = step;
        // The pass before this one ended with captain 1 active, so captain 0 has to be seated
        // again.
        seat(0, 30);
        MenuMode* withCampaign = MenuMode::create();
        ASSERT_NE(withCampaign->getCampaignButton(), nullptr);
        ASSERT_NE(withCampaign->getTutorialLayerDark(), nullptr);
        // The highlighted widget is the first of those the veil leaves out.
        EXPECT_EQ(withCampaign->getTutorialLayerDark()->getExcludeWidgets().front(), withCampaign->getCampaignButton());

        seat(1, 30);
        MenuMode* without = MenuMode::create();
        EXPECT_EQ(without->getCampaignButton(), nullptr);
        EXPECT_NE(without->getSurvivalButton(), nullptr);
        EXPECT_NE(without->getOperationButton(), nullptr);
        EXPECT_EQ(without->getTutorialLayerDark(), nullptr);
        // Child 1 is the offline column. Without the campaign it holds two buttons, survival and
        // operation.
        EXPECT_EQ(without->getModeBox()->getChildren().at(0)->getChildren().at(1)->getChildren().size(), 2u);
    }
}

// Steps 15 and 16 mark the end of the highlights: 15 still points to the back button, 16 has no
// veil. Between them the steps change target several times, as from 0 (back) to 1 (operation) and
// 2 (back again).
TEST_F(MenuModeTest, TheTutorialStepChoosesTheHighlightedWidget) {
    enum Widget { Operation, Campaign, Back, None };
    const std::pair<int, Widget> cases[] = {{0, Back},     {1, Operation}, {2, Back},  {4, Operation}, {7, Campaign},
                                            {9, Campaign}, {10, Back},     {15, Back}, {16, None},     {20, None}};
    for (const auto& [step, widget] : cases) {
        SCOPED_TRACE(step);
        player()->getProfile()["TutorialStep"] = step;
        MenuMode* screen = MenuMode::create();
        ASSERT_NE(screen, nullptr);
        MenuLayerDark* veil = screen->getTutorialLayerDark();
        if (widget == None) {
            EXPECT_EQ(veil, nullptr);
            continue;
        }
        ASSERT_NE(veil, nullptr);
        // The cast of the back button to the base class gives the conditional a type to which the
        // other buttons convert as well.
        const engine::ui::Widget* expected = widget == Operation ? screen->getOperationButton()
                                             : widget == Campaign
                                                 ? screen->getCampaignButton()
                                                 : static_cast<engine::ui::Widget*>(screen->getButtonBack());
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(veil->getExcludeWidgets().front(), expected);
    }
}

// The survival and operation lists count what is finished in each mode or operation, and the count
// is also the number of the next mission: 0 in survival leads to wave 0 with 10 and 20. The
// campaign finds its next mission from the pairs done: with {1, 1} and {1, 2} finished it is
// mission 201, which gives 50, 60 and 7.
TEST_F(MenuModeTest, OfflineButtonsShowTheNextMissionsReward) {
    struct Case {
        const char* name;
        std::vector<int> survival;
        std::vector<std::pair<int, int>> campaignDone;
        std::vector<int> operation;
        std::vector<std::string> survivalReward;
        std::vector<std::string> campaignReward;
        std::vector<std::string> operationReward;
    };
    const Case cases[] = {
        {"nothing done", {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, {"10", "20"}, {"30", "40", "5"}, {"100", "500"}},
        // Mode 0's last wave is not offered; chapter 1's second mission and operation
        // 0's second stage reward nothing.
        {"one of each done", {1, 0, 0, 0}, {{1, 1}}, {1, 0, 0, 0, 0, 0}, {}, {}, {}},
        {"all done", {2, 0, 0, 0}, {{1, 1}, {1, 2}, {2, 1}}, {2, 0, 0, 0, 0, 0}, {}, {}, {}},
        {"first chapter done",
         {0, 0, 0, 0},
         {{1, 1}, {1, 2}},
         {0, 0, 0, 0, 0, 0},
         {"10", "20"},
         {"50", "60", "7"},
         {"100", "500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantVector survival(c.survival.begin(), c.survival.end());
        VariantVector operation(c.operation.begin(), c.operation.end());
        captain(0)["SurvivalData"] = survival;
        captain(0)["OperationData"] = operation;
        // Progress is added mission by mission below, so what the previous case finished has to go
        // first.
        captain(0).erase("CampaignData");
        for (const auto& [chapter, mission] : c.campaignDone) {
            player()->setCampaignMissionProgress(chapter, mission, 3);
        }
        MenuMode* screen = MenuMode::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(rewardTexts(screen->getSurvivalButton()), c.survivalReward);
        EXPECT_EQ(rewardTexts(screen->getCampaignButton()), c.campaignReward);
        EXPECT_EQ(rewardTexts(screen->getOperationButton()), c.operationReward);
        // rewardTexts() gives the same empty list for a missing bar and for an empty one. This
        // line asks for the bar itself to be left out when there is nothing to win.
        EXPECT_EQ(screen->getCampaignButton()->getChildByName(MenuMode::kRewardBarName) != nullptr,
                  !c.campaignReward.empty());
    }
}

// Ships 901 and 902 share grade 0, so 902 is refused for its class, 3. Ship 904 passes with class
// 14 and grade 3, while 903 with class 2 and grade 4 does not. A refusal shows a message and
// leaves the buttons on; a join shows none and switches them off.
TEST_F(MenuModeTest, TheBeginnerBattleTakesOnlyLightShips) {
    struct Case {
        int shipType;
        bool joins;
    };
    const Case cases[] = {{901, true}, {904, true}, {902, false}, {903, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipType);
        // The message of a refused case hangs on the topmost node and would be taken for a message
        // of this case.
        GameLogic::getInstance()->getTopmost()->removeChildByName(GameLogic::kMessageName);
        seat(0, 30, c.shipType);
        MenuMode* screen = show();
        ASSERT_NE(screen, nullptr);
        // The fixture's log still holds the join line of ship 901 and would report a join for 902
        // too, so each case listens for itself.
        LogCapture taps;
        tap(screen->getBeginnerButton());
        EXPECT_EQ(taps.contains("joinToBattle() -> battleType[0]"), c.joins);
        EXPECT_EQ(screen->areAllButtonsEnabled(), !c.joins);
        MenuMessage* shown = message();
        EXPECT_EQ(shown != nullptr, !c.joins);
        GameLogic::getInstance()->popSceneLayer(false, false);
        frames(1, 0.0f);
    }
}

// The log names the battle type of each join: royal 9, great 1, raid 5, beginner raid 7 and
// training 2. No type occurs twice, so the one log of the fixture is enough.
TEST_F(MenuModeTest, OnlineButtonsJoinTheirKindOfBattle) {
    seat(0, 70);
    setClock(kMidnight + 18 * 3600 + 600);
    MenuMode* screen = show();
    ASSERT_NE(screen, nullptr);
    tap(screen->getRoyalButton());
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[9]"));
    tap(screen->getGreatButton());
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[1]"));
    tap(screen->getRaidButton());
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[5]"));

    // getRaidButton() stands for two buttons: the raid with type 5 at level 70 and the beginner
    // raid with type 7 at level 30. Level 12 further down lies above the training lock at 10 and
    // below 25, where the training button goes. The clock stays in the royal hour, which changes
    // nothing at these levels.
    seat(0, 30);
    MenuMode* lower = show();
    tap(lower->getRaidButton());
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[7]"));
    seat(0, 12);
    MenuMode* training = show();
    tap(training->getTrainingButton());
    EXPECT_TRUE(log.contains("joinToBattle() -> battleType[2]"));
}

TEST_F(MenuModeTest, ARunningJoinCountdownKeepsEveryButtonOffAndAReconnectionSwitchesOnOnce) {
    seat(0, 30);
    MenuMode* screen = show();
    ASSERT_NE(screen, nullptr);
    GameLogic* logic = GameLogic::getInstance();
    // Thirty seconds outlast the test, whose frames add up to 1.1 + 1.5 = 2.6 seconds.
    logic->_battleJoinTimer = 30.0f;
    frames(1, 0.0f);
    for (engine::ui::Widget* button : onlineButtons(screen)) {
        EXPECT_FALSE(button->isEnabled()) << button->getDescription();
    }
    EXPECT_FALSE(screen->getSurvivalButton()->isEnabled());
    EXPECT_FALSE(screen->getCampaignButton()->isEnabled());
    EXPECT_FALSE(screen->getOperationButton()->isEnabled());

    // The connection drops and comes back while the countdown still runs.
    GameServer::getInstance()->_loggedIn = false;
    frames(11, 0.1f);
    ASSERT_FALSE(screen->isServerLoggedIn());
    EXPECT_FALSE(screen->getGreatButton()->isEnabled());
    GameServer::getInstance()->_loggedIn = true;
    std::vector<bool> enabled;
    // The state is read after every frame because the button is on for a single one: the
    // reconnection switches it on and the countdown switches it off again. A check after the loop
    // would see nothing of this. Fifteen frames leave room for the login to be noticed and for the
    // frame that follows.
    for (int frame = 0; frame < 15; ++frame) {
        frames(1, 0.1f);
        enabled.push_back(screen->getGreatButton()->isEnabled());
    }
    ASSERT_TRUE(screen->isServerLoggedIn());
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 1) << "once, at the first frame after the reconnection";
    EXPECT_FALSE(enabled.back()) << "the countdown runs";
    EXPECT_FALSE(screen->getCampaignButton()->isEnabled());
}

TEST_F(MenuModeTest, TheRoyalHourReplacesTheBeginnerButtonAndItsEndPutsItBack) {
    seat(0, 70);
    setClock(kMidnight + 17 * 3600 + 59 * 60 + 30);
    MenuMode* screen = show();
    ASSERT_NE(screen, nullptr);
    MenuModeOnlineButtonExpert* beginner = screen->getBeginnerButton();
    ASSERT_NE(beginner, nullptr);
    ASSERT_TRUE(beginner->isEnabled());
    EXPECT_TRUE(beginner->getOpenInSection()->isVisible());
    // At 17:59:30 half a minute is left before the hour opens, and the label reads a full minute.
    EXPECT_EQ(beginner->getOpenInTimeLabel()->getString(), Helper::SecondsToTimeString(60));
    // The screen lets go of this button when the column is rebuilt. The extra reference keeps the
    // pointer valid for the check of the old button below and is given back after it.
    beginner->retain();

    setClock(kMidnight + 18 * 3600 + 5);
    // Clock time and frame time are separate here: the clock has jumped ahead by 35 seconds, but
    // the screen has to live through 1.1 seconds of frames before it reacts.
    frames(11, 0.1f);
    EXPECT_FALSE(beginner->isEnabled());
    EXPECT_EQ(screen->getBeginnerButton(), nullptr);
    MenuModeOnlineButtonRoyal* royal = screen->getRoyalButton();
    ASSERT_NE(royal, nullptr);
    EXPECT_EQ(onlineColumn(screen), (std::vector<std::string>{"MenuModeOnlineButtonRoyal", "MenuModeOnlineButtonGreat",
                                                              "MenuModeOnlineButtonRaid"}));
    EXPECT_TRUE(royal->isOpen());
    EXPECT_TRUE(royal->isEnabled());
    EXPECT_TRUE(royal->getEndInSection()->isVisible());
    EXPECT_FALSE(royal->getOpenInSection()->isVisible());
    beginner->release();

    setClock(kMidnight + 18 * 3600 + 50 * 60);
    // At 18:50 ten minutes are left until 19:00, so the label is compared with 600 seconds.
    frames(11, 0.1f);
    EXPECT_EQ(royal->getEndInTimeLabel()->getString(), Helper::SecondsToTimeString(600));

    // The same holds for the royal button, which leaves the column when the hour ends and is read
    // once more afterwards.
    royal->retain();
    setClock(kMidnight + 19 * 3600 + 5);
    frames(11, 0.1f);
    EXPECT_FALSE(royal->isOpen());
    EXPECT_FALSE(royal->isEnabled());
    EXPECT_EQ(screen->getRoyalButton(), nullptr);
    ASSERT_NE(screen->getBeginnerButton(), nullptr);
    EXPECT_TRUE(screen->getBeginnerButton()->isShowingRoyalTimer());
    royal->release();
}

TEST_F(MenuModeTest, AColumnRebuiltWhileAJoinWaitsKeepsItsButtonsOff) {
    seat(0, 30);
    MenuMode* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->setAllButtonsEnabled(false);
    // The rebuild makes new buttons, and at level 30 no lock would keep them off. They have to
    // take over the waiting state from the screen.
    screen->resetModeButtons();
    EXPECT_FALSE(screen->areAllButtonsEnabled());
    for (engine::ui::Widget* button : onlineButtons(screen)) {
        EXPECT_FALSE(button->isEnabled()) << button->getDescription();
    }
    // Switching on has to reach the new buttons as well. No lock applies at level 30, so all of
    // them are expected to be on.
    screen->setAllButtonsEnabled(true);
    for (engine::ui::Widget* button : onlineButtons(screen)) {
        EXPECT_TRUE(button->isEnabled()) << button->getDescription();
    }
    EXPECT_TRUE(screen->getCampaignButton()->isEnabled());
}

TEST_F(MenuModeTest, TheRoyalButtonNamesTheChampion) {
    seat(0, 70);
    setClock(kMidnight + 18 * 3600 + 600);
    // The first pair spells out its type, which sets the element type for the whole list. An empty
    // name stands for no champion and shows the translated text; a real name appears as it is.
    for (const auto& [champion, shown] : {std::pair<std::string, std::string>{"", "Nobody yet"}, {"Ahab", "Ahab"}}) {
        GameServer::getInstance()->_royalChampion = champion;
        MenuMode* screen = MenuMode::create();
        ASSERT_NE(screen->getRoyalButton(), nullptr);
        std::vector<std::string> texts;
        for (engine::Node* child : screen->getRoyalButton()->getChildren()) {
            // Of the button's children the vertical box is the one with the champion's lines. The
            // static_cast below requires every line in it to be a label.
            if (auto* box = dynamic_cast<MenuLayoutBox*>(child);
                box && box->getLayoutType() == MenuLayoutBox::Vertical) {
                for (engine::Node* line : box->getChildren()) {
                    texts.push_back(static_cast<engine::Label*>(line)->getString());
                }
            }
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"LS_RB_CHAMPION", shown}));
    }
}

// With mission 101 done and 102 still open, chapter 1 is under way and the tap leads straight to
// its missions. With nothing done, or with whole chapters done, it opens the chapter map. Chapter
// 2 has the single mission 201, so the pair {2, 1} completes that chapter too.
TEST_F(MenuModeTest, CampaignTapsOpenTheChapterMapOrTheNextChaptersMissions) {
    PackageLines::expectNoCampaignMaps();
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> done;
        const char* line;
        int type;
    };
    const Case cases[] = {
        {"nothing done", {}, "btnCampaignTapped() -> nation[1]", MenuCampaignChapter::kType},
        {"chapter 1 half done", {{1, 1}}, "btnCampaignTapped() -> nation[1] chapter[1]", MenuCampaignMission::kType},
        {"chapter 1 done", {{1, 1}, {1, 2}}, "btnCampaignTapped() -> nation[1]", MenuCampaignChapter::kType},
        {"chapter 2 begun", {{1, 1}, {1, 2}, {2, 1}}, "btnCampaignTapped() -> nation[1]", MenuCampaignChapter::kType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        captain(0).erase("CampaignData");
        for (const auto& [chapter, mission] : c.done) {
            player()->setCampaignMissionProgress(chapter, mission, 3);
        }
        MenuMode* screen = show();
        ASSERT_NE(screen, nullptr);
        LogCapture taps;
        tap(screen->getCampaignButton());
        EXPECT_TRUE(taps.contains(c.line));
        EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer()->getType(), c.type);
    }
    // The last tap has laid another layer on top, so the mode screen is pushed anew before the
    // next button is tried.
    MenuMode* screen = show();
    // The expected log lines are announced before the tap, because the tap itself builds the
    // screen that writes them.
    PackageLines::expectNoSurvivalScreenResources();
    tap(screen->getSurvivalButton());
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer()->getType(), 10);
    screen = show();
    PackageLines::expectNoOperationScreenResources();
    tap(screen->getOperationButton());
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer()->getType(), 11);
}

} // namespace
