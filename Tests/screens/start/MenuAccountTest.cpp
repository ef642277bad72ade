// The account popup on its fixture layout: the linked state it shows, the restore and
// link controls it builds per supported client, the site pages and the support id.
#include "screens/start/MenuAccount.h"

#include "../../ui/PriceFixture.h"
#include "AccountPopupLayout.h"
#include "LogCapture.h"
#include "TestApplication.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "server/GameServer.h"
#include "server/SocialManager.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using SocialIDs = std::map<int, std::string>;

// Runs each popup on the price fixture's logged-in account with a site published in the manifest.
// A test that needs particular social ids, a support id or another layout sets them before it
// calls shown(), because the popup takes its state while it is built; a later change appears only
// after updateInfo().
class MenuAccountTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The layout has to be in the package before the first popup is created, because the popup
        // looks up its groups and templates there.
        installAccountPopupLayout(package.path());
        // The icons of both templates, so that they are built as sprites.
        std::vector<std::string> icons;
        // Two parents times three icons give six frames, for example
        // "menu_account/SAVE/#layoutH/#toggle_social/icons/icon-google.png".
        for (const char* parent : {"RESTORE/#layoutH_restore/#button_social", "SAVE/#layoutH/#toggle_social/icons"}) {
            for (const char* icon : {"icon-facebook", "icon-google", "icon-qq"}) {
                icons.push_back(std::string("menu_account/") + parent + "/" + icon + ".png");
            }
        }
        addFrames(icons);
        publishSite("https://site.example/");
        // The publisher's session starts anew, logged in as the fixture's was.
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        // A sign-in started by one test stays pending in the shared manager, so the manager is
        // dropped here and the next test begins with clients that have nothing pending.
        SocialManager::destroyInstance();
        PriceFixture::TearDown();
    }

    // Replaces the whole manifest with one publisher whose single entry is the site, then starts
    // the publisher again so that the new value is read. An empty site is allowed and stands for a
    // product without pages. A failed write leaves only this helper, before the restart, and the
    // test goes on with its failure recorded.
    void publishSite(const std::string& site) {
        VariantMap publisher{{GameServer::kSiteURLKey, site}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(
            VariantMap{{GameServer::PUBLISHER_PRODUCTION, publisher}}, package.file("game_manifest.plist")));
        GameServer::initPublisher();
    }

    // Writes all five types and not just the given ones, so a case in a loop inherits nothing from
    // the case before it: {{2, "g-7"}} also sets types 1, 3, 4 and 5 to the empty string.
    static void storeSocialIDs(const SocialIDs& ids) {
        for (int type = 1; type <= 5; ++type) {
            player()->setSocialID(type, ids.count(type) ? ids.at(type) : "");
        }
    }

    // Adds a new popup to the scene and runs 0.6 seconds of frames so that it has opened. The
    // scene holds the popup, and callers must check for null, since the expectation here does not
    // stop them.
    MenuAccount* shown() {
        MenuAccount* popup = MenuAccount::create();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            scene->addChild(popup);
            frames(6, 0.1f);
        }
        return popup;
    }

    // Finds the button by name at any depth and runs its callback directly, so neither the
    // button's position nor its enabled state plays a part. A missing name fails with that name
    // and ends only this helper, not the test.
    static void tap(MenuAccount* popup, const std::string& name) {
        auto* button = dynamic_cast<engine::ui::Widget*>(popup->getPsdScene()->getChildByNameRecursive(name));
        ASSERT_NE(button, nullptr) << name;
        button->getClickCallback()(button);
    }

    static std::vector<int> tagsOf(const std::vector<ButtonToggle*>& toggles) {
        std::vector<int> tags;
        for (ButtonToggle* toggle : toggles) {
            tags.push_back(toggle->getTag());
        }
        return tags;
    }

    // The names of the visible children of `node`.
    static std::vector<std::string> visibleNames(engine::Node* node) {
        std::vector<std::string> names;
        for (engine::Node* child : node->getChildren()) {
            // rfind with position 0 is a prefix test: "icon-google" is taken, while a visible
            // label or frame under another name is passed over.
            if (child->isVisible() && child->getName().rfind("icon", 0) == 0) {
                names.push_back(child->getName());
            }
        }
        return names;
    }

    std::string openedURL() const { return application.getLastOpenedURL(); }

    // Belongs to the fixture object, which gtest builds anew for each test, so the last opened URL
    // is empty until the test itself opens a page.
    TestApplication application;
};

// Linked needs both a login and at least one stored id, which the last two cases take apart: one
// has the login without ids, the other an id without the login, and both must look unlinked. The
// toggle states are listed in tag order, type 1 and then type 2.
TEST_F(MenuAccountTest, TheGroupsAndTogglesFollowTheLinkedState) {
    struct Case {
        const char* what;
        SocialIDs ids;
        bool loggedIn;
        bool linked;
        std::vector<bool> toggleStates;
    };
    const Case cases[] = {
        {"linked to Play Games only", {{2, "g-7"}}, true, true, {false, true}},
        {"linked to Facebook only", {{1, "f-3"}}, true, true, {true, false}},
        {"linked to both", {{1, "f-3"}, {2, "g-7"}}, true, true, {true, true}},
        {"unlinked", {}, true, false, {false, false}},
        {"ids, but not logged in", {{2, "g-7"}}, false, false, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeSocialIDs(c.ids);
        GameServer::getInstance()->_loggedIn = c.loggedIn;
        MenuAccount* popup = shown();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getRemoveGroup()->isVisible(), c.linked);
        EXPECT_EQ(popup->getRestoreGroup()->isVisible(), !c.linked);
        // Fixing the tags first gives the states collected below a known order, so {false, true}
        // can only mean that type 2 is linked.
        ASSERT_EQ(tagsOf(popup->getLinkToggles()), (std::vector<int>{1, 2}));
        std::vector<bool> states;
        for (ButtonToggle* toggle : popup->getLinkToggles()) {
            // The enabled state follows the account as a whole and not the single client: with
            // only type 2 linked, the toggle of type 1 is off and still disabled.
            EXPECT_EQ(toggle->isEnabled(), !c.linked) << toggle->getTag();
            states.push_back(toggle->getToggleState());
        }
        EXPECT_EQ(states, c.toggleStates);
        // The popup leaves before the next case, so each case is judged on a popup built from its
        // own ids and login.
        popup->removeFromParent();
    }
}

TEST_F(MenuAccountTest, EachSupportedClientGetsARestoreButtonAndAToggleWithItsOwnIcon) {
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    auto* restoreRow = popup->getPsdScene()->getChildByPath("RESTORE/#layoutH_restore");
    auto* saveRow = popup->getPsdScene()->getChildByPath("SAVE/#layoutH");
    ASSERT_NE(restoreRow, nullptr);
    ASSERT_NE(saveRow, nullptr);
    EXPECT_EQ(restoreRow->getChildrenCount(), 2u) << "the template itself was taken out";
    EXPECT_EQ(saveRow->getChildrenCount(), 2u);
    const std::vector<std::string> icons[] = {{"icon-facebook"}, {"icon-google"}};
    ASSERT_EQ(popup->getRestoreButtons().size(), 2u);
    // Position and tag go together: entry 0 carries type 1 and entry 1 carries type 2, in the
    // restore buttons and in the toggles alike.
    for (size_t i = 0; i < 2; ++i) {
        ButtonSimple* button = popup->getRestoreButtons()[i];
        ButtonToggle* toggle = popup->getLinkToggles()[i];
        EXPECT_EQ(button->getTag(), static_cast<int>(i) + 1);
        EXPECT_EQ(button->getParent(), restoreRow);
        EXPECT_EQ(toggle->getParent(), saveRow);
        // The restore button holds its icons as direct children, while the toggle keeps them one
        // level down in a node named "icons". Only the client's own icon may be visible in either.
        EXPECT_EQ(visibleNames(button), icons[i]);
        ASSERT_NE(toggle->getChildByName("icons"), nullptr);
        EXPECT_EQ(visibleNames(toggle->getChildByName("icons")), icons[i]);
    }
}

TEST_F(MenuAccountTest, ARefreshShowsALinkThatArrivedWhileOpen) {
    storeSocialIDs({});
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuAccount::_instance, popup);
    ASSERT_TRUE(popup->getRestoreGroup()->isVisible());
    // Storing the id does not touch the open popup; updateInfo() then has to swap the groups and
    // also set and disable the toggle that was built while unlinked.
    player()->setSocialID(1, "f-3");
    popup->updateInfo();
    EXPECT_TRUE(popup->getRemoveGroup()->isVisible());
    EXPECT_FALSE(popup->getRestoreGroup()->isVisible());
    EXPECT_TRUE(popup->getLinkToggles()[0]->getToggleState());
    EXPECT_FALSE(popup->getLinkToggles()[0]->isEnabled());
}

TEST_F(MenuAccountTest, ThePopupIsTheInstanceOnlyWhileItLives) {
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuAccount::_instance, popup);
    // The scene held the last reference, so this destroys the popup. The local pointer must not be
    // followed afterwards, and only the static one is compared.
    popup->removeFromParent();
    EXPECT_EQ(MenuAccount::_instance, nullptr);
}

TEST_F(MenuAccountTest, TheSupportIdLabelShowsTheGroupedId) {
    player()->getProfile()["SupportID"] = "AB12CD34EF";
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    auto* label = dynamic_cast<engine::Label*>(popup->getPsdScene()->getChildByNameRecursive("SUPPORTID"));
    ASSERT_NE(label, nullptr);
    // Ten characters are split into groups of two, four and four, joined by dashes.
    EXPECT_EQ(label->getString(), "AB-12CD-34EF");
}

TEST_F(MenuAccountTest, TheSiteButtonsOpenTheirPagesAndLeaveThePopupOpen) {
    // The page paths are joined to a site that already ends in a slash, so none of them starts
    // with one. Their endings differ and are compared exactly: the help and privacy pages end in a
    // slash, the terms page does not.
    const std::pair<const char*, const char*> pages[] = {
        {"#button_help", "https://site.example/faq/"},
        {"#button_terms", "https://site.example/TermsOfService.aspx"},
        {"#button_privacy", "https://site.example/PrivacyPolicy.aspx/"},
    };
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.first);
        tap(popup, page.first);
        EXPECT_EQ(openedURL(), page.second);
        EXPECT_FALSE(popup->isClosing());
    }
}

TEST_F(MenuAccountTest, UnlinkingOpensTheContactPageWithTheEncodedSupportId) {
    // The id has to survive as one query value. In the second case "&" becomes %26, "=" %3D, the
    // space %20, "/" %2F and "#" %23; left raw, "&" would end the value and "#" would cut off the
    // rest as a fragment. An empty id drops the whole "?SID=" part.
    const std::pair<const char*, const char*> cases[] = {
        {"AB12CD34EF", "https://site.example/FAQ/Contactus.aspx?SID=AB12CD34EF"},
        {"A&B=C D/#", "https://site.example/FAQ/Contactus.aspx?SID=A%26B%3DC%20D%2F%23"},
        {"", "https://site.example/FAQ/Contactus.aspx"},
    };
    storeSocialIDs({{2, "g-7"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        player()->getProfile()["SupportID"] = c.first;
        MenuAccount* popup = shown();
        ASSERT_NE(popup, nullptr);
        tap(popup, "#button_unlink");
        EXPECT_EQ(openedURL(), c.second);
        EXPECT_FALSE(popup->isClosing());
        popup->removeFromParent();
    }
}

TEST_F(MenuAccountTest, WithoutAProductSiteNoPageOpensAndTheTapIsLogged) {
    // Overrides the site from SetUp() and has to come before the popup is shown and tapped.
    publishSite("");
    storeSocialIDs({{2, "g-7"}});
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    LogCapture log;
    tap(popup, "#button_unlink");
    tap(popup, "#button_help");
    const std::string publisher = GameServer::PUBLISHER_PRODUCTION;
    // The two buttons take different routes, the unlink button its own handler and the help button
    // the shared one for layout buttons, so each must report the missing site under its own name.
    EXPECT_TRUE(log.contains("MenuAccount::btnUnlinkTapped() -> no product site configured [" + publisher + "]"));
    EXPECT_TRUE(log.contains("MenuAccount::buttonPsdTapped() -> no product site configured [" + publisher + "]"));
    EXPECT_EQ(openedURL(), "");
}

TEST_F(MenuAccountTest, RestoreButtonsAndLinkTogglesStartTheirClientsSignIn) {
    storeSocialIDs({});
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    SocialManager* social = SocialManager::getInstance();
    ButtonSimple* restoreGoogle = popup->getRestoreButtons()[1];
    restoreGoogle->getClickCallback()(restoreGoogle);
    EXPECT_TRUE(social->getSocialClient(2)->hasPendingAction());
    // Checked before the link toggle is tapped, because that tap gives client 1 a pending action
    // too.
    EXPECT_FALSE(social->getSocialClient(1)->hasPendingAction());
    ButtonToggle* linkFacebook = popup->getLinkToggles()[0];
    linkFacebook->getClickCallback()(linkFacebook);
    EXPECT_TRUE(social->getSocialClient(1)->hasPendingAction());

    // The popup stays open while the login is lost, so the handlers have to look at the login when
    // tapped and not when built. The pairs are crossed this time, restore for type 1 and link for
    // type 2, and the log tells the two requests apart.
    GameServer::getInstance()->_loggedIn = false;
    LogCapture log;
    popup->getRestoreButtons()[0]->getClickCallback()(popup->getRestoreButtons()[0]);
    popup->getLinkToggles()[1]->getClickCallback()(popup->getLinkToggles()[1]);
    EXPECT_TRUE(log.contains("socialAuthorize(type:1) -> not logged in"));
    EXPECT_TRUE(log.contains("socialLinkProfile(type:2) -> not logged in"));
}

TEST_F(MenuAccountTest, ALayoutWithoutItsGroupsIsLoggedAndStillOpens) {
    // A pack's layout that kept only the close button and the panel.
    package.write("menu_psd/menu_account.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                  "<key>name</key><string>menu_account</string><key>width</key><integer>1280</integer>"
                  "<key>height</key><integer>720</integer><key>layers</key><array>"
                  "<dict><key>name</key><string>#button_close</string><key>type</key><integer>0</integer>"
                  "<key>left</key><integer>900</integer><key>bottom</key><integer>560</integer>"
                  "<key>width</key><integer>60</integer><key>height</key><integer>60</integer>"
                  "<key>visible</key><true/><key>layers</key><array></array></dict>"
                  "</array></dict></plist>");
    // A stored id makes this an account with a link to show, although the layout has no group to
    // show it in.
    storeSocialIDs({{2, "g-7"}});
    LogCapture log;
    MenuAccount* popup = shown();
    ASSERT_NE(popup, nullptr);
    // A missing parent does not silence its child: "RESTORE" and the row below it are both
    // reported, five lines in all.
    for (const char* path : {"REMOVE", "RESTORE", "RESTORE/#layoutH_restore", "SAVE", "SAVE/#layoutH"}) {
        EXPECT_TRUE(log.contains(std::string("MenuAccount::init() -> layout node missing [") + path + "]")) << path;
    }
    EXPECT_TRUE(popup->getLinkToggles().empty());
    EXPECT_TRUE(popup->getRestoreButtons().empty());
    // A refresh must also cope with the absent groups and the empty button lists, and the close
    // button must still work after it.
    popup->updateInfo();
    tap(popup, MenuPopupPsd::kCloseButtonName);
    EXPECT_TRUE(popup->isClosing());
}

} // namespace
