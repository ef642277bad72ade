/*
 * Steps the logo screen through its fade sequence in simulated time and checks what follows the
 * package check at its end. The check runs once, either when the sequence reaches 3.25 s or at
 * once when the screen is tapped. If the harbour animation is missing, an error message appears
 * whose OK ends the application; if it is there, the start logic takes over. The fixture leaves
 * the animation out, so tests that need a complete package install it before show().
 */
#include "screens/start/MenuLogo.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "server/GameServer.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class MenuLogoTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        PackageLines::expectNoLogoResources();
    }

    MenuLogo* show() {
        MenuLogo* logo = MenuLogo::create();
        if (logo) {
            GameLogic::getInstance()->replaceScene(logo);
            // The frame that shows a new scene runs with no time.
            frames(1, 0.0f);
        }
        return logo;
    }

    // Looks on the topmost scene and gives null if no message is open there, which is how a test
    // tells that no error was shown.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    // The content is a mere placeholder: the check passes as soon as a file with this name is in
    // the package.
    void installHarbourAnimation() { package.write(std::string("info/") + MenuLogo::kBundleResource, "<plist/>"); }
};

TEST_F(MenuLogoTest, WithoutTapsTheLogosFadeInTurnAndTheCheckRunsAtThreeAndAQuarterSeconds) {
    LogCapture::expect("MenuLogo::checkGameBundleResource() -> file not found [QVHarbour/Harbor_Animation_Idle.csb]");
    LogCapture log;
    MenuLogo* logo = show();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getBackgroundLayer()->getDisplayedColor4B(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(logo->getBackgroundLayer()->getContentSize(), director()->getWinSize());
    struct Moment {
        float seconds;
        int first;
        int others;
    };
    // The first logo fades in over 0.5 s, out from 2.0 s to 2.5 s; the others in from
    // 2.25 s to 2.75 s. 20 ms steps.
    const Moment moments[] = {
        {0.0f, 0, 0}, {0.5f, 255, 0}, {2.0f, 255, 0}, {2.24f, 135, 0}, {2.5f, 0, 128}, {2.76f, 0, 255}, {3.2f, 0, 255},
    };
    float now = 0.0f;
    for (const Moment& moment : moments) {
        // The half step of 0.01 s keeps float rounding from adding or dropping a frame.
        while (now + 0.01f < moment.seconds) {
            frames(1, 0.02f);
            now += 0.02f;
        }
        EXPECT_NEAR(logo->getDeveloperLogo()->getOpacity(), moment.first, 15) << "at " << moment.seconds << " s";
        EXPECT_NEAR(logo->getProductLogo()->getOpacity(), moment.others, 15) << "at " << moment.seconds << " s";
        EXPECT_NEAR(logo->getMiddlewareLogo()->getOpacity(), moment.others, 15) << "at " << moment.seconds << " s";
    }
    EXPECT_EQ(log.count("MenuLogo::checkGameBundleResource()"), 0u) << "not before 3.25 s";
    // Five steps lead from 3.2 s to 3.3 s, across the moment of the check.
    frames(5, 0.02f);
    EXPECT_EQ(log.count("MenuLogo::checkGameBundleResource()"), 1u);
    frames(100, 0.1f);
    EXPECT_EQ(log.count("MenuLogo::checkGameBundleResource()"), 1u) << "the sequence runs it once";
}

TEST_F(MenuLogoTest, TheLogosStandWhereTheScreenPutsThem) {
    MenuLogo* logo = show();
    ASSERT_NE(logo, nullptr);
    const engine::Size window = director()->getWinSize();
    const engine::Rect work = GameLogic::getScreenWorkArea();
    EXPECT_EQ(logo->getDeveloperLogo()->getPosition(), engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    EXPECT_EQ(logo->getProductLogo()->getPosition(), engine::Vec2(window.width * 0.5f, window.height * 0.5f + 20.0f));
    // Anchored at its lower right corner, so the position below keeps it 10 units inside the work
    // area whatever the size of the image. The other two logos are placed by the whole window
    // instead.
    EXPECT_EQ(logo->getMiddlewareLogo()->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(logo->getMiddlewareLogo()->getPosition(), engine::Vec2(work.getMaxX() - 10.0f, work.getMinY() + 10.0f));
}

TEST_F(MenuLogoTest, APackageWithoutTheHarbourAnimationShowsTheErrorAndEndsOnOkWithoutConnecting) {
    LogCapture::expect("MenuLogo::checkGameBundleResource() -> file not found [QVHarbour/Harbor_Animation_Idle.csb]");
    MenuLogo* logo = show();
    ASSERT_NE(logo, nullptr);
    // 4 s, enough for the untouched sequence to reach its check at 3.25 s.
    frames(40, 0.1f);
    MenuMessage* shown = message();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isKeptAcrossScenes());
    EXPECT_FALSE(GameLogic::getInstance()->_isRunning) << "nothing connects";
    EXPECT_FALSE(GameServer::getInstance()->isConnected());
    EXPECT_FALSE(director()->isEnding());
    ASSERT_NE(shown->getButton(), nullptr);
    // Runs the OK button's callback directly, without a touch event. The frames after it leave
    // time for the message to close before the ending is checked.
    shown->getButton()->getClickCallback()(shown->getButton());
    frames(20, 0.1f);
    EXPECT_TRUE(director()->isEnding()) << "OK ends the application";
}

TEST_F(MenuLogoTest, ATapSkipsTheSequenceAndAnInstalledPackageStartsTheLogic) {
    installHarbourAnimation();
    // Already running: the start logic then only reloads the data, and no session starts.
    GameLogic::getInstance()->_isRunning = true;
    LogCapture log;
    MenuLogo* logo = show();
    ASSERT_NE(logo, nullptr);
    // Only 0.5 s in, long before the check is due, so the log line found right after the tap can't
    // come from the sequence.
    frames(5, 0.1f);
    engine::ui::Button* skip = nullptr;
    for (engine::Node* child : logo->getChildren()) {
        // The skip button is found by type among the direct children, and its size must equal the
        // window's so that a tap anywhere reaches it.
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
            skip = button;
        }
    }
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getContentSize(), director()->getWinSize());
    skip->getClickCallback()(skip);
    EXPECT_EQ(log.count("MenuLogo::checkGameBundleResource()"), 1u) << "at once";
    EXPECT_EQ(message(), nullptr) << "a complete package";
    // Another 5 s pass the sequence's own 3.25 s. If it were still running, there would be a
    // second check and the product logo would stand at 255.
    frames(50, 0.1f);
    EXPECT_EQ(log.count("MenuLogo::checkGameBundleResource()"), 1u) << "the sequence stopped";
    EXPECT_EQ(logo->getProductLogo()->getOpacity(), 0) << "the rest of the sequence is skipped";
    // This fixture has no TearDown() of its own, so the flag on the shared instance is put back
    // here for the tests that expect it to be false.
    GameLogic::getInstance()->_isRunning = false;
}

} // namespace
