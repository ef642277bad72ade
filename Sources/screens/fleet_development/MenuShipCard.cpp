/*
 * Assembles a ship card from atlas frames, the ship's picture and its short data, all placed
 * relative to the size of the normal frame. The static create runs init, which lays down both
 * frames and then either the content or a placeholder for a type without data. Afterwards setCount
 * and setSelected only change labels and visibility, so nothing is rebuilt. The labels and the
 * badge exist only on a card with data, which is why the setters test them for null.
 */
#include "screens/fleet_development/MenuShipCard.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <cstdio>
#include <new>

namespace {

constexpr float kTextSize = 16.0f;
constexpr float kCountSize = 20.0f;
constexpr float kNoDataSize = 30.0f;
constexpr float kPictureMargin = 10.0f;
const engine::Vec2 kNameAt(8.0f, -2.0f);
const engine::Vec2 kGradeRowAt(5.0f, -20.0f);
const engine::Vec2 kBadgeFromTopRight(-18.0f, -12.0f);
constexpr float kGradeScale = 0.5f;
constexpr float kBadgeScale = 0.5f;
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

// A frame of the atlas, or an empty sprite where the atlas lacks it.
engine::Sprite* frameSprite(const std::string& name) {
    // Callers can use the result without a null check. An empty sprite has no size, though, so a
    // missing normal frame gives a card of 0 by 0.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Label* createText(const std::string& text, float size) {
    MenuLabelStyle::Style style;
    style.size = size;
    return MenuLabelStyle::createLabel(text, style);
}

} // namespace

MenuShipCard* MenuShipCard::create(int shipType, int count) {
    auto* card = new (std::nothrow) MenuShipCard();
    if (card && card->init(shipType, count)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool MenuShipCard::init(int shipType, int count) {
    if (!engine::Node::init()) {
        return false;
    }
    _shipType = shipType;
    _count = count;
    _frame = frameSprite(kFrame);
    // The normal frame sets the card's size, and createContent reads it back through
    // getContentSize, so this has to happen before any content is placed.
    const engine::Size size = _frame->getContentSize();
    setContentSize(size);
    _frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_frame);
    // Both frames are present from the start, and selecting a card only swaps which one is
    // visible.
    _frameSelected = frameSprite(kFrameSelected);
    _frameSelected->setPosition(size.width / 2.0f, size.height / 2.0f);
    _frameSelected->setVisible(false);
    addChild(_frameSelected);
    // Lets a fade run on the card reach its children too.
    setCascadeOpacityEnabled(true);

    const VariantMap data = Zarezaduv::getInstance()->getShipDataShort(shipType);
    // On this branch _nameLabel, _countLabel and _badge stay null, while both frames exist, so the
    // card can still be selected.
    if (data.empty()) {
        char text[32];
        std::snprintf(text, sizeof(text), "NO DATA %d", shipType);
        engine::Label* none = engine::Label::createWithSystemFont(text, MenuLabelStyle::kFont, kNoDataSize);
        none->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(none);
    } else {
        createContent(data);
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Places the card at the middle of its parent, whatever the parent's size.
    setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    return true;
}

// Offsets with a negative y are counted down from the card's top edge: the name's top lies 2 below
// it and the grade row's top 20 below it. Children added later are drawn over earlier ones, so the
// badge comes last.
void MenuShipCard::createContent(const VariantMap& data) {
    Zarezaduv* zarezaduv = Zarezaduv::getInstance();
    LocalizationSystem* strings = LocalizationSystem::getInstance();
    const engine::Size size = getContentSize();
    // A nation whose flag is not in the atlas simply gets no flag.
    if (engine::Sprite* flag = engine::Sprite::createWithSpriteFrameName(
            Zarezaduv::getResearchNationFlagName(Helper::getMapInt(data, "Nation")))) {
        flag->setAnchorPoint(engine::Vec2());
        flag->setPosition(0.0f, 0.0f);
        addChild(flag);
    }
    const std::string path = zarezaduv->getAssetShipUIFolder(_shipType) + kImageFile;
    if (engine::Sprite* picture = engine::Sprite::create(path)) {
        // The picture's centre is moved 10 right and 10 up from the middle of the card.
        picture->setPosition(kPictureMargin + size.width / 2.0f, kPictureMargin + size.height / 2.0f);
        addChild(picture);
    } else {
        KVLog("MenuResearchList::createShipCard -> ERROR! Cannot load ship image (TRVQ[%i] path[%s])", _shipType,
              path.c_str());
    }
    _nameLabel = createText(strings->getLocalizedString(Helper::getMapString(data, "FrameName")), kTextSize);
    _nameLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _nameLabel->setPosition(kNameAt.x, size.height + kNameAt.y);
    addChild(_nameLabel);

    MenuLayoutBoxHorizontal* gradeRow = MenuLayoutBoxHorizontal::create(0.0f);
    // Without a grade picture the row holds just the class name, which then moves to the left
    // edge.
    if (MenuGrade* grade = MenuGrade::create(static_cast<ShipGrade>(Helper::getMapInt(data, "Grade")))) {
        grade->setScale(kGradeScale);
        gradeRow->addChild(grade);
    }
    gradeRow->addChild(createText(
        strings->getLocalizedString(Zarezaduv::getShipClassNameShort(Helper::getMapInt(data, "Class"))), kTextSize));
    gradeRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    gradeRow->setPosition(kGradeRowAt.x, size.height + kGradeRowAt.y);
    addChild(gradeRow);

    _badge = frameSprite(kBadge);
    _badge->setScale(kBadgeScale);
    _badge->setColor(engine::Color3B(255, 255, 255));
    _badge->setPosition(size.width + kBadgeFromTopRight.x, size.height + kBadgeFromTopRight.y);
    addChild(_badge);
    _countLabel = engine::Label::createWithSystemFont(std::to_string(_count), MenuLabelStyle::kFont, kCountSize);
    _countLabel->setTextColor(kBlack);
    const engine::Size badgeSize = _badge->getContentSize();
    // The label is a child of the badge and uses the badge's unscaled size. It shares the badge's
    // scale of 0.5, so its text of size 20 appears at 10.
    _countLabel->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f);
    _badge->addChild(_countLabel);
    _badge->setVisible(_count > 1);
}

std::string MenuShipCard::getDescription() const { return "MenuShipCard"; }

// On a card without data only the number is stored. Going from 1 to 2 brings up the badge, and
// going back to 1 hides it.
void MenuShipCard::setCount(int count) {
    _count = count;
    if (_countLabel) {
        _countLabel->setString(std::to_string(count));
    }
    if (_badge) {
        _badge->setVisible(count > 1);
    }
}

// The early return relies on init leaving the normal frame visible and _selected false, so the
// first change is always applied.
void MenuShipCard::setSelected(bool selected) {
    if (selected == _selected) {
        return;
    }
    _selected = selected;
    _frame->setVisible(!selected);
    _frameSelected->setVisible(selected);
    if (_nameLabel) {
        // Text and outline swap colours: white on a black outline normally, black on a white
        // outline when selected.
        _nameLabel->setTextColor(selected ? kBlack : kWhite);
        _nameLabel->enableOutline(selected ? kWhite : kBlack, 1);
    }
}
