// The founding form: the short-name proposal as a table, the name and short-name
// checks with their variants, readiness and its loss when a checked name is edited,
// the type, the emblem picker, the gold price and the founding reply.
#include "fleets/MenuFleetCreate.h"

#include "FleetFormFixture.h"
#include "engine/Label.h"
#include "fleets/MenuSelectFleetIcon.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberClanIcon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests play the server: entering text starts a check, and nothing is accepted until the
// matching answer is given. Answers must therefore follow the order in which the form sends its
// requests.
class MenuFleetCreateTest : public FleetFormFixture {
protected:
    // The founding callback stores its reply in the fixture, so a test can tell whether the form
    // handed one on and how often.
    MenuFleetCreate* openForm() {
        return onTopmostAtZ15(MenuFleetCreate::create([this](const VariantMap& reply) { replies.push_back(reply); }));
    }

    // A node that is no button is recorded as a failure and yields an empty title, so the test
    // goes on without dereferencing null.
    static std::string title(MenuFleetCreate* form, const std::string& name) {
        auto* button = dynamic_cast<ButtonSimple*>(node(form, name));
        EXPECT_NE(button, nullptr) << name;
        return button ? button->getTitleText() : std::string();
    }

    // A name accepted by the server, its proposed short name too.
    static void acceptName(MenuFleetCreate* form, const std::string& name) {
        // The short-name request exists only after the name is accepted, since the form derives
        // the proposal at that moment; the two answers can't be swapped. Note the different types:
        // 0 means accepted for a name, true for a short name.
        enter(form->getNameBox(), name);
        answer("checkClanName", VariantMap{{"result", 0}});
        answer("checkClanShortName", VariantMap{{"result", true}});
    }

    // Calls the picker's callback directly with a button whose tag is the emblem ID, so any ID can
    // be chosen without finding it in the grid. This goes round the picker's own tap handling,
    // which would close it, so the picker is removed by hand.
    static void pickEmblem(MenuFleetCreate* form, int emblemID) {
        tap(form, "#button_icon");
        auto* picker = onTopmost<MenuSelectFleetIcon>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->_selectCallback);
        auto* emblem = ButtonSimple::create();
        emblem->setTag(emblemID);
        LogCapture::expect("btnClanIconTapped tag " + std::to_string(emblemID) + " ");
        picker->_selectCallback(emblem);
        picker->removeFromParent();
    }

    // Name, short name, emblem 1 and a description: ready to found.
    MenuFleetCreate* openReadyForm(const std::string& name = "Sea Wolves") {
        // A failed creation is passed on as null, and callers assert on it before using the form.
        MenuFleetCreate* form = openForm();
        if (!form) {
            return nullptr;
        }
        acceptName(form, name);
        pickEmblem(form, 1);
        enter(form->getDescBox(), "We sail");
        return form;
    }

    std::vector<VariantMap> replies;
};

TEST_F(MenuFleetCreateTest, TheShortNameIsProposedFromTheName) {
    // The rows follow two patterns. With several words, one of up to three characters stays whole
    // and a longer one gives its first letter: Red Fleet 42 becomes RED, F and 42, cut to REDF4. A
    // single word with several capitals keeps those and its digits, as in SW77; with one capital
    // and digits it gives three letters and two digits, as in FLE20. Repeated spaces add nothing.
    const struct {
        const char* name;
        const char* proposal;
    } cases[] = {
        {"Sea Wolves", "SEAW"},
        {"Red Fleet 42", "REDF4"},
        {"SeaWolf77", "SW77"},
        {"Fleet2024", "FLE20"},
        {"kraken", "KRAKE"},
        {"ABC1", "ABC1"},
        {"", ""},
        {"Ab", "AB"},
        {"2024", "20"},
        {"über", "ÜBER"},
        {"Öl See", "ÖLSEE"},
        {"Big  Bad   Ships", "BIGBADS"},
    };
    for (const auto& c : cases) {
        // The expected text goes through the same cut as a proposal, so BIGBADS is compared as
        // BIGBA. Ü and Ö take two bytes in UTF-8, so a cut by bytes would shorten those names too
        // early or split a letter.
        const std::string proposal = MenuFleetCreate::generateClanShortName(c.name);
        // Five characters at most, counted as characters, not bytes.
        EXPECT_EQ(Helper::truncateString(c.proposal, 5), proposal) << c.name;
    }
}

TEST_F(MenuFleetCreateTest, TheFormOpensEmptyAndNotReady) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    ButtonPrice* create = form->getCreateButton();
    ASSERT_NE(create, nullptr);
    // The price on the button matches the gold that founding requires further down.
    EXPECT_EQ(create->getPrice(), 3000);
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(form->getNameBox()->getMaxLength(), 24);
    EXPECT_EQ(form->getNameBox()->getReturnType(), engine::ui::EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(form->getShortNameBox()->getMaxLength(), 5);
    EXPECT_EQ(form->getDescBox()->getMaxLength(), 200);
    EXPECT_EQ(form->getDescBox()->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);
    EXPECT_FALSE(form->getVariantsPanel()->isVisible());
    // Each requirement has a red and a green mark, and exactly one of the two may show; both sides
    // are checked so that a form showing both would fail.
    for (const char* red : {"EDITNAMERED", "EDITSHORTRED", "ICONRED", "EDITDESCRED"}) {
        EXPECT_TRUE(shown(form, red)) << red;
    }
    for (const char* green : {"EDITNAMEGREEN", "EDITSHORTGREEN", "ICONGREEN", "EDITDESCGREEN"}) {
        EXPECT_FALSE(shown(form, green)) << green;
    }
    EXPECT_EQ(text(form, "TYPENAME"), MenuFleetCreate::typeText(false));
}

// Trimming leaves an empty text, yet the form still asks the server instead of judging by itself.
// Once that is accepted, the empty name gives an empty proposal, which is sent for checking as
// well.
TEST_F(MenuFleetCreateTest, ANameOfOnlySpacesIsCheckedAsEmpty) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    enter(form->getNameBox(), "   ");
    answer("checkClanName", VariantMap{{"result", 0}});
    EXPECT_EQ(form->getNameBox()->getText(), "");
    EXPECT_EQ(form->getShortNameBox()->getText(), "");
    EXPECT_EQ(waiting("checkClanShortName"), 1u);
}

TEST_F(MenuFleetCreateTest, AnAcceptedNameProposesAndChecksItsShortName) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    // The spaces are trimmed before anything else, so the proposal is made from Fleet2024: FLE
    // plus the first two digits, 20.
    enter(form->getNameBox(), "  Fleet2024 ");
    answer("checkClanName", VariantMap{{"result", 0}});
    EXPECT_TRUE(form->isNameOk());
    EXPECT_EQ(form->getNameBox()->getText(), "Fleet2024");
    EXPECT_EQ(form->getShortNameBox()->getText(), "FLE20");
    // Filling in the proposal doesn't accept it; the short name stays red until its own reply
    // arrives.
    EXPECT_FALSE(form->isShortNameOk());
    EXPECT_TRUE(shown(form, "EDITNAMEGREEN"));
    EXPECT_TRUE(shown(form, "EDITSHORTRED"));
    answer("checkClanShortName", VariantMap{{"result", true}});
    EXPECT_TRUE(form->isShortNameOk());
    EXPECT_TRUE(shown(form, "EDITSHORTGREEN"));
    EXPECT_FALSE(form->getCreateButton()->isEnabled()) << "no emblem nor description yet";
}

TEST_F(MenuFleetCreateTest, ATakenNameOffersItsVariants) {
    // The panel has two variant buttons, so Armada3 in the second row finds no place. Without
    // variants both buttons are hidden but the panel still opens, telling the player that the name
    // is taken.
    const struct {
        const char* name;
        VariantVector variants;
        bool first, second;
    } cases[] = {{"one", {Variant("Armada1")}, true, false},
                 {"two", {Variant("Armada1"), Variant("Armada2"), Variant("Armada3")}, true, true},
                 {"none", {}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFleetCreate* form = openForm();
        ASSERT_NE(form, nullptr);
        enter(form->getNameBox(), "Armada");
        answer("checkClanName", VariantMap{{"result", 4}, {"nameVariants", c.variants}});
        EXPECT_FALSE(form->isNameOk());
        EXPECT_FALSE(form->isVariantsForShortNames());
        EXPECT_TRUE(form->getVariantsPanel()->isVisible());
        EXPECT_EQ(text(form, "DUBLICATED_NAME"), "Armada");
        EXPECT_EQ(shown(form, "#button_name1"), c.first);
        EXPECT_EQ(shown(form, "#button_name2"), c.second);
        // A refused name must not start the short-name check, because there is no accepted name to
        // derive a proposal from.
        EXPECT_EQ(waiting("checkClanShortName"), 0u);
        // The form is taken off the scene so that the next row starts with a new one.
        form->removeFromParent();
    }
}

TEST_F(MenuFleetCreateTest, AChosenNameVariantIsTheNameAndItsShortNameIsChecked) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    enter(form->getNameBox(), "Armada");
    answer("checkClanName",
           VariantMap{{"result", 4}, {"nameVariants", VariantVector{Variant("Armada 7"), Variant("Big Armada")}}});
    EXPECT_EQ(title(form, "#button_name2"), "Big Armada");
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_name2");
    tap(form, "#button_name2");
    // A variant comes from the server, so it counts as accepted at once with no second name check.
    // Its short name is derived anew, BIG plus A, and does need a check.
    EXPECT_TRUE(form->isNameOk());
    EXPECT_EQ(form->getNameBox()->getText(), "Big Armada");
    EXPECT_EQ(form->getShortNameBox()->getText(), "BIGA");
    EXPECT_EQ(waiting("checkClanShortName"), 1u);
    // The panel leaves by an animation and is hidden at its end, so two seconds of frames are run
    // before looking.
    frames(40, 0.05f);
    EXPECT_FALSE(form->getVariantsPanel()->isVisible()) << "the panel slides out";
}

TEST_F(MenuFleetCreateTest, ATakenShortNameOffersShortVariantsAndANewOne) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    enter(form->getNameBox(), "Sea Wolves");
    answer("checkClanName", VariantMap{{"result", 0}});
    answer("checkClanShortName", VariantMap{{"result", false}, {"shortNameVariants", VariantVector{Variant("SEAW1")}}});
    // One panel serves both kinds of variants; this flag decides whether a chosen one goes into
    // the name box or the short-name box.
    EXPECT_TRUE(form->isVariantsForShortNames());
    EXPECT_EQ(text(form, "DUBLICATED_NAME"), "SEAW");
    EXPECT_FALSE(form->isShortNameOk());
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_name1");
    tap(form, "#button_name1");
    EXPECT_TRUE(form->isShortNameOk());
    EXPECT_TRUE(form->isNameOk()) << "the name stays";
    EXPECT_EQ(form->getShortNameBox()->getText(), "SEAW1");

    // Typed by hand instead: trimmed and upper-cased before the check.
    enter(form->getShortNameBox(), " wolf ");
    EXPECT_EQ(form->getShortNameBox()->getText(), "WOLF");
    answer("checkClanShortName", VariantMap{{"result", false}});
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_name_new");
    // Asking for a new short name closes the matter of the refused one without accepting it: the
    // short name stays red and the accepted name is untouched.
    tap(form, "#button_name_new");
    EXPECT_FALSE(form->isShortNameOk());
    EXPECT_TRUE(form->isNameOk());
    EXPECT_TRUE(shown(form, "EDITSHORTRED"));
}

TEST_F(MenuFleetCreateTest, TheFormIsReadyOnlyWithEverythingAccepted) {
    MenuFleetCreate* form = openReadyForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getEmblemID(), 1);
    for (const char* green : {"EDITNAMEGREEN", "EDITSHORTGREEN", "ICONGREEN", "EDITDESCGREEN"}) {
        EXPECT_TRUE(shown(form, green)) << green;
    }
    EXPECT_TRUE(form->getCreateButton()->isEnabled());

    // A new name sends the form back until its short name is accepted too.
    enter(form->getNameBox(), "Iron Tide");
    EXPECT_FALSE(form->getCreateButton()->isEnabled());
    answer("checkClanName", VariantMap{{"result", 0}});
    // Iron and Tide are both longer than three letters, so each gives its first letter. The new
    // proposal replaces SEAW, and the acceptance given to SEAW must not carry over to it.
    EXPECT_EQ(form->getShortNameBox()->getText(), "IT");
    EXPECT_FALSE(form->getCreateButton()->isEnabled());
    answer("checkClanShortName", VariantMap{{"result", true}});
    EXPECT_TRUE(form->getCreateButton()->isEnabled());

    // An emptied description takes it back as well.
    form->getDescBox()->setText("");
    // setText changes the box contents, and the return ends the edit, after which the form judges
    // the description again.
    form->getDescBox()->pressReturn();
    EXPECT_TRUE(shown(form, "EDITDESCRED"));
    EXPECT_FALSE(form->getCreateButton()->isEnabled());
}

TEST_F(MenuFleetCreateTest, ANameEditedAfterItsCheckIsNotSentAsChecked) {
    // An edit withdraws the acceptance of its own box and leaves the other one alone. No reply is
    // given after the edit, so the loss has to come from typing itself; otherwise a text the
    // server hasn't seen could be founded.
    const struct {
        const char* box;
        bool nameOk, shortOk;
    } cases[] = {{"name", false, true}, {"short name", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        MenuFleetCreate* form = openReadyForm();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->getCreateButton()->isEnabled());
        type(std::string(c.box) == "name" ? form->getNameBox() : form->getShortNameBox(), "X");
        EXPECT_EQ(form->isNameOk(), c.nameOk);
        EXPECT_EQ(form->isShortNameOk(), c.shortOk);
        EXPECT_FALSE(form->getCreateButton()->isEnabled());
        EXPECT_EQ(shown(form, "EDITNAMERED"), !c.nameOk);
        EXPECT_EQ(shown(form, "EDITSHORTRED"), !c.shortOk);
        form->removeFromParent();
    }
}

TEST_F(MenuFleetCreateTest, TheSwitchesFlipTheTypeThatIsFounded) {
    MenuFleetCreate* form = openReadyForm();
    ASSERT_NE(form, nullptr);
    // The label checks below would prove nothing if both types had the same text.
    EXPECT_NE(MenuFleetCreate::typeText(true), MenuFleetCreate::typeText(false));
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_left");
    tap(form, "#button_left");
    EXPECT_TRUE(form->isClosed());
    EXPECT_EQ(text(form, "TYPENAME"), MenuFleetCreate::typeText(true));
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_right");
    // There are two types, so either arrow simply flips between them. Starting from closed, two
    // taps to the right go to open and back to closed.
    tap(form, "#button_right");
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_right");
    tap(form, "#button_right");
    EXPECT_TRUE(form->isClosed());
    LogCapture::expect("ButtonPrice::btnTouched");
    LogCapture::expect("clan type[closed] name[Sea Wolves] shortName[SEAW] desc[We sail]");
    tapWidget(form->getCreateButton());
    EXPECT_EQ(waiting("clanCreate"), 2u) << "the fleet model's handler and the form's";
}

TEST_F(MenuFleetCreateTest, FoundingNeedsThreeThousandGoldAndHandsTheReplyOn) {
    // The two rows sit on either side of the limit: 2999 is refused before anything is sent, and
    // exactly 3000 is enough.
    const struct {
        int gold;
        bool sent;
    } cases[] = {{2999, false}, {3000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // Each round starts from a new session with no replies collected; the gold is set after
        // the restart so that the restart can't overwrite it.
        restartSession();
        replies.clear();
        player()->setGoldLocal(c.gold);
        MenuFleetCreate* form = openReadyForm();
        ASSERT_NE(form, nullptr);
        LogCapture::expect("ButtonPrice::btnTouched");
        LogCapture::expect("clan type[open] name[Sea Wolves] shortName[SEAW] desc[We sail]");
        LogCapture log;
        // Announced in both rounds because the setup is shared; the captured log then tells which
        // round really wrote it, namely the one with 2999.
        LogCapture::expect("clanCreate() -> insufficient GOLD");
        tapWidget(form->getCreateButton());
        EXPECT_EQ(log.contains("clanCreate() -> insufficient GOLD"), !c.sent);
        EXPECT_EQ(waitsFor("clanCreate"), c.sent);
        // Sending doesn't close the form. It stays until a successful reply, so a player short of
        // gold keeps what was typed.
        EXPECT_FALSE(form->isClosing());
        if (c.sent) {
            const VariantMap clan{{"ID", 9}, {"Name", "Sea Wolves"}, {"ShortName", "SEAW"}, {"Icon", 1}};
            // One reply serves two listeners: the fleet model takes over the clan and the gold,
            // and the form passes the reply to its callback and closes.
            reply("clanCreate", VariantMap{{"result", 0}, {"clan", clan}, {"clanRole", 5}, {"gold", 2000}});
            ASSERT_EQ(replies.size(), 1u);
            EXPECT_EQ(Helper::getMapInt(Helper::getMapMap(replies[0], "clan"), "ID"), 9);
            EXPECT_TRUE(form->isClosing());
            EXPECT_EQ(clans()->getClanID(), 9);
            // The amount comes from the reply, not from a local subtraction, which would give 3000
            // - 3000 = 0.
            EXPECT_EQ(player()->getGold(), 2000);
        }
        form->removeFromParent();
    }
}

TEST_F(MenuFleetCreateTest, AReplyAfterTheFormClosedIsDropped) {
    MenuFleetCreate* form = openReadyForm();
    ASSERT_NE(form, nullptr);
    LogCapture::expect("ButtonPrice::btnTouched");
    LogCapture::expect("clan type[open] name[Sea Wolves] shortName[SEAW] desc[We sail]");
    tapWidget(form->getCreateButton());
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_close");
    form->close();
    // One second of frames lets the closing animation finish, and emptying the pool then lets the
    // form be destroyed. The reply has to come after both, or it would still find a living form.
    frames(20, 0.05f);
    engine::AutoreleasePool::getInstance()->clear();
    reply("clanCreate", VariantMap{{"result", 1}, {"clanRole", 0}, {"gold", 5000}});
    EXPECT_TRUE(replies.empty());
}

TEST_F(MenuFleetCreateTest, TheChosenEmblemIsShownAndCounts) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    tap(form, "#button_icon");
    auto* picker = onTopmost<MenuSelectFleetIcon>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLocalZOrder(), 15);
    auto* box = findUnder<MenuLayoutBoxVerticalReverse>(picker);
    ASSERT_NE(box, nullptr);
    LogCapture log;
    // Taps the first emblem of the first row in the grid, so unlike pickEmblem this runs the
    // picker's own handler, which also closes it.
    tapWidget(box->getChildren()[0]->getChildren()[0]);
    // The space after the 1 keeps a tag such as 12 from matching.
    EXPECT_TRUE(log.contains("btnClanIconTapped tag 1 "));
    EXPECT_TRUE(picker->isClosing());
    EXPECT_EQ(form->getEmblemID(), 1);
    engine::Node* holder = node(form, "CLANICON");
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<MenuMemberClanIcon*>(holder->getChildren()[0]), nullptr);
    EXPECT_TRUE(shown(form, "ICONGREEN"));
    EXPECT_FALSE(shown(form, "ICONRED"));
}

TEST_F(MenuFleetCreateTest, APickerLeftOpenAfterTheFormWentChangesNothing) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    LogCapture::expect("MenuFleetCreate::buttonPsdTapped #button_icon");
    tap(form, "#button_icon");
    auto* picker = onTopmost<MenuSelectFleetIcon>();
    ASSERT_NE(picker, nullptr);
    // The extra reference keeps the pointer valid for the check below, whatever happens when the
    // form goes; the release at the end balances it.
    picker->retain();
    form->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    // The callback leads back into the form, so it must be cleared when the form is destroyed, or
    // a later choice in the open picker would call into freed memory.
    EXPECT_FALSE(picker->_selectCallback) << "the form let go of its callback";
    picker->release();
}

// Zero means accepted, so a reply lacking the result must not be read as a zero. It is logged and
// ignored: no acceptance, no variants panel although variants were sent, and no short-name check.
TEST_F(MenuFleetCreateTest, ANameCheckWithoutAResultAcceptsNothing) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    enter(form->getNameBox(), "Armada");
    LogCapture::expect("MenuFleetCreate::checkClanName() -> no result [Armada]");
    answer("checkClanName", VariantMap{{"nameVariants", VariantVector{Variant("A")}}});
    EXPECT_FALSE(form->isNameOk());
    EXPECT_FALSE(form->getVariantsPanel()->isVisible());
    EXPECT_EQ(waiting("checkClanShortName"), 0u);
}

TEST_F(MenuFleetCreateTest, TheVariantsPanelDropsInFromAboveAndLeavesUpwards) {
    MenuFleetCreate* form = openForm();
    ASSERT_NE(form, nullptr);
    engine::Node* panel = form->getVariantsPanel();
    // The resting place is read before showVariants, which moves the panel at once to one scene
    // height above it.
    const engine::Vec2 home = panel->getPosition();
    const float lift = form->getPsdScene()->getContentSize().height;
    form->showVariants({"A1"}, false);
    EXPECT_FLOAT_EQ(panel->getPosition().y, home.y + lift);
    // 30 frames of 0.05 make 1.5 seconds, enough for the slide to finish, so the end positions can
    // be compared instead of some point on the way.
    frames(30, 0.05f);
    EXPECT_FLOAT_EQ(panel->getPosition().y, home.y);
    EXPECT_TRUE(panel->isVisible());
    form->closeVariants();
    frames(30, 0.05f);
    // The panel ends where its entry began and is hidden there, so the next showing can start from
    // the same height.
    EXPECT_FLOAT_EQ(panel->getPosition().y, home.y + lift);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
