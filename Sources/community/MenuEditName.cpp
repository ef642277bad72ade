/*
 * Builds a name entry panel in code and takes it through one life: slide in, edit, check, slide
 * out. init() lays the panel out through createName() and ends the slide-in by opening the
 * keyboard. The OK button and a keyboard closed by the player both lead through trimmedText() and
 * acceptText() to checkWord(), and an accepted text goes on to resultOK(). Result and cancel meet
 * in close(), where _closing lets the first one through. _hidingKeyboard and _cancelled tell
 * fieldTapped() which keyboard closings to ignore.
 */
#include "community/MenuEditName.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonTextBlue.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <new>

namespace {

// Alpha 128 of 255 lets about half of the screen behind show through; the panel's 153 covers 60
// percent.
const engine::Color4B kOverlayColour(25, 25, 25, 128);
const engine::Color4B kPanelColour(0, 0, 0, 153);
constexpr float kBoxSpacing = 5.0f;
constexpr float kNoteFontSize = 26.0f;
constexpr float kNoteMargin = 40.0f;
constexpr float kFieldFontSize = 20.0f;
// The field plate's left edge is this far from the back plate's.
constexpr float kFieldPlateInset = 30.0f;
const engine::Vec2 kFieldOffset(5.0f, -10.0f);
constexpr float kOKMinWidth = 180.0f;
const engine::Size kOKSize(160.0f, 42.0f);
const engine::Vec2 kShadowOffset(2.0f, -2.0f);
// The OK button's right edge is this far from the back plate's.
constexpr float kOKInset = 20.0f;
constexpr float kPanelPadding = 50.0f;
constexpr float kBoxOffsetX = 40.0f;
constexpr float kBackButtonInset = 50.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuEditName* MenuEditName::_instance = nullptr;

MenuEditName* MenuEditName::create(int maxLength) {
    // The nothrow form gives null instead of throwing, so running out of memory and a failed
    // init() take the same path; deleting null does nothing.
    auto* overlay = new (std::nothrow) MenuEditName();
    if (!overlay || !overlay->init(maxLength)) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

MenuEditName::MenuEditName() { KVLog("MenuEditName create (%p)", static_cast<void*>(this)); }

MenuEditName::~MenuEditName() {
    // An older overlay destroyed after a newer one was made must not clear the newer one's
    // pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuEditName destroy (%p)", static_cast<void*>(this));
}

std::string MenuEditName::getDescription() const { return "MenuEditName"; }

bool MenuEditName::init(int maxLength) {
    _windowSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    // The window size is read first because the layer is created at that size.
    if (!engine::LayerColor::initWithColor(kOverlayColour, _windowSize.width, _windowSize.height)) {
        return false;
    }
    // A limit of 0 or -3 becomes 1, so the field can hold at least one character.
    if (maxLength < 1) {
        KVLog("MenuEditName::init() -> invalid maximum length [%d]", maxLength);
        maxLength = 1;
    }
    _maxLength = maxLength;
    // Set before the panel is built; if a later step fails, create() deletes the overlay and the
    // destructor clears this again.
    _instance = this;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kCreateAtlas);
    frames->addSpriteFramesWithFile(kButtonAtlas);

    // Nothing behind the overlay takes a touch.
    if (engine::ui::Button* blocker = engine::ui::Button::create()) {
        blocker->setScale9Enabled(true);
        // The zero anchor puts the blocker's lower left corner on the overlay's origin, so its
        // window-sized box covers the whole window.
        blocker->setAnchorPoint(engine::Vec2());
        blocker->setContentSize(_windowSize);
        addChild(blocker);
    }
    // Comes after the blocker, so the panel lies above it and its controls still get their
    // touches.
    createName();
    // createName() reports failure through these pointers: a null panel or a null field makes the
    // overlay unusable.
    if (!_panel || !_textField) {
        return false;
    }

    AudioManager::getInstance()->playEffect(kSlideSound);
    // The panel is anchored at its top edge. In a window 640 high that edge starts at 1280 and
    // comes to rest at 640, flush with the window's top.
    _panel->setPosition(_windowSize.width * 0.5f, _windowSize.height * 2.0f);
    // createName() leaves the panel hidden, so Show has to come first. The keyboard opens last,
    // once the panel has stopped moving.
    _panel->runAction(engine::Sequence::create(
        {engine::Show::create(),
         engine::EaseElasticOut::create(
             engine::MoveTo::create(kSlideSeconds, engine::Vec2(_windowSize.width * 0.5f, _windowSize.height)),
             kElasticPeriod),
         engine::CallFunc::create([this] { showKeyboard(); })}));
    return true;
}

engine::Node* MenuEditName::createPlate(const std::string& frameName) {
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(frameName)) {
        return plate;
    }
    // Without its picture the panel is still laid out and usable.
    return engine::Node::create();
}

// Builds from the inside out, because the panel's height depends on the finished box. On failure
// it returns before the panel joins the overlay, and init() then gives up.
void MenuEditName::createName() {
    _panel = engine::LayerColor::create(kPanelColour, _windowSize.width, kPanelStartHeight);
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(kBoxSpacing);
    if (!_panel || !box) {
        _panel = nullptr;
        return;
    }
    _panel->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the middle of the top edge, the later change of height extends the panel
    // downwards and leaves the slide positions valid.
    _panel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));

    engine::Node* back = createPlate("menu_create_name_back.png");
    box->addChild(back);
    MenuLabelStyle::Style noteStyle;
    noteStyle.size = kNoteFontSize;
    if (engine::Label* note = MenuLabelStyle::createLabel(localized("LS_CREATE_NAME_NOTES"), noteStyle)) {
        // Height 0 lets the note grow with its wrapped lines; a window 1024 wide gives it 984 to
        // wrap in.
        note->setDimensions(_windowSize.width - kNoteMargin, 0.0f);
        note->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        box->addChild(note);
    }

    const engine::Size backSize = back->getContentSize();
    engine::Node* fieldPlate = createPlate("menu_create_name_textfield.png");
    const engine::Size plateSize = fieldPlate->getContentSize();
    // Positions refer to the plate's centre: a plate 300 wide sits at x 180, which puts its left
    // edge at 30.
    fieldPlate->setPosition(kFieldPlateInset + plateSize.width * 0.5f, backSize.height * 0.5f);
    back->addChild(fieldPlate);

    _textField = engine::ui::TextField::create("", MenuLabelStyle::kFont, kFieldFontSize);
    if (!_textField) {
        return;
    }
    _textField->setTextColor(engine::Color4B(0, 0, 0, 255));
    _textField->setMaxLength(_maxLength);
    _textField->setMaxLengthEnabled(true);
    // Without this the field would size itself to its text instead of keeping the plate's size,
    // and the area to tap would shrink with it.
    _textField->ignoreContentAdaptWithSize(false);
    _textField->setContentSize(plateSize);
    _textField->setAnchorPoint(engine::Vec2());
    _textField->setPosition(kFieldOffset);
    _textField->addEventListener(
        [this](engine::Ref* sender, engine::ui::TextField::EventType type) { fieldTapped(sender, type); });
    fieldPlate->addChild(_textField);

    if (ButtonTextBlue* ok = ButtonTextBlue::create(
            "LS_BUTTON_OK", [this](engine::Ref*) { btnOKTapped(); }, kOKMinWidth)) {
        ok->setScale9Enabled(true);
        ok->setContentSize(kOKSize);
        ok->setShadowOffset(kShadowOffset);
        // On a back plate 600 wide, a button measuring 160 is centred at 500, so its right edge is
        // at 580, 20 short of the plate's.
        ok->setPosition(backSize.width - (ok->getContentSize().width * 0.5f + kOKInset), backSize.height * 0.5f);
        back->addChild(ok);
    }

    // Measured once the box has its rows. The field and the OK button hang on the back plate, not
    // on the box, so they are no rows of their own. A box 200 high makes a panel of 250.
    const float panelHeight = box->getContentSize().height + kPanelPadding;
    _panel->setContentSize(engine::Size(_windowSize.width, panelHeight));
    box->setPosition(kBoxOffsetX + _windowSize.width * 0.5f, panelHeight * 0.5f);
    _panel->addChild(box);
    if (ButtonBack* backButton = ButtonBack::create([this](engine::Ref*) { backButtonPressed(); })) {
        // The work area's left edge is used instead of the window's, and the height must already
        // be final because the button is placed from the panel's top.
        backButton->setPosition(_workArea.getMinX() + kBackButtonInset, panelHeight - kBackButtonInset);
        _panel->addChild(backButton, kBackButtonZ);
    }
    _panel->setVisible(false);
    addChild(_panel);
}

// Returns true even when closing has begun and the cancel itself does nothing.
bool MenuEditName::backButtonPressed() {
    btnCancelTapped();
    return true;
}

// Works on _textField without a check, as do getText() and the keyboard methods: create() hands
// out an overlay only when the field exists.
void MenuEditName::setText(const std::string& text) { _textField->setString(text); }

const std::string& MenuEditName::getText() const { return _textField->getString(); }

void MenuEditName::showKeyboard() { _textField->attachWithIME(); }

void MenuEditName::hideKeyboard() {
    // Raised just around the detach, so that a detach event sent during the call is not taken by
    // fieldTapped() for the player's own confirmation.
    _hidingKeyboard = true;
    _textField->detachWithIME();
    _hidingKeyboard = false;
}

std::string MenuEditName::trimmedText() {
    // Held as a copy because the next line changes the string it came from. "  Bob " becomes "Bob"
    // in the field too, so the player sees exactly what is checked.
    const std::string text = Helper::trimString(_textField->getString());
    _textField->setString(text);
    return text;
}

void MenuEditName::btnOKTapped() {
    const std::string text = trimmedText();
    if (!text.empty()) {
        acceptText(text);
    }
}

void MenuEditName::fieldTapped(engine::Ref* /*sender*/, engine::ui::TextField::EventType type) {
    // Other field events, such as typing, pass without effect. After a cancel the keyboard may
    // still close, and that must not submit the text.
    if (type != engine::ui::TextField::EventType::DETACH_WITH_IME || _hidingKeyboard || _cancelled) {
        return;
    }
    KVLog("fieldTapped %d ", static_cast<int>(type));
    KVLog("strName [%s]", _textField->getString().c_str());
    const std::string text = trimmedText();
    if (text.empty()) {
        showKeyboard();
        return;
    }
    acceptText(text);
}

void MenuEditName::acceptText(const std::string& text) {
    // The keyboard goes down before the check, so a refusal's message is not shown with it open;
    // messageWrongCharsResult() brings it back.
    hideKeyboard();
    if (checkWord(text)) {
        resultOK(text);
    }
}

bool MenuEditName::checkWord(const std::string& text) {
    const LocalizationSystem* localization = LocalizationSystem::getInstance();
    // Evaluation stops at the first test that matches, and all four reasons lead to the same
    // message.
    const bool refused = PlatformHelper::stringContainsNonAlphaNumeric(text) ||
                         PlatformHelper::stringContainsEmoji(text) || localization->containsBadWord(text) ||
                         localization->containsReservedName(text);
    if (refused) {
        // The handler captures nothing and goes through _instance, since the overlay may be gone
        // by the time the message is answered.
        GameLogic::getInstance()->showMenuMessage(localized("LS_INVALID_CHARS_TEXT"), localized("LS_ATTENTION"),
                                                  [](engine::Node*) { messageWrongCharsResult(); });
    }
    return !refused;
}

void MenuEditName::messageWrongCharsResult() {
    if (_instance) {
        _instance->showKeyboard();
    }
}

void MenuEditName::resultOK(std::string text) {
    // Capturing the text by reference works because close() calls the function before it returns,
    // while this parameter still exists.
    close(false, [this, &text] {
        if (_resultCallback) {
            _resultCallback(text);
        }
    });
}

void MenuEditName::btnCancelTapped() {
    close(true, [this] {
        if (_cancelCallback) {
            _cancelCallback(this);
        }
    });
}

void MenuEditName::close(bool cancelled, const std::function<void()>& notify) {
    // The slide-out lasts a second, during which the buttons can still be tapped; a cancel after
    // an accepted name ends here and no second callback runs.
    if (_closing) {
        return;
    }
    _closing = true;
    // Set before the slide-out, whose first step closes the keyboard.
    _cancelled = cancelled;
    // The callback may drop the last other reference to the overlay.
    retain();
    slideOut();
    // The callback runs at once, not after the slide, so the overlay is still on its way out when
    // the creator hears of it.
    notify();
    release();
}

void MenuEditName::slideOut() {
    AudioManager::getInstance()->playEffect(kSlideSound);
    // Stops a slide-in still under way, along with its last step, which would open the keyboard on
    // a closing panel. The new move starts from wherever the panel is.
    _panel->stopAllActions();
    _panel->runAction(engine::Sequence::create(
        {engine::CallFunc::create([this] { hideKeyboard(); }),
         engine::EaseElasticIn::create(
             engine::MoveTo::create(kSlideSeconds, engine::Vec2(_windowSize.width * 0.5f, _windowSize.height * 2.0f)),
             kElasticPeriod),
         engine::CallFunc::create([this] { removeFromParent(); })}));
}
