// The advanced settings dialog of the options popup: chat translation, the replay
// cache, invitation and chat notices, the chat language and font size, the lag chart
// and transparent edges, in three columns. The two language buttons change account
// settings on the server; the dialog owns their reply callbacks, so replies that come
// after it closed are dropped with it. The switches write local options, which apply
// themselves. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Options.h"
#include "ui/MenuSimple.h"

#include <functional>
#include <string>

class MenuLayoutBox;

class MenuSettingAdvanced : public MenuSimple, public GameServerDelegate {
public:
    using ToggleCallback = std::function<void(bool on)>;
    using TapCallback = std::function<void(engine::Ref* sender)>;

    static constexpr float kWidth = 400.0f;
    static constexpr float kHeight = 300.0f;
    static constexpr float kBorder = 20.0f;
    static constexpr float kColumnSpacing = 30.0f;
    static constexpr float kRowSpacing = 20.0f;
    static constexpr float kDelimiterHeight = 300.0f;
    static constexpr float kSectionSpacing = 10.0f;
    static constexpr float kTitleSize = 20.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kButtonWidth = 212.0f;
    static constexpr float kButtonHeight = 52.0f;
    static constexpr float kFontDialogWidth = 300.0f;
    static constexpr float kFontDialogHeight = 200.0f;
    static constexpr float kFontButtonWidth = 240.0f;
    static constexpr float kFontDialogBorder = 40.0f;
    // Above the screens' widgets, with the other dialogs.
    static constexpr int kLanguageListZ = 15;
    static constexpr const char* kBlickFrame = "menu_button_blick.png";
    static constexpr const char* kTitleFont = "Roboto-Bold";
    static constexpr const char* kSectionLabelName = "lbl";
    static constexpr const char* kSectionButtonName = "btn";
    static constexpr const char* kToggleTitleName = "title";
    static constexpr const char* kFontDialogName = "menuFontSize";
    static constexpr float kBytesPerMegabyte = 1048576.0f;

    // Autoreleased, or null.
    static MenuSettingAdvanced* create();
    ~MenuSettingAdvanced() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // ---- Builders.
    engine::Node* createSettingsTab();
    // A column of the localised title ("lbl") over a white text button ("btn")
    // showing `value`.
    MenuLayoutBox* createSectionButton(const std::string& titleKey, const std::string& value,
                                       const TapCallback& callback);
    // A column of a red/green switch ("btn") under its localised title ("title"); the
    // callback gets the state the tap switched to.
    MenuLayoutBox* createSectionToggle(const std::string& titleKey, const ToggleCallback& callback,
                                       const std::string& offKey, const std::string& onKey, bool state);
    // The cache's size in megabytes on the label; the clear button only when there
    // is something to clear.
    void updateReplayCacheSection();
    // The localisation key of a chat font size; medium for an unknown one.
    static std::string getFontScaleName(int size);

    // ---- Taps.
    void btnTranslateLangTouched();
    void btnReplayCacheClearTouched();
    void btnChatLangTouched();
    void btnFontScaleTouched();
    void btnFontScaleSelected(engine::Ref* sender);
    void translateLanguageSelected(const std::string& code);
    void chatLanguageSelected(const std::string& code);

    MenuLayoutBox* getTranslateSection() const { return _translateSection; }
    MenuLayoutBox* getChatLangSection() const { return _chatLangSection; }
    MenuLayoutBox* getReplayCacheSection() const { return _replayCacheSection; }

protected:
    MenuSettingAdvanced() = default;

private:
    // A reverse column of the sections, in order.
    static MenuLayoutBox* createColumn(std::initializer_list<engine::Node*> sections);
    // A toggle storing its state (or its inverse) under `key`.
    MenuLayoutBox* createOptionToggle(const std::string& titleKey, const std::string& key, bool inverse);
    // Opens the language list on `current`; the choice goes to `selected`.
    void openLanguageList(const std::string& current, void (MenuSettingAdvanced::*selected)(const std::string&));
    // The section's button shows the display name of a language.
    static void showLanguage(MenuLayoutBox* section, const std::string& code);

    MenuLayoutBox* _translateSection = nullptr;
    MenuLayoutBox* _chatLangSection = nullptr;
    MenuLayoutBox* _replayCacheSection = nullptr;
};
