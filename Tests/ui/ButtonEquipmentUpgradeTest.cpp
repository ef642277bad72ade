// The driver of a layout's equipment-level button: the parts it finds, the item icon
// and what each state shows on the covers, the bar and the price label.
#include "ui/ButtonEquipmentUpgrade.h"

#include "PriceFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UILoadingBar.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

using State = ButtonEquipmentUpgrade::State;

// Builds a stand-alone layout button by hand and attaches a ButtonEquipmentUpgrade to it, which is
// no node itself but a driver that works on the button's children. The driver finds its parts by
// name, so the names given in SetUp are what ties the two together. Tests pass item type and price
// through init, set state, progress or time, and then read the layout's own nodes. The driver
// lives in the test body and is also stored as the button's user data.
class ButtonEquipmentUpgradeTest : public PriceFixture {
protected:
    // A layout button with the covers, the price label and a bar inside its group.
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::getSpriteFrameByName\(\) -> frame not found \[.*\])"));
        button = ButtonSimple::create();
        scene->addChild(button);
        for (const char* name : {"BLACK", "YELLOW", "GREEN"}) {
            engine::Node* cover = engine::Node::create();
            cover->setName(name);
            button->addChild(cover);
        }
        price = engine::Label::create();
        price->setName("PRICE");
        // Starts hidden and with a leftover text, so that a test can tell that the driver itself
        // shows the label and empties it.
        price->setVisible(false);
        price->setString("999");
        button->addChild(price);
        // The bar sits one level down in a group without a name. The driver shows and hides this
        // group, while the percentage is set on the bar inside.
        barGroup = engine::Node::create();
        bar = engine::ui::LoadingBar::create();
        bar->setName("#progressH");
        barGroup->addChild(bar);
        button->addChild(barGroup);
        engine::Node* icon = engine::Node::create();
        icon->setName("ICON");
        button->addChild(icon);
    }

    // Works only for names that SetUp has added, because a missing child would be a null pointer
    // here.
    bool shown(const char* name) const { return button->getChildByName(name)->isVisible(); }

    ButtonSimple* button = nullptr;
    engine::Label* price = nullptr;
    engine::Node* barGroup = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
};

TEST_F(ButtonEquipmentUpgradeTest, BindsToTheButtonAndStartsWithAnEmptyVisiblePrice) {
    // Line and level get different values so that swapped arguments would be noticed.
    auto driver = std::make_unique<ButtonEquipmentUpgrade>(button, 2, 3);
    EXPECT_EQ(button->getUserData(), driver.get());
    EXPECT_EQ(driver->getLine(), 2);
    EXPECT_EQ(driver->getLevel(), 3);
    EXPECT_EQ(driver->getState(), State::Locked);
    EXPECT_TRUE(price->isVisible());
    EXPECT_EQ(price->getString(), "");
}

TEST_F(ButtonEquipmentUpgradeTest, TheItemIconReplacesTheLayoutsIcon) {
    // The name is put together from the game's own suffix for item type 4 and registered before
    // init, which needs the frame to make the sprite.
    const std::string frame = "menu_eq_icon_" + Zarezaduv::getEquipmentItemTypeIconSuffix(4) + ".png";
    addFrames({frame});
    ButtonEquipmentUpgrade driver(button, 0, 1);
    driver.init(VariantMap{{"ItemType", 4}, {"Steel", 700}});
    EXPECT_EQ(driver.getItemType(), 4);
    EXPECT_EQ(driver.getSteelPrice(), 700);
    // SetUp put a plain node under this name, so the cast succeeds only if a sprite has taken its
    // place and its name.
    auto* icon = dynamic_cast<engine::Sprite*>(button->getChildByName("ICON"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrameName(), frame);
    EXPECT_EQ(icon->getLocalZOrder(), ButtonEquipmentUpgrade::kIconZ);
    // A normalized position of one half each way keeps the icon in the middle of the button
    // whatever the button's size.
    EXPECT_EQ(icon->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(ButtonEquipmentUpgradeTest, EachStateShowsItsCoverAndText) {
    setResources(500, 0, 0);
    ButtonEquipmentUpgrade driver(button, 0, 1);
    driver.init(VariantMap{{"ItemType", 1}, {"Steel", 700}});
    // Both values are set while the driver is still locked. They must be kept until Building shows
    // them, and the bar stays at 40 percent in every row below.
    driver.setProgress(40.0f);
    driver.setTime(75);
    // The rows run one after another on the same driver, so a state must also undo what the one
    // before it showed: Built, for instance, has to hide the bar group and clear the time.
    const struct {
        int state;
        bool black, yellow, green, bar;
        std::string text;
    } cases[] = {
        {State::Locked, true, false, false, false, ""},
        {State::Buyable, false, false, false, false, Helper::IntToThousandString(700)},
        {State::Building, false, false, false, true, Helper::SecondsToTimeString(75)},
        {State::Built, false, false, true, false, ""},
        {State::Installed, false, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        driver.setState(c.state);
        EXPECT_EQ(shown("BLACK"), c.black);
        EXPECT_EQ(shown("YELLOW"), c.yellow);
        EXPECT_EQ(shown("GREEN"), c.green);
        EXPECT_EQ(barGroup->isVisible(), c.bar);
        EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
        EXPECT_EQ(price->getString(), c.text);
    }
}

TEST_F(ButtonEquipmentUpgradeTest, TheSteelPriceIsRedOnlyWhenThePlayerLacksIt) {
    ButtonEquipmentUpgrade driver(button, 0, 1);
    driver.init(VariantMap{{"ItemType", 1}, {"Steel", 700}});
    setResources(699, 0, 0);
    driver.setState(State::Buyable);
    EXPECT_EQ(price->getTextColor(), engine::Color4B(255, 0, 0, 255));
    // The limit is inclusive: 699 steel is one short of 700 and red, exactly 700 is enough.
    // Setting the same state again must not be skipped, because that is what makes the driver
    // compare the price with the new amount.
    setResources(700, 0, 0);
    driver.setState(State::Buyable);
    EXPECT_EQ(price->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

TEST_F(ButtonEquipmentUpgradeTest, TheTimeLeftShowsOnlyWhileBuilding) {
    ButtonEquipmentUpgrade driver(button, 0, 1);
    // No init was called, so this also shows that the time display needs neither an item type nor
    // a price.
    driver.setState(State::Building);
    driver.setTime(30);
    EXPECT_EQ(price->getString(), Helper::SecondsToTimeString(30));
    EXPECT_EQ(price->getTextColor(), engine::Color4B(255, 255, 255, 255));
    driver.setState(State::Built);
    // Outside Building the time is stored but not written to the label, so getTimeLeft gives 20
    // while the text stays empty.
    driver.setTime(20);
    EXPECT_EQ(price->getString(), "");
    EXPECT_EQ(driver.getTimeLeft(), 20);
}

TEST_F(ButtonEquipmentUpgradeTest, ALayoutWithoutThePartsIsSkipped) {
    // A button without children makes the lookup of covers, label, bar and icon come back empty,
    // and each setter has to cope with that while still recording the state.
    ButtonSimple* bare = ButtonSimple::create();
    ButtonEquipmentUpgrade driver(bare, 0, 1);
    driver.init(VariantMap{{"ItemType", 1}, {"Steel", 700}});
    // These are the numeric values of the five states; the last one, 4, is Installed, as the check
    // after the loop confirms.
    for (int state : {0, 1, 2, 3, 4}) {
        driver.setState(state);
    }
    driver.setProgress(50.0f);
    driver.setTime(5);
    EXPECT_EQ(driver.getState(), State::Installed);
    EXPECT_EQ(bare->getUserData(), &driver);
}

} // namespace
