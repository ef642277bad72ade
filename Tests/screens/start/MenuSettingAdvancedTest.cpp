// The advanced settings dialog: the switches and the options they store, the replay
// cache section, the font size dialog and the two language buttons with their replies.
#include "screens/start/MenuSettingAdvanced.h"

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "battle/scene/ReplayCache.h"
#include "community/ChatChannel.h"
#include "community/ChatView.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "screens/start/MenuSelectLanguage.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tests reach controls by the title of their section and run click callbacks directly.
// Options, the player's profile and the replay cache are shared state, so a test sets the values
// it depends on before it calls shown().
class MenuSettingAdvancedTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // The base may have skipped the test; its return does not end this function, so the check
        // is repeated here.
        if (IsSkipped()) {
            return;
        }
        addFrames({"menu_button_red.png"});
        // Starts from a size of zero, so a test sees a filled cache only if it fills it itself.
        ReplayCache::getInstance()->setCacheSize(0);
    }

    void TearDown() override {
        // Drops the cache object with the size or replay a test gave it, before the base fixture
        // is torn down.
        ReplayCache::destroyInstance();
        PriceFixture::TearDown();
    }

    static Options* options() { return Options::GetInstance(); }

    MenuSettingAdvanced* shown() {
        MenuSettingAdvanced* dialog = MenuSettingAdvanced::create();
        // Only a non-fatal check is possible in a function with a return value; callers assert on
        // the pointer they get.
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            scene->addChild(dialog);
            frames(6, 0.1f);
        }
        return dialog;
    }

    // The section (a toggle's or a button's column) whose title shows `key`.
    static MenuLayoutBox* section(engine::Node* root, const std::string& key) {
        MenuLayoutBox* found = nullptr;
        Helper::traverseNodeTree(root, [&found, &key](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            // rfind(key, 0) == 0 is a prefix test, which lets a key match a title with more text
            // behind it, such as "LS_SETTINGS_REPLAY_CACHE (0.00 Mb)". A key that is itself the
            // start of another, as LS_SETTINGS_CHAT_NOTIFICATION is of
            // LS_SETTINGS_CHAT_NOTIFICATION_CLAN, gives whichever section the walk meets first, so
            // the order of the sections matters here.
            if (!found && label && label->getString().rfind(key, 0) == 0 &&
                (label->getName() == MenuSettingAdvanced::kToggleTitleName ||
                 label->getName() == MenuSettingAdvanced::kSectionLabelName)) {
                // If the label's parent is not a layout box the cast leaves `found` null, and the
                // walk goes on to the next match.
                found = dynamic_cast<MenuLayoutBox*>(label->getParent());
            }
        });
        return found;
    }

    // Null means either that no section has this title or that its control is not a toggle; tests
    // assert on it before use.
    static ButtonToggle* toggle(engine::Node* root, const std::string& key) {
        MenuLayoutBox* box = section(root, key);
        return box ? dynamic_cast<ButtonToggle*>(box->getChildByName(MenuSettingAdvanced::kSectionButtonName))
                   : nullptr;
    }

    // The counterpart of toggle() for sections whose control is a text button, found under the
    // same child name.
    static ButtonText* button(engine::Node* root, const std::string& key) {
        MenuLayoutBox* box = section(root, key);
        return box ? dynamic_cast<ButtonText*>(box->getChildByName(MenuSettingAdvanced::kSectionButtonName)) : nullptr;
    }

    // A finger's tap on a switch: it flips, then its callback runs.
    static void flip(ButtonToggle* toggle) {
        toggle->setToggleState(!toggle->getToggleState());
        toggle->getClickCallback()(toggle);
    }

    // Runs the callback whatever the button's enabled state is, so tests that care about that
    // state check isEnabled() themselves.
    static void tapButton(engine::ui::Widget* button) { button->getClickCallback()(button); }

    // A missing label gives an empty string, which fails the comparison in the caller instead of
    // dereferencing null.
    static std::string cacheLabel(MenuSettingAdvanced* dialog) {
        auto* label = dynamic_cast<engine::Label*>(
            dialog->getReplayCacheSection()->getChildByName(MenuSettingAdvanced::kSectionLabelName));
        return label ? label->getString() : "";
    }

    static ButtonText* cacheButton(MenuSettingAdvanced* dialog) {
        return dynamic_cast<ButtonText*>(
            dialog->getReplayCacheSection()->getChildByName(MenuSettingAdvanced::kSectionButtonName));
    }

    // Looks at the dialog's direct children by name, so the length of the result says how many
    // font dialogs are attached.
    static std::vector<MenuSimple*> fontDialogs(MenuSettingAdvanced* dialog) {
        std::vector<MenuSimple*> found;
        for (engine::Node* child : dialog->getChildren()) {
            if (child->getName() == MenuSettingAdvanced::kFontDialogName) {
                found.push_back(dynamic_cast<MenuSimple*>(child));
            }
        }
        return found;
    }

    // The font dialog's buttons, in the order they were added.
    static std::vector<ButtonText*> fontButtons(MenuSimple* fontDialog) {
        // The position in this vector is used as the font size by the tests: 0 small, 1 medium, 2
        // large.
        std::vector<ButtonText*> found;
        Helper::traverseNodeTree(fontDialog->getContent(), [&found](engine::Node* node) {
            if (auto* button = dynamic_cast<ButtonText*>(node)) {
                found.push_back(button);
            }
        });
        return found;
    }

    // Searches the direct children of the top layer and returns the first of type T, or null. The
    // language list is attached there and not under the dialog, which is why it can outlive the
    // dialog.
    template <typename T> T* onTop() const {
        for (engine::Node* child : top()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuSettingAdvancedTest, EachSwitchShowsItsOptionAndStoresTheNewState) {
    struct Case {
        const char* title;
        // A reference to the key in Options, so the table holds no copies of the strings.
        const std::string& key;
        bool inverse;
    };
    const Case cases[] = {
        {"LS_SETTINGS_SHOW_TRANSLATE", Options::STORE_SHOW_TRANSLATE, false},
        {"LS_SETTINGS_BATTLE_INVITES", Options::STORE_BATTLE_INVITES, false},
        {"LS_SETTINGS_CHAT_NOTIFICATION", Options::STORE_CHAT_NOTIFY, false},
        {"LS_SETTINGS_CHAT_NOTIFICATION_CLAN", Options::STORE_CHAT_DISABLE_NOTIFY_CLAN, true},
        {"LS_SETTING_CLAN_NOTIFICATIONS", Options::STORE_CLAN_NOTIFICATIONS, false},
        {"LS_SETTINGS_LAG_CHART", Options::STORE_LAG_CHART, false},
        {"LS_SETTINGS_TRANSPARENT_AT_EDGES", Options::STORE_TRANSPARENT_AT_EDGES, false},
    };
    // Both starting states are run, so a switch that is stuck on or off fails in one of the two
    // passes.
    for (bool stored : {false, true}) {
        // All options are stored before the dialog is built, since the test expects its switches
        // to show these values from the start.
        for (const Case& c : cases) {
            options()->SetOption(c.key, stored);
        }
        MenuSettingAdvanced* dialog = shown();
        ASSERT_NE(dialog, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.title) + (stored ? " stored on" : " stored off"));
            ButtonToggle* found = toggle(dialog, c.title);
            ASSERT_NE(found, nullptr);
            // An inverse switch shows the opposite of its option. With
            // STORE_CHAT_DISABLE_NOTIFY_CLAN stored as true the switch is off; the flip turns it
            // on and the option becomes false.
            EXPECT_EQ(found->getToggleState(), c.inverse ? !stored : stored);
            flip(found);
            // This holds for both kinds of switch: turning either one over also turns over its
            // stored value.
            EXPECT_EQ(options()->GetOptionBool(c.key), !stored);
        }
        // The second pass needs a new dialog built from the other stored state, so this one leaves
        // the scene.
        dialog->removeFromParent();
    }
}

TEST_F(MenuSettingAdvancedTest, TheClanNoticeSwitchIsOnWhileClanNoticesAreNotDisabled) {
    // The inverse case spelled out: "disabled" is false, so the switch starts on, and turning it
    // off must store true.
    options()->SetOption(Options::STORE_CHAT_DISABLE_NOTIFY_CLAN, false);
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    ButtonToggle* clan = toggle(dialog, "LS_SETTINGS_CHAT_NOTIFICATION_CLAN");
    ASSERT_NE(clan, nullptr);
    EXPECT_TRUE(clan->getToggleState());
    flip(clan);
    EXPECT_TRUE(options()->GetOptionBool(Options::STORE_CHAT_DISABLE_NOTIFY_CLAN));
}

TEST_F(MenuSettingAdvancedTest, TheReplayCacheSectionShowsMegabytesAndClearsOnlyWhatThereIs) {
    struct Case {
        int bytes;
        const char* label;
        bool clearable;
    };
    // A megabyte is 1048576 bytes here, so 1572864 gives 1.50. One byte still rounds to 0.00 but
    // can be cleared, which shows that the button follows the byte count and not the rounded text.
    const Case cases[] = {
        {0, "LS_SETTINGS_REPLAY_CACHE (0.00 Mb)", false},
        {1, "LS_SETTINGS_REPLAY_CACHE (0.00 Mb)", true},
        {1572864, "LS_SETTINGS_REPLAY_CACHE (1.50 Mb)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The size is set without saving a replay, and before the dialog is built, because label
        // and button are checked right after opening.
        ReplayCache::getInstance()->setCacheSize(c.bytes);
        MenuSettingAdvanced* dialog = shown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(cacheLabel(dialog), c.label);
        ASSERT_NE(cacheButton(dialog), nullptr);
        EXPECT_EQ(cacheButton(dialog)->isEnabled(), c.clearable);
        dialog->removeFromParent();
    }
}

TEST_F(MenuSettingAdvancedTest, ClearingTheReplayCacheEmptiesItAndDisablesTheButton) {
    // 2048 bytes are about 0.002 Mb, so the label reads 0.00 before and after clearing. The proof
    // of clearing therefore lies in the cache size, the missing entry and the disabled button.
    const std::vector<unsigned char> bytes(2048, 7);
    engine::Data replay;
    replay.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    ReplayCache::getInstance()->save("r-1", replay);
    ASSERT_GT(ReplayCache::getInstance()->getCacheSize(), 0);
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    // The button has to start enabled, otherwise finding it disabled at the end would say nothing
    // about the tap.
    ASSERT_TRUE(cacheButton(dialog)->isEnabled());
    tapButton(cacheButton(dialog));
    EXPECT_EQ(ReplayCache::getInstance()->getCacheSize(), 0);
    EXPECT_FALSE(ReplayCache::getInstance()->has("r-1"));
    EXPECT_EQ(cacheLabel(dialog), "LS_SETTINGS_REPLAY_CACHE (0.00 Mb)");
    EXPECT_FALSE(cacheButton(dialog)->isEnabled());
}

TEST_F(MenuSettingAdvancedTest, FontSizeNamesCoverTheThreeSizesAndFallBackToMedium) {
    // 3 and -1 lie just outside the two ends of the valid range 0 to 2.
    const std::pair<int, const char*> cases[] = {{0, "LS_CHAT_FONT_SMALL"},
                                                 {1, "LS_CHAT_FONT_MEDIUM"},
                                                 {2, "LS_CHAT_FONT_LARGE"},
                                                 {3, "LS_CHAT_FONT_MEDIUM"},
                                                 {-1, "LS_CHAT_FONT_MEDIUM"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuSettingAdvanced::getFontScaleName(c.first), c.second) << c.first;
    }
}

TEST_F(MenuSettingAdvancedTest, TheFontDialogMarksTheStoredSizeAndStoresTheChosenOne) {
    // Size 2 is stored first, so the mark is expected on the last button and the later choice of 0
    // is a real change.
    options()->SetOption(Options::STORE_CHAT_FONT_SIZE, 2);
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    ButtonText* fontButton = button(dialog, "LS_SETTINGS_CHAT_FONT_SIZE");
    ASSERT_NE(fontButton, nullptr);
    EXPECT_EQ(fontButton->getTitleText(), "LS_CHAT_FONT_LARGE");
    tapButton(fontButton);
    const auto dialogs = fontDialogs(dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    const auto buttons = fontButtons(dialogs[0]);
    ASSERT_EQ(buttons.size(), 3u);
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        // The tag carries the size, so it has to agree with the button's position.
        EXPECT_EQ(buttons[size]->getTag(), size);
        EXPECT_EQ(buttons[size]->getTitleText(), MenuSettingAdvanced::getFontScaleName(size));
        // The green class is the mark: the cast succeeds for size 2 only, and the other two
        // buttons must be of another class.
        EXPECT_EQ(dynamic_cast<ButtonTextGreen*>(buttons[size]) != nullptr, size == 2);
    }
    tapButton(buttons[0]);
    EXPECT_EQ(options()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt(), 0);
    EXPECT_TRUE(dialogs[0]->isClosing());
    // The section button keeps the title it was built with, although the option already holds 0.
    EXPECT_EQ(fontButton->getTitleText(), "LS_CHAT_FONT_LARGE") << "until the dialog is opened again";
}

TEST_F(MenuSettingAdvancedTest, TheStoredFontSizeAgainLeavesTheOptionsFileButReloadsTheChat) {
    // The stored size equals the button tapped below, index 1, so the tap changes nothing in the
    // options.
    options()->SetOption(Options::STORE_CHAT_FONT_SIZE, 1);
    // Announced before the chat view is created, because building it is what logs the missing
    // resources.
    PackageLines::expectNoChatResources();
    ChatView* chat = ChatView::create();
    ASSERT_NE(chat, nullptr);
    top()->addChild(chat);
    // A reload builds the tabs anew: the tab taken before it leaves the tab bar.
    ButtonToggle* tab = chat->getTab(CHAT_CHANNEL_GLOBAL);
    ASSERT_NE(tab, nullptr);
    // The extra reference keeps the old tab alive after the tab bar lets go of it, so that its
    // parent can still be read below. The release() further down balances it.
    tab->retain();
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    tapButton(button(dialog, "LS_SETTINGS_CHAT_FONT_SIZE"));
    const auto dialogs = fontDialogs(dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    const std::string file = options()->getFilePath();
    // With the file deleted, any write during the tap would create it again, so its absence
    // afterwards proves that nothing was saved.
    std::filesystem::remove(file);
    tapButton(fontButtons(dialogs[0])[1]);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";
    EXPECT_EQ(tab->getParent(), nullptr) << "the chat was reloaded";
    tab->release();
    EXPECT_TRUE(dialogs[0]->isClosing());
}

TEST_F(MenuSettingAdvancedTest, AFontSizeWithoutAChatViewIsStillStored) {
    // Guards the premise: a chat view left over from elsewhere would turn this into the reload
    // case.
    ASSERT_EQ(ChatView::_instance, nullptr);
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    tapButton(button(dialog, "LS_SETTINGS_CHAT_FONT_SIZE"));
    tapButton(fontButtons(fontDialogs(dialog)[0])[2]);
    EXPECT_EQ(options()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt(), 2);
}

TEST_F(MenuSettingAdvancedTest, OpeningTheFontDialogTwiceLeavesOne) {
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    ButtonText* fontButton = button(dialog, "LS_SETTINGS_CHAT_FONT_SIZE");
    tapButton(fontButton);
    // The second tap comes while the first font dialog is still attached; one must remain, not
    // two.
    tapButton(fontButton);
    EXPECT_EQ(fontDialogs(dialog).size(), 1u);
}

TEST_F(MenuSettingAdvancedTest, ALanguageButtonOpensTheListAndTheReplyRetitlesIt) {
    struct Case {
        const char* title;
        const char* command;
        // The reply and the profile use different names for the same language: "langCode" in the
        // reply ends up as "TranslateLang" in the profile.
        const char* replyKey;
        const char* profileKey;
    };
    const Case cases[] = {
        {"LS_SETTINGS_TRANSLATE_LANG", "setTranslateLang", "langCode", "TranslateLang"},
        {"LS_SETTINGS_CHAT_LANG", "setChatLang", "chatLang", "ChatLang"},
    };
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The profile is set before the dialog is built, so the button's first title is known to
        // be that of "en".
        player()->getProfile()[c.profileKey] = "en";
        MenuSettingAdvanced* dialog = shown();
        ASSERT_NE(dialog, nullptr);
        ButtonText* language = button(dialog, c.title);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->getTitleText(), localization->getLanguageDisplayName("en"));
        tapButton(language);
        MenuSelectLanguage* list = onTop<MenuSelectLanguage>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getLocalZOrder(), MenuSettingAdvanced::kLanguageListZ);
        ASSERT_TRUE(list->_callback);
        // Stands for picking a language in the list: the callback receives the code and has to
        // send the command.
        list->_callback("de");
        // A handler must be waiting for this command before the reply is delivered, or the reply
        // would reach nobody.
        ASSERT_TRUE(waitsFor(c.command));
        deliverReply(c.command, VariantMap{{c.replyKey, Variant("de")}});
        EXPECT_EQ(Helper::getMapString(player()->getProfile(), c.profileKey), "de");
        // The same button object is checked, so the open dialog was retitled in place and not
        // rebuilt.
        EXPECT_EQ(language->getTitleText(), localization->getLanguageDisplayName("de"));
        // onTop() returns the first list it finds, so a list left here could be taken for the one
        // of the next case.
        list->removeFromParent();
        dialog->removeFromParent();
    }
}

TEST_F(MenuSettingAdvancedTest, AReplyAfterTheDialogClosedIsDroppedWithIt) {
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    // Calls the selection handler directly; the list plays no part in what is tested here.
    dialog->translateLanguageSelected("fr");
    ASSERT_EQ(waiting("setTranslateLang"), 2u) << "the account's handler and the dialog's";
    dialog->removeFromParent();
    EXPECT_EQ(waiting("setTranslateLang"), 1u) << "the dialog's went with it";
    // With the dialog gone, only the account's handler is left to take the reply, and the player's
    // language must still change.
    deliverReply("setTranslateLang", VariantMap{{"langCode", Variant("fr")}});
    EXPECT_EQ(player()->getTranslateLang(), "fr");
}

TEST_F(MenuSettingAdvancedTest, AListOpenedByAClosedDialogStillSetsTheLanguage) {
    player()->getProfile()["ChatLang"] = "en";
    MenuSettingAdvanced* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    ButtonText* language = button(dialog, "LS_SETTINGS_CHAT_LANG");
    ASSERT_NE(language, nullptr);
    tapButton(language);
    MenuSelectLanguage* list = onTop<MenuSelectLanguage>();
    ASSERT_NE(list, nullptr);
    // The dialog goes while its list stays on the top layer. Neither `dialog` nor `language` is
    // used after this line.
    dialog->removeFromParent();
    ASSERT_TRUE(list->_callback);
    // The choice must still send the command although the dialog that opened the list has left the
    // scene.
    list->_callback("de");
    ASSERT_TRUE(waitsFor("setChatLang"));
    deliverReply("setChatLang", VariantMap{{"chatLang", Variant("de")}});
    EXPECT_EQ(player()->getChatLang(), "de");
    list->removeFromParent();
}

} // namespace
