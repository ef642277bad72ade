// The operations screen over the light cruiser of the account (OperationScreenFixture):
// open and locked cards, the stages reached, the medal, the tap that opens the details
// and the tutorial's pointers.
#include "missions/MenuOperation.h"

#include "OperationScreenFixture.h"
#include "engine/UIButton.h"
#include "foundation/EShipClass.h"
#include "ui/MenuLayerDark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the operations screen through the shared fixture and reads back its cards, their child
// nodes and the log. Whatever the screen depends on, the stages reached or the tutorial step, is
// written before openScreen(), and the tests with several states open a new screen for each. The
// fixture's kClass is the one class expected to have an open card, so the remaining cards serve as
// the locked counterpart.
class MenuOperationTest : public OperationScreenFixture {};

TEST_F(MenuOperationTest, OnlyAClassWithABuiltFreeShipHasAnOpenCard) {
    MenuOperation* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (int shipClass = 0; shipClass < MenuOperation::kClassCount; ++shipClass) {
        SCOPED_TRACE("class " + std::to_string(shipClass));
        engine::ui::Button* card = screen->getClassButton(shipClass);
        ASSERT_NE(card, nullptr);
        // This one flag decides the whole row: the open card is enabled, shows the plain picture
        // and has no lock child, while a locked one is disabled, shows the hidden picture and has
        // the lock.
        const bool open = shipClass == kClass;
        EXPECT_EQ(card->isEnabled(), open);
        EXPECT_EQ(card->getTag(), shipClass);
        EXPECT_EQ(card->getNormalFile(), open ? MenuOperation::getClassImageName(shipClass)
                                              : MenuOperation::getClassImageNameDisabled(shipClass));
        EXPECT_EQ(card->getChildByName(MenuOperation::kLockName) != nullptr, !open);
    }
    // Classes run from 0 to 5, so 6 is the first index past the end and has to give null.
    EXPECT_EQ(screen->getClassButton(6), nullptr);
}

TEST_F(MenuOperationTest, TheClassPicturesAreNamedByTheClassAndEmptyForAnother) {
    const struct {
        int shipClass;
        const char* open;
        const char* locked;
    } cases[] = {{0, "menu_class_select_dd.png", "menu_class_select_dd_hidden.png"},
                 {1, "menu_class_select_cl.png", "menu_class_select_cl_hidden.png"},
                 {2, "menu_class_select_ca.png", "menu_class_select_ca_hidden.png"},
                 {3, "menu_class_select_bb.png", "menu_class_select_bb_hidden.png"},
                 {4, "menu_class_select_cv.png", "menu_class_select_cv_hidden.png"},
                 {5, "menu_class_select_ss.png", "menu_class_select_ss_hidden.png"},
                 {6, "", ""},
                 {-1, "", ""}};
    // 6 and -1 sit just outside the valid range on either side and must give an empty name, not a
    // neighbour's picture.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuOperation::getClassImageName(c.shipClass), c.open) << c.shipClass;
        EXPECT_EQ(MenuOperation::getClassImageNameDisabled(c.shipClass), c.locked) << c.shipClass;
    }
}

TEST_F(MenuOperationTest, ACardCountsTheStagesReachedAndAFinishedOperationCarriesTheMedal) {
    const struct {
        int reached;
        const char* count;
        bool medal;
    } cases[] = {{0, "0/3", false}, {2, "2/3", false}, {3, "3/3", true}};
    for (const auto& c : cases) {
        // The progress has to be in place before the screen opens. With three stages, 2 reached
        // reads "2/3" without a medal, and 3 reads "3/3" with one.
        setReached(kClass, c.reached);
        MenuOperation* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        engine::ui::Button* card = screen->getClassButton(kClass);
        EXPECT_TRUE(hasLabel(card, c.count)) << c.reached;
        EXPECT_TRUE(hasLabel(card, "LS_CLASS_NAME_SHORT_CL")) << c.reached;
        EXPECT_EQ(card->getChildByName(MenuOperation::kMedalName) != nullptr, c.medal) << c.reached;
    }
}

TEST_F(MenuOperationTest, ATapOnAnOpenCardOpensItsDetailsAbove) {
    MenuOperation* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    screen->btnClassTouched(screen->getClassButton(kClass));
    EXPECT_TRUE(log.contains("btnClassTouched 1"));
    MenuOperationDetails* details = nullptr;
    // The tap hands nothing back, so the details are looked up by type among the screen's direct
    // children, keeping the first match.
    for (engine::Node* child : screen->getChildren()) {
        details = details ? details : dynamic_cast<MenuOperationDetails*>(child);
    }
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getShipClass(), kClass);
    EXPECT_EQ(details->getLocalZOrder(), MenuOperation::kDetailsZ);
}

TEST_F(MenuOperationTest, TheTutorialPointsAtTheDestroyersOrBack) {
    const struct {
        int step;
        bool veil;
    } cases[] = {{1, true}, {4, true}, {10, true}, {16, true}, {17, false}};
    for (const auto& c : cases) {
        // The step goes straight into the profile before the screen opens; 16 is the last listed
        // step with a dark layer and 17 has none.
        GamePlayer::getInstance()->getProfile()["TutorialStep"] = Variant(c.step);
        MenuOperation* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTutorialLayerDark() != nullptr, c.veil) << c.step;
    }
}

} // namespace
