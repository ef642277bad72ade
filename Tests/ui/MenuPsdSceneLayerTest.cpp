/*
 * Checks the base of screens built from a layout file, through a small subclass that only supplies
 * a screen type. A good layout must be centred and know which part of the design is on show, its
 * buttons must report their taps by name, and a missing file must make the whole screen fail. The
 * results are read from the layout node and from the captured log.
 */
#include "ui/MenuPsdSceneLayer.h"

#include "LogCapture.h"
#include "ScreenTestFixture.h"
#include "engine/Application.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

namespace {

class LayoutScreen : public MenuPsdSceneLayer {
public:
    // The screen is put in the autorelease pool only when init() has loaded its layout. On failure
    // it is deleted here and the caller gets null.
    static LayoutScreen* create(const std::string& path) {
        auto* screen = new LayoutScreen();
        if (!screen->init(path)) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

private:
    LayoutScreen() : MenuPsdSceneLayer(3) {}
};

// Layouts hold their atlases through the application object.
class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class MenuPsdSceneLayerTest : public ScreenTestFixture {
protected:
    // Declared ahead of the application, so capturing starts before that is built and ends after
    // it is gone.
    LogCapture log;
    TestApplication application;
};

TEST_F(MenuPsdSceneLayerTest, TheLayoutIsCentredAndShowsTheMiddleOfTheDesign) {
    // The safe area leaves 40 free on both sides: 1024 - 40 - 40 = 944.
    director()->setSafeAreaRect(engine::Rect(40, 0, 944, 768));
    LayoutScreen* screen = LayoutScreen::create("menu_psd/wide.xml");
    ASSERT_NE(screen, nullptr);
    PsdScene* layout = screen->getPsdScene();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), screen);
    EXPECT_EQ(layout->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(layout->getPosition(), engine::Vec2(512, 384));
    // 1136 x 640 designed, 1024 x 768 shown.
    EXPECT_EQ(layout->getVisibleRect(), engine::Rect(56, -64, 1024, 768));
    // The visible part starts at (1136 - 1024) / 2 = 56 and (640 - 768) / 2 = -64, negative
    // because the screen is taller than the design. The safe area's 40 is added to that, giving
    // 96.
    EXPECT_EQ(layout->getSafeAreaRect(), engine::Rect(96, -64, 944, 768));
}

TEST_F(MenuPsdSceneLayerTest, EveryPlainButtonReportsItsTapByName) {
    LayoutScreen* screen = LayoutScreen::create("menu_psd/wide.xml");
    ASSERT_NE(screen, nullptr);
    const std::vector<ButtonSimple*>& buttons = screen->getPsdScene()->getButtons();
    ASSERT_FALSE(buttons.empty());
    for (ButtonSimple* button : buttons) {
        // Cleared for each button, so a line left by an earlier one can't satisfy the check.
        log.clear();
        button->getClickCallback()(button);
        EXPECT_TRUE(log.contains("MenuPsdSceneLayer::buttonPsdTapped() -> [" + button->getName() + "]"))
            << button->getName();
    }
}

TEST_F(MenuPsdSceneLayerTest, AMissingLayoutFailsTheScreen) {
    // The same missing file is reported by the file lookup, by PsdScene and by the screen, and
    // only the last of these is checked in the log.
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/none.xml'");
    LogCapture::expect("engine::FileUtils -> file not found [menu_psd/none.xml]");
    EXPECT_EQ(LayoutScreen::create("menu_psd/none.xml"), nullptr);
    EXPECT_TRUE(log.contains("MenuPsdSceneLayer::init('menu_psd/none.xml') -> cannot create PsdScene"));
}

} // namespace
