// The founding form on the wire: the trimmed name is checked, then the short name
// proposed from it; a name typed after its check goes back to the server before the
// fleet can be founded, and the founding command carries the names that were checked.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "ProfileLayouts.h"

#include "engine/UIEditBox.h"
#include "engine/UIWidget.h"
#include "fleets/MenuFleetCreate.h"
#include "fleets/MenuSelectFleetIcon.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// Fills in the founding form as a player would and follows the two name checks frame by frame.
// acceptName() lays both answers ready, types the name and expects the name check at once, the
// short name check one frame later and the approval after another frame. The test runs it twice
// around a late edit, with the emblem and the description set in between, and then reads the
// founding command. The create button's enabled state shows at each stage whether the form counts
// its names as checked.
class MenuFleetCreateRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The layouts have to be in the package before a form is created, since the tests find
        // buttons such as "#button_icon" in the loaded scene.
        installProfileLayouts(package.path());
        LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
        LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
        LogCapture::expect(std::regex(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_[a-z_]+\.png\])"));
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_\d+\.png\])"));
    }

    // Types as a player does. The box is emptied first because insertText() adds to what is there,
    // and the return at the end finishes the edit, after which acceptName() finds the check
    // already sent.
    static void enter(engine::ui::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->setText("");
        box->beginEditing();
        box->insertText(text);
        box->pressReturn();
    }

    // The server accepts the name, then its short name.
    void acceptName(MenuFleetCreate* form, const std::string& typed, const std::string& name,
                    const std::string& shortName) {
        // The two answers differ in kind: the name is accepted with the number 0, the short name
        // with a true.
        answer("checkClanName", VariantMap{{"result", 0}});
        answer("checkClanShortName", VariantMap{{"result", true}});
        enter(form->getNameBox(), typed);
        EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {clanName: UTF_STRING \"" + name +
                                 "\", cmd: UTF_STRING \"checkClanName\"}"}));
        // This frame brings the answer to the name check, and the form reacts by sending the short
        // name. The frame after it brings the second answer.
        frame();
        EXPECT_EQ(sent(),
                  (Lines{"cmd_profile room=none {cmd: UTF_STRING \"checkClanShortName\", shortName: UTF_STRING \"" +
                         shortName + "\"}"}));
        frame();
        EXPECT_TRUE(form->isShortNameOk());
    }
};

TEST_F(MenuFleetCreateRoundTripTest, TheFleetIsFoundedWithTheNamesThatWereChecked) {
    logIn();
    player->setGoldLocal(5000);
    MenuFleetCreate* form = MenuFleetCreate::create([](const VariantMap&) {});
    ASSERT_NE(form, nullptr);
    logic->getTopmost()->addChild(form, MenuFleetCreate::kPopupZ);
    acceptName(form, "  Sea Wolves ", "Sea Wolves", "SEAW");

    tapWidget(form->getPsdScene()->getChildByNameRecursive("#button_icon"));
    // Stands in for an emblem of the picker. The callback reads the choice from the button's tag,
    // so tag 1 comes out as "icon: INT 1" in the founding command.
    auto* emblem = ButtonSimple::create();
    emblem->setTag(1);
    bool picked = false;
    for (engine::Node* child : logic->getTopmost()->getChildren()) {
        if (auto* picker = dynamic_cast<MenuSelectFleetIcon*>(child)) {
            picker->_selectCallback(emblem);
            picked = true;
        }
    }
    // Without this the loop would pass silently when the tap on the icon had opened no picker.
    ASSERT_TRUE(picked);
    enter(form->getDescBox(), "We sail");
    ASSERT_TRUE(form->getCreateButton()->isEnabled());

    // Typed after its check: the form waits for the new name's checks.
    form->getNameBox()->insertText(" Tide");
    // No frame has passed since the text was inserted, so the button goes off with the edit itself
    // and not with an answer.
    EXPECT_FALSE(form->getCreateButton()->isEnabled());
    // Replaces the whole name, as enter() empties the box first, and needs a second pair of
    // answers before the button comes on again.
    acceptName(form, "Iron Tide", "Iron Tide", "IT");
    ASSERT_TRUE(form->getCreateButton()->isEnabled());
    tapWidget(form->getCreateButton());
    // The emblem and the description set before the second name check are still in the command, so
    // a new name does not reset the rest of the form.
    EXPECT_EQ(sent(), (Lines{"cmd_profile room=none {closed: BOOL false, cmd: UTF_STRING \"clanCreate\", "
                             "desc: UTF_STRING \"We sail\", icon: INT 1, name: UTF_STRING \"Iron Tide\", "
                             "shortName: UTF_STRING \"IT\", slot: INT 0}"}));
}

} // namespace
