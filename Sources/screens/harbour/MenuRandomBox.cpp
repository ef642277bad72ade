/*
 * Runs a prize draw in a popup: a row of closed boxes and one button, all of which lead to
 * btnOpenTouched. That sends a request and disables the button, whose enabled state thereby also
 * tells whether a reply is awaited. handleOpenRandomBox takes the reply, closes boxes left open,
 * and puts one prize into each box in order. _opened and _moreBoxes then decide whether the next
 * tap asks for another round or closes the window.
 */
#include "screens/harbour/MenuRandomBox.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <unordered_map>

namespace {

constexpr const char* kBoxBackFrame = "menu_item_back.png";
constexpr const char* kBoxFrame = "menu_item_box.png";
constexpr const char* kBlickFrame = "menu_button_blick.png";
// The children of a box are found again by these names: reset and showPrize use them to swap the
// closed picture for a prize and back, so adding and looking up must use the same constant.
constexpr const char* kBoxName = "box";
constexpr const char* kIconName = "icon";
constexpr const char* kCountName = "count";
constexpr int kBoxPictureZ = 1;
// The white frame around the boxes leaves this much room beyond them.
const engine::Size kBoxRowMargin(80.0f, 20.0f);
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kCountPosition(0.5f, 0.2f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The atlas frames of the prizes; "XP" shows the active nation's flag instead.
const std::unordered_map<std::string, std::string>& prizeFrames() {
    static const std::unordered_map<std::string, std::string> frames = {
        {"Gold", "menu_item_gold.png"},     {"Steel", "menu_item_steel.png"},  {"Fuel", "menu_item_fuel.png"},
        {"Debris", "menu_item_debris.png"}, {"CrewXP", "menu_item_extra.png"}, {"CrewPoints", "menu_item_cp.png"}};
    return frames;
}

// The sprite of an atlas frame, or an empty node (the sprite logs the missing frame)
// so that the prize still gets its count.
engine::Node* frameOrEmpty(const std::string& frame) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
        return sprite;
    }
    engine::Node* empty = engine::Node::create();
    empty->setAnchorPoint(kCentre);
    return empty;
}

} // namespace

MenuRandomBox* MenuRandomBox::_instance = nullptr;

MenuRandomBox* MenuRandomBox::create() {
    auto* popup = new (std::nothrow) MenuRandomBox();
    // Reached only after a successful init; otherwise the popup is deleted below, and its
    // destructor takes back the _instance set by the constructor.
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuRandomBox::MenuRandomBox() {
    _instance = this;
    KVLog("MenuRandomBox create (%p)", static_cast<void*>(this));
}

MenuRandomBox::~MenuRandomBox() {
    // A newer popup may have replaced this one in _instance, and its entry must survive this
    // destructor.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuRandomBox destroy (%p)", static_cast<void*>(this));
}

std::string MenuRandomBox::getDescription() const { return "MenuRandomBox"; }

// The base loads the button atlas.
bool MenuRandomBox::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    // Loaded before createBoxRow, which looks up the box frames by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kItemsAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortFlagAtlas);
    setBlick(kBlickFrame);
    createHeaderWithText("LS_MENU_RANDOM_BOX");
    addContent(createBoxRow(), false);
    // The callback reads _openButton when it is tapped, not when it is created, so it is no matter
    // that the member is assigned only after this call returns.
    _openButton = createBottomWithButton(
        "LS_BUTTON_OPEN_BOX", [this](engine::Node*) { btnOpenTouched(_openButton); }, false);
    return true;
}

engine::Node* MenuRandomBox::createBoxRow() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kBoxSpacing);
    for (int i = 0; i < kBoxCount; ++i) {
        // A box that could not be made is skipped, so _itemBoxes can be shorter than kBoxCount.
        // Code that pairs prizes with boxes has to go by the vector's size.
        if (engine::ui::Button* box = createItemBox(i)) {
            _itemBoxes.push_back(box);
            row->addChild(box);
        }
    }
    // Read after all boxes are in the row, as the frame is sized from it. A row of 500 by 120
    // gives a frame of 580 by 140 with the row centred at 290, 70.
    const engine::Size rowSize = row->getContentSize();
    const engine::Size frameSize(rowSize.width + kBoxRowMargin.width, rowSize.height + kBoxRowMargin.height);
    engine::Node* frame = engine::ui::Scale9Sprite::createWithSpriteFrameName(MenuSimple::kBorderFrame);
    if (frame == nullptr) {
        // Without the border picture a plain node takes its place, so the boxes still appear.
        frame = engine::Node::create();
    }
    frame->setContentSize(frameSize);
    row->setAnchorPoint(kCentre);
    row->setPosition(frameSize.width * 0.5f, frameSize.height * 0.5f);
    frame->addChild(row);
    return frame;
}

engine::ui::Button* MenuRandomBox::createItemBox(int index) {
    ButtonSimple* box = ButtonSimple::create(kBoxBackFrame, "", "", engine::ui::TextureResType::PLIST);
    if (box == nullptr) {
        return nullptr;
    }
    box->setTag(index);
    box->addClickEventListener([this](engine::Ref* sender) { btnOpenTouched(sender); });
    engine::Node* picture = frameOrEmpty(kBoxFrame);
    picture->setPositionNormalized(kCentre);
    // Sits at depth 1, above the 0 used for a prize; showPrize therefore hides it before the prize
    // can be seen.
    box->addChild(picture, kBoxPictureZ, kBoxName);
    return box;
}

// Ignores its sender, so a tap on a box does the same as the button. Before a reply it asks for
// one; after a reply it starts the next round if more boxes are left, and closes the window if
// not.
void MenuRandomBox::btnOpenTouched(engine::Ref* /*sender*/) {
    // The boxes stay tappable while a request waits for its reply; one at a time.
    if (_openButton && !_openButton->isEnabled()) {
        return;
    }
    if (_opened) {
        if (!_moreBoxes) {
            close();
            return;
        }
        // Closes the boxes before the next request, so the old prizes are not on show while the
        // reply is awaited.
        reset();
    }
    GamePlayer::getInstance()->openRandomBox();
    // Blocks further requests until the reply enables the button. If no reply comes, the delay
    // does so, and the player can try again.
    disableBtnOpenForTime(kOpenRetrySeconds);
}

void MenuRandomBox::enableBtnOpen() {
    if (_openButton) {
        // Cancels the delay still running, which could otherwise enable the button during a later
        // request.
        _openButton->stopAllActions();
        _openButton->setEnabled(true);
    }
}

void MenuRandomBox::disableBtnOpenForTime(float seconds) {
    if (_openButton == nullptr) {
        return;
    }
    // Replaces an earlier delay rather than adding to it, so the full time counts from the latest
    // call.
    _openButton->stopAllActions();
    _openButton->setEnabled(false);
    engine::ui::Button* button = _openButton;
    _openButton->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([button]() { button->setEnabled(true); })}));
}

// Returns the row to its closed look. Boxes that held no prize pass through unchanged, and
// _moreBoxes and the button's text are left for the next reply to set.
void MenuRandomBox::reset() {
    _opened = false;
    for (engine::ui::Button* box : _itemBoxes) {
        if (engine::Node* picture = box->getChildByName(kBoxName)) {
            picture->setVisible(true);
        }
        // The explosion is a child of the icon and leaves with it.
        box->removeChildByName(kIconName);
        box->removeChildByName(kCountName);
    }
}

void MenuRandomBox::handleOpenRandomBox(const VariantMap& reply) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kItemsAtlas);
    // Prizes of an earlier reply never stay beside the new ones.
    reset();
    // Must follow reset, which sets the flag to false.
    _opened = true;
    _moreBoxes = Helper::getMapInt(reply, "randomBox") > 0;
    if (_openButton) {
        _openButton->setTitleText(localized(_moreBoxes ? "LS_NEXT" : "LS_OK"));
    }
    // Done for every reply, before its items are looked at, so an empty or partly unusable one
    // does not leave the button disabled.
    enableBtnOpen();
    const VariantVector& items = Helper::getMapVector(reply, "items");
    if (items.empty()) {
        // With no prize to show the window closes itself, whatever the number of boxes left.
        close();
        return;
    }
    // Items beyond the boxes are not shown: seven items and five boxes fill five. With three
    // items, the last two boxes stay closed.
    const size_t shown = std::min(items.size(), _itemBoxes.size());
    for (size_t i = 0; i < shown; ++i) {
        if (items[i].getType() != Variant::Type::MAP) {
            KVLog("MenuRandomBox::handleOpenRandomBox() -> item is not a map [%d]", static_cast<int>(i));
            // The index moves on with the item, so the box at this place stays closed and later
            // prizes keep their own places.
            continue;
        }
        const VariantMap& item = items[i].asValueMap();
        if (engine::Node* picture = createPrizePicture(Helper::getMapString(item, "Type"))) {
            showPrize(_itemBoxes[i], picture, item);
        }
    }
    AudioManager::getInstance()->playEffect(kOpenSound);
}

// Types are matched exactly, case included. Null stands for an unknown type, and the caller then
// leaves that box closed; a known type whose frame is missing still yields a node.
engine::Node* MenuRandomBox::createPrizePicture(const std::string& type) const {
    if (type == "XP") {
        const int nation = GamePlayer::getInstance()->getNation();
        return frameOrEmpty(Helper::getMapString(Zarezaduv::getInstance()->getNationData(nation), "PortFlag"));
    }
    const auto frame = prizeFrames().find(type);
    if (frame == prizeFrames().end()) {
        KVLog("Warning! Unknown random box item %s", type.c_str());
        return nullptr;
    }
    return frameOrEmpty(frame->second);
}

// Turns a closed box into an open one. The number shown is Quantity times Value: 3 and 500 give
// 1500, and 100000 and 50000 give 5000000000, which is beyond a 32-bit int.
void MenuRandomBox::showPrize(engine::ui::Button* box, engine::Node* picture, const VariantMap& item) {
    if (engine::Node* closed = box->getChildByName(kBoxName)) {
        // Hidden, not removed, so that reset can show the same picture again.
        closed->setVisible(false);
    }
    // Ends a bounce still running from an earlier round before the scale is set, so only the new
    // action changes it.
    box->stopAllActions();
    box->setScale(kPrizeScale);
    box->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kPrizeBounceDuration, 1.0f)));
    picture->setPositionNormalized(kCentre);
    box->addChild(picture, 0, kIconName);

    // Two server ints whose product may not fit in one.
    const int64_t count = static_cast<int64_t>(Helper::getMapInt(item, "Quantity")) *
                          static_cast<int64_t>(Helper::getMapInt(item, "Value"));
    MenuLabelStyle::Style style;
    style.size = 38.0f;
    style.shadow = engine::Size(2.0f, -2.0f);
    engine::Label* label = MenuLabelStyle::createLabel(std::to_string(count), style);
    label->setPositionNormalized(kCountPosition);
    // Added after the icon at the same depth, so the number is drawn over the picture.
    box->addChild(label, 0, kCountName);

    // The effect is optional: if it cannot be created, the prize and its number are already in
    // place.
    if (engine::ParticleSystem* explosion = engine::ParticleSystem::create(kExplosionFile)) {
        explosion->setPositionNormalized(kCentre);
        picture->addChild(explosion, kExplosionZ);
    }
}
