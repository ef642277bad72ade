/*
 * Assembles one chat notice in layers. init stacks the clipped text above the sender's name, sets
 * that column beside the avatar, and lets addBackground derive the notice's size from the finished
 * row. The strip reads that size to place the notice and to set its own width, so it must be final
 * when init returns.
 */
#include "community/MenuNotifyMessage.h"

#include "community/ChatMessageCache.h"
#include "engine/ClippingRectangleNode.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMemberIcon.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kColumnSpacing = 2.0f;
constexpr float kRowSpacing = 5.0f;
constexpr float kBackgroundMarginX = 20.0f;
constexpr float kBackgroundMarginY = 5.0f;
const engine::Vec2 kMoreInset(5.0f, 3.0f);

} // namespace

MenuNotifyMessage* MenuNotifyMessage::creatChatMessage(int playerID, const std::string& name, int icon, int paid,
                                                       int status, const std::string& text) {
    auto* notice = new (std::nothrow) MenuNotifyMessage();
    if (notice && notice->init(playerID, name, icon, paid, status, text)) {
        notice->autorelease();
        return notice;
    }
    delete notice;
    return nullptr;
}

std::string MenuNotifyMessage::getDescription() const { return "MenuNotifyMessage"; }

bool MenuNotifyMessage::init(int playerID, const std::string& name, int icon, int paid, int status,
                             const std::string& text) {
    if (!Widget::init()) {
        return false;
    }
    // The strip fades a notice as a whole; each container passes its opacity on so that text and
    // avatar fade with it.
    setCascadeOpacityEnabled(true);
    MenuLayoutBoxVertical* column = MenuLayoutBoxVertical::create(kColumnSpacing);
    column->setHAlign(MenuLayoutBox::HLeft);
    column->setCascadeOpacityEnabled(true);
    column->addChild(createTextBox(text));
    column->addChild(createName(playerID, name, status));

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kRowSpacing);
    row->setCascadeOpacityEnabled(true);
    // Without an avatar the row holds just the text column.
    if (MenuMemberIcon* avatar = MenuMemberIcon::create(icon, paid, kAvatarSize)) {
        row->addChild(avatar);
    }
    row->addChild(column);
    // Sets the notice's content size, which the next line needs to centre the row. The row then
    // goes in at depth 1, above the background at 0.
    addBackground(row->getContentSize());
    row->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(row, 1);
    return true;
}

// The text on one line as far as it goes, wrapped inside the box and cut at its height.
engine::Node* MenuNotifyMessage::createTextBox(const std::string& text) {
    _text = engine::Label::createWithSystemFont(text, "Roboto-Regular", 16.0f);
    _text->setTextColor(engine::Color4B(0, 0, 0, 255));
    // Measured before any wrapping: a text 120 wide keeps a box of 120, while one 500 wide is
    // wrapped at 280. The height of 0 lets the label grow downwards as far as it needs.
    const float width = std::min(_text->getContentSize().width, kTextMaxWidth);
    _text->setDimensions(width, 0.0f);
    // Hung by its top left corner from the box's upper edge, so the first lines show and whatever
    // falls below 0 is clipped.
    _text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _text->setPosition(0.0f, kTextHeight);
    _textBox = engine::ClippingRectangleNode::create(engine::Rect(0.0f, 0.0f, width, kTextHeight));
    _textBox->setContentSize(engine::Size(width, kTextHeight));
    _textBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _textBox->setCascadeOpacityEnabled(true);
    _textBox->addChild(_text);
    return _textBox;
}

engine::Node* MenuNotifyMessage::createName(int playerID, const std::string& name, int status) {
    // The name passes through localisation, so a sender's name can be a key.
    _name = engine::Label::createWithSystemFont(LocalizationSystem::getInstance()->getLocalizedString(name),
                                                "Roboto-Bold", 14.0f);
    if (status >= 1) {
        _name->setTextColor(kStaffNameColour);
    } else {
        _name->setTextColor(ChatMessageCache::getInstance()->getPlayerNameColor(playerID));
    }
    return _name;
}

void MenuNotifyMessage::addBackground(const engine::Size& rowSize) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Loads the atlas only when the frame is not cached yet.
    if (!frames->findSpriteFrame(kBackgroundFrame)) {
        frames->addSpriteFramesWithFile(kAtlas);
    }
    // Only the width is capped: a row 340 wide gives 360, one 400 wide gives 380 instead of 420.
    // The row itself is not shrunk.
    const engine::Size size(std::min(rowSize.width + kBackgroundMarginX, kMaxWidth),
                            rowSize.height + kBackgroundMarginY);
    setContentSize(size);
    engine::ui::Scale9Sprite* background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
    // A plain node stands in when the sprite can't be made, so the "..." mark still has a parent
    // of the right size.
    engine::Node* holder = background ? static_cast<engine::Node*>(background) : engine::Node::create();
    holder->setContentSize(size);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setPosition(size.width * 0.5f, size.height * 0.5f);
    holder->setCascadeOpacityEnabled(true);
    addChild(holder, 0);

    _more = engine::Label::createWithSystemFont("...", "Roboto-Regular", 18.0f);
    _more->setTextColor(engine::Color4B(0, 0, 0, 255));
    // Anchored at its bottom right corner: on a notice 380 wide the mark ends at x = 375, 3 above
    // the lower edge.
    _more->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _more->setPosition(size.width - kMoreInset.x, kMoreInset.y);
    holder->addChild(_more);
}
