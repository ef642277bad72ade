/*
 * Builds the settings dialog and turns taps on its controls into stored options. init sizes the
 * dialog and adds what createSettingsTab lays out, while the column builders describe each section
 * by its title key and option. The switches come out of createSectionToggle, which takes a first
 * state and a callback for later taps; createOptionToggle and createHudOptionToggle derive both
 * from one option key. An option is read once, while its switch is built. The language button
 * takes another path: it opens a list whose choice comes back to the static
 * currentLanguageSelected.
 */
#include "screens/start/MenuSettings.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "engine/Label.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuSelectLanguage.h"
#include "ui/ButtonTextWhite.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

constexpr const char* kTitleFont = "Roboto-Bold";
const engine::Vec2 kToggleShadowOffset(2.0f, -2.0f);
// The delimiters stop this much short of the column before them.
constexpr float kDelimiterShortening = 20.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createTitle(const std::string& key) {
    engine::Label* title =
        engine::Label::createWithSystemFont(localized(key), kTitleFont, MenuSettings::kTitleFontSize);
    title->setTextColor(engine::Color4B(0, 0, 0, 255));
    title->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(1.0f, -1.0f));
    title->setName(MenuSettings::kTitleName);
    return title;
}

bool optionBool(const std::string& key) { return Options::GetInstance()->GetOptionBool(key); }

} // namespace

MenuSettings* MenuSettings::_instance = nullptr;

// The constructor has already put the object in `_instance` when init runs. If init fails, the
// delete runs the destructor, which clears the pointer again, so a half-built dialog is not left
// there. After a failed allocation the delete gets null and does nothing.
MenuSettings* MenuSettings::create() {
    auto* dialog = new (std::nothrow) MenuSettings();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSettings::MenuSettings() { _instance = this; }

MenuSettings::~MenuSettings() {
    KVLog("MenuSettings destroy (%p)", static_cast<void*>(this));
    // A newer dialog may have been constructed before this one goes; the pointer is then the newer
    // one's and must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuSettings::getDescription() const { return "MenuSettings"; }

bool MenuSettings::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSettings create (%p)", static_cast<void*>(this));
    setBlick(kBlickImage);
    createHeaderWithText("LS_MAIN_SETTINGS");
    addContentWithBorder(createSettingsTab(), engine::Size(20.0f, 20.0f));
    return true;
}

engine::Node* MenuSettings::createSettingsTab() {
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    engine::Node* columns[] = {createColumnSound(), createColumnBattle(), createColumnView()};
    // Two delimiters result, before the second and the third column. Each takes its height from
    // the column on its left, so the columns have to be filled before the row is put together: a
    // column 300 high gives a line of 280.
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            const float height = columns[i - 1]->getContentSize().height - kDelimiterShortening;
            row->addChild(MenuSimple::createDelimiterLineVertical(height));
        }
        row->addChild(columns[i]);
    }
    row->setVAlign(MenuVAlignment::VTop);
    MenuLayoutBox* content = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    content->addChild(row);
    return content;
}

engine::Node* MenuSettings::createColumnSound() {
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    column->addChild(createSectionButton("LS_SETTINGS_LANGUAGE",
                                         localization->getLanguageDisplayName(localization->getLanguage()),
                                         [this](engine::Ref* sender) { btnLanguageTouched(sender); }));
    column->addChild(createOptionToggle("LS_SETTINGS_SOUND", Options::STORE_SOUND, false));
    column->addChild(createOptionToggle("LS_SETTINGS_MUSIC", Options::STORE_MUSIC, false));
    column->addChild(createOptionToggle("LS_SETTINGS_VOICE", Options::STORE_VOICE, false));
    return column;
}

engine::Node* MenuSettings::createColumnBattle() {
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    // The options for guns, anti-air and simple movement record the manual or disabled mode while
    // their switches show the opposite, hence the inversion; automatic evasion is stored as shown.
    column->addChild(createOptionToggle("LS_SET_AUTO_GUN_MODE", Options::STORE_MANUAL_GUN_MODE, true));
    column->addChild(createOptionToggle("LS_SET_AUTO_AAW_MODE", Options::STORE_MANUAL_AAW_MODE, true));
    column->addChild(createOptionToggle("LS_OPTION_AUTO_EVADE", Options::STORE_AUTO_EVADE, false));
    column->addChild(createOptionToggle("LS_OPTION_SIMPLE_MOVE", Options::STORE_DISABLE_SIMPLE_MOVE, true));
    return column;
}

engine::Node* MenuSettings::createColumnView() {
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    // This switch sets two options and so has its own handler. Only the normal water option is
    // read back: stored true shows the low label, stored false the high one.
    column->addChild(createSectionToggle(
        "LS_SETTINGS_WATER_DETAIL", [this](bool on) { btnGraphicsTouched(on); }, "LS_WATER_LOW", "LS_WATER_HIGH",
        !optionBool(Options::STORE_ANIM_NORMAL_WATER)));
    column->addChild(createOptionToggle("LS_SETTING_SCREEN_SHAKING", Options::STORE_SCREEN_SHAKING, false));
    column->addChild(createHudOptionToggle("LS_OPTION_RADAR_RIGHT_SIDE", Options::STORE_RADAR_RIGHT_SIDE));
    column->addChild(createHudOptionToggle("LS_OPTION_FREE_CAMERA", Options::STORE_FREE_CAMERA));
    return column;
}

// Comparing with `inverted` undoes itself, so reading and writing use the same expression. With
// `inverted` true and a stored manual mode of false, the switch starts on (false != true); tapped
// off, it stores false != true, which is true, and the manual mode is set. The key is captured by
// value because the callback outlives this call.
engine::Node* MenuSettings::createOptionToggle(const std::string& titleKey, const std::string& key, bool inverted) {
    return createSectionToggle(
        titleKey, [key, inverted](bool on) { Options::GetInstance()->SetOption(key, on != inverted); }, "LS_OFF",
        "LS_ON", optionBool(key) != inverted);
}

engine::Node* MenuSettings::createHudOptionToggle(const std::string& titleKey, const std::string& key) {
    return createSectionToggle(
        titleKey,
        [key](bool on) {
            // The option is stored before the HUD is told, because optionChanged gets the key and
            // no value. The battle is looked up at each tap, so the callback keeps no pointer to a
            // scene that may be gone by then.
            Options::GetInstance()->SetOption(key, on);
            BattleScene* battle = BattleScene::_instance;
            if (battle && battle->guiLayer) {
                battle->guiLayer->optionChanged(key);
            }
        },
        "LS_OFF", "LS_ON", optionBool(key));
}

engine::Node* MenuSettings::createSectionButton(const std::string& titleKey, const std::string& value,
                                                const TapCallback& callback) {
    MenuLayoutBox* section = MenuLayoutBox::create(MenuLayoutBox::Vertical, kSectionSpacing);
    section->setReverseSortMode(true);
    section->addChild(createTitle(titleKey));
    section->addChild(createButton(value, callback));
    return section;
}

engine::Node* MenuSettings::createButton(const std::string& text, const TapCallback& callback) {
    ButtonTextWhite* button = ButtonTextWhite::create("", callback, kButtonMinWidth);
    // The text is ready for display, such as a language's name, so it is set directly instead of
    // being passed to create as a key.
    button->setTitleText(text);
    button->setContentSize(engine::Size(kControlWidth, kControlHeight));
    button->setName(kControlName);
    return button;
}

engine::Node* MenuSettings::createSectionToggle(const std::string& titleKey, const ToggleCallback& callback,
                                                const std::string& offKey, const std::string& onKey, bool on) {
    MenuLayoutBox* section = MenuLayoutBox::create(MenuLayoutBox::Vertical, kSectionSpacing);
    ButtonToggle* toggle = ButtonToggle::create(offKey, onKey, kOffImage, kOnImage);
    toggle->setScale9Enabled(true);
    toggle->setContentSize(engine::Size(kControlWidth, kControlHeight));
    toggle->setBlick(kBlickImage);
    toggle->setShadowOffset(kToggleShadowOffset);
    // The state is set before the listener is attached, so showing the stored option cannot be
    // taken for a tap and written back.
    toggle->setToggleState(on);
    toggle->setName(kControlName);
    // The tap has flipped the switch before its listeners run.
    toggle->addClickEventListener([toggle, callback](engine::Ref*) {
        if (callback) {
            callback(toggle->getToggleState());
        }
    });
    section->addChild(toggle, 1);
    section->addChild(createTitle(titleKey));
    return section;
}

void MenuSettings::btnLanguageTouched(engine::Ref* /*sender*/) {
    KVLog("btnLanguageTouched()");
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    MenuSelectLanguage* list = MenuSelectLanguage::create(LocalizationSystem::getInstance()->getLanguage());
    if (!topmost || !list) {
        return;
    }
    list->_callback = currentLanguageSelected;
    topmost->addChild(list, kLanguageListZ);
}

// `on` means high water detail. The two options are kept as opposites: high stores normal false
// and advanced true, low the reverse.
void MenuSettings::btnGraphicsTouched(bool on) {
    KVLog("btnGraphicsTouched");
    Options* options = Options::GetInstance();
    options->SetOption(Options::STORE_ANIM_NORMAL_WATER, !on);
    options->SetOption(Options::STORE_ADVANCED_WATER, on);
}

void MenuSettings::currentLanguageSelected(const std::string& code) {
    if (code == LocalizationSystem::getInstance()->getLanguage()) {
        return;
    }
    KVLog("set new language code [%s]", code.c_str());
    // The language changes before the rebuild, since screens look up their texts while they are
    // created and keep them.
    GamePlayer::getInstance()->setInterfaceLang(code, nullptr, nullptr);
    GameLogic::getInstance()->resetSceneLayer();
}
