/*
 * Plays the random box popup through its round: a tap sends the request, the reply fills up to
 * three boxes with prizes, and the next tap asks for another box or closes the popup. Replies come
 * by two routes, through the account with answer() or straight into handleOpenRandomBox() where
 * only the display matters. The state of the boxes is read back as short strings by shown(), so a
 * whole row is compared at once. Waiting, bouncing and closing need engine time, which frames()
 * supplies.
 */
#include "screens/harbour/MenuRandomBox.h"

#include "../../ui/PriceFixture.h"
#include "EffectsPlaying.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class MenuRandomBoxTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // lines below would still run on a fixture that was not set up.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoRandomBoxResources();
        // The prize tests compare pictures by these frame names, so a picture for a new prize type
        // has to be added here as well. The two flags serve the XP prize of two nations.
        addFrames({"menu_panel_back_dark.png", "menu_rounded_white.png", "menu_button_close.png",
                   "menu_button_close_sel.png", "menu_item_back.png", "menu_item_box.png", "menu_item_gold.png",
                   "menu_item_steel.png", "menu_item_fuel.png", "menu_item_debris.png", "menu_item_extra.png",
                   "menu_item_cp.png", "flag_port_1.png", "flag_port_2.png"});
    }

    void TearDown() override {
        PriceFixture::TearDown();
        EXPECT_EQ(MenuRandomBox::_instance, nullptr) << "the popup is gone with its scene";
    }

    // Returns null when create() fails, so callers assert first. The closing tests look the popup
    // up by the name "randomBox".
    MenuRandomBox* open() {
        MenuRandomBox* popup = MenuRandomBox::create();
        if (popup) {
            scene->addChild(popup, 20, "randomBox");
        }
        return popup;
    }

    // Value and Quantity stay apart as in the reply; the popup multiplies them. For example, 7 and
    // 3 are shown as 21.
    static VariantMap item(const std::string& type, int value, int quantity) {
        return VariantMap{{"Type", Variant(type)}, {"Value", Variant(value)}, {"Quantity", Variant(quantity)}};
    }

    // Puts the number of boxes still left under "randomBox" and keeps the prizes in the given
    // order, which decides the box each one lands in.
    static VariantMap reply(int boxesLeft, const std::vector<VariantMap>& items) {
        VariantVector list;
        for (const VariantMap& entry : items) {
            list.push_back(Variant(entry));
        }
        return VariantMap{{"randomBox", Variant(boxesLeft)}, {"items", Variant(list)}};
    }

    // The server's answer to the request, through the account as it arrives.
    static void answer(int boxesLeft, const std::vector<VariantMap>& items) {
        VariantMap params = reply(boxesLeft, items);
        // Only the route through the account carries the slot and the resources. Tests that pass
        // reply() straight to the popup do without them.
        params["slot"] = 0;
        params["resources"] = VariantMap{{"gold", 1}, {"steel", 2}, {"oil", 3},    {"debris", 0},
                                         {"xp", 0},   {"level", 1}, {"crewXP", 0}, {"crewPoints", 0}};
        playReply("openRandomBox", params);
    }

    // What a box shows: its prize's frame and count, or "closed".
    static std::string shown(engine::ui::Button* box) {
        engine::Node* closed = box->getChildByName("box");
        auto* icon = dynamic_cast<engine::Sprite*>(box->getChildByName("icon"));
        auto* count = dynamic_cast<engine::Label*>(box->getChildByName("count"));
        if (icon == nullptr && count == nullptr) {
            return closed && closed->isVisible() ? "closed" : "empty";
        }
        const std::string frame = icon ? icon->getSpriteFrameName() : "?";
        return (closed && closed->isVisible() ? "visible box, " : "") + frame + " " +
               (count ? count->getString() : "?");
    }

    static std::vector<std::string> shownAll(MenuRandomBox* popup) {
        std::vector<std::string> all;
        for (engine::ui::Button* box : popup->getItemBoxes()) {
            all.push_back(shown(box));
        }
        return all;
    }

    // Runs the click callback directly, so a disabled button does not stop the tap and the popup's
    // own checks have to. A null button ends only this helper, not the calling test.
    static void tap(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }

    const std::vector<std::string> allClosed{"closed", "closed", "closed"};
};

TEST_F(MenuRandomBoxTest, OpensWithThreeClosedBoxesAndTheOpenButton) {
    LogCapture log;
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuRandomBox::_instance, popup);
    EXPECT_GE(log.indexOfPrefix("MenuRandomBox create ("), 0);
    ASSERT_EQ(popup->getItemBoxes().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::ui::Button* box = popup->getItemBoxes()[i];
        // The tag equals the box's place in the row.
        EXPECT_EQ(box->getTag(), i);
        auto* picture = dynamic_cast<engine::Sprite*>(box->getChildByName("box"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getSpriteFrameName(), "menu_item_box.png");
        EXPECT_EQ(picture->getLocalZOrder(), 1);
    }
    EXPECT_EQ(shownAll(popup), allClosed);
    ASSERT_NE(popup->getOpenButton(), nullptr);
    EXPECT_EQ(popup->getOpenButton()->getTitleText(), "LS_BUTTON_OPEN_BOX");
    EXPECT_TRUE(popup->getOpenButton()->isEnabled());
    ASSERT_NE(popup->getBlick(), nullptr);
    EXPECT_EQ(popup->getBlick()->getSpriteFrameName(), "menu_button_blick.png");
    EXPECT_EQ(labelTexts(popup->getHeader()), std::vector<std::string>{"LS_MENU_RANDOM_BOX"});
    // The boxes stand in a white frame 80 wider and 20 taller than their row.
    engine::Node* frame = popup->getContent();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    // The frame's single child is the row of boxes, and its size is read here so that the check
    // holds for any box size.
    const engine::Size row = frame->getChildren().front()->getContentSize();
    EXPECT_EQ(frame->getContentSize(), engine::Size(row.width + 80, row.height + 20));
    EXPECT_EQ(popup->getContentBorder(), nullptr);
    EXPECT_FALSE(popup->isOpened());
}

TEST_F(MenuRandomBoxTest, ATapAsksForABoxAndKeepsTheButtonOffForTwoSeconds) {
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    tap(popup->getOpenButton());
    EXPECT_TRUE(waitsFor("openRandomBox"));
    EXPECT_FALSE(popup->getOpenButton()->isEnabled());
    // The steps add up to 1.5 seconds here, then about 1.83 and 2.17. The button must be off at
    // the second mark and on again at the third.
    frames(45, 1.0f / 30.0f);
    // A box tapped while the request waits asks nothing more, so the wait is not
    // started again either.
    tap(popup->getItemBoxes()[1]);
    frames(10, 1.0f / 30.0f);
    EXPECT_FALSE(popup->getOpenButton()->isEnabled());
    frames(10, 1.0f / 30.0f);
    EXPECT_TRUE(popup->getOpenButton()->isEnabled()) << "no reply came: the player may ask again";
    // Once the wait is over, a tap on a box asks just as the open button does.
    tap(popup->getItemBoxes()[2]);
    EXPECT_FALSE(popup->getOpenButton()->isEnabled());
    EXPECT_TRUE(waitsFor("openRandomBox"));
}

TEST_F(MenuRandomBoxTest, TheLastBoxShowsItsPrizesOnTheFirstBoxesThenTheButtonCloses) {
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    tap(popup->getOpenButton());
    // No boxes are left after this reply, so the button turns to LS_OK and its next tap closes the
    // popup. With two prizes, 7 times 3 gold and 250 fuel, the third box stays closed.
    answer(0, {item("Gold", 7, 3), item("Fuel", 250, 1)});
    EXPECT_TRUE(popup->isOpened());
    EXPECT_FALSE(popup->hasMoreBoxes());
    EXPECT_EQ(shownAll(popup), (std::vector<std::string>{"menu_item_gold.png 21", "menu_item_fuel.png 250", "closed"}));
    EXPECT_EQ(popup->getOpenButton()->getTitleText(), "LS_OK");
    EXPECT_TRUE(popup->getOpenButton()->isEnabled()) << "the reply turns the button on at once";

    tap(popup->getOpenButton());
    EXPECT_TRUE(popup->isClosing());
    frames(40, 1.0f / 30.0f);
    EXPECT_EQ(scene->getChildByName("randomBox"), nullptr);
}

TEST_F(MenuRandomBoxTest, WithBoxesLeftTheButtonOffersTheNextAndClosesTheBoxesAgain) {
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    tap(popup->getOpenButton());
    answer(2, {item("Steel", 100, 1), item("Gold", 1, 1), item("Debris", 3, 1)});
    EXPECT_TRUE(popup->hasMoreBoxes());
    EXPECT_EQ(popup->getOpenButton()->getTitleText(), "LS_NEXT");
    EXPECT_TRUE(popup->getOpenButton()->isEnabled());

    // With two boxes left, the tap on a box works like LS_NEXT: it clears the prizes and sends the
    // next request at once, before any reply arrives.
    tap(popup->getItemBoxes()[0]);
    EXPECT_FALSE(popup->isOpened());
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(shownAll(popup), allClosed);
    EXPECT_FALSE(popup->getOpenButton()->isEnabled()) << "the next box was asked for";
}

TEST_F(MenuRandomBoxTest, OnlyThreePrizesAreShown) {
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    // There are four prizes for three boxes; the first three are shown and the fourth is dropped
    // without disturbing them.
    popup->handleOpenRandomBox(
        reply(1, {item("Gold", 1, 1), item("Gold", 2, 1), item("Gold", 3, 1), item("Gold", 4, 1)}));
    EXPECT_EQ(shownAll(popup),
              (std::vector<std::string>{"menu_item_gold.png 1", "menu_item_gold.png 2", "menu_item_gold.png 3"}));
}

TEST_F(MenuRandomBoxTest, EachPrizeTypeHasItsPictureAndTheCountIsQuantityTimesValue) {
    // The gold and fuel rows go beyond a 32-bit int, so the product has to be made in a wider
    // type. Cut to 32 bits, 100000 times 100000 would read 1410065408, a believable but wrong
    // count, and the fuel would read -2.
    const struct {
        const char* type;
        int value;
        int quantity;
        const char* expected;
    } cases[] = {
        {"Steel", 500, 2, "menu_item_steel.png 1000"},
        {"Gold", 100000, 100000, "menu_item_gold.png 10000000000"},
        {"Fuel", 2147483647, 2, "menu_item_fuel.png 4294967294"},
        {"Debris", 12, 1, "menu_item_debris.png 12"},
        {"CrewXP", 40, 5, "menu_item_extra.png 200"},
        {"CrewPoints", 3, 3, "menu_item_cp.png 9"},
        // Experience shows the flag of the active nation, the first here.
        {"XP", 150, 1, "flag_port_1.png 150"},
    };
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The replies follow one another on the same popup with no tap in between, so each round
        // also shows that the previous prize's picture and count are replaced.
        popup->handleOpenRandomBox(reply(1, {item(c.type, c.value, c.quantity)}));
        EXPECT_EQ(shownAll(popup), (std::vector<std::string>{c.expected, "closed", "closed"}));
    }
    // The first box still holds the prize of the last case, and its label and icon are checked for
    // style and place.
    engine::ui::Button* box = popup->getItemBoxes()[0];
    auto* count = dynamic_cast<engine::Label*>(box->getChildByName("count"));
    ASSERT_NE(count, nullptr);
    EXPECT_FLOAT_EQ(count->getSystemFontSize(), 38.0f);
    EXPECT_EQ(count->getOutlineSize(), 1);
    EXPECT_EQ(count->getShadowOffset(), engine::Size(2, -2));
    EXPECT_EQ(count->getPositionNormalized(), engine::Vec2(0.5f, 0.2f));
    EXPECT_EQ(box->getChildByName("icon")->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(MenuRandomBoxTest, TheXPPrizeFollowsTheActiveNation) {
    // The captain is given before the popup opens. With 1 here the flag is flag_port_2.png, so the
    // number in the frame name is one above the nation's.
    giveCaptains({1});
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->handleOpenRandomBox(reply(0, {item("XP", 10, 1)}));
    EXPECT_EQ(shown(popup->getItemBoxes()[0]), "flag_port_2.png 10");
}

TEST_F(MenuRandomBoxTest, AnUnknownPrizeIsLoggedAndItsBoxStaysClosed) {
    LogCapture log;
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    // The unknown type stands in the middle on purpose: its box stays closed and the fuel keeps
    // the third place instead of moving up.
    popup->handleOpenRandomBox(reply(0, {item("Gold", 5, 1), item("Ship", 40, 1), item("Fuel", 6, 1)}));
    EXPECT_TRUE(log.contains("Warning! Unknown random box item Ship"));
    EXPECT_EQ(shownAll(popup), (std::vector<std::string>{"menu_item_gold.png 5", "closed", "menu_item_fuel.png 6"}));
}

TEST_F(MenuRandomBoxTest, AReplyWithoutPrizesClosesThePopup) {
    // Both an empty list and a reply with no "items" entry count as no prizes. The popup closes
    // even though three boxes are left.
    for (const VariantMap& answer : {reply(3, {}), VariantMap{{"randomBox", Variant(3)}}}) {
        MenuRandomBox* popup = open();
        ASSERT_NE(popup, nullptr);
        popup->handleOpenRandomBox(answer);
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(shownAll(popup), allClosed);
        frames(40, 1.0f / 30.0f);
        EXPECT_EQ(scene->getChildByName("randomBox"), nullptr);
    }
}

TEST_F(MenuRandomBoxTest, PrizesComeWithAShotAndAnEmptyReplyWithout) {
    package.write(MenuRandomBox::kOpenSound, "OggS");
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    // The empty reply comes first, so the count of 0 is taken before any shot could be playing.
    // The single effect found later then belongs to the second popup.
    popup->handleOpenRandomBox(reply(1, {}));
    EXPECT_EQ(effectsPlaying(MenuRandomBox::kOpenSound), 0);
    MenuRandomBox* next = open();
    ASSERT_NE(next, nullptr);
    next->handleOpenRandomBox(reply(1, {item("Gold", 5, 1)}));
    EXPECT_EQ(effectsPlaying(MenuRandomBox::kOpenSound), 1);
}

TEST_F(MenuRandomBoxTest, APrizeBouncesInWithASmallExplosion) {
    // copy_file does not create missing directories, so the folder has to exist first. The
    // explosion's file must be in place before the reply, which is when the prize is built.
    std::filesystem::create_directories(package.file("pd_particle"));
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/particle.plist",
                               package.file(MenuRandomBox::kExplosionFile));
    MenuRandomBox* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->handleOpenRandomBox(reply(0, {item("Gold", 5, 1)}));
    engine::ui::Button* box = popup->getItemBoxes()[0];
    // The box jumps to one and a half times its size as soon as the reply is handled, and has to
    // be back at 1 after 20 frames, about 0.67 seconds.
    EXPECT_FLOAT_EQ(box->getScale(), 1.5f);
    engine::Node* icon = box->getChildByName("icon");
    ASSERT_NE(icon, nullptr);
    engine::ParticleSystem* explosion = nullptr;
    for (engine::Node* child : icon->getChildren()) {
        // Keeps the first particle system found among the icon's children and passes over the
        // rest.
        explosion = explosion ? explosion : dynamic_cast<engine::ParticleSystem*>(child);
    }
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->getFile(), MenuRandomBox::kExplosionFile);
    EXPECT_EQ(explosion->getLocalZOrder(), 200);
    EXPECT_TRUE(explosion->isActive());
    frames(20, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
}

} // namespace
