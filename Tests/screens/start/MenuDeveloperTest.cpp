// The developer dialog and its resolution list over a plain running scene of the
// battle fixture, with the Scapa Flow maps and ships installed and an application
// object that keeps a 1280 x 720 screen.
#include "screens/start/MenuDeveloper.h"

#include "../../missions/ScapaFlowFixture.h"
#include "LogCapture.h"
#include "battle/scene/BattleScene.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "foundation/GameApplication.h"
#include "foundation/GameLogic.h"
#include "foundation/TypedRef.h"
#include "missions/MissionScapaFlowStage2.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuPublishers.h"
#include "screens/start/MenuSelectResolution.h"
#include "server/GameServer.h"
#include "ui/ButtonTextRed.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Each test opens the dialog with open() and finds its buttons by the section titles. The fixture
// keeps its own reference to the dialog, so it can still be asked about its state after a tap has
// closed it or changed the scene.
class MenuDeveloperTest : public ScapaFlowFixture {
public:
    void SetUp() override {
        ScapaFlowFixture::SetUp();
        PackageLines::expectNoViewerResources();
        // The application comes before any dialog, because the resolution section takes its text
        // from the application's screen size.
        app = new GameApplication();
        app->setScreenResolution(engine::Size(1280, 720));
        screen = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(screen);
        // The director takes up a new scene on its next frame; one frame without time makes it
        // current before open() looks for the topmost node.
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    void TearDown() override {
        // The dialog's reference and the application go before the base fixture takes down the
        // engine beneath them.
        releaseDialog();
        delete app;
        ScapaFlowFixture::TearDown();
    }

    // Drops the reference to an earlier dialog, then creates a new one and keeps it. The earlier
    // dialog is not taken out of its parent, so a second call may leave it in the scene. Returns
    // null when creation fails, and callers check for that.
    MenuDeveloper* open() {
        releaseDialog();
        dialog = MenuDeveloper::create();
        if (dialog) {
            dialog->retain();
            GameLogic::getInstance()->getTopmost()->addChild(dialog, 15);
        }
        return dialog;
    }

    // Gives up the fixture's reference only; a parent that still holds the dialog keeps it alive.
    // Clearing the pointer makes a second call harmless, as when TearDown() follows a test that
    // never opened a dialog.
    void releaseDialog() {
        if (dialog) {
            dialog->release();
            dialog = nullptr;
        }
    }

    // The sections of the dialog's table, in order.
    std::vector<engine::Node*> sections() const {
        std::vector<engine::Node*> found;
        collectSections(dialog, found);
        return found;
    }

    static engine::ui::Button* sectionButton(engine::Node* section) {
        return dynamic_cast<engine::ui::Button*>(section->getChildByName(MenuDeveloper::kSectionButtonName));
    }

    static std::string sectionTitle(engine::Node* section) {
        auto* label = dynamic_cast<engine::Label*>(section->getChildByName(MenuDeveloper::kSectionTitleName));
        return label ? label->getString() : std::string();
    }

    // Walks the sections again on each call, so the answer fits the dialog opened last. An unknown
    // title gives null, which tap() turns into a test failure.
    engine::ui::Button* buttonOf(const std::string& title) const {
        for (engine::Node* section : sections()) {
            if (sectionTitle(section) == title) {
                return sectionButton(section);
            }
        }
        return nullptr;
    }

    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        widget->getClickCallback()(widget);
    }

    // Looks at direct children only, so a list counts just when it was added to the dialog itself.
    template <typename T> static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Collects at every depth, a label before the labels beneath it, so that a test can search for
    // a text without knowing how the box is laid out.
    static void collectLabels(engine::Node* node, Texts& texts) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                texts.push_back(label->getString());
            }
            collectLabels(child, texts);
        }
    }

    // Searched under the topmost node and not under the dialog; null when no message is open.
    MenuMessage* message() const {
        return dynamic_cast<MenuMessage*>(GameLogic::getInstance()->getTopmost()->getChildByName("__message__"));
    }

    GameApplication* app = nullptr;
    // Not retained here: the director holds the running scene, so the pointer is good only until
    // another scene replaces it.
    engine::Scene* screen = nullptr;
    MenuDeveloper* dialog = nullptr;

private:
    static void collectSections(engine::Node* node, std::vector<engine::Node*>& found) {
        if (!node) {
            return;
        }
        for (engine::Node* child : node->getChildren()) {
            // A section is known by having both a button and a title as direct children. The
            // search does not go inside a section once it is found, so nothing nested in one is
            // counted, and the result keeps the order of the children.
            if (child->getChildByName(MenuDeveloper::kSectionButtonName) &&
                child->getChildByName(MenuDeveloper::kSectionTitleName)) {
                found.push_back(child);
            } else {
                collectSections(child, found);
            }
        }
    }
};

TEST_F(MenuDeveloperTest, FiveSectionsTitledWithTheirButtonsWhiteOrRed) {
    ASSERT_NE(open(), nullptr);
    const std::vector<engine::Node*> found = sections();
    ASSERT_EQ(found.size(), 5u);
    // The three lists run in parallel by section: entry 1, "Reset game", carries "Reset" in red,
    // and entry 4 shows the current screen size in white.
    const Texts titles = {"Publisher", "Reset game", "Check Port 9933", "Scapa Flow", "Resolution"};
    const Texts texts = {GameServer::_publisher, "Reset", "Check", "Start", "1280 X 720"};
    const std::vector<bool> red = {false, true, false, true, false};
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(sectionTitle(found[i]), titles[i]) << i;
        engine::ui::Button* button = sectionButton(found[i]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->getTitleLabel()->getString(), texts[i]) << i;
        // Both types are checked, so a button that is neither red nor white fails as well: for a
        // white one the first cast must give null and the second must not.
        EXPECT_EQ(dynamic_cast<ButtonTextRed*>(button) != nullptr, red[i]) << i;
        EXPECT_EQ(dynamic_cast<ButtonTextWhite*>(button) == nullptr, red[i]) << i;
        EXPECT_EQ(button->getContentSize(), engine::Size(212, 52)) << i;
    }
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "DEVELOPER");
}

TEST_F(MenuDeveloperTest, ThePublisherAndResolutionButtonsOpenTheirListsOnTheDialog) {
    ASSERT_NE(open(), nullptr);
    tap(buttonOf("Publisher"));
    // The publisher list is not closed before the second tap, so both lists hang on the dialog in
    // the end, and each is counted by its own type.
    ASSERT_EQ(childrenOf<MenuPublishers>(dialog).size(), 1u);
    EXPECT_EQ(childrenOf<MenuPublishers>(dialog).front()->getLocalZOrder(), 15);
    tap(buttonOf("Resolution"));
    ASSERT_EQ(childrenOf<MenuSelectResolution>(dialog).size(), 1u);
    EXPECT_EQ(childrenOf<MenuSelectResolution>(dialog).front()->getLocalZOrder(), 15);
}

TEST_F(MenuDeveloperTest, AGoodPortCheckIsTitledOKAndNamesTheHostAndPort) {
    ASSERT_NE(open(), nullptr);
    tap(buttonOf("Check Port 9933"));
    MenuMessage* box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isKeptAcrossScenes());
    Texts texts;
    collectLabels(box, texts);
    // The host is read from the server object, so the expected text follows whichever server is
    // current.
    const std::string host = GameServer::getInstance()->getServerUrlCurr();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "OK"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "check port (" + host + ":9933)"), texts.end());
}

TEST_F(MenuDeveloperTest, ResetForgetsTheTerminalIdentitySoTheNextStartMakesANewOne) {
    // The reset account starts over with the tutorial battle, whose map the package lacks.
    LogCapture::expect("map not found for level: [tutorial_1]");
    LogCapture::expect("loadSpawnPoint() -> layer[objects] not found");
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu_psd/ui_top.plist]");
    GameServer* server = GameServer::getInstance();
    server->setTerminalID("T-OLD", "secret");
    ASSERT_EQ(server->getTerminalID(), "T-OLD");
    GamePlayer* player = GamePlayer::getInstance();
    // The count is compared with its value before the tap, since it need not start at zero.
    const int resets = player->getResetProfileCount();
    ASSERT_NE(open(), nullptr);
    tap(buttonOf("Reset game"));
    EXPECT_EQ(player->getResetProfileCount(), resets + 1);
    EXPECT_TRUE(dialog->isClosing());
    // Ending the server object stands for leaving the game. The next getInstance() builds a new
    // one, which would bring back "T-OLD" if the reset had left the identity stored. The local
    // server pointer is not used from here on.
    GameServer::end();
    const std::string fresh = GameServer::getInstance()->getTerminalID();
    EXPECT_FALSE(fresh.empty());
    EXPECT_NE(fresh, "T-OLD");
}

TEST_F(MenuDeveloperTest, ScapaFlowStartsTheSecondStageInPlaceOfTheScreens) {
    GamePlayer* player = GamePlayer::getInstance();
    // Gives the player a captain in slot 0 and makes it active, so that the -1 after the tap is a
    // real change and not the value from the start.
    player->getProfile()["Caps"] = VariantMap{{"0", Variant(GamePlayer::createCaptainImp(0))}};
    player->setActiveCaptain(0);
    ASSERT_EQ(player->getSlot(), 0);
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu_psd/ui_top.plist]");
    ASSERT_NE(open(), nullptr);
    LogCapture log;
    tap(buttonOf("Scapa Flow"));
    EXPECT_TRUE(log.contains("Scapa Flow starting"));
    EXPECT_EQ(GamePlayer::getInstance()->getSlot(), -1);
    ASSERT_NE(BattleScene::_instance, nullptr);
    // The stage's type is checked and not only that a battle began, because another mission would
    // also leave a battle scene on top.
    EXPECT_NE(dynamic_cast<MissionScapaFlowStage2*>(BattleScene::_instance->missionStage), nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getTopmost(), BattleScene::_instance);
}

TEST_F(MenuDeveloperTest, TheResolutionListHasTwentyFourRowsInTwoColumnsCarryingTheirSizes) {
    MenuSelectResolution* list = MenuSelectResolution::create();
    ASSERT_NE(list, nullptr);
    screen->addChild(list, 15);
    std::vector<engine::ui::Button*> buttons;
    // A std::function, because the lambda has to call itself by name. It stops at each button and
    // goes down through anything else, so the buttons arrive in the order they were added.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<ButtonTextWhite*>(child)) {
                buttons.push_back(button);
            } else {
                collect(child);
            }
        }
    };
    collect(list->getContent());
    ASSERT_EQ(buttons.size(), 24u);
    // The ratio is width by height, rounded to two decimals: 2960 / 1440 = 2.0555... shows as
    // 2.06. First entry, first of the second column and last entry are compared.
    EXPECT_EQ(buttons[0]->getTitleLabel()->getString(), "[1136 X 640] (1.77) iPhone 5/5s");
    EXPECT_EQ(buttons[12]->getTitleLabel()->getString(), "[1280 X 680] (1.88) Minimal");
    EXPECT_EQ(buttons[23]->getTitleLabel()->getString(), "[2960 X 1440] (2.06) Pixel 3 XL");
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The tap handler gets its size from this attached object and not from the title, so each
        // row must carry the entry with its own index.
        auto* size = dynamic_cast<TypedRef<engine::Size>*>(buttons[i]->getUserObject());
        ASSERT_NE(size, nullptr) << i;
        EXPECT_EQ(size->value, MenuSelectResolution::getResolutions()[i].size) << i;
        EXPECT_EQ(buttons[i]->getContentSize(), engine::Size(450, 40)) << i;
    }
    // Twelve to a column: the thirteenth starts the second column.
    auto at = [](engine::Node* node) { return node->convertToWorldSpace(engine::Vec2(0, 0)); };
    // Row 12 stands to the right of row 11 and level with row 0, while row 11 is still in line
    // with row 0: the break falls exactly between them.
    EXPECT_GT(at(buttons[12]).x, at(buttons[11]).x);
    EXPECT_FLOAT_EQ(at(buttons[12]).y, at(buttons[0]).y);
    EXPECT_FLOAT_EQ(at(buttons[11]).x, at(buttons[0]).x);
}

TEST_F(MenuDeveloperTest, MinimalRelaysTheScreensAtItsSizeAndTheDialogShowsItNextTime) {
    // Past the tutorial the screens start over on the loading screen.
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = Variant(1);
    PackageLines::expectNoStartScreenImages();
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file) not found \[menu/ui_shadow_gradient_64\.png\])"));
    MenuSelectResolution* list = MenuSelectResolution::create();
    ASSERT_NE(list, nullptr);
    screen->addChild(list, 15);
    // Entry 12 is the 1280 x 680 one. The button is built apart from the list and handed straight
    // to the handler, which needs nothing but the size it carries.
    ButtonTextWhite* minimal = list->createButton(MenuSelectResolution::getResolutions()[12]);
    ASSERT_NE(minimal, nullptr);
    LogCapture log;
    list->btnResolutionTapped(minimal);
    EXPECT_EQ(app->_screenSize, engine::Size(1280, 680));
    // The view's design size is the screen size divided by the resolution scale, on both axes
    // alike, so the proportions stay: a scale of 0.5 would give 2560 x 1360.
    const float inverse = 1.0f / GameApplication::getResolutionScale(engine::Size(1280, 680));
    const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    EXPECT_FLOAT_EQ(design.width, 1280 * inverse);
    EXPECT_FLOAT_EQ(design.height, 680 * inverse);
    EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
    // Opened only after the change, because the button's text is set when the dialog is built.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(buttonOf("Resolution")->getTitleLabel()->getString(), "1280 X 680");
}

TEST_F(MenuDeveloperTest, AButtonWithoutASizeChangesNothing) {
    MenuSelectResolution* list = MenuSelectResolution::create();
    ASSERT_NE(list, nullptr);
    screen->addChild(list, 15);
    // A button that carries no size object, followed by no button at all; in both cases the screen
    // size must stay and the scene must not be reset.
    ButtonTextWhite* plain = ButtonTextWhite::create("x", nullptr);
    LogCapture log;
    list->btnResolutionTapped(plain);
    list->btnResolutionTapped(nullptr);
    EXPECT_EQ(app->_screenSize, engine::Size(1280, 720));
    EXPECT_FALSE(log.contains("GameLogic::resetSceneLayer()"));
}

} // namespace
