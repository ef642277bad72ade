// Name entry on the wire: the character checks run on the app's Java side, so the
// refusals of the rename screen are checked here, where a refused name sends
// nothing and an accepted one reaches the server trimmed; the server's refusal
// brings its suggestions, and a tapped suggestion goes out as the new name.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"

#include "community/MenuChangeName.h"
#include "community/MenuEditName.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the rename screen inside a logged-in session, with the taps made by calling the handlers
// directly. SetUp writes one-line filter files into the package and drops the cached copies, so
// the refusals depend on words chosen here. The tests type into the entry or press a suggestion,
// let frames pass and compare the recorded commands with sent(), which also empties the record, so
// a later comparison sees just what came after it. Screens and messages are looked up afresh
// through GameLogic, because an answer can put a new screen in place of the old one.
class MenuEditNameJvmTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone, so without this check
        // the code below would run on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        PackageLines::expectNoNameScreenResources();
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_button_box_cover.png]");
        package.write("kvr_dbase/name_filter.txt", "admin\n");
        package.write("kvr_dbase/bad_filter.txt", "bad(word|name)\n");
        // The filters are read again, from the files just written.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // The next use builds a new instance, which cannot hold anything loaded before the files
        // above were written. TearDown does the same, so these filters do not reach the next test.
        LocalizationSystem::destroyInstance();
        // The suggestion buttons' face, on the fixture picture.
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(
            std::string(KVR_FIXTURES_DIR) + "/engine/picture.png");
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 30)), "menu_button_box.png");
    }

    void TearDown() override {
        LocalizationSystem::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        AccountRoundTripFixture::TearDown();
    }

    static MenuMessage* message() {
        // Null when no message is up, which the accepted name relies on; a child of another type
        // under that name gives null too.
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    static MenuChangeName* nameScreen() {
        return dynamic_cast<MenuChangeName*>(GameLogic::getInstance()->getTopSceneLayer());
    }
};

TEST_F(MenuEditNameJvmTest, ARefusedNameSendsNothingAndAnAcceptedOneGoesOutTrimmed) {
    logIn();
    logic->pushSceneLayer(MenuChangeName::createWith("p41", {}), false, false);
    ASSERT_NE(nameScreen(), nullptr);
    MenuEditName* entry = nameScreen()->getEditName();
    ASSERT_NE(entry, nullptr);
    // Each fault alone, in the order the checks run, and two faults at once.
    const char* refused[] = {"Kirov 1", "Kirov!", "ship😀", "Thebadword", "Admin7", "bad word"};
    // The filter files make the cases concrete: "Thebadword" holds a match of bad(word|name) in
    // its middle, so the pattern is not tied to the start, and "Admin7" meets the entry "admin"
    // only when case is ignored.
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        entry->setText(text);
        entry->btnOKTapped();
        MenuMessage* shown = message();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(showsText(shown, "LS_INVALID_CHARS_TEXT"));
        EXPECT_FALSE(entry->isClosing());
        // Taken away by hand, or the next round and the final check for no message would find this
        // one.
        logic->getTopmost()->removeChildByName(GameLogic::kMessageName);
        // A command sent in spite of the refusal gets a frame to reach the server before the
        // record is read.
        frame();
        EXPECT_EQ(sent(), Lines{});
    }
    // Two spaces before and one after are cut off, while the space inside "Kirov 1" above is a
    // reason to refuse.
    entry->setText("  Nelson7 ");
    entry->btnOKTapped();
    EXPECT_EQ(message(), nullptr);
    frame();
    EXPECT_EQ(sent(),
              (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "changePlayerName", name: UTF_STRING "Nelson7"})"}));
}

TEST_F(MenuEditNameJvmTest, TheServersSuggestionsReplaceTheScreenAndATappedOneGoesOut) {
    logIn();
    logic->pushSceneLayer(MenuChangeName::createWith("p41", {}), false, false);
    MenuChangeName* first = nameScreen();
    ASSERT_NE(first, nullptr);
    // The answer is laid ready before the name is sent. With "renamed" false the variants become
    // the suggestions of the next screen.
    answer("changePlayerName", VariantMap{{"name", "Nelson"},
                                          {"renamed", false},
                                          {"nameVariants", VariantVector{Variant("Nelson1"), Variant("Nelson_2")}},
                                          {"gold", 100}});
    first->getEditName()->setText("Nelson");
    first->getEditName()->btnOKTapped();
    frame();
    frame();
    // Empties the record of the "Nelson" command, so that the last comparison holds the tapped
    // suggestion alone.
    sent();
    MenuChangeName* second = nameScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getVariants(), (std::vector<std::string>{"Nelson1", "Nelson_2"}));
    engine::Node* panel = second->getVariantsPanel();
    ASSERT_NE(panel, nullptr);
    // A suggestion's button carries the suggested text as its node name. The second one is taken,
    // so sending the first by default would fail the test.
    auto* button = Helper::findNodeByName<ButtonSimple>(panel, "Nelson_2");
    ASSERT_NE(button, nullptr);
    button->getClickCallback()(button);
    frame();
    EXPECT_EQ(sent(),
              (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "changePlayerName", name: UTF_STRING "Nelson_2"})"}));
}

} // namespace
