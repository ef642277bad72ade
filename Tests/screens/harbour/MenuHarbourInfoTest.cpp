/*
 * Builds harbour reports from a lock map with chosen fields overridden, then checks what the
 * report shows and which of its buttons can be used. report() pushes the map through the fixture's
 * HarbourData, creates a report from that object's address and hangs it in the scene, so a test
 * reads labels, buttons and tables straight from the returned node. The update test goes through a
 * MenuHarbourList instead, because the reply has to refresh a card and replace the report. Where a
 * ship or slot is unknown, the log is captured as well.
 */
#include "screens/harbour/MenuHarbourInfo.h"

#include "HarbourListFixture.h"
#include "LogCapture.h"
#include "engine/Sprite.h"
#include "screens/harbour/HarbourData.h"
#include "screens/harbour/MenuHarbourCard.h"
#include "screens/harbour/MenuHarbourList.h"
#include "ui/MenuLayoutTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A ship of the fixture game data, and a serial it does not know.
constexpr int kBattleship = 40;
constexpr int kUnknownShip = 9999;
const engine::Size kPanel(560.0f, 640.0f);

class MenuHarbourInfoTest : public HarbourListFixture {
protected:
    // Returns null when create() does, so callers assert first. Earlier reports stay in the scene,
    // and the data they were created from is overwritten by the next call; finish checking one
    // report before building another.
    MenuHarbourInfo* report(const VariantMap& changes) {
        data.updateFrom(lock(21, changes));
        MenuHarbourInfo* info = MenuHarbourInfo::create(&data, kPanel);
        if (info) {
            scene->addChild(info);
        }
        return info;
    }

    HarbourData data;
};

TEST_F(MenuHarbourInfoTest, AnUnprotectedHarbourIsOpenForAttackAndAProtectedOneCountsDown) {
    MenuHarbourInfo* open = report({{"ProtectionTimeLeft", 0}});
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(shows(open, "Open for attack"));
    EXPECT_FALSE(shows(open, "Protected for"));
    ASSERT_NE(open->getAttackButton(), nullptr);
    EXPECT_TRUE(open->getAttackButton()->isEnabled());

    // With the 0 above, a value of 1 pins the edge: a single second left already counts as
    // protected.
    for (int left : {1, 3600}) {
        MenuHarbourInfo* guarded = report({{"ProtectionTimeLeft", left}});
        ASSERT_NE(guarded, nullptr);
        EXPECT_TRUE(shows(guarded, "Protected for")) << left;
        EXPECT_TRUE(shows(guarded, Helper::SecondsToTimeString(left))) << left;
        EXPECT_FALSE(shows(guarded, "Open for attack")) << left;
        EXPECT_FALSE(guarded->getAttackButton()->isEnabled()) << left;
    }
}

TEST_F(MenuHarbourInfoTest, AnAttackTapTurnsTheButtonOffForThisReport) {
    MenuHarbourInfo* info = report({});
    ASSERT_NE(info, nullptr);
    tap(info->getAttackButton());
    EXPECT_FALSE(info->getAttackButton()->isEnabled());
    // 40 frames of 0.1 s pass 4 s, so a short cooldown that turned the button on again would be
    // noticed.
    frames(40, 0.1f);
    EXPECT_FALSE(info->getAttackButton()->isEnabled()) << "until the report is built again";
}

TEST_F(MenuHarbourInfoTest, OnlyAReportOfThreeSecondsOrMoreCanBeUpdated) {
    const struct {
        int elapsed;
        bool updatable;
    } cases[] = {{0, false}, {2, false}, {3, true}, {400, true}};
    // 2 and 3 are the two sides of the threshold. Below it the report has no update button at all,
    // rather than a disabled one.
    for (const auto& c : cases) {
        MenuHarbourInfo* info = report({{"ElapsedTime", c.elapsed}});
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getUpdateButton() != nullptr, c.updatable) << c.elapsed;
    }
}

TEST_F(MenuHarbourInfoTest, TheUpdateReplyRefreshesTheCardAndRebuildsTheReport) {
    MenuHarbourList* list = MenuHarbourList::create({Variant(lock(21, {{"ElapsedTime", 500}}))});
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->btnHarbourTapped(list->getCard(21));
    MenuHarbourInfo* info = list->getHarbourInfo();
    ASSERT_NE(info->getUpdateButton(), nullptr);
    tap(info->getUpdateButton());
    // The second tap must add nothing: the two waiting entries are two handlers of one request.
    tap(info->getUpdateButton());
    ASSERT_EQ(waiting("updateHarbourLock"), 2u) << "one request: the account's handler and the report's";
    playReplyToAll(
        "updateHarbourLock",
        VariantMap{{"slot", 0}, {"rangePoints", 4900}, {"harbourLock", lock(21, {{"ElapsedTime", 0}, {"Steel", 9}})}});
    // The new steel value shows that the reply reached the card as well as the report.
    EXPECT_EQ(list->getCard(21)->data.steel, 9);
    EXPECT_NE(list->getHarbourInfo(), nullptr);
    EXPECT_EQ(list->getHarbourInfo()->getUpdateButton(), nullptr) << "rebuilt for a fresh report";
}

TEST_F(MenuHarbourInfoTest, DefendersAreCardsAndAHarbourWithoutThemSaysSo) {
    MenuHarbourInfo* none = report({});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(shows(none, "No ships"));
    EXPECT_TRUE(none->getDefendersTable()->getItems().empty());

    // Announced before the report is built, since making the cards is what looks for these
    // pictures.
    LogCapture::expect(std::regex(R"(Sprite::initWithFile\(\) -> image not found \[.*ImageSmall\.png\])"));
    LogCapture::expect(std::regex(R"(.* -> .*not found \[.*ImageSmall\.png\])"));
    LogCapture log;
    MenuHarbourInfo* two =
        report({{"Ship0Type", kBattleship}, {"Ship2Type", kUnknownShip}, {"Ship4Type", kBattleship}});
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(log.contains("MenuHarbourInfo::createShipInTable 9999"));
    EXPECT_FALSE(shows(two, "No ships"));
    const std::vector<engine::Node*>& cards = two->getDefendersTable()->getItems();
    // Three ships go in and two cards come out: serial 9999 is logged and skipped, and the gaps at
    // Ship1 and Ship3 leave no blank cards.
    ASSERT_EQ(cards.size(), 2u);
    // A set drops equal values, so a size of 2 means the two rotations differ.
    std::set<float> tilts;
    for (engine::Node* card : cards) {
        EXPECT_EQ(card->getContentSize(), engine::Size(220.0f, 140.0f));
        EXPECT_LE(std::abs(card->getRotation()), 5.0f);
        tilts.insert(card->getRotation());
    }
    EXPECT_EQ(tilts.size(), 2u) << "each card lies at its own slant";
}

TEST_F(MenuHarbourInfoTest, OnlyDefenceWeaponsOfLevelOneOrMoreHaveAnIcon) {
    MenuHarbourInfo* info =
        report({{"Weapon1Level", 2}, {"Weapon2Level", 0}, {"Weapon3Level", 1}, {"Weapon7Level", 0}});
    ASSERT_NE(info, nullptr);
    const std::vector<engine::Node*>& icons = info->getDefenceTable()->getItems();
    ASSERT_EQ(icons.size(), 2u);
    // A missing label gives a readable mismatch instead of a null dereference.
    auto level = [](engine::Node* icon) {
        auto* label = dynamic_cast<engine::Label*>(icon->getChildByName(MenuHarbourInfo::kLevelLabelName));
        return label ? label->getString() : std::string("<none>");
    };
    EXPECT_EQ(level(icons[0]), "2LS_LEVEL_SHORT");
    EXPECT_EQ(level(icons[1]), "1LS_LEVEL_SHORT");
}

TEST_F(MenuHarbourInfoTest, ASlotOutsideTheNationListShowsNoFlag) {
    MenuHarbourInfo* known = report({{"Slot", 1}});
    ASSERT_NE(known, nullptr);
    LogCapture log;
    MenuHarbourInfo* unknown = report({{"Slot", 9}});
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(log.contains("MenuHarbourInfo::createSectionFlag() -> no nation for slot [9]"));
    EXPECT_TRUE(shows(unknown, "12")) << "the level still shows";
}

TEST_F(MenuHarbourInfoTest, WithoutDataTheReportIsEmpty) {
    // Null data still yields a report: the attack button exists but is off, while the delete
    // button is not created.
    MenuHarbourInfo* info = MenuHarbourInfo::create(nullptr, kPanel);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(shows(info, "Nothing here"));
    EXPECT_FALSE(info->getAttackButton()->isEnabled());
    EXPECT_EQ(info->getDeleteButton(), nullptr);
}

} // namespace
