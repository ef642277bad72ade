// The moderator's blacklist dialog on the wire: a logged-in account opens it for a
// player, types a reason and taps the button; the server receives a one-day block
// with the reason stripped of its surrounding white space.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"

#include "engine/UIEditBox.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuBlackListWarning.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class MenuBlackListWarningRoundTripTest : public AccountRoundTripFixture {
protected:
    // Announces the log lines that the dialog and its missing pictures produce. The last pattern
    // accepts any player number but only days[1], so it fits no other block length.
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect("MenuBlackListWarning::editBoxReturn");
        LogCapture::expect(std::regex(R"(MenuBlackListWarning::editBoxEditingDidEndWithAction \d)"));
        LogCapture::expect("MOVE TO BLACKLIST");
        LogCapture::expect(std::regex(R"(blackList\(\) -> playerID\[\d+\] days\[1\])"));
    }
};

// Three spaces trim to an empty reason and the command still goes out; "  cheats " arrives as
// "cheats".
TEST_F(MenuBlackListWarningRoundTripTest, TheTypedReasonGoesOutTrimmedWithAOneDayBlock) {
    logIn();
    const struct {
        const char* typed;
        const char* wire;
    } cases[] = {
        {"   ", R"(cmd_profile room=none {cmd: UTF_STRING "blackList", days: INT 1, playerID: INT 77, )"
                R"(reason: UTF_STRING ""})"},
        {"  cheats ", R"(cmd_profile room=none {cmd: UTF_STRING "blackList", days: INT 1, playerID: INT 77, )"
                      R"(reason: UTF_STRING "cheats"})"},
    };
    // Each round builds its own dialog for player 77 on the same login. The second round again
    // expects exactly one line, so it relies on sent() returning only what went out since the
    // previous call.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed [") + c.typed + "]");
        MenuBlackListWarning* dialog = MenuBlackListWarning::create(77);
        ASSERT_NE(dialog, nullptr);
        GameLogic::getInstance()->getTopmost()->addChild(dialog, 15);
        frame();
        // The box is driven as a keyboard would: editing begins, the text goes in, return ends it.
        // Only then is the button checked, and it must be enabled for a blank reason too.
        dialog->getReasonBox()->beginEditing();
        dialog->getReasonBox()->insertText(c.typed);
        dialog->getReasonBox()->pressReturn();
        ASSERT_TRUE(dialog->getConfirmButton()->isEnabled());
        // Calls the dialog's action directly instead of tapping the button, which is why the
        // enabled state is asserted first.
        dialog->moveToBlackList();
        EXPECT_EQ(sent(), (Lines{c.wire}));
    }
}

} // namespace
