// Revenge from the harbour battle log on the wire: a logged-in account taps the revenge
// of an attack on its harbour and the server receives an attack with no harbour and
// the battle to avenge.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "screens/harbour/MenuBattleLogItem.h"
#include "ui/ButtonPriceWhite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

class MenuBattleLogItemRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::.* -> .* not found \[.*\])"));
    }

    // The entry's bubble, so that the entry can be built.
    void addBubbleFrame() {
        const std::string picture = package.file("picture.png");
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png", picture);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(picture);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 30)), "menu_bubble_20.png");
    }
};

TEST_F(MenuBattleLogItemRoundTripTest, RevengeAttacksWithTheBattleToAvengeAndNoHarbour) {
    logIn();
    ASSERT_NO_FATAL_FAILURE(addBubbleFrame());
    MenuBattleLogItem* item = MenuBattleLogItem::create(
        VariantMap{{"ID", Variant(42)}, {"AttackerWon", Variant(true)}, {"Revenge", Variant(false)}}, false);
    ASSERT_NE(item, nullptr);
    GameLogic::getInstance()->getTopmost()->addChild(item);
    ASSERT_NE(item->getRevengeButton(), nullptr);
    item->btnRevengeClick();
    EXPECT_EQ(sent(), (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "startHarbourOnlineBattle", )"
                             R"(harbourCharID: INT 0, revengeBattleID: INT 42})"}));
}

} // namespace
