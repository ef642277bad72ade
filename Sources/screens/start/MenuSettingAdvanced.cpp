/*
 * Builds the advanced settings dialog as three columns of titled sections and writes each change
 * straight to the options or the player object, with no separate save step. A section is a small
 * box holding a title and one control under fixed child names, and the update methods find the
 * parts again by those names. Sections whose text changes later are kept in fields. The languages
 * are chosen in a list placed on the topmost node, the chat font size in a child dialog of this
 * one.
 */
#include "screens/start/MenuSettingAdvanced.h"

#include "battle/scene/ReplayCache.h"
#include "community/ChatView.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuSelectLanguage.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonTextWhite.h"
#include "ui/ButtonToggleTextONOFF.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

Options* options() { return Options::GetInstance(); }

// Finds the control of a section by its child name. The result is null for a null section, for one
// whose button could not be created, and for a control that is not a ButtonText, so callers check
// it before use.
ButtonText* sectionButton(MenuLayoutBox* section) {
    return section ? dynamic_cast<ButtonText*>(section->getChildByName(MenuSettingAdvanced::kSectionButtonName))
                   : nullptr;
}

} // namespace

MenuSettingAdvanced* MenuSettingAdvanced::create() {
    auto* dialog = new (std::nothrow) MenuSettingAdvanced();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    // A dialog whose base init failed is deleted here before it logged its creation, so its
    // destroy line in the log has no create line before it.
    delete dialog;
    return nullptr;
}

MenuSettingAdvanced::~MenuSettingAdvanced() { KVLog("MenuSettingAdvanced destroy (%p)", static_cast<void*>(this)); }

std::string MenuSettingAdvanced::getDescription() const { return "MenuSettingAdvanced"; }

bool MenuSettingAdvanced::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSettingAdvanced create (%p)", static_cast<void*>(this));
    setBlick(kBlickFrame);
    createHeaderWithText("LS_MAIN_ADVANCED");
    addContentWithBorder(createSettingsTab(), engine::Size(kBorder, kBorder));
    return true;
}

// ---- Builders.

MenuLayoutBox* MenuSettingAdvanced::createColumn(std::initializer_list<engine::Node*> sections) {
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kRowSpacing);
    for (engine::Node* section : sections) {
        // Null sections are skipped, so a caller can list its sections without checking them
        // first.
        if (section) {
            column->addChild(section);
        }
    }
    return column;
}

// Ties a toggle to one boolean option. With `inverse` the option means the opposite of the title,
// and the value is flipped both when read and when written. For the clan chat notification, a
// stored "disable" of false shows ON, and switching the toggle to OFF stores true.
MenuLayoutBox* MenuSettingAdvanced::createOptionToggle(const std::string& titleKey, const std::string& key,
                                                       bool inverse) {
    const bool stored = options()->GetOptionBool(key);
    // The handler holds copies of the key and the flag, as it runs long after this method has
    // returned and its reference parameters are gone.
    return createSectionToggle(
        titleKey, [key, inverse](bool on) { options()->SetOption(key, inverse ? !on : on); }, "LS_OFF", "LS_ON",
        inverse ? !stored : stored);
}

// Reads the current settings from the player and the options, so the dialog opens showing the
// stored state. The fields set here must be filled before the matching update methods can have an
// effect.
engine::Node* MenuSettingAdvanced::createSettingsTab() {
    GamePlayer* player = GamePlayer::getInstance();
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    _translateSection = createSectionButton("LS_SETTINGS_TRANSLATE_LANG",
                                            localization->getLanguageDisplayName(player->getTranslateLang()),
                                            [this](engine::Ref*) { btnTranslateLangTouched(); });
    MenuLayoutBox* showTranslate = createSectionToggle(
        "LS_SETTINGS_SHOW_TRANSLATE",
        [](bool on) {
            KVLog("btnShowTranslateTouched()");
            options()->SetOption(Options::STORE_SHOW_TRANSLATE, on);
        },
        "LS_OFF", "LS_ON", options()->GetOptionBool(Options::STORE_SHOW_TRANSLATE));
    _replayCacheSection = createSectionButton("LS_SETTINGS_REPLAY_CACHE", "LS_CLEAR",
                                              [this](engine::Ref*) { btnReplayCacheClearTouched(); });
    // Needs the field set just above, otherwise it returns at once. It runs before the columns are
    // put together, so the title already has its full text, cache size included, when the section
    // is added.
    updateReplayCacheSection();
    MenuLayoutBox* first = createColumn({_translateSection, showTranslate, _replayCacheSection});

    // The clan chat option is the one stored as a "disable" flag, so it alone passes true for
    // `inverse`.
    MenuLayoutBox* second = createColumn(
        {createOptionToggle("LS_SETTINGS_BATTLE_INVITES", Options::STORE_BATTLE_INVITES, false),
         createOptionToggle("LS_SETTINGS_CHAT_NOTIFICATION", Options::STORE_CHAT_NOTIFY, false),
         createOptionToggle("LS_SETTINGS_CHAT_NOTIFICATION_CLAN", Options::STORE_CHAT_DISABLE_NOTIFY_CLAN, true),
         createOptionToggle("LS_SETTING_CLAN_NOTIFICATIONS", Options::STORE_CLAN_NOTIFICATIONS, false)});

    _chatLangSection =
        createSectionButton("LS_SETTINGS_CHAT_LANG", localization->getLanguageDisplayName(player->getChatLang()),
                            [this](engine::Ref*) { btnChatLangTouched(); });
    MenuLayoutBox* fontSize = createSectionButton(
        "LS_SETTINGS_CHAT_FONT_SIZE", getFontScaleName(options()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt()),
        [this](engine::Ref*) { btnFontScaleTouched(); });
    MenuLayoutBox* third = createColumn(
        {_chatLangSection, fontSize, createOptionToggle("LS_SETTINGS_LAG_CHART", Options::STORE_LAG_CHART, false),
         createOptionToggle("LS_SETTINGS_TRANSPARENT_AT_EDGES", Options::STORE_TRANSPARENT_AT_EDGES, false)});

    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kColumnSpacing);
    // The first column has three sections and the other two have four; aligning to the top keeps
    // their first rows level.
    row->setVAlign(MenuLayoutBox::VTop);
    row->addChild(first);
    row->addChild(createDelimiterLineVertical(kDelimiterHeight));
    row->addChild(second);
    row->addChild(createDelimiterLineVertical(kDelimiterHeight));
    row->addChild(third);
    return row;
}

// Builds a titled button. The title key is localised here, while `value` goes to the button as
// given: callers pass either a key such as "LS_CLEAR" or a ready language name.
MenuLayoutBox* MenuSettingAdvanced::createSectionButton(const std::string& titleKey, const std::string& value,
                                                        const TapCallback& callback) {
    MenuLayoutBox* section = MenuLayoutBox::create(MenuLayoutBox::Vertical, kSectionSpacing);
    section->setReverseSortMode(true);
    engine::Label* title = engine::Label::createWithSystemFont(localized(titleKey), kTitleFont, kTitleSize);
    title->setTextColor(engine::Color4B(0, 0, 0, 255));
    title->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(1.0f, -1.0f));
    section->addChild(title, 0, kSectionLabelName);
    // If the button cannot be made the section still shows its title, and later updates skip the
    // missing button.
    if (ButtonTextWhite* button = ButtonTextWhite::create(value, callback, kButtonMinWidth)) {
        button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
        section->addChild(button, 0, kSectionButtonName);
    }
    return section;
}

// Builds a titled ON/OFF switch. The control is named like the button of createSectionButton(),
// but the title has a name of its own, so a search for kSectionLabelName does not look for this
// one.
MenuLayoutBox* MenuSettingAdvanced::createSectionToggle(const std::string& titleKey, const ToggleCallback& callback,
                                                        const std::string& offKey, const std::string& onKey,
                                                        bool state) {
    MenuLayoutBox* section = MenuLayoutBox::create(MenuLayoutBox::Vertical, kSectionSpacing);
    if (ButtonToggleTextONOFF* toggle = ButtonToggleTextONOFF::create(offKey, onKey)) {
        toggle->setScale9Enabled(true);
        toggle->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
        toggle->setShadowOffset(engine::Vec2(2.0f, -2.0f));
        // The starting state is set before the listener is attached, so the handler only sees
        // clicks that come after it.
        toggle->setToggleState(state);
        // The toggle is captured as a plain pointer because the listener belongs to that toggle; a
        // counted reference would make it keep itself alive. The callback is copied, as the
        // parameter is gone by the time of a tap.
        toggle->addClickEventListener([toggle, callback](engine::Ref*) {
            if (callback) {
                callback(toggle->getToggleState());
            }
        });
        section->addChild(toggle, 1, kSectionButtonName);
    }
    engine::Label* title = engine::Label::createWithSystemFont(localized(titleKey), kTitleFont, kTitleSize);
    title->setTextColor(engine::Color4B(0, 0, 0, 255));
    title->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(1.0f, -1.0f));
    section->addChild(title, 0, kToggleTitleName);
    return section;
}

// Gives the localisation key for a font size. Medium is also the answer for a stored number that
// matches none of the three sizes.
std::string MenuSettingAdvanced::getFontScaleName(int size) {
    switch (size) {
    case Options::Small:
        return "LS_CHAT_FONT_SMALL";
    case Options::Large:
        return "LS_CHAT_FONT_LARGE";
    default:
        return "LS_CHAT_FONT_MEDIUM";
    }
}

void MenuSettingAdvanced::updateReplayCacheSection() {
    if (!_replayCacheSection) {
        return;
    }
    // Title and button are derived from this one reading, so they agree: at size 0 the title ends
    // in "(0.00 Mb)" and the clear button is disabled.
    const int size = ReplayCache::getInstance()->getCacheSize();
    if (auto* label = dynamic_cast<engine::Label*>(_replayCacheSection->getChildByName(kSectionLabelName))) {
        char megabytes[64];
        std::snprintf(megabytes, sizeof(megabytes), "(%.2f Mb)", static_cast<double>(size / kBytesPerMegabyte));
        label->setString(localized("LS_SETTINGS_REPLAY_CACHE") + " " + megabytes);
    }
    if (ButtonText* button = sectionButton(_replayCacheSection)) {
        button->setEnabled(size > 0);
    }
    // The new title may differ in width from the old one, so the section is laid out again.
    _replayCacheSection->forceDoLayout();
}

// ---- Taps.

void MenuSettingAdvanced::btnReplayCacheClearTouched() {
    ReplayCache::getInstance()->clear();
    // The size is read again after the clearing, so the title and the button follow what the cache
    // now reports.
    updateReplayCacheSection();
}

// Shared by both language settings: `selected` is the member function that receives the chosen
// code. If the list or the topmost node is missing, the method returns before it takes a
// reference, so none is left over.
void MenuSettingAdvanced::openLanguageList(const std::string& current,
                                           void (MenuSettingAdvanced::*selected)(const std::string&)) {
    MenuSelectLanguage* list = MenuSelectLanguage::create(current);
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (!list || !top) {
        return;
    }
    // The list may outlive this dialog on the topmost node: its callback keeps the dialog alive.
    retain();
    // The retain() above is paired with the release() in this deleter. Copies of the callback
    // share the one pointer, so the reference is dropped once, when the last copy is destroyed.
    // Without the retain() that release would take away a reference owned by someone else.
    const std::shared_ptr<MenuSettingAdvanced> dialog(this, [](MenuSettingAdvanced* held) { held->release(); });
    // For the chat language, for example, this calls chatLanguageSelected(code) on the dialog that
    // opened the list.
    list->_callback = [dialog, selected](const std::string& code) { (dialog.get()->*selected)(code); };
    top->addChild(list, kLanguageListZ);
}

void MenuSettingAdvanced::showLanguage(MenuLayoutBox* section, const std::string& code) {
    if (ButtonText* button = sectionButton(section)) {
        button->setTitleText(LocalizationSystem::getInstance()->getLanguageDisplayName(code));
    }
}

void MenuSettingAdvanced::btnTranslateLangTouched() {
    KVLog("btnTranslateLangTouched()");
    openLanguageList(GamePlayer::getInstance()->getTranslateLang(), &MenuSettingAdvanced::translateLanguageSelected);
}

void MenuSettingAdvanced::translateLanguageSelected(const std::string& code) {
    // The button text changes in the callback, not at the tap, and shows the language the player
    // object then holds, not the code that was picked.
    GamePlayer::getInstance()->setTranslateLang(code, this, [this](const VariantMap&) {
        showLanguage(_translateSection, GamePlayer::getInstance()->getTranslateLang());
    });
}

void MenuSettingAdvanced::btnChatLangTouched() {
    KVLog("btnChatLangTouched()");
    openLanguageList(GamePlayer::getInstance()->getChatLang(), &MenuSettingAdvanced::chatLanguageSelected);
}

void MenuSettingAdvanced::chatLanguageSelected(const std::string& code) {
    // Works like the translation language, but updates the chat section and reads the chat
    // language back.
    GamePlayer::getInstance()->setChatLang(code, this, [this](const VariantMap&) {
        showLanguage(_chatLangSection, GamePlayer::getInstance()->getChatLang());
    });
}

void MenuSettingAdvanced::btnFontScaleTouched() {
    KVLog("btnFontScaleTouched()");
    MenuSimple* dialog = MenuSimple::create(engine::Size(kFontDialogWidth, kFontDialogHeight));
    if (!dialog) {
        return;
    }
    dialog->setBlick(kBlickFrame);
    dialog->createHeaderWithText("LS_SETTINGS_CHAT_FONT_SIZE");
    // Decides which button is green. A stored number outside the three sizes matches none of them,
    // and then all the buttons are white.
    const int stored = options()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt();
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kRowSpacing);
    const ButtonText::Callback tapped = [this](engine::Ref* sender) { btnFontScaleSelected(sender); };
    for (int size : {Options::Small, Options::Medium, Options::Large}) {
        ButtonText* button =
            size == stored
                ? static_cast<ButtonText*>(ButtonTextGreen::create(getFontScaleName(size), tapped, kButtonMinWidth))
                : ButtonTextWhite::create(getFontScaleName(size), tapped, kButtonMinWidth);
        if (!button) {
            continue;
        }
        button->setWidth(kFontButtonWidth);
        // The tag carries the size to btnFontScaleSelected(), which stores it unchanged.
        button->setTag(size);
        box->addChild(button);
    }
    dialog->addContentWithBorder(box, engine::Size(kFontDialogBorder, kFontDialogBorder));
    // Removes a font dialog left from an earlier tap, so at most one child has this name and the
    // lookup in btnFontScaleSelected() finds the one on screen.
    removeChildByName(kFontDialogName);
    addChild(dialog, 0, kFontDialogName);
}

void MenuSettingAdvanced::btnFontScaleSelected(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    // Stored before the chat is reloaded, so that the reload can pick up the new size. With no
    // chat view open, the stored option is the only change.
    options()->SetOption(Options::STORE_CHAT_FONT_SIZE, button->getTag());
    if (ChatView::_instance) {
        ChatView::_instance->reloadAllChannels();
    }
    // Looked up by name because no field points to the font dialog; if it is already gone there is
    // nothing to close.
    if (auto* dialog = dynamic_cast<MenuSimple*>(getChildByName(kFontDialogName))) {
        dialog->close();
    }
}
