/*
 * Runs the life of the chat's single input line: the constructor closes the previous input and
 * takes over `_instance`, init builds the widgets and opens the keyboard, and keyboard
 * notifications then move the line or end it. Hiding the keyboard leads through
 * softKeyboardAppeared to onTouchSendMessage, which hands the text to the kind's onTouchSend and
 * closes. Closing detaches the input at once, but the object lives until the autorelease pool
 * drains, so an old and a new input can exist together for a while.
 */
#include "community/ChatInput.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/MenuEditName.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMessage.h"

#include <algorithm>

ChatInput* ChatInput::_instance = nullptr;
int64_t ChatInput::_deletionTime = 0;

namespace {

const engine::Color4B kStripColour(0, 0, 0, 180);
const engine::Color4B kTextColour(0, 0, 0, 255);
const engine::Size kBubbleMargins(10.0f, 5.0f);

float windowWidth() { return engine::Director::getInstance()->getWinSize().width; }

} // namespace

// The old input gives up `_instance` inside closeIfExist, so the new pointer must be set after it.
// This precedes init, so an attempt that then fails has already closed the old input.
ChatInput::ChatInput() {
    closeIfExist();
    _instance = this;
}

// A closed input may be destroyed after its successor registered, hence the check before
// `_instance` is cleared. The delegate goes before the keyboard is closed, so the edit box cannot
// call back into an object being destroyed.
ChatInput::~ChatInput() {
    setQuote(nullptr);
    if (_instance == this) {
        _instance = nullptr;
    }
    _deletionTime = engine::Clock::nowMicroseconds();
    if (_editBox) {
        _editBox->setDelegate(nullptr);
        _editBox->closeKeyboard();
    }
}

std::string ChatInput::getDescription() const { return "ChatInput"; }

bool ChatInput::init(const std::string& placeholderKey) {
    if (!engine::ui::Widget::init() || isDefaultPlayerName()) {
        return false;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return false;
    }
    // The edit box below takes its frame from this atlas, so the atlas must be loaded first.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    _strip = engine::LayerColor::create(kStripColour, windowWidth(), kStripHeight);
    _strip->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(_strip, -1);

    _editBox = engine::ui::EditBox::create(engine::Size(windowWidth(), kEditBoxHeight), kEditBoxFrame,
                                           engine::ui::TextureResType::PLIST);
    const std::string placeholder = LocalizationSystem::getInstance()->getLocalizedString(placeholderKey);
    _editBox->setFontName(kFont);
    _editBox->setFontSize(kFontSize);
    _editBox->setFontColor(kTextColour);
    _editBox->setPlaceholderFontName(kFont);
    _editBox->setPlaceholderFontSize(kFontSize);
    _editBox->setPlaceHolder(placeholder);
    _editBox->setMaxLength(kMaxLength);
    _editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEND);
    _editBox->setDelegate(this);

    _layoutBox = MenuLayoutBoxVertical::create(kBoxSpacing);
    _layoutBox->setHAlign(MenuLayoutBox::HLeft);
    _layoutBox->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _layoutBox->setPositionY(kBoxBottom);
    _layoutBox->addChild(_editBox);
    addChild(_layoutBox);

    // A tap on the input does nothing, and nothing below it gets it.
    setTouchEnabled(true);
    setSwallowTouches(true);
    setWorkArea(GameLogic::getScreenWorkArea());
    topmost->addChild(this, kZ);
    _editBox->setText("");
    _editBox->openKeyboard();
    return true;
}

void ChatInput::closeIfExist() {
    if (_instance) {
        _instance->close();
    }
}

// The caller may be this input's own keyboard notification: the input stays alive
// until the end of the frame.
void ChatInput::close() {
    if (_instance == this) {
        _instance = nullptr;
    }
    // Emptied before the keyboard closes: hiding it reaches onTouchSendMessage, which would
    // otherwise send the discarded text.
    if (_editBox) {
        _editBox->setText("");
        _editBox->closeKeyboard();
    }
    // removeFromParent may drop the last reference while a method of this object is still running;
    // the extra one is released with the pool.
    retain();
    autorelease();
    removeFromParent();
}

// Counts from destruction, so an input still on screen does not count itself. Destroyed at
// 5,000,000 microseconds and asked at 5,300,000, it went 0.3 s ago: true for 0.5, false for 0.2.
bool ChatInput::wasAliveAtTimeAgo(float seconds) {
    if (_deletionTime == 0) {
        return false;
    }
    const double ago = static_cast<double>(engine::Clock::nowMicroseconds() - _deletionTime) / 1e6;
    return ago <= static_cast<double>(seconds);
}

// The line's lower edge sits on the keyboard's upper edge, never below the work area.
void ChatInput::softKeyboardAppeared(bool shown, const engine::Rect& rect) {
    _keyboardShown = shown;
    engine::Rect area = GameLogic::getScreenWorkArea();
    const float bottom = area.getMinY();
    if (!shown) {
        setPositionY(bottom);
        onTouchSendMessage();
        return;
    }
    // With the work area's bottom at 20, a keyboard reaching up to 300 puts the line at 300, one
    // reaching to 10 leaves it at 20.
    setPositionY(std::max(bottom, rect.getMaxY()));
    area.origin.x = std::max(area.getMinX(), rect.getMinX());
    // A keyboard that reports no width leaves the width alone.
    if (rect.size.width > 0.0f) {
        area.size.width = std::min(area.size.width, rect.size.width);
    }
    setWorkArea(area);
}

// An unchanged result of truncateString means nothing was cut: 60 code points stay as they are, 61
// become the first 60 and "...".
std::string ChatInput::getQuotePreviewText(const std::string& text) {
    const std::string preview = Helper::truncateString(text, kQuotePreviewLength);
    return preview == text ? text : preview + "...";
}

bool ChatInput::isDefaultPlayerName() {
    if (!GamePlayer::isDefaultPlayerName(Helper::toLowerCaseString(GamePlayer::getInstance()->getName()))) {
        return false;
    }
    showRenamePrompt();
    return true;
}

void ChatInput::showRenamePrompt() {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return;
    }
    topmost->removeChildByName(kPromptName);
    MenuMessage* prompt =
        MenuMessage::create("", "LS_CHAT_RENAME_PLAYER", "LS_BUTT_RENAME", [](engine::Node*) { openNameEntry(); });
    if (!prompt) {
        return;
    }
    prompt->setKeepAcrossScenes(true);
    topmost->addChild(prompt, kPromptZ, kPromptName);
}

// Runs from the prompt's button, later than the check that showed it, so the topmost node is
// looked up again. An unchanged name makes no rename call.
void ChatInput::openNameEntry() {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    MenuEditName* entry = topmost ? MenuEditName::create(kNameMaxLength) : nullptr;
    if (!entry) {
        return;
    }
    entry->setResultCallback([](const std::string& name) {
        GamePlayer* player = GamePlayer::getInstance();
        if (name != player->getName()) {
            player->changePlayerName(name, nullptr, nullptr);
        }
    });
    topmost->addChild(entry, kPromptZ);
}

void ChatInput::setContentSize(const engine::Size& size) {
    engine::ui::Widget::setContentSize(size);
    if (_strip) {
        _strip->setContentSize(size);
    }
}

void ChatInput::setWorkArea(const engine::Rect& rect) {
    _workArea = rect;
    if (_editBox) {
        _editBox->setContentSize(engine::Size(rect.size.width, kEditBoxHeight));
    }
    if (_layoutBox) {
        _layoutBox->setPositionX(rect.getMinX());
        _layoutBox->forceDoLayout();
    }
    updateContentSize();
}

void ChatInput::updateContentSize() {
    if (!_layoutBox) {
        return;
    }
    // The layout must be current before its height is read; with a 50-high box the result is 50 +
    // 20 = 70, the strip's starting height.
    _layoutBox->forceDoLayout();
    setContentSize(engine::Size(windowWidth(), _layoutBox->getContentSize().height + kBoxMargins));
}

// Null just drops the held quote and adds no row. The row goes in after the edit box and so stands
// above it; a bubble that cannot be made is left out.
void ChatInput::addQuote(ChatMessageData* message) {
    setQuote(message);
    if (!message || !_layoutBox) {
        return;
    }
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kQuoteSpacing);
    row->setName(kQuoteRowName);
    if (MenuBubbleText* name = MenuBubbleText::create(message->getSender().getName(), kQuoteNameFont,
                                                      kQuoteNameFontSize, kBubbleMargins)) {
        name->setTextColor(ChatMessageCache::getInstance()->getPlayerNameColor(message->getSender().getID()));
        row->addChild(name);
    }
    if (MenuBubbleText* text = MenuBubbleText::create(getQuotePreviewText(message->getText()), kFont,
                                                      kQuoteTextFontSize, kBubbleMargins)) {
        row->addChild(text);
    }
    _layoutBox->addChild(row);
    updateContentSize();
}

void ChatInput::onTouchSendMessage() {
    if (!_editBox) {
        close();
        return;
    }
    const std::string text = _editBox->getText();
    // Sent before closing, since onTouchSend may still read the quote.
    if (!text.empty()) {
        onTouchSend(text);
    }
    _editBox->setText("");
    close();
}

void ChatInput::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) {}

void ChatInput::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}

void ChatInput::editBoxReturn(engine::ui::EditBox* /*box*/) {}

void ChatInput::editBoxEditingDidEndWithAction(engine::ui::EditBox* /*box*/, EditBoxEndAction /*action*/) {}

// The new message is retained first, so setting the one already held cannot free it in between.
void ChatInput::setQuote(ChatMessageData* quote) {
    if (quote) {
        quote->retain();
    }
    if (_quote) {
        _quote->release();
    }
    _quote = quote;
}
