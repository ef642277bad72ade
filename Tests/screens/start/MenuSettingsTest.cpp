// The settings dialog: its switches and the options they write, the language list it
// opens, and the two switches a running battle's HUD follows.
#include "screens/start/MenuSettings.h"

#include "../../battle/BattleFixture.h"
#include "LogCapture.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "battle/world/SpawnPoint.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuSelectLanguage.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Built on the battle fixture because the last test needs a real battle scene, while the others
// run with the dialog alone. One dialog is open at a time, kept by the fixture from open() to
// releaseDialog().
class MenuSettingsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The switches' faces and the HUD's top bar atlas are not in the package.
        LogCapture::expect(
            std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_(red|green)\.png\])"));
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/ui_top\.plist\])"));
        screen = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(screen);
        // One pass of the main loop with no time elapsed, after the scene is handed to the
        // director and before a test opens a dialog.
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    void TearDown() override {
        // The fixture's own reference is given up first, while the layers and singletons of the
        // base are still there.
        releaseDialog();
        BattleFixture::TearDown();
    }

    // Replaces any dialog still open, so a test can call it again after changing an option and get
    // one built from the new value. Returns null if creation fails.
    MenuSettings* open() {
        releaseDialog();
        dialog = MenuSettings::create();
        if (dialog) {
            // This reference keeps `dialog` valid even if the dialog leaves its parent by itself;
            // releaseDialog() gives it back.
            dialog->retain();
            GameLogic::getInstance()->getTopmost()->addChild(dialog, 15);
        }
        // Drains the pool at once, so the reference left by create() is gone and only the parent
        // and the fixture hold the dialog.
        engine::AutoreleasePool::getInstance()->clear();
        return dialog;
    }

    void releaseDialog() {
        if (dialog) {
            // Removal comes before release(), so the fixture's reference keeps the object alive
            // while it is being detached. Setting the pointer to null makes a second call
            // harmless, as happens when a test ends and open() had already cleaned up.
            dialog->removeFromParent();
            dialog->release();
            dialog = nullptr;
        }
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The section whose title reads `title` (the strings are not loaded, so a title is its key).
    static engine::Node* section(engine::Node* node, const std::string& title) {
        // Looks at the node's own title first and then searches each child in depth. The title
        // must match in full, and the result is the node that holds the title, not the label. Null
        // means no match in this subtree.
        auto* label = dynamic_cast<engine::Label*>(node->getChildByName(MenuSettings::kTitleName));
        if (label && label->getString() == title) {
            return node;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = section(child, title)) {
                return found;
            }
        }
        return nullptr;
    }

    // open() must have succeeded before, since section() dereferences the dialog it is given. The
    // result is null for an unknown title or a control of another kind.
    ButtonToggle* toggle(const std::string& title) const {
        engine::Node* found = section(dialog, title);
        return found ? dynamic_cast<ButtonToggle*>(found->getChildByName(MenuSettings::kControlName)) : nullptr;
    }

    // What a tap does: the switch flips, then its listener runs.
    static void flip(ButtonToggle* button) {
        button->setToggleState(!button->getToggleState());
        button->getClickCallback()(button);
    }

    static bool option(const std::string& key) { return Options::GetInstance()->GetOptionBool(key); }
    static void setOption(const std::string& key, bool value) { Options::GetInstance()->SetOption(key, value); }

    engine::Scene* screen = nullptr;
    // Retained by the fixture while not null.
    MenuSettings* dialog = nullptr;
};

TEST_F(MenuSettingsTest, EachSwitchShowsItsOptionAndStoresTheTappedState) {
    const struct {
        const char* title;
        // Refers to the key held by Options; nothing is copied into the table.
        const std::string& key;
        // The switch shows the automatic or enabled mode; the option records the other.
        bool inverted;
    } cases[] = {
        {"LS_SETTINGS_SOUND", Options::STORE_SOUND, false},
        {"LS_SETTINGS_MUSIC", Options::STORE_MUSIC, false},
        {"LS_SETTINGS_VOICE", Options::STORE_VOICE, false},
        {"LS_SET_AUTO_GUN_MODE", Options::STORE_MANUAL_GUN_MODE, true},
        {"LS_SET_AUTO_AAW_MODE", Options::STORE_MANUAL_AAW_MODE, true},
        {"LS_OPTION_AUTO_EVADE", Options::STORE_AUTO_EVADE, false},
        {"LS_OPTION_SIMPLE_MOVE", Options::STORE_DISABLE_SIMPLE_MOVE, true},
        {"LS_SETTING_SCREEN_SHAKING", Options::STORE_SCREEN_SHAKING, false},
    };
    for (const auto& c : cases) {
        for (bool stored : {true, false}) {
            SCOPED_TRACE(std::string(c.title) + (stored ? " stored on" : " stored off"));
            // The option is stored before open(), which builds a new dialog for each combination,
            // so the switch state below comes from this value.
            setOption(c.key, stored);
            ASSERT_NE(open(), nullptr);
            ButtonToggle* button = toggle(c.title);
            ASSERT_NE(button, nullptr);
            // Comparing with != turns the value over for inverted rows. For STORE_MANUAL_GUN_MODE
            // stored as true, true != true is false, so the automatic switch shows off; for
            // STORE_SOUND, true != false is true, so it shows on.
            EXPECT_EQ(button->getToggleState(), stored != c.inverted);
            flip(button);
            EXPECT_EQ(option(c.key), !stored);
            // The second flip checks the way back, so a callback that can only write one of the
            // two values fails.
            flip(button);
            EXPECT_EQ(option(c.key), stored);
        }
    }
}

TEST_F(MenuSettingsTest, ManualGunModeShowsTheAutomaticSwitchOffAndTurningItOnStoresFalse) {
    // One inverted row followed step by step: manual true shows automatic off, and switching
    // automatic on writes manual false.
    setOption(Options::STORE_MANUAL_GUN_MODE, true);
    ASSERT_NE(open(), nullptr);
    ButtonToggle* button = toggle("LS_SET_AUTO_GUN_MODE");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getToggleState());
    flip(button);
    EXPECT_TRUE(button->getToggleState());
    EXPECT_FALSE(option(Options::STORE_MANUAL_GUN_MODE));
}

TEST_F(MenuSettingsTest, WaterDetailStoresTheAnimatedAndAdvancedWaterAsAPair) {
    // One switch drives two options that must be opposite. Animated on with advanced off is the
    // "off" position; each flip has to swap both, so both are checked every time.
    setOption(Options::STORE_ANIM_NORMAL_WATER, true);
    setOption(Options::STORE_ADVANCED_WATER, false);
    ASSERT_NE(open(), nullptr);
    ButtonToggle* water = toggle("LS_SETTINGS_WATER_DETAIL");
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(water->getToggleState());
    LogCapture log;
    flip(water);
    EXPECT_TRUE(log.contains("btnGraphicsTouched"));
    EXPECT_FALSE(option(Options::STORE_ANIM_NORMAL_WATER));
    EXPECT_TRUE(option(Options::STORE_ADVANCED_WATER));
    flip(water);
    EXPECT_TRUE(option(Options::STORE_ANIM_NORMAL_WATER));
    EXPECT_FALSE(option(Options::STORE_ADVANCED_WATER));
}

TEST_F(MenuSettingsTest, TheLanguageButtonOpensTheListWhoseChoiceChangesTheLanguage) {
    ASSERT_NE(open(), nullptr);
    // The controller, made by the first screen, restarts the localisation: read it after.
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    engine::Node* language = section(dialog, "LS_SETTINGS_LANGUAGE");
    ASSERT_NE(language, nullptr);
    auto* button = dynamic_cast<ButtonSimple*>(language->getChildByName(MenuSettings::kControlName));
    ASSERT_NE(button, nullptr);
    // The button's title is the display name of the current language, not its code.
    EXPECT_EQ(button->getTitleText(), localization->getLanguageDisplayName(localization->getLanguage()));
    LogCapture log;
    button->getClickCallback()(button);
    EXPECT_TRUE(log.contains("btnLanguageTouched()"));
    MenuSelectLanguage* list = nullptr;
    for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
        // Keeps the first list found and passes over the rest, since the loop has no early exit.
        list = list ? list : dynamic_cast<MenuSelectLanguage*>(child);
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLocalZOrder(), MenuSettings::kLanguageListZ);
    ASSERT_TRUE(static_cast<bool>(list->_callback));
    // The choice goes to the language change: a code past the tutorial rebuilds the screens.
    PackageLines::expectNoLoadingResources();
    PackageLines::expectNoNationScreenResources();
    PackageLines::expectLanguagePackProbe();
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = Variant(1);
    std::string other;
    for (const std::string& code : localization->getLanguageCodes()) {
        // Takes the first code that differs from the current language; once `other` is set, later
        // codes leave it as it is.
        other = other.empty() && code != localization->getLanguage() ? code : other;
    }
    // Invokes the list's callback as a choice would, which has to lead to the language change seen
    // in the log.
    list->_callback(other);
    EXPECT_TRUE(log.contains("set new language code [" + other + "]"));
}

TEST_F(MenuSettingsTest, TheCurrentLanguageAgainChangesNothing) {
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    const std::string current = localization->getLanguage();
    LogCapture log;
    // Called on the class without an open dialog, because the reaction to a choice does not depend
    // on one.
    MenuSettings::currentLanguageSelected(current);
    EXPECT_EQ(localization->getLanguage(), current);
    // -1 means that no line starts with this text, whatever code might follow it.
    EXPECT_EQ(log.indexOfPrefix("set new language code"), -1);
    EXPECT_FALSE(log.contains("GameLogic::resetSceneLayer()"));
}

TEST_F(MenuSettingsTest, AnotherLanguageSwitchesTheInterfaceAndRebuildsTheScreens) {
    const LocalizationSystem* localization = LocalizationSystem::getInstance();
    std::string other;
    for (const std::string& code : localization->getLanguageCodes()) {
        other = other.empty() && code != localization->getLanguage() ? code : other;
    }
    // Without a second language there would be nothing to switch to, and an empty code would make
    // the checks below meaningless.
    ASSERT_FALSE(other.empty());
    // Past the tutorial, so the screens start again from the loading screen.
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = Variant(1);
    // The screens start again: the loading screen, then the nation start.
    PackageLines::expectNoLoadingResources();
    PackageLines::expectNoNationScreenResources();
    PackageLines::expectLanguagePackProbe();
    // Capturing starts just before the call, so the lines found below come from the switch itself
    // and not from the preparation.
    LogCapture log;
    MenuSettings::currentLanguageSelected(other);
    EXPECT_TRUE(log.contains("set new language code [" + other + "]"));
    EXPECT_TRUE(log.contains("GameLogic::resetSceneLayer()"));
    // The choice must also reach the stored options, besides changing the running interface.
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_LANGUAGE).asString(), other);
}

TEST_F(MenuSettingsTest, RadarSideAndFreeCameraOutsideABattleOnlyStoreTheOption) {
    // The premise of this test: with no battle scene there is no HUD to follow the switch, and the
    // tap must still work.
    ASSERT_EQ(BattleScene::_instance, nullptr);
    ASSERT_NE(open(), nullptr);
    // The list holds pointers to the keys, so the comparison below works on the key's text and
    // picks the title that belongs to it.
    for (const std::string* key : {&Options::STORE_RADAR_RIGHT_SIDE, &Options::STORE_FREE_CAMERA}) {
        SCOPED_TRACE(*key);
        ButtonToggle* button =
            toggle(*key == Options::STORE_FREE_CAMERA ? "LS_OPTION_FREE_CAMERA" : "LS_OPTION_RADAR_RIGHT_SIDE");
        ASSERT_NE(button, nullptr);
        // The starting value is read and not set, so the check holds whichever way the option
        // stands.
        const bool before = option(*key);
        EXPECT_EQ(button->getToggleState(), before);
        flip(button);
        EXPECT_EQ(option(*key), !before);
    }
}

TEST_F(MenuSettingsTest, InABattleTheHudFollowsTheRadarSideAndTheFreeCamera) {
    ASSERT_NE(makeScene(), nullptr);
    scene->createMap("strait", false);
    ASSERT_NE(scene->guiLayer, nullptr);
    Ship* ship = scene->createShip(101, 0, "Ajax", SpawnPoint(engine::Vec2(0, 0), 0));
    ASSERT_NE(ship, nullptr);
    // Names this ship as the player's before the camera option is applied, because the camera is
    // expected to be attached to it next.
    scene->setPlayerShipID(ship->getLocalID());
    setOption(Options::STORE_RADAR_RIGHT_SIDE, false);
    setOption(Options::STORE_FREE_CAMERA, false);
    // setOption() writes to the options only, so the HUD is told by hand here; the assertion that
    // follows confirms that the camera starts out attached.
    scene->guiLayer->optionChanged(Options::STORE_FREE_CAMERA);
    ASSERT_EQ(scene->camera->getAttachedShipID(), ship->getLocalID());
    ASSERT_NE(open(), nullptr);

    engine::Node* lamp = scene->guiLayer->signalLampButton;
    ASSERT_NE(lamp, nullptr);
    // Recorded while the radar option is false, to be compared after switching there and back.
    const engine::Vec2 leftSide = lamp->getPosition();
    flip(toggle("LS_OPTION_RADAR_RIGHT_SIDE"));
    EXPECT_TRUE(option(Options::STORE_RADAR_RIGHT_SIDE));
    // With the radar on the right the lamp must stand at x 50 and y 720 - 140 = 580.
    EXPECT_EQ(lamp->getPosition(), engine::Vec2(50, 720 - 140));
    flip(toggle("LS_OPTION_RADAR_RIGHT_SIDE"));
    // Turning the switch back must restore the recorded place exactly, so the move leaves no
    // offset behind.
    EXPECT_EQ(lamp->getPosition(), leftSide);

    flip(toggle("LS_OPTION_FREE_CAMERA"));
    EXPECT_TRUE(option(Options::STORE_FREE_CAMERA));
    // A free camera follows no ship, so the attachment must be gone as soon as the switch is on.
    EXPECT_FALSE(scene->camera->isAttachedToShip());
    flip(toggle("LS_OPTION_FREE_CAMERA"));
    // Switching back must attach the camera to the player's ship again, not just to any ship.
    EXPECT_EQ(scene->camera->getAttachedShipID(), ship->getLocalID());
}

} // namespace
