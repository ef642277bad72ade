/*
 * Drives MenuPopupPsd from creation to removal on a 1280 x 720 layout that the tests generate as a
 * plist. The fixture writes that layout into its resources, shown() adds a popup and lets it slide
 * in, and the tests then tap, press back or call the popup's methods. A shared counter, closes, is
 * raised by the close callback, so a test can tell a close that reports from a dismissal that does
 * not. Positions are read in the middle of the animations to prove that a repeated call does not
 * restart them.
 */
#include "ui/MenuPopupPsd.h"

#include "DialogTestFixture.h"
#include "LogCapture.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "foundation/BackButtonHandler.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Builds one layout entry without children. Right and top are derived, so they can't disagree with
// the size: the panel at 440, 210 with 400 x 300 gets right 840 and top 510. The name goes in
// unescaped and must hold no XML special characters.
std::string layer(const std::string& name, int left, int bottom, int width, int height) {
    return "<dict><key>name</key><string>" + name +
           "</string><key>type</key><integer>0</integer><key>left</key><integer>" + std::to_string(left) +
           "</integer><key>bottom</key><integer>" + std::to_string(bottom) + "</integer><key>right</key><integer>" +
           std::to_string(left + width) + "</integer><key>top</key><integer>" + std::to_string(bottom + height) +
           "</integer><key>width</key><integer>" + std::to_string(width) + "</integer><key>height</key><integer>" +
           std::to_string(height) +
           "</integer><key>visible</key><true/><key>opacity</key><integer>255</integer><key>layers</key><array>"
           "</array></dict>";
}

// A popup at the screen's size: a panel in the middle holding a close button at
// its top right and an ok button, both direct children of the layout, the buttons
// above the panel.
std::string popupDocument() {
    // The entries run from the topmost to the lowest, so the panel has to stay last or it would
    // cover the buttons. The close button spans 800 to 860 and thus sticks out 20 beyond the
    // panel's right edge at 840.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>width</key>"
           "<integer>1280</integer><key>height</key><integer>720</integer><key>layers</key><array>" +
           layer("#button_close", 800, 450, 60, 60) + layer("#button_ok", 560, 230, 160, 60) +
           layer("panel", 440, 210, 400, 300) + "</array></dict></plist>";
}

// Dispatches its own button and forwards the rest, as the game's popups do.
class RoutingPopup : public MenuPopupPsd {
public:
    // The popup joins the autorelease pool only after init() has succeeded. A failed one is still
    // owned here and is deleted at once.
    static RoutingPopup* create(const std::string& path) {
        auto* popup = new RoutingPopup();
        if (popup->init(path, true)) {
            popup->autorelease();
            return popup;
        }
        delete popup;
        return nullptr;
    }
    // Only #button_ok is used up here. Any other sender, also one that is not a node, goes on to
    // the base, which closes the popup on the close button.
    void buttonPsdTapped(engine::Ref* sender) override {
        auto* node = dynamic_cast<engine::Node*>(sender);
        if (node && node->getName() == "#button_ok") {
            ++okTaps;
            return;
        }
        MenuPopupPsd::buttonPsdTapped(sender);
    }
    int okTaps = 0;
};

class MenuPopupPsdTest : public DialogTestFixture {
protected:
    void SetUp() override {
        // The fixture's files, the layout and the sound are put in place before the base SetUp()
        // runs, so whatever it starts already finds them.
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        resources.write("menu_psd/popup.xml", popupDocument());
        resources.write("sounds/ui/light_typing.ogg", "OggS");
        DialogTestFixture::SetUp();
    }

    // Added and slid in.
    template <typename Popup> Popup* shown(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        // All popups of a test count into the same closes, so a second popup goes on from the
        // first one's total. The callback is set before the popup enters the scene.
        popup->_closeCallback = [this](engine::Node*) { ++closes; };
        scene->addChild(popup);
        frames(6, 0.1f);
        return popup;
    }
    MenuPopupPsd* shownPopup() { return shown(MenuPopupPsd::create("menu_psd/popup.xml", true)); }

    engine::Node* widget(MenuPopupPsd* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    LogCapture log;
    int closes = 0;
};

TEST_F(MenuPopupPsdTest, TheLayoutSlidesInFromAboveOntoTheDimmedScreen) {
    MenuPopupPsd* popup = MenuPopupPsd::create("menu_psd/popup.xml", false);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    // The layout starts one screen height above its final place: 360 + 720 = 1080. Created with
    // false, it stays there until present() is called, while the dimming fades in on its own.
    EXPECT_EQ(popup->getPsdScene()->getPosition(), Vec2(640, 1080));
    EXPECT_EQ(popup->getPsdScene()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(popup->getPsdScene()->getVisibleRect(), engine::Rect(0, 0, 1280, 720));
    EXPECT_EQ(popup->getPsdScene()->getSafeAreaRect(), engine::Rect(0, 0, 1280, 720));
    EXPECT_EQ(popup->getLayerDark()->getOpacity(), 0);
    frames(6, 0.1f);
    EXPECT_EQ(popup->getLayerDark()->getOpacity(), MenuPopupPsd::kDarkOpacity);
    EXPECT_EQ(popup->getPsdScene()->getPosition(), Vec2(640, 1080)) << "waits for present()";
    popup->present();
    frames(3, 0.1f);
    const Vec2 halfway = popup->getPsdScene()->getPosition();
    popup->present();
    EXPECT_EQ(popup->getPsdScene()->getPosition(), halfway) << "a second present() does not restart the slide";
    frames(3, 0.1f);
    EXPECT_EQ(popup->getPsdScene()->getPosition(), Vec2(640, 360));
    EXPECT_TRUE(popup->isPresented());
}

TEST_F(MenuPopupPsdTest, ATapOutsideThePanelsClosesAndOneOnAPanelDoesNot) {
    MenuPopupPsd* popup = shownPopup();
    // The panel covers 440 to 840 by 210 to 510. This point lies left of the close button, which
    // starts at 800, and above the ok button, which ends at 290.
    tapAt(Vec2(500, 450)); // on the panel, away from its buttons
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popup->isClosing());
    popup->setLayerDarkEnabled(false);
    tapAt(Vec2(100, 100));
    EXPECT_EQ(closes, 0) << "no dimming, no closing from outside";
    popup->setLayerDarkEnabled(true);
    tapAt(Vec2(100, 100));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuPopupPsdTest, BlockedCancellingStillClosesByTheCloseButtonAndTheBackKey) {
    MenuPopupPsd* popup = shownPopup();
    popup->_blockCancel = true;
    tapAt(Vec2(100, 100));
    EXPECT_EQ(closes, 0);
    ASSERT_NE(popup->getCloseButton(), nullptr);
    tapAt(centreOf(popup->getCloseButton()));
    EXPECT_EQ(closes, 1);

    // The first popup is closing but has had no frames to slide out. The new one must still be the
    // newest back key handler, and its close takes the shared count from 1 to 2.
    MenuPopupPsd* second = shownPopup();
    second->_blockCancel = true;
    ASSERT_EQ(BackButtonHandler::getNewest(), second);
    EXPECT_TRUE(second->backButtonPressed());
    EXPECT_EQ(closes, 2);
}

TEST_F(MenuPopupPsdTest, PlainButtonsReachTheTapHandlerAndASubclassForwardsTheCloseButton) {
    LogCapture::expect("MenuPopupPsd::buttonPsdTapped() -> [#button_close]");
    RoutingPopup* popup = shown(RoutingPopup::create("menu_psd/popup.xml"));
    ASSERT_NE(popup, nullptr);
    tapAt(centreOf(widget(popup, "#button_ok")));
    EXPECT_EQ(popup->okTaps, 1);
    EXPECT_EQ(closes, 0);
    // The close button is handed to the handler directly, so the call goes through the subclass
    // and its forwarding to the base.
    popup->buttonPsdTapped(widget(popup, "#button_close"));
    EXPECT_EQ(closes, 1) << "the base closes on the forwarded close button";
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuPopupPsdTest, ItClosesOnceAndRemovesItselfAfterTheSlideOut) {
    MenuPopupPsd* popup = shownPopup();
    // The extra reference keeps the popup alive once it has removed itself from the scene, so its
    // parent and position can still be read. The release() at the end balances it.
    popup->retain();
    popup->close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->isPresented());
    auto* ok = dynamic_cast<engine::ui::Widget*>(widget(popup, "#button_ok"));
    EXPECT_FALSE(ok->isEnabled()) << "closing disables the popup's buttons";
    // After 0.2 seconds the popup is in mid-slide. Further calls to close, go back, dismiss or
    // present must neither count again nor move the layout. At 0.4 seconds the popup still has its
    // parent, at 0.6 it is gone.
    frames(2, 0.1f);
    const Vec2 sliding = popup->getPsdScene()->getPosition();
    popup->close();
    popup->backButtonPressed();
    popup->dismiss();
    popup->present();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getPsdScene()->getPosition(), sliding) << "no second slide";
    frames(2, 0.1f);
    EXPECT_NE(popup->getParent(), nullptr);
    frames(2, 0.1f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getPsdScene()->getPosition(), Vec2(640, 1080));
    popup->release();
}

TEST_F(MenuPopupPsdTest, DismissSlidesOutWithoutTheCallback) {
    MenuPopupPsd* popup = shownPopup();
    // dismiss() already marks the popup as closing, so the close() after it finds nothing left to
    // do and the callback stays silent.
    popup->dismiss();
    popup->close();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(MenuPopupPsdTest, AMissingLayoutMakesNoPopup) {
    // Two lines are logged for one missing layout, one by the file lookup and one by PsdScene.
    // Both have to be announced, and the popup itself comes back as null.
    LogCapture::expect(std::regex(R"(.*file not found \[menu_psd/none\.xml\])"));
    LogCapture::expect("PsdScene::init() -> cannot load 'menu_psd/none.xml'");
    EXPECT_EQ(MenuPopupPsd::create("menu_psd/none.xml", true), nullptr);
}

} // namespace
