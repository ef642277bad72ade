// The game-event banners: their texts (the equipment line's item kind for indexes past
// either end and for a ship without lines), the 5 s lifetime, a tap that only fades one
// out, and the joined-fleet banner's look.
#include "community/MenuInviteTopGameEvent.h"

#include "BannerFixture.h"
#include "NodeTexts.h"
#include "community/MenuInviteTopGameEventCrewLevelUp.h"
#include "community/MenuInviteTopGameEventEquipmentUpgraded.h"
#include "community/MenuInviteTopGameEventJoinedToFleet.h"
#include "community/MenuInviteTopGameEventLevelUp.h"
#include "community/MenuInviteTopGameEventShipBuilt.h"
#include "community/MenuInviteTopGameEventShipUnlock.h"
#include "foundation/Zarezaduv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuInviteTopGameEventTest : public BannerFixture {
protected:
    // Each line carries nothing but its item kind, so {1, 2, 3} gives three lines whose index and
    // kind differ by one. A mix-up of the two would show.
    static VariantVector linesOfTypes(std::initializer_list<int> types) {
        VariantVector lines;
        for (int type : types) {
            lines.push_back(Variant(VariantMap{{"Type", type}}));
        }
        return lines;
    }
};

TEST_F(MenuInviteTopGameEventTest, TheEquipmentLineIndexIsHeldInsideTheShipsLines) {
    const VariantVector lines = linesOfTypes({1, 2, 3});
    // The index is clamped to the lines there are. With three lines, 3 and 99 both become 2 and
    // give kind 3, while -1 becomes 0 and gives kind 1. An empty list has no index to clamp to and
    // gives an empty key, as does kind 0.
    const struct {
        const char* what;
        VariantVector lines;
        int line;
        std::string key;
    } cases[] = {
        {"the first", lines, 0, Zarezaduv::getEquipmentItemTypeName(1)},
        {"the last", lines, 2, Zarezaduv::getEquipmentItemTypeName(3)},
        {"past the last takes the last", lines, 3, Zarezaduv::getEquipmentItemTypeName(3)},
        {"far past", lines, 99, Zarezaduv::getEquipmentItemTypeName(3)},
        {"below 0 takes the first", lines, -1, Zarezaduv::getEquipmentItemTypeName(1)},
        {"no lines", VariantVector(), 0, ""},
        {"a line without an item kind", linesOfTypes({0}), 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuInviteTopGameEventEquipmentUpgraded::getItemTypeKey(c.lines, c.line), c.key) << c.what;
    }
    // Guards the table above: if kinds 1 and 3 shared a name, clamping to the wrong end would go
    // unnoticed.
    ASSERT_NE(Zarezaduv::getEquipmentItemTypeName(1), Zarezaduv::getEquipmentItemTypeName(3));
}

TEST_F(MenuInviteTopGameEventTest, AShipWithoutEquipmentLinesNamesNoItem) {
    const std::string text = MenuInviteTopGameEventEquipmentUpgraded::getText(99999, 2);
    // Ship name and item are both empty here. The quotes stay with nothing between them, and two
    // spaces meet where the item would stand.
    EXPECT_EQ(text,
              localized("LS_SHIP") + " \"\" " + localized("LS_EQUIPMENT") + "  " + localized("LS_EQUIPMENT_UPGRADED"));
    auto* banner = MenuInviteTopGameEventEquipmentUpgraded::create(99999, 2);
    ASSERT_NE(banner, nullptr);
    // The banner must show the same string that the static getText() builds, so the text can be
    // checked without a banner.
    EXPECT_TRUE(showsText(banner, text));
}

TEST_F(MenuInviteTopGameEventTest, TheShipBannersNameTheShipInQuotes) {
    const std::string name = localized(Zarezaduv::getInstance()->getShipName(1));
    // With an empty name the expected strings would still match, but would no longer show that the
    // ship is named.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(MenuInviteTopGameEventShipBuilt::getText(1),
              localized("LS_SHIP") + " \"" + name + "\" " + localized("LS_SHIP_BUILT"));
    EXPECT_EQ(MenuInviteTopGameEventShipUnlock::getText(1),
              localized("LS_SHIP") + " \"" + name + "\" " + localized("LS_SHIP_AVAILABLE"));
    auto* banner = MenuInviteTopGameEventShipBuilt::create(1);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(showsText(banner, MenuInviteTopGameEventShipBuilt::getText(1)));
}

// The label under `node` reading exactly `text`, or null.
engine::Label* labelReading(engine::Node* node, const std::string& text) {
    // Tests the node itself before its children, so the search goes depth first and the first
    // match wins. The comparison is exact: a label that merely contains the text is passed over.
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString() == text) {
        return label;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Label* found = labelReading(child, text)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(MenuInviteTopGameEventTest, TheLevelUpTextIsLargerAndNarrowerThanTheOtherEvents) {
    auto* levelUp = MenuInviteTopGameEventLevelUp::create();
    auto* built = MenuInviteTopGameEventShipBuilt::create(1);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(built, nullptr);
    // Found by its full localized text, so a null here means that the banner shows something else,
    // not just that its size is wrong.
    engine::Label* large = labelReading(levelUp, localized("LS_NATION_LEVELUP"));
    engine::Label* normal = labelReading(built, MenuInviteTopGameEventShipBuilt::getText(1));
    ASSERT_NE(large, nullptr);
    ASSERT_NE(normal, nullptr);
    // The level-up banner has its own size and width, while the ship banner keeps the shared
    // constants of the base class.
    EXPECT_EQ(large->getSystemFontSize(), 28.0f);
    EXPECT_EQ(large->getWidth(), 300.0f);
    EXPECT_EQ(normal->getSystemFontSize(), MenuInviteTopGameEvent::kTextSize);
    EXPECT_EQ(normal->getWidth(), MenuInviteTopGameEvent::kTextWidth);
}

TEST_F(MenuInviteTopGameEventTest, ABannerLivesFiveSecondsAndThenSlidesUp) {
    auto* banner = MenuInviteTopGameEventLevelUp::create();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(showsText(banner, localized("LS_NATION_LEVELUP")));
    top()->addChild(banner, 15);
    // Held because the banner leaves its parent by itself, and the pointer is still compared
    // afterwards.
    banner->retain();
    // 4.9 s, just short of the lifetime.
    frames(49, 0.1f);
    EXPECT_TRUE(onTop(banner));
    // 5.2 s in all, which leaves the banner 0.2 s after its lifetime to slide out of the window.
    frames(3, 0.1f);
    EXPECT_FALSE(onTop(banner));
    banner->release();
}

TEST_F(MenuInviteTopGameEventTest, ATapOnlyFadesTheBannerOut) {
    auto* banner = MenuInviteTopGameEventCrewLevelUp::create(1, 0);
    ASSERT_NE(banner, nullptr);
    top()->addChild(banner, 15);
    banner->retain();
    // 0.6 s, so the banner has finished dropping in and the tap lands on it at rest.
    frames(6, 0.1f);
    tap(banner, 0.75f);
    // Touches are off as soon as the tap is taken, so a second tap during the fade has no effect.
    EXPECT_FALSE(banner->isTouchEnabled());
    frames(5, 0.1f);
    EXPECT_FALSE(onTop(banner)) << "faded in 0.5 s";
    // The banner has already left its parent; only the reference taken above makes this read
    // valid.
    EXPECT_EQ(banner->getOpacity(), 0);
    EXPECT_FALSE(waitsFor("requestPlayerProfile")) << "the tap did not reach the avatar";
    banner->release();
}

TEST_F(MenuInviteTopGameEventTest, TheJoinedFleetBannerIsGreenAndNamesTheFleet) {
    auto* banner = MenuInviteTopGameEventJoinedToFleet::create("Ninth", 0);
    ASSERT_NE(banner, nullptr);
    // Full green with red and blue lowered to 220 gives the pale green tint.
    EXPECT_EQ(banner->getBackgroundNode()->getColor(), engine::Color3B(220, 255, 220));
    EXPECT_TRUE(showsText(banner, "Ninth"));
    EXPECT_TRUE(showsText(banner, localized("LS_NOTIFY_JOINED_TO_FLEET")));
    // The same 5 s as the level-up banner.
    EXPECT_EQ(banner->getLifetime(), 5.0f);
}

} // namespace
