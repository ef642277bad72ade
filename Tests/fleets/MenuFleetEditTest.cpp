// The edit form: what it opens with, what enables saving (a change of the short name,
// the description or the emblem, not of the type alone), the short-name check with
// its variants and the loss of acceptance when it is retyped, the gold price and the
// reply.
#include "fleets/MenuFleetEdit.h"

#include "FleetFormFixture.h"
#include "fleets/MenuFleetCreate.h"
#include "fleets/MenuSelectFleetIcon.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuMemberClanIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the form on a sample fleet and collects what it hands back. Saving is judged by the
// button's enabled state, which depends on a difference from the opening values and on the fields
// being acceptable.
class MenuFleetEditTest : public FleetFormFixture {
protected:
    // The values every form opens with and against which a change is measured. Only the type
    // varies between tests.
    static VariantMap armada(int type = 0) {
        return VariantMap{{"ID", 3},      {"Name", "Armada"},  {"ShortName", "ARM"},
                          {"Type", type}, {"Desc", "We sail"}, {"Icon", 1}};
    }

    // The callback writes to this fixture's replies, so a form must not call it after the test has
    // ended.
    MenuFleetEdit* openForm(const VariantMap& clan = armada()) {
        return onTopmostAtZ15(
            MenuFleetEdit::create(clan, [this](const VariantMap& reply) { replies.push_back(reply); }));
    }

    static bool saveEnabled(MenuFleetEdit* form) { return form->getSaveButton()->isEnabled(); }

    std::vector<VariantMap> replies;
};

TEST_F(MenuFleetEditTest, TheFormOpensWithTheFleetAndNothingToSave) {
    // Only type 0 counts as open; 1 and 2 both show as closed.
    const struct {
        int type;
        bool closed;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MenuFleetEdit* form = openForm(armada(c.type));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(text(form, "FLEETNAME"), "Armada");
        EXPECT_EQ(form->isClosed(), c.closed);
        EXPECT_EQ(text(form, "TYPENAME"), MenuFleetCreate::typeText(c.closed));
        EXPECT_EQ(form->getShortNameBox()->getText(), "ARM");
        EXPECT_EQ(form->getShortNameBox()->getMaxLength(), 5);
        EXPECT_EQ(form->getDescBox()->getText(), "We sail");
        EXPECT_EQ(form->getDescBox()->getMaxLength(), 200);
        EXPECT_EQ(form->getEmblemID(), 1);
        engine::Node* holder = node(form, "CLANICON");
        ASSERT_EQ(holder->getChildren().size(), 1u);
        EXPECT_NE(dynamic_cast<MenuMemberClanIcon*>(holder->getChildren()[0]), nullptr);
        // The fleet's own short name is accepted from the start, without a server check.
        EXPECT_TRUE(form->isShortNameOk());
        for (const char* green : {"EDITSHORTGREEN", "ICONGREEN", "EDITDESCGREEN"}) {
            EXPECT_TRUE(shown(form, green)) << green;
        }
        EXPECT_EQ(form->getSaveButton()->getPrice(), 100);
        // Every field is acceptable here, yet saving is off because nothing differs from the fleet
        // as it was.
        EXPECT_FALSE(saveEnabled(form));
        EXPECT_FALSE(form->getVariantsPanel()->isVisible());
        // Taken off before the next case opens its own form on the same node.
        form->removeFromParent();
    }
}

TEST_F(MenuFleetEditTest, TheTypeAloneIsNoChangeButTheDescriptionIs) {
    MenuFleetEdit* form = openForm();
    ASSERT_NE(form, nullptr);
    LogCapture::expect("MenuFleetEdit::buttonPsdTapped #button_right");
    tap(form, "#button_right");
    EXPECT_TRUE(form->isClosed());
    EXPECT_EQ(text(form, "TYPENAME"), MenuFleetCreate::typeText(true));
    EXPECT_FALSE(saveEnabled(form));
    enter(form->getDescBox(), "We sail far");
    EXPECT_TRUE(saveEnabled(form));
    // The text is compared with the opening one, so retyping "We sail" takes the change back;
    // having been edited is not enough.
    enter(form->getDescBox(), "We sail");
    EXPECT_FALSE(saveEnabled(form)) << "back as it was";
    // An empty text does differ from the opening one, but it is not acceptable, and that outweighs
    // the change.
    enter(form->getDescBox(), "");
    EXPECT_TRUE(shown(form, "EDITDESCRED"));
    EXPECT_FALSE(saveEnabled(form)) << "an empty description";
}

TEST_F(MenuFleetEditTest, ANewEmblemIsAChange) {
    MenuFleetEdit* form = openForm();
    ASSERT_NE(form, nullptr);
    LogCapture::expect("MenuFleetEdit::buttonPsdTapped #button_icon");
    tap(form, "#button_icon");
    auto* picker = onTopmost<MenuSelectFleetIcon>();
    ASSERT_NE(picker, nullptr);
    // The picker's callback takes the emblem's ID from the tag of the tapped button, so a bare
    // button tagged 2 stands for a picked emblem.
    auto* emblem = ButtonSimple::create();
    emblem->setTag(2);
    picker->_selectCallback(emblem);
    EXPECT_EQ(form->getEmblemID(), 2);
    EXPECT_TRUE(saveEnabled(form));
}

TEST_F(MenuFleetEditTest, ARetypedShortNameNeedsItsCheckAndATakenOneItsVariant) {
    MenuFleetEdit* form = openForm();
    ASSERT_NE(form, nullptr);
    // Acceptance is lost as soon as the text differs from "ARM", before any answer from the
    // server.
    type(form->getShortNameBox(), "A");
    EXPECT_FALSE(form->isShortNameOk());
    EXPECT_TRUE(shown(form, "EDITSHORTRED"));
    EXPECT_FALSE(saveEnabled(form)) << "a changed, unchecked short name";

    // The entry is trimmed and put in capitals, so " arx " becomes "ARX", and that is the name the
    // panel reports as taken.
    enter(form->getShortNameBox(), " arx ");
    EXPECT_EQ(form->getShortNameBox()->getText(), "ARX");
    answer("checkClanShortName",
           VariantMap{{"result", false}, {"shortNameVariants", VariantVector{Variant("ARX1"), Variant("ARX2")}}});
    EXPECT_TRUE(form->getVariantsPanel()->isVisible());
    EXPECT_EQ(text(form, "DUBLICATED_NAME"), "ARX");
    EXPECT_TRUE(shown(form, "#button_name2"));
    EXPECT_FALSE(saveEnabled(form));
    LogCapture::expect("MenuFleetEdit::buttonPsdTapped #button_name2");
    // The second button carries the second variant. Taking it fills the box with "ARX2" and
    // accepts it with no further answer, which enables saving.
    tap(form, "#button_name2");
    EXPECT_TRUE(form->isShortNameOk());
    EXPECT_EQ(form->getShortNameBox()->getText(), "ARX2");
    EXPECT_TRUE(saveEnabled(form));

    enter(form->getShortNameBox(), "ARQ");
    answer("checkClanShortName", VariantMap{{"result", true}});
    EXPECT_TRUE(form->isShortNameOk());
    EXPECT_TRUE(saveEnabled(form));
    LogCapture::expect("MenuFleetEdit::buttonPsdTapped #button_name_new");
    // Asking for a new name withdraws the acceptance just given to "ARQ", so saving is off again.
    tap(form, "#button_name_new");
    EXPECT_FALSE(form->isShortNameOk());
    EXPECT_FALSE(saveEnabled(form));
}

TEST_F(MenuFleetEditTest, SavingNeedsAHundredGoldAndHandsTheReplyOn) {
    // One gold short of the price and exactly the price: 99 is refused on the spot, 100 is enough.
    const struct {
        int gold;
        bool sent;
    } cases[] = {{99, false}, {100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        restartSession();
        // Emptied so that the count of one below belongs to this case alone.
        replies.clear();
        player()->setGoldLocal(c.gold);
        MenuFleetEdit* form = openForm();
        ASSERT_NE(form, nullptr);
        // Without a change the save button would stay disabled, and the gold check could not be
        // reached by a tap.
        enter(form->getDescBox(), "New words");
        LogCapture log;
        // Registered for both cases although only 99 gold brings the message; the contains() check
        // below tells them apart.
        LogCapture::expect("changeClanInfo() -> insufficient GOLD");
        tapWidget(form->getSaveButton());
        EXPECT_EQ(log.contains("changeClanInfo() -> insufficient GOLD"), !c.sent);
        EXPECT_EQ(waitsFor("changeClanInfo"), c.sent);
        // Sending alone does not close the form; it closes once the reply has come.
        EXPECT_FALSE(form->isClosing());
        if (c.sent) {
            // The reply's gold, 0, becomes the player's balance, which is checked below.
            reply("changeClanInfo", VariantMap{{"result", 0}, {"clan", armada()}, {"gold", 0}});
            ASSERT_EQ(replies.size(), 1u);
            EXPECT_TRUE(form->isClosing());
            EXPECT_EQ(player()->getGold(), 0);
        }
        form->removeFromParent();
    }
}

} // namespace
