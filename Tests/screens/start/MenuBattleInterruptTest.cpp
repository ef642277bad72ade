/*
 * Checks that the interrupt screen shows its text unchanged in the middle of a black layer as
 * large as the window, and that the harbour takes over about three seconds later. Each pass
 * inspects the node tree first, then makes the screen the current scene and moves time on by hand
 * in steps of 0.1 seconds. The log tells when the change was asked for, and the harbour's instance
 * tells that it took place.
 */
#include "screens/start/MenuBattleInterrupt.h"

#include "../../foundation/GameLogicTestAccess.h"
#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "screens/harbour/MenuHarbour.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuBattleInterruptTest : public PriceFixture {
protected:
    // The harbour that follows is built on a package without its resources.
    void SetUp() override {
        PriceFixture::SetUp();
        PackageLines::expectNoHarbourResources();
    }

    static MenuSceneLayer* nextLayer() { return GameLogicTestAccess::sceneLayerNext(GameLogic::getInstance()); }
};

TEST_F(MenuBattleInterruptTest, AnyMessageShowsOnBlackAndTheHarbourFollowsAfterThreeSeconds) {
    // An ordinary sentence, an empty text and one that looks like a text key; the last must not be
    // translated.
    for (const std::string text : {"Server unavailable", "", "LS_NOT_A_KEY"}) {
        MenuBattleInterrupt* interrupt = MenuBattleInterrupt::create(text);
        ASSERT_NE(interrupt, nullptr);
        EXPECT_EQ(interrupt->getText(), text);
        ASSERT_EQ(interrupt->getChildrenCount(), 1u);
        auto* black = dynamic_cast<engine::LayerColor*>(interrupt->getChildren().front());
        ASSERT_NE(black, nullptr);
        EXPECT_EQ(black->getDisplayedColor4B(), engine::Color4B(0, 0, 0, 255));
        EXPECT_EQ(black->getContentSize(), director()->getWinSize());
        EXPECT_EQ(black->getPosition(), engine::Vec2(0, 0));
        ASSERT_EQ(black->getChildrenCount(), 1u);
        auto* message = dynamic_cast<engine::Label*>(black->getChildren().front());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), text) << "shown as given, not looked up";
        EXPECT_EQ(message->getSystemFontName(), "Roboto-Bold");
        EXPECT_FLOAT_EQ(message->getSystemFontSize(), MenuBattleInterrupt::kMessageFontSize);
        EXPECT_EQ(message->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));

        GameLogic::getInstance()->replaceScene(interrupt);
        LogCapture log;
        // The frame that shows a new scene may run with no time.
        frames(29, 0.1f);
        EXPECT_FALSE(log.contains("MenuHarbour from MenuBattleInterrupt")) << "'" << text << "'";
        // 29 steps made at most 2.9 seconds, and three more reach 3.2, or 3.1 if the first frame
        // carried no time. The count of one shows that the change is not asked for again on later
        // frames.
        frames(3, 0.1f);
        EXPECT_EQ(log.count("MenuHarbour from MenuBattleInterrupt"), 1u) << "'" << text << "'";
        ASSERT_NE(nextLayer(), nullptr);
        EXPECT_EQ(nextLayer()->getType(), MenuHarbour::kType);
        frames(20, 0.1f);
        EXPECT_NE(MenuHarbour::_instance, nullptr);
    }
}

} // namespace
