/*
 * Drives the popup in which a fleet's head sets an amount per resource and picks the members to
 * send it to. SetUp prepares the layout, the expected log lines and the fleet's stock; open() then
 * creates the popup and answers its member request, since the list stays empty until that reply.
 * From there the helpers act as the player: select() and slide() change a widget and then call the
 * popup's handler, and the tests read the result back from getters and from label texts. The stock
 * in the clan map is shared by the whole fixture and sets each slider's maximum, so it has to be
 * in place before a popup is created.
 */
#include "fleets/MenuFleetDistribution.h"

#include "../player/ClanManagerFixture.h"
#include "LogCapture.h"
#include "engine/UISlider.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

// The popup on a running scene with the fixture layout "menu_psd/menu_cw_distribution.xml",
// for the player, Head of fleet 3, whose stock is 800 gold, 2000 steel, 12,500,000 fuel,
// 30 debris, 40 crew points and 50 crew.
class MenuFleetDistributionTest : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here; otherwise the lines below would run on a half-prepared fixture.
        if (IsSkipped()) {
            return;
        }
        // copy_file does not create missing parent directories, so the folder has to exist first.
        std::filesystem::create_directories(package.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_cw_distribution.xml",
                                   package.file("menu_psd/menu_cw_distribution.xml"));
        // Only the XML is copied into the package, so the message about the plist of the same name
        // is expected.
        LogCapture::expect(std::regex(R"(.* -> file not found \[menu_psd/menu_cw_distribution\.plist\])"));
        // The rows' avatar backs and role marks.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_(avatar_back|fleet_rank_[a-z]+)\.png\])"));
        // The avatar pictures are absent as well. The pattern takes three wordings because the
        // sprite, the texture cache and the file lookup each have their own message for a missing
        // file.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_\d+\.png\])"));
        runScene();
        joinFleet(3, CLAN_ROLE_HEAD);
        // Held by reference so that the amounts land in the manager's own map; with a copy the
        // popup would not see this stock. Each resource gets a different number, so a mix-up
        // between two of them shows in the tests.
        VariantMap& clan = clans()->getClan();
        clan["Gold"] = 800;
        clan["Steel"] = 2000;
        clan["Fuel"] = 12500000;
        clan["Debris"] = 30;
        clan["CrewPoints"] = 40;
        clan["Crew"] = 50;
    }

    // Values derive from the ID so that a label can be traced to its member: 504 gives Rating 1008
    // and RatingRoyal 1512. Only 505 gets Status 1, which is what brings up the admin mark.
    static Variant member(int id, EClanRole role, bool online = true) {
        return Variant(VariantMap{{"ID", id},
                                  {"Name", "M" + std::to_string(id)},
                                  {"ClanRole", static_cast<int>(role)},
                                  {"Online", online},
                                  {"Status", id == 505 ? 1 : 0},
                                  {"Rating", id * 2},
                                  {"RatingRoyal", id * 3},
                                  {"Icon", 2},
                                  {"Paid", 0}});
    }

    // One head, one co-leader, one officer and two plain members, with 504 the only one offline.
    // The tests pick toggles by position, index 3 being 504, so a change of order here breaks
    // them.
    static VariantVector fleetMembers() {
        return VariantVector{member(501, CLAN_ROLE_HEAD), member(502, CLAN_ROLE_CO_LEADER),
                             member(503, CLAN_ROLE_MEMBER), member(504, CLAN_ROLE_OFFICER, false),
                             member(505, CLAN_ROLE_MEMBER)};
    }

    // The popup on the topmost node, its member request answered with `members`.
    static MenuFleetDistribution* open(const VariantVector& members = fleetMembers()) {
        MenuFleetDistribution* popup = MenuFleetDistribution::create();
        if (!popup) {
            return nullptr;
        }
        GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(waiting("requestClanMembersAll"), 1u);
        reply("requestClanMembersAll", VariantMap{{"members", members}});
        return popup;
    }

    // The member ID travels in the toggle's tag, so the tags in list order tell which members are
    // listed.
    static std::vector<int> shownIDs(MenuFleetDistribution* popup) {
        std::vector<int> ids;
        for (ButtonToggle* toggle : popup->getMemberToggles()) {
            ids.push_back(toggle->getTag());
        }
        return ids;
    }

    // Stands in for a tap. The state is flipped before the callback runs, so the handler sees the
    // new state; a second call on the same toggle takes the choice back.
    static void select(ButtonToggle* toggle) {
        ASSERT_NE(toggle, nullptr);
        toggle->setToggleState(!toggle->getToggleState());
        toggle->getClickCallback()(toggle);
    }

    static void tapRole(MenuFleetDistribution* popup, EClanRole role) { select(popup->getRoleToggle(role)); }

    static engine::ui::Slider* slider(MenuFleetDistribution* popup, ResourceType type) {
        return Helper::findNodeByName<engine::ui::Slider>(popup->getResourceSection(type), "#slider");
    }

    // The handler gets only the slider, so the value has to be set on it first. It also passes
    // through the slider's own limit: 5000 on a stock of 800 arrives as 800.
    static void slide(MenuFleetDistribution* popup, ResourceType type, int value) {
        engine::ui::Slider* found = slider(popup, type);
        ASSERT_NE(found, nullptr);
        found->setPercent(value);
        popup->sliderChanged(found);
    }

    // Gives the first text found under the named node; at(0) throws when there is none, which
    // fails the test instead of comparing with an empty string.
    static std::string sectionText(MenuFleetDistribution* popup, ResourceType type, const std::string& name) {
        return textsUnder(Helper::findNodeByName(popup->getResourceSection(type), name)).at(0);
    }

    static std::string roleCount(MenuFleetDistribution* popup, EClanRole role) {
        return textsUnder(Helper::findNodeByName(popup->getRoleToggle(role), "COUNT")).at(0);
    }
};

TEST_F(MenuFleetDistributionTest, ResourcesComeInTheirOrderWithTheirSectionsAndTheFleetsStock) {
    // The rows stand in display order, since the loop compares them by index. Note the pairing of
    // the two crew resources: RESOURCE_CREW_XP reads the clan's Crew, 50, and RESOURCE_CREW_POINTS
    // its CrewPoints, 40.
    const struct {
        ResourceType type;
        const char* section;
        int stock;
    } cases[] = {
        {RESOURCE_GOLD, "gold", 800},   {RESOURCE_STEEL, "steel", 2000},         {RESOURCE_FUEL, "fuel", 12500000},
        {RESOURCE_CREW_XP, "crew", 50}, {RESOURCE_CREW_POINTS, "crewPoint", 40}, {RESOURCE_DEBRIS, "debris", 30}};
    // Fatal, because the loop below indexes six entries.
    ASSERT_EQ(MenuFleetDistribution::getResourceOrder().size(), 6u);
    for (size_t index = 0; index < 6; ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.section);
        EXPECT_EQ(MenuFleetDistribution::getResourceOrder()[index], c.type);
        EXPECT_EQ(MenuFleetDistribution::getResourceSectionName(c.type), c.section);
        EXPECT_EQ(MenuFleetDistribution::getClanResource(c.type), c.stock);
    }
    // A resource that can't be distributed gives an empty section name and a stock of zero, not an
    // error.
    EXPECT_EQ(MenuFleetDistribution::getResourceSectionName(RESOURCE_XP), "");
    EXPECT_EQ(MenuFleetDistribution::getClanResource(RESOURCE_XP), 0);
}

TEST_F(MenuFleetDistributionTest, EachSectionShowsNothingChosenAndItsStockAsItsMaximum) {
    MenuFleetDistribution* popup = open();
    ASSERT_NE(popup, nullptr);
    for (ResourceType type : MenuFleetDistribution::getResourceOrder()) {
        SCOPED_TRACE(type);
        ASSERT_NE(slider(popup, type), nullptr);
        // The tag carries the resource type, which is how a slider is tied to its resource.
        EXPECT_EQ(slider(popup, type)->getTag(), type);
        // The slider's range is the stock itself and not 100, so its "percent" is an amount in
        // units.
        EXPECT_EQ(slider(popup, type)->getMaxPercent(), MenuFleetDistribution::getClanResource(type));
        EXPECT_EQ(sectionText(popup, type, "VALUE"), Helper::toStringShort(0));
        EXPECT_EQ(sectionText(popup, type, "MAX"), Helper::toStringShort(MenuFleetDistribution::getClanResource(type)));
        EXPECT_EQ(popup->getAmounts().at(type), 0);
    }
    slide(popup, RESOURCE_FUEL, 2500000);
    EXPECT_EQ(popup->getAmounts().at(RESOURCE_FUEL), 2500000);
    EXPECT_EQ(sectionText(popup, RESOURCE_FUEL, "VALUE"), Helper::toStringShort(2500000));
    // The slider holds the stock at most.
    slide(popup, RESOURCE_GOLD, 5000);
    EXPECT_EQ(popup->getAmounts().at(RESOURCE_GOLD), 800);
}

TEST_F(MenuFleetDistributionTest, TheRoleTogglesCountTheMembersAndFilterTheList) {
    MenuFleetDistribution* popup = open();
    ASSERT_NE(popup, nullptr);
    const struct {
        EClanRole role;
        const char* count;
        std::vector<int> listed;
    } cases[] = {{MenuFleetDistribution::kAllRoles, "5", {501, 502, 503, 504, 505}},
                 {CLAN_ROLE_HEAD, "1", {501}},
                 {CLAN_ROLE_CO_LEADER, "1", {502}},
                 {CLAN_ROLE_OFFICER, "1", {504}},
                 {CLAN_ROLE_MEMBER, "2", {503, 505}}};
    EXPECT_EQ(popup->getClanRoleFilter(), MenuFleetDistribution::kAllRoles);
    EXPECT_EQ(shownIDs(popup), cases[0].listed);
    // The first case taps the role that is already the filter. Although that tap flips its toggle,
    // it has to end switched on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // Read before the tap, so the filter of the previous case still applies: the co-leader's
        // count is checked while only 501 is listed. The counts therefore cover the whole fleet
        // and not the filtered list.
        EXPECT_EQ(roleCount(popup, c.role), c.count);
        EXPECT_EQ(popup->getRoleToggle(c.role)->getTag(), c.role);
        tapRole(popup, c.role);
        EXPECT_EQ(popup->getClanRoleFilter(), c.role);
        EXPECT_EQ(shownIDs(popup), c.listed);
        // The toggles act as a radio group: after each tap the chosen one is on and the other four
        // are off.
        for (const auto& other : cases) {
            EXPECT_EQ(popup->getRoleToggle(other.role)->getToggleState(), other.role == c.role) << other.role;
        }
    }
}

TEST_F(MenuFleetDistributionTest, AMemberToggleShowsTheMember) {
    MenuFleetDistribution* popup = open();
    ASSERT_NE(popup, nullptr);
    ButtonToggle* officer = popup->getMemberToggles().at(3);
    ButtonToggle* admin = popup->getMemberToggles().at(4);
    EXPECT_EQ(officer->getTag(), 504);
    EXPECT_TRUE(officer->isVisible());
    EXPECT_FALSE(officer->getToggleState());
    EXPECT_FALSE(Helper::findNodeByName(officer, "ONLINE")->isVisible());
    EXPECT_TRUE(Helper::findNodeByName(officer, "OFFLINE")->isVisible());
    EXPECT_TRUE(Helper::findNodeByName(admin, "ONLINE")->isVisible());
    // The mark follows Status and not the role: 505 is a plain member, while the officer 504 goes
    // without it.
    EXPECT_FALSE(Helper::findNodeByName(officer, "ADMIN_MARK")->isVisible());
    EXPECT_TRUE(Helper::findNodeByName(admin, "ADMIN_MARK")->isVisible());
    EXPECT_EQ(textsUnder(Helper::findNodeByName(officer, "NAME")).at(0), "M504");
    EXPECT_EQ(textsUnder(Helper::findNodeByName(officer, "NUMBER_RATING")).at(0), "1008");
    EXPECT_EQ(textsUnder(Helper::findNodeByName(officer, "NUMBER_ROYAL")).at(0), "1512");
    EXPECT_EQ(Helper::findNodeByName(officer, "AVATAR")->getChildrenCount(), 1u);
}

TEST_F(MenuFleetDistributionTest, SendNeedsAMemberAndAnAmountAndARoleSwitchClearsTheChoice) {
    MenuFleetDistribution* popup = open();
    ASSERT_NE(popup, nullptr);
    ButtonSimple* send = popup->getSendButton();
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->isEnabled());
    // Sending needs both a member and an amount above zero. The steps below take away one at a
    // time to show that neither is enough alone.
    select(popup->getMemberToggles().at(1));
    EXPECT_FALSE(send->isEnabled()) << "nothing moved";
    slide(popup, RESOURCE_STEEL, 300);
    EXPECT_TRUE(send->isEnabled());
    select(popup->getMemberToggles().at(1));
    EXPECT_FALSE(send->isEnabled()) << "nobody chosen";
    select(popup->getMemberToggles().at(2));
    EXPECT_TRUE(send->isEnabled());

    // The chosen member 503 is still listed under this role, so a cleared toggle proves that the
    // switch itself drops the choice, not that the member was filtered out.
    tapRole(popup, CLAN_ROLE_MEMBER);
    EXPECT_FALSE(send->isEnabled());
    for (ButtonToggle* toggle : popup->getMemberToggles()) {
        EXPECT_FALSE(toggle->getToggleState()) << toggle->getTag();
    }
    // Back to every member: the choice made before is gone too.
    tapRole(popup, MenuFleetDistribution::kAllRoles);
    EXPECT_FALSE(popup->getMemberToggles().at(2)->getToggleState());
    EXPECT_EQ(popup->getAmounts().at(RESOURCE_STEEL), 300) << "the amounts stay";

    // The 300 steel are still set, so choosing one member is all that is needed before sending.
    select(popup->getMemberToggles().at(4));
    popup->buttonPsdTapped(send);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuFleetDistributionTest, UntilTheMembersArriveTheListIsEmptyAndAReplyWithoutThemKeepsItSo) {
    // Built by hand because open() answers the request at once, and this test looks at the popup
    // before the reply.
    MenuFleetDistribution* popup = MenuFleetDistribution::create();
    ASSERT_NE(popup, nullptr);
    GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
    EXPECT_TRUE(popup->getMemberToggles().empty());
    EXPECT_FALSE(popup->getSendButton()->isEnabled());
    reply("requestClanMembersAll", VariantMap{{"result", 0}});
    EXPECT_TRUE(popup->getMembers().empty());
    EXPECT_TRUE(popup->getMemberToggles().empty());
    // With no members a role still shows "0" and does not go blank.
    for (EClanRole role : {MenuFleetDistribution::kAllRoles, CLAN_ROLE_HEAD, CLAN_ROLE_MEMBER}) {
        EXPECT_EQ(roleCount(popup, role), "0") << role;
    }
}

TEST_F(MenuFleetDistributionTest, MembersAreCountedPerRoleWithEveryoneUnderRoleZero) {
    VariantVector members = fleetMembers();
    // An entry that is not a map is skipped altogether, so the total under 0 stays 5. Key 2 is the
    // plain member's role, held by 503 and 505; 3, 4 and 5 have one holder each.
    members.push_back(Variant("not a member"));
    const std::map<int, int> counts = MenuFleetDistribution::countMembersByRole(members);
    EXPECT_EQ(counts, (std::map<int, int>{{0, 5}, {2, 2}, {3, 1}, {4, 1}, {5, 1}}));
}
