/*
 * Builds a list card from a lock's variant map and repaints it when newer state arrives. Creation
 * reads the map into the card's data, builds nested layout boxes with placeholder prices and age,
 * then runs the same refresh that later updates use, so both paths end in the same picture. The
 * refresh changes the existing parts in place, skips optional ones that could not be created, and
 * lays the boxes out again.
 */
#include "screens/harbour/MenuHarbourCard.h"

#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/ResourceType.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberIcon.h"
#include "ui/NumberPriceShort.h"

#include <new>

namespace {

// With its top-left anchor the box starts 10 from the left and 5 below the top of the 320 by 100
// card; the age label's bottom-right anchor at 310 leaves 10 to the right edge.
const engine::Vec2 kTopBoxCorner(10.0f, 95.0f);
const engine::Vec2 kAgeCorner(310.0f, 5.0f);
constexpr float kBoxSpacing = 10.0f;
constexpr float kColumnSpacing = 2.0f;
constexpr float kResourcesSpacing = 4.0f;
constexpr int kNameFontSize = 18;
const engine::Size kNameMargin(10.0f, 5.0f);
constexpr float kPriceSpacing = 10.0f;
constexpr float kPriceScale = 0.8f;
constexpr float kJustNowFontSize = 14.0f;
constexpr float kAgoFontSize = 18.0f;

} // namespace

MenuHarbourCard* MenuHarbourCard::create(const VariantMap& lock, const TapCallback& callback) {
    auto* card = new (std::nothrow) MenuHarbourCard();
    if (card && card->init(lock, callback)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool MenuHarbourCard::init(const VariantMap& lock, const TapCallback& callback) {
    // The map is read before anything is built because the name, icon and paid flag are needed to
    // create the parts below.
    if (!data.updateFrom(lock) || !ButtonToggle::init("", "", "", kSelectedImage, engine::ui::TextureResType::PLIST)) {
        return false;
    }
    addClickEventListener([this, callback](engine::Ref*) {
        if (callback) {
            callback(this);
        }
    });
    setContentSize(engine::Size(kWidth, kHeight));

    _topBox = MenuLayoutBoxHorizontal::create(kBoxSpacing);
    _topBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _topBox->setPosition(kTopBoxCorner);
    addChild(_topBox);
    createIcon();
    _textColumn = MenuLayoutBoxVerticalReverse::create(kColumnSpacing);
    _textColumn->setHAlign(MenuLayoutBox::HLeft);
    _topBox->addChild(_textColumn);
    _nameBubble = MenuBubbleText::create(data.name, "Roboto-Bold", kNameFontSize, kNameMargin);
    if (_nameBubble) {
        _nameBubble->setTextColor(engine::Color4B(0, 0, 0, 255));
        _textColumn->addChild(_nameBubble);
    }
    _resourcesRow = MenuLayoutBoxHorizontal::create(kResourcesSpacing);
    _textColumn->addChild(_resourcesRow);
    // Both prices start at 0 and get their amounts from updateData() below; the member's address
    // decides which resource each one shows.
    for (NumberPriceShort** price : {&_fuel, &_steel}) {
        const ResourceType type = price == &_fuel ? RESOURCE_FUEL : RESOURCE_STEEL;
        *price = NumberPriceShort::create(type, 0, kPriceSpacing);
        if (*price) {
            (*price)->setScale(kPriceScale);
            _resourcesRow->addChild(*price);
        }
    }

    _ageLabel = engine::Label::createWithSystemFont("", "Roboto-Regular", kJustNowFontSize);
    _ageLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _ageLabel->setPosition(kAgeCorner);
    addChild(_ageLabel);

    updateData(lock);
    setTag(data.harbourCharID);
    scheduleUpdate();
    return true;
}

std::string MenuHarbourCard::getDescription() const { return "MenuHarbourCard"; }

void MenuHarbourCard::createIcon() {
    // Keeps a repeated call from adding a second avatar to the row. The first call needs _topBox,
    // and comes before the text column so that the avatar leads the row.
    if (_avatar) {
        return;
    }
    _avatar = MenuMemberIcon::create(data.icon, data.paid, kAvatarSize);
    if (_avatar) {
        _topBox->addChild(_avatar);
    }
}

void MenuHarbourCard::updateData(const VariantMap& lock) {
    if (!data.updateFrom(lock)) {
        return;
    }
    KVLog("MenuHarbourCard::updateData() -> protectionTimeLeft:%s",
          Helper::SecondsToTimeString(data.protectionTimeLeft).c_str());
    if (_nameBubble) {
        _nameBubble->setText(data.name);
    }
    if (_avatar) {
        _avatar->setIcon(data.icon);
        _avatar->setPaid(data.paid);
    }
    if (_fuel) {
        _fuel->setPrice(data.fuel);
    }
    if (_steel) {
        _steel->setPrice(data.steel);
    }
    showAge();
    layOut();
}

void MenuHarbourCard::showAge() {
    _ageLabel->setString(data.getReportAgeText());
    _ageLabel->setSystemFontSize(data.isReportJustMade() ? kJustNowFontSize : kAgoFontSize);
}

// Works from the innermost box outwards, since each outer box places its children by the sizes
// they have already settled on.
void MenuHarbourCard::layOut() {
    _resourcesRow->forceDoLayout();
    _textColumn->forceDoLayout();
    _topBox->forceDoLayout();
}
