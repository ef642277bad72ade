// A member's name with the fleet line under it, and the local player's version that
// follows renames and fleet changes.
#include "ui/MenuMemberName.h"

#include "AccountWidgetFixture.h"
#include "ui/MenuMemberClanRole.h"
#include "ui/MenuPlayerName.h"

#include <gtest/gtest.h>

namespace {

using MenuMemberNameTest = AccountWidgetFixture;

TEST_F(MenuMemberNameTest, TheFleetLineNeedsAnEmblemAndAFleetName) {
    struct Case {
        int emblem;
        const char* fleet;
        bool line;
    } cases[] = {{0, "Sea Wolves", false}, {1, "", false}, {0, "", false}, {1, "Sea Wolves", true}};
    for (const Case& c : cases) {
        MenuMemberName* name = MenuMemberName::create("Kestrel", c.emblem, CLAN_ROLE_MEMBER, c.fleet);
        ASSERT_NE(name, nullptr);
        engine::Node* line = name->getChildByName(MenuMemberName::kClanChildName);
        EXPECT_EQ(line != nullptr, c.line) << c.emblem << " " << c.fleet;
        EXPECT_EQ(name->getNameLabel()->getString(), "Kestrel");
        if (line) {
            // The fleet name is the last text in the line, so back() picks it.
            EXPECT_EQ(texts(line).back(), "Sea Wolves");
            EXPECT_LT(line->getPosition().y, name->getNameLabel()->getPosition().y) << "under the name";
            EXPECT_EQ(line->getLocalZOrder(), MenuMemberName::kClanZ);
        } else {
            // Without the line nothing is reserved for it, and the widget is exactly as large as
            // its name label.
            EXPECT_EQ(name->getContentSize(), name->getNameLabel()->getContentSize());
        }
    }
}

TEST_F(MenuMemberNameTest, ThePlayerNameFollowsARenameAndAFleetChange) {
    player()->setNameLocal("Kestrel");
    // A role alone does not produce a fleet line; the profile has no fleet yet, so the widget
    // starts with the name only.
    player()->setClanRoleLocal(CLAN_ROLE_OFFICER);
    MenuPlayerName* name = show(MenuPlayerName::create());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getChildByName(MenuMemberName::kClanChildName), nullptr);

    player()->setNameLocal("Osprey");
    VariantMap clan;
    clan["Icon"] = 1;
    clan["Name"] = "Sea Wolves";
    // The profile map is written directly, and the widget picks up the change only as frames pass.
    // Icon and Name supply the emblem and fleet name that the line needs.
    player()->getProfile()["Clan"] = clan;
    player()->setClanRoleLocal(CLAN_ROLE_HEAD);
    frames(6, 0.1f); // the first look comes 0.5 s after creation
    EXPECT_EQ(name->getNameLabel()->getString(), "Osprey");
    engine::Node* line = name->getChildByName(MenuMemberName::kClanChildName);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(texts(line).back(), "Sea Wolves");
    auto badge = childrenOf<MenuMemberClanRole>(line);
    ASSERT_EQ(badge.size(), 1u);
    // The account's role is HEAD by now, but the line is built with the officer role that was set
    // when the widget was created. Name and fleet are read again; the role is not.
    EXPECT_EQ(badge[0]->getSpriteFrameName(), "menu_fleet_rank_officer.png") << "the role of the creation";

    // An empty map stands for having no fleet, and the line must then be removed rather than left
    // with its old text.
    player()->getProfile()["Clan"] = VariantMap();
    frames(20, 0.1f);
    EXPECT_EQ(name->getChildByName(MenuMemberName::kClanChildName), nullptr) << "left the fleet";
}

} // namespace
