// The boxes' common base: a whole state map from the server.
#include "battle/world/BattleObject.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

class BattleObjectTest : public BattleFixture {};

TEST_F(BattleObjectTest, AStateMapMovesAndEnablesABoxAndNeedsEveryKey) {
    ASSERT_NE(makeScene(), nullptr);
    BattleObject* box = scene->shipCache->createFloatingBox(Vec3());
    // The map carries whole numbers in hundredths of a world unit: x 12345 becomes 123.45 and y
    // -250 becomes -2.5.
    VariantMap state{{"x", Variant(12345)}, {"y", Variant(-250)}, {"z", Variant(0)}, {"enabled", Variant(false)}};
    box->applyState(state);
    EXPECT_FLOAT_EQ(box->getWorldPosition().x, 123.45f);
    EXPECT_FLOAT_EQ(box->getWorldPosition().y, -2.5f);
    EXPECT_FALSE(box->isEnabled());

    LogCapture log;
    state.erase("enabled");
    // x changes along with the missing key, so a state applied key by key would move the box to 0
    // before it noticed the gap.
    state["x"] = Variant(0);
    box->applyState(state);
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [BattleObject::applyState()] ignored, missing key [enabled]"));
    EXPECT_FLOAT_EQ(box->getWorldPosition().x, 123.45f) << "a partial state changes nothing";
}

} // namespace
