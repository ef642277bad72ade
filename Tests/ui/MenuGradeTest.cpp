// The grade mark and the experience bonus mark.
#include "ui/MenuGrade.h"

#include "DialogTestFixture.h"
#include "LogCapture.h"
#include "engine/Label.h"
#include "ui/MenuXPBonus.h"

#include <gtest/gtest.h>

namespace {

class MenuGradeTest : public DialogTestFixture {
protected:
    void SetUp() override {
        resources.write("localizable/en/Localizable.strings", "\"LS_GRADE_S\" = \"Super\";\n");
        DialogTestFixture::SetUp();
        LocalizationSystem::getInstance()->setLanguage("en");
    }
};

TEST_F(MenuGradeTest, GradeSShowsItsLocalisedNameInRed) {
    MenuGrade* mark = MenuGrade::create(SHIP_GRADE_S);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLabel()->getString(), "Super");
    EXPECT_EQ(mark->getLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(mark->getLabel()->getSystemFontSize(), MenuGrade::kFontSize);
}

TEST_F(MenuGradeTest, TheBonusMarkWritesThePercentWithItsSign) {
    MenuXPBonus* bonus = MenuXPBonus::create(10);
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->getChildren().size(), 1u);
    engine::Node* row = bonus->getChildren()[0];
    auto* label = dynamic_cast<engine::Label*>(row->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+10%");
    EXPECT_EQ(bonus->getContentSize(), row->getContentSize());
}

} // namespace
