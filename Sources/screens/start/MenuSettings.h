// The main settings dialog of the options popup: the interface language and eleven
// switches (sound, music, voices, automatic guns and anti-air, automatic evasion,
// simple movement, water detail, screen shaking, radar side, free camera) in three
// columns. Each switch writes its options the moment it is tapped, and the options
// apply themselves; the radar side and the free camera also reach a running battle's
// HUD. The widgets are the only state: the options are the settings. The live
// dialog is `_instance`. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "ui/MenuSimple.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}

class MenuSettings : public MenuSimple, public GameServerDelegate {
public:
    using ToggleCallback = std::function<void(bool on)>;
    using TapCallback = std::function<void(engine::Ref* sender)>;

    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 300.0f;
    static constexpr const char* kBlickImage = "menu_button_blick.png";
    static constexpr const char* kOffImage = "menu_button_red.png";
    static constexpr const char* kOnImage = "menu_button_green.png";
    // The names of a section's parts.
    static constexpr const char* kTitleName = "title";
    static constexpr const char* kControlName = "btn";
    static constexpr float kControlWidth = 212.0f;
    static constexpr float kControlHeight = 52.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr float kTitleFontSize = 20.0f;
    static constexpr float kSectionSpacing = 10.0f;
    static constexpr float kColumnSpacing = 20.0f;
    static constexpr float kRowSpacing = 30.0f;
    // The language list opens on the topmost node at this depth.
    static constexpr int kLanguageListZ = 15;

    // The live dialog, or null.
    static MenuSettings* _instance;

    // Autoreleased, or null.
    static MenuSettings* create();
    ~MenuSettings() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // The three columns of sections, with delimiters between them.
    engine::Node* createSettingsTab();
    // A title over a white button showing `value`.
    engine::Node* createSectionButton(const std::string& titleKey, const std::string& value,
                                      const TapCallback& callback);
    // A switch over its title; the callback gets the state the tap flipped it to.
    engine::Node* createSectionToggle(const std::string& titleKey, const ToggleCallback& callback,
                                      const std::string& offKey, const std::string& onKey, bool on);
    // The white button of a section button, carrying a text as it stands.
    engine::Node* createButton(const std::string& text, const TapCallback& callback);

    void btnLanguageTouched(engine::Ref* sender);
    void btnGraphicsTouched(bool on);
    // The language list's choice: the interface changes and every screen is rebuilt,
    // unless it is the current language. Needs no dialog: the list may outlive it.
    static void currentLanguageSelected(const std::string& code);

protected:
    MenuSettings();

private:
    engine::Node* createColumnSound();
    engine::Node* createColumnBattle();
    engine::Node* createColumnView();
    // A switch of one option; `inverted` shows and stores the opposite of the
    // option, which records the manual or disabled mode.
    engine::Node* createOptionToggle(const std::string& titleKey, const std::string& key, bool inverted);
    // A switch of one option that a running battle's HUD follows.
    engine::Node* createHudOptionToggle(const std::string& titleKey, const std::string& key);
};
