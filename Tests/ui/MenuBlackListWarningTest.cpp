// The moderator's blacklist dialog: the button waits for a reason entered with
// return, and a tap sends a one-day block and closes.
#include "ui/MenuBlackListWarning.h"

#include "PriceFixture.h"
#include "ui/ButtonTextRed.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class MenuBlackListWarningTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect("MenuBlackListWarning::editBoxReturn");
        LogCapture::expect(std::regex(R"(MenuBlackListWarning::editBoxEditingDidEndWithAction \d)"));
    }

    MenuBlackListWarning* show() {
        MenuBlackListWarning* dialog = MenuBlackListWarning::create(77);
        EXPECT_NE(dialog, nullptr);
        top()->addChild(dialog, 15);
        frames(6, 0.1f);
        return dialog;
    }

    static void type(engine::ui::EditBox* box, const std::string& text) {
        box->beginEditing();
        box->insertText(text);
        box->pressReturn();
    }
};

TEST_F(MenuBlackListWarningTest, TheButtonWaitsForAReasonEnteredWithReturn) {
    MenuBlackListWarning* dialog = show();
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled());
    dialog->getReasonBox()->beginEditing();
    dialog->getReasonBox()->insertText("cheats");
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled()) << "typing alone does not enable it";
    dialog->getReasonBox()->pressReturn();
    EXPECT_TRUE(dialog->getConfirmButton()->isEnabled());

    dialog->getReasonBox()->setText("");
    dialog->getReasonBox()->pressReturn();
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled());
}

TEST_F(MenuBlackListWarningTest, AReasonOfSpacesEnablesTheButtonAndSendsAOneDayBlock) {
    MenuBlackListWarning* dialog = show();
    type(dialog->getReasonBox(), "   ");
    EXPECT_TRUE(dialog->getConfirmButton()->isEnabled());
    LogCapture log;
    dialog->moveToBlackList();
    EXPECT_TRUE(log.contains("MOVE TO BLACKLIST"));
    EXPECT_TRUE(log.contains("blackList() -> playerID[77] days[1]"));
    EXPECT_TRUE(dialog->isClosing());
    dialog->moveToBlackList();
    int sent = 0;
    for (const std::string& line : log.lines()) {
        sent += line == "blackList() -> playerID[77] days[1]" ? 1 : 0;
    }
    EXPECT_EQ(sent, 1) << "a closing dialog sends nothing more";
}

} // namespace
