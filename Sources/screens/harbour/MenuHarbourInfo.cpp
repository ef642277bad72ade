/*
 * Builds a scrollable report from one HarbourData record, with a fixed bar below it for the attack
 * button. All building happens inside init: the sections are created in order, stacked, measured
 * and put on a grey panel, and along the way they set the button and table pointers that the
 * getters hand out. Nothing is refreshed afterwards, so changed data needs a new report. The
 * record is read again when a button is tapped, so it has to outlive the node. Taps go to
 * GameServer or GamePlayer, and the reply to an update is passed to the list rather than handled
 * here.
 */
#include "screens/harbour/MenuHarbourInfo.h"

#include "battle/view/WaterSprite.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/HarbourData.h"
#include "screens/harbour/MenuHarbourList.h"
#include "server/GameServer.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/ButtonPriceGreen.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTableHorizontal.h"
#include "ui/MenuMemberIcon.h"
#include "ui/NumberPrice.h"

#include <new>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kProtected(255, 50, 50);
const engine::Color3B kOpen(50, 255, 50);
const engine::Color3B kLevelColour(255, 244, 210);
constexpr const char* kPanelFrame = "menu_button_grey.png";
constexpr const char* kRoundedFrame = "menu_rounded_white.png";
constexpr const char* kDeleteFrame = "m_research_delete.png";
constexpr const char* kDeletePressedFrame = "m_research_delete.sel.png";
constexpr uint8_t kShadeOpacity = 120;
constexpr uint8_t kBarOpacity = 80;
// The attack and update each cost one range point.
constexpr int kRangePointPrice = 1;
constexpr float kTitleSize = 26.0f;
constexpr float kLineSize = 20.0f;
constexpr float kAvatarSize = 64.0f;
const engine::Size kWaterSize(210.0f, 110.0f);
// The ship cards are 220 wide, so 110 centres the water and the picture, which share this bottom
// point.
const engine::Vec2 kShipBottom(110.0f, 5.0f);
const engine::Vec2 kShipNameCorner(8.0f, 138.0f);
const engine::Vec2 kShipClassCorner(5.0f, 120.0f);
const engine::Vec2 kShadowOffset(2.0f, -2.0f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color3B& colour) {
    engine::Label* created = engine::Label::createWithSystemFont(text, font, size);
    created->setColor(colour);
    return created;
}

// A nine-slice of an atlas frame at `size`; a plain node of that size when the frame
// is missing, so the report keeps its layout.
engine::Node* panel(const char* frame, const engine::Size& size) {
    engine::Node* node = engine::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!node) {
        node = engine::Node::create();
    }
    node->setContentSize(size);
    return node;
}

// Anchors, places and attaches a child in one step. Neither pointer is checked, so callers test
// anything that may be null first.
void addAt(engine::Node* parent, engine::Node* child, const engine::Vec2& anchor, const engine::Vec2& position) {
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child);
}

// A row of labels spread over `length`.
MenuLayoutBox* row(std::initializer_list<engine::Node*> items, float length) {
    // The box has no spacing of its own; the gaps between items come from the length set after
    // they are added. Items must not be null.
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(0.0f);
    for (engine::Node* item : items) {
        box->addChild(item);
    }
    box->setLength(length);
    return box;
}

} // namespace

// Two-step creation: a node whose init fails is deleted here, and one that succeeds is
// autoreleased, so the caller has to add it to a parent or retain it to keep it.
MenuHarbourInfo* MenuHarbourInfo::create(const HarbourData* data, const engine::Size& size) {
    auto* info = new (std::nothrow) MenuHarbourInfo();
    if (info && info->init(data, size)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool MenuHarbourInfo::init(const HarbourData* harbour, const engine::Size& panelSize) {
    if (!engine::Node::init()) {
        return false;
    }
    // The size and the data pointer must be set before the two build calls, which read them
    // throughout. A null record is accepted and gives a report without sections.
    size = panelSize;
    setContentSize(size);
    data = harbour;
    createContent();
    createBottomBar();
    return true;
}

std::string MenuHarbourInfo::getDescription() const { return "MenuHarbourInfo"; }

void MenuHarbourInfo::createContent() {
    // The bar's 80 is taken from the scroll's height, and the scroll hangs from the top edge: in a
    // panel 600 high it covers 80 to 600, and the bar 0 to 80.
    const engine::Size scrollSize(size.width, size.height - kBottomBarHeight);
    _scroll = engine::ui::ScrollView::create();
    _scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scroll->setBounceEnabled(true);
    _scroll->setContentSize(scrollSize);
    _scroll->setInnerContainerSize(scrollSize);
    addAt(this, _scroll, engine::Vec2(0.5f, 1.0f), engine::Vec2(size.width / 2.0f, size.height));

    MenuLayoutBox* content = MenuLayoutBoxVerticalReverse::create(kContentSpacing);
    if (data) {
        // A braced list is evaluated from left to right, so the sections are built in the order
        // they are added. Each of them reads data unchecked, which is why they run only inside
        // this branch.
        for (engine::Node* section : {createName(), createSectionFlag(), createSectionReportTime(),
                                      createSectionDefenders(), createSectionDefence()}) {
            content->addChild(section);
        }
    } else {
        content->addChild(label(localized("LS_EMPTY"), "Roboto-Bold", 34.0f, kBlack));
    }
    // The layout has to run now, because the grey panel is sized from the content's height on the
    // next line.
    content->forceDoLayout();
    // The content is centred on the panel, so the extra 20 becomes a margin of 10 above and 10
    // below.
    const float panelHeight = content->getContentSize().height + kContentSpacing;
    engine::Node* grey = panel(kPanelFrame, engine::Size(scrollSize.width, panelHeight));
    addAt(grey, content, engine::Vec2(0.5f, 0.5f), engine::Vec2(scrollSize.width / 2.0f, panelHeight / 2.0f));
    // Keeps a short report at the top of the view. With a view 520 high, a 300-high panel gives an
    // inner height of 520 and hangs from the top with nothing to scroll; a 900-high one gives 900
    // and scrolls.
    const float innerHeight = std::max(scrollSize.height, panelHeight);
    _scroll->setInnerContainerSize(engine::Size(scrollSize.width, innerHeight));
    addAt(_scroll, grey, engine::Vec2(0.5f, 1.0f), engine::Vec2(scrollSize.width / 2.0f, innerHeight));
}

void MenuHarbourInfo::createBottomBar() {
    engine::LayerColor* bar =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kBarOpacity), size.width, kBottomBarHeight);
    addChild(bar);
    _attackButton = ButtonPriceGreen::create("LS_HARBOUR_INFO_ATTACK", RESOURCE_RANGE_POINTS, kRangePointPrice);
    if (!_attackButton) {
        return;
    }
    _attackButton->addClickEventListener([this](ButtonPrice* button) { btnAttackTapped(button); });
    // A protected harbour, or a report without data, shows the button disabled: 1 second left
    // still blocks it, 0 allows it. This also keeps a tap from reaching btnAttackTapped, which
    // reads data unchecked, when there is no record.
    _attackButton->setEnabled(data && data->protectionTimeLeft < 1);
    addAt(bar, _attackButton, engine::Vec2(0.5f, 0.5f), engine::Vec2(size.width / 2.0f, kBottomBarHeight / 2.0f));
}

// Call this after create, since the button is made with the flag section. A report without data
// has no delete button, and the callback is then dropped.
void MenuHarbourInfo::setDeleteTouchFunction(const engine::ui::Widget::ClickCallback& callback) {
    if (deleteButton) {
        deleteButton->addClickEventListener(callback);
    }
}

void MenuHarbourInfo::btnAttackTapped(ButtonPrice* button) {
    // Disabled before the request goes out, so a second tap can't start another battle while the
    // first is pending. Nothing here enables it again.
    button->setEnabled(false);
    GameServer::getInstance()->startHarbourOnlineBattle(data->harbourCharID, 0);
}

void MenuHarbourInfo::btnUpdateTapped(ButtonPrice* button) {
    button->setEnabled(false);
    // The reply handler captures nothing and looks the list up when it runs, so it doesn't depend
    // on this report, which may have been replaced by then. If the list is gone too, the reply is
    // ignored.
    GamePlayer::getInstance()->updateHarbourLock(data->harbourCharID, this, [](const VariantMap& reply) {
        if (MenuHarbourList::_instance) {
            MenuHarbourList::_instance->handleUpdateHarbourLock(reply);
        }
    });
}

// ---- Sections.

engine::Node* MenuHarbourInfo::createName() {
    engine::Label* name = label(data->name, "Roboto-Bold", 28.0f, kWhite);
    // The backing takes its height from the finished label, plus 2 above and 2 below, so the label
    // has to be created first.
    const engine::Size back(size.width - 10.0f, name->getContentSize().height + 4.0f);
    engine::Node* shade = panel(kRoundedFrame, back);
    shade->setColor(kBlack);
    shade->setOpacity(kShadeOpacity);
    addAt(shade, name, engine::Vec2(0.5f, 0.5f), engine::Vec2(back.width / 2.0f, back.height / 2.0f));
    return shade;
}

// Puts avatar, flag and resources in a row, and the delete button in the top right corner. The
// button is outside the row, in a holder of fixed width, so its place doesn't depend on how wide
// the row becomes.
engine::Node* MenuHarbourInfo::createSectionFlag() {
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(kSectionSpacing);
    if (MenuMemberIcon* avatar = MenuMemberIcon::create(data->icon, data->paid, kAvatarSize)) {
        box->addChild(avatar);
    }
    box->addChild(createFlag());
    box->addChild(createResourcesList());
    // The holder copies the row's height, which is known only once the layout has run.
    box->forceDoLayout();

    engine::Node* holder = engine::Node::create();
    const engine::Size holderSize(size.width - 20.0f, box->getContentSize().height);
    holder->setContentSize(holderSize);
    addAt(holder, box, engine::Vec2(0.0f, 1.0f), engine::Vec2(0.0f, holderSize.height));
    deleteButton = ButtonSimple::create(kDeleteFrame, kDeletePressedFrame, "", engine::ui::TextureResType::PLIST);
    if (deleteButton) {
        deleteButton->setPosition(engine::Vec2(holderSize.width - 20.0f, holderSize.height - 20.0f));
        holder->addChild(deleteButton);
    }
    return holder;
}

// Falls back to the bare level label when the slot has no nation or the flag's frame is missing,
// so the caller can add the result without a check.
engine::Node* MenuHarbourInfo::createFlag() {
    engine::Label* level = label(std::to_string(data->level), "Roboto-Bold", 20.0f, kWhite);
    level->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    level->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(kShadowOffset.x, kShadowOffset.y));
    const std::vector<VariantMap> nations = Zarezaduv::getInstance()->getNationsData();
    if (data->slot < 0 || data->slot >= static_cast<int>(nations.size())) {
        KVLog("MenuHarbourInfo::createSectionFlag() -> no nation for slot [%d]", data->slot);
        return level;
    }
    // The atlas must be in the frame cache before the sprite is created, because the flag is
    // looked up there by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFlagAtlas);
    engine::Sprite* flag =
        engine::Sprite::createWithSpriteFrameName(Helper::getMapString(nations[data->slot], "ButtonFlag"));
    if (!flag) {
        return level;
    }
    const engine::Size flagSize = flag->getContentSize();
    // The label's bottom right corner is set as a share of the flag's size: on a flag of 100 by 60
    // it lands at (90, 3), and longer numbers extend to the left.
    addAt(flag, level, engine::Vec2(1.0f, 0.0f), engine::Vec2(flagSize.width * 0.9f, flagSize.height * 0.05f));
    return flag;
}

engine::Node* MenuHarbourInfo::createResourcesList() {
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(4.0f);
    box->setHAlign(MenuLayoutBox::HLeft);
    // An amount whose widget can't be created is left out, and the other one is still shown.
    if (NumberPrice* steel = NumberPrice::create(RESOURCE_STEEL, data->steel, 10.0f)) {
        box->addChild(steel);
    }
    if (NumberPrice* fuel = NumberPrice::create(RESOURCE_FUEL, data->fuel, 10.0f)) {
        box->addChild(fuel);
    }
    return box;
}

engine::Node* MenuHarbourInfo::createSectionReportTime() {
    const float length = size.width - 60.0f;
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSectionSpacing);
    box->addChild(row({label(localized("LS_HARBOUR_INTELLIGENCE_REPORT"), "Roboto-Bold", kTitleSize, kWhite)}, length));
    // Zero means the harbour is open. Any other value is shown as a countdown in red, fixed at the
    // time the report was built.
    if (data->protectionTimeLeft != 0) {
        box->addChild(
            row({label(localized("LS_HARBOUR_PROTECTION_LOST_AFTER"), "Roboto-Bold", kLineSize, kProtected),
                 label(Helper::SecondsToTimeString(data->protectionTimeLeft), "Roboto-Bold", kLineSize, kProtected)},
                length));
    } else {
        box->addChild(row({label(localized("LS_HARBOUR_OPEN_FOR_ATTACK"), "Roboto-Bold", kLineSize, kOpen)}, length));
    }
    box->addChild(row({label(localized("LS_HARBOUR_SPY_WAS"), "Roboto-Regular", kLineSize, kWhite),
                       label(data->getReportAgeText(), "Roboto-Regular", kLineSize, kWhite)},
                      length));
    // The location's full lifetime less the time already passed, in seconds. With a start of 1000,
    // an end of 4600 and 600 elapsed, 3000 remain, shown as a time string.
    const int locationLeft = data->endTime - data->startTime - data->elapsedTime;
    box->addChild(row({label(localized("LS_HARBOUR_LOCATION_WILL_LOST_AFTER"), "Roboto-Regular", kLineSize, kWhite),
                       label(Helper::SecondsToTimeString(locationLeft), "Roboto-Regular", kLineSize, kWhite)},
                      length));
    // Checked just once, while the section is built. At 2 elapsed seconds there is no button and
    // getUpdateButton returns null; at 3 the button is added.
    if (data->elapsedTime >= kUpdateAfterSeconds) {
        _updateButton = ButtonPriceBlue::create("LS_HARBOUR_INFO_UPDATE", RESOURCE_RANGE_POINTS, kRangePointPrice);
        if (_updateButton) {
            _updateButton->addClickEventListener([this](ButtonPrice* button) { btnUpdateTapped(button); });
            box->addChild(row({_updateButton}, length));
        }
    }
    return box;
}

engine::Node* MenuHarbourInfo::createSectionDefenders() {
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSectionSpacing);
    box->addChild(label(localized("LS_HARBOUR_INFO_DEFENDERS"), "Roboto-Bold", kTitleSize, kWhite));
    _defendersTable = MenuLayoutTableHorizontal::create(size.width - 20.0f, kSectionSpacing);
    for (int shipType : data->shipTypes) {
        createShipInTable(_defendersTable, shipType);
    }
    // The table is tested, not shipTypes, because createShipInTable drops invalid types: a list
    // holding nothing but zeros also ends in the "no ships" line.
    if (_defendersTable->getItems().empty()) {
        box->addChild(label(localized("LS_HARBOUR_INFO_NO_SHIPS"), "Roboto-Regular", 24.0f, kWhite));
    } else {
        box->addChild(_defendersTable);
    }
    return box;
}

// Adds one card for a ship type. Types below 1 are skipped silently, and a type without data is
// logged and skipped, so neither leaves a gap in the table.
void MenuHarbourInfo::createShipInTable(MenuLayoutTable* table, int shipType) {
    if (shipType < 1) {
        return;
    }
    Zarezaduv* game = Zarezaduv::getInstance();
    const VariantMap ship = game->getShipDataShort(shipType);
    if (ship.empty()) {
        KVLog("MenuHarbourInfo::createShipInTable %d", shipType);
        return;
    }
    engine::LayerColor* card =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kShipCardWidth, kShipCardHeight);
    // A layer ignores its anchor when positioned unless told otherwise. With this off, the card is
    // placed by its centre, the point it is also tilted around.
    card->setIgnoreAnchorPointForPosition(false);
    card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::LayerColor* shadow =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeOpacity), kShipCardWidth, kShipCardHeight);
    shadow->setPosition(kShadowOffset);
    // The negative order draws the shadow before the card itself, so only the strip shifted by 2
    // right and 2 down shows. As a child it tilts along with the card.
    card->addChild(shadow, -1);
    if (WaterSprite* water = WaterSprite::create(kWaterSize, WaterSprite::MODE_MENU, 0)) {
        addAt(card, water, engine::Vec2(0.5f, 0.0f), kShipBottom);
    }
    if (engine::Sprite* picture = engine::Sprite::create(game->getAssetShipUIFolder(shipType) + "ImageSmall.png")) {
        addAt(card, picture, engine::Vec2(0.5f, 0.0f), kShipBottom);
    }
    addAt(card, label(localized(Helper::getMapString(ship, "FrameName")), "Roboto-Bold", 16.0f, kBlack),
          engine::Vec2(0.0f, 1.0f), kShipNameCorner);
    MenuLayoutBox* classRow = MenuLayoutBoxHorizontal::create(kSectionSpacing / 2.0f);
    if (MenuGrade* grade = MenuGrade::create(static_cast<ShipGrade>(Helper::getMapInt(ship, "Grade")))) {
        grade->setScale(0.5f);
        classRow->addChild(grade);
    }
    engine::Label* className = label(localized(Zarezaduv::getShipClassNameShort(Helper::getMapInt(ship, "Class"))),
                                     "Roboto-Bold", 16.0f, kWhite);
    className->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    classRow->addChild(className);
    addAt(card, classRow, engine::Vec2(0.0f, 1.0f), kShipClassCorner);
    engine::Random& random = engine::Random::presentation();
    // Maps a random value from 0 to 1 onto -5 to 5 degrees: 0 gives -5, 0.5 gives 0 and 0.75 gives
    // 2.5. The slant is drawn anew whenever the report is rebuilt.
    card->setRotation((random.nextFloat01() * 2.0f - 1.0f) * kShipTiltDegrees);
    table->addItem(card);
}

engine::Node* MenuHarbourInfo::createSectionDefence() {
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSectionSpacing);
    box->addChild(label(localized("LS_HARBOUR_INFO_DEFENCE"), "Roboto-Bold", kTitleSize, kWhite));
    _defenceTable = MenuLayoutTableHorizontal::create(size.width - 20.0f, kSectionSpacing);
    // Loaded before the loop, since each weapon icon is then found in the cache by its frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kDefenceAtlas);
    // Weapon types count from 1 and the level array from 0, so type 1 reads weaponLevels[0] and
    // the last type reads the last element.
    for (int type = 1; type <= HarbourData::kWeaponCount; ++type) {
        addWeaponIconToTable(_defenceTable, type, data->weaponLevels[type - 1]);
    }
    box->addChild(_defenceTable);
    return box;
}

void MenuHarbourInfo::addWeaponIconToTable(MenuLayoutTable* table, int weaponType, int level) {
    // Level 0 means there is nothing to show for this weapon type, so it takes no place in the
    // table.
    if (level < 1) {
        return;
    }
    if (engine::Node* icon = createDefenceWeaponIcon(weaponType, level)) {
        table->addItem(icon);
    }
}

// Builds the icon with the weapon's name on a dark strip at the top and its level at the bottom
// left. It returns null when the frame is missing, and the caller then skips the weapon.
engine::Node* MenuHarbourInfo::createDefenceWeaponIcon(int weaponType, int level) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(Zarezaduv::getDefenceWeaponIcon(weaponType));
    if (!icon) {
        return nullptr;
    }
    const engine::Size iconSize = icon->getContentSize();
    // This local hides the row() helper for the rest of the method.
    const VariantMap& row = Zarezaduv::getInstance()->getDefenceWeaponData(weaponType, level);
    engine::Label* name = label(localized(Helper::getMapString(row, "Name")), "Roboto-Regular", 18.0f, kWhite);
    // The width is set before the strip is made because long names wrap and the strip's height
    // follows the text. On an icon 150 wide the text gets 132 and the strip 135, with the text
    // starting 2 in from the left.
    name->setWidth(iconSize.width - 18.0f);
    engine::Node* shade =
        panel(kRoundedFrame, engine::Size(iconSize.width - 15.0f, name->getContentSize().height + 4.0f));
    shade->setColor(kBlack);
    shade->setOpacity(kShadeOpacity);
    addAt(shade, name, engine::Vec2(0.0f, 0.0f), engine::Vec2(2.0f, 2.0f));
    addAt(icon, shade, engine::Vec2(0.0f, 1.0f), engine::Vec2(5.0f, iconSize.height - 8.0f));

    engine::Label* levelLabel =
        label(std::to_string(level) + localized("LS_LEVEL_SHORT"), "Roboto-Bold", 28.0f, kLevelColour);
    levelLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    levelLabel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    levelLabel->setPosition(engine::Vec2(10.0f, 10.0f));
    // Order 1 keeps the level above the name strip, and the name lets other code find this label
    // among the icon's children.
    icon->addChild(levelLabel, 1, kLevelLabelName);
    return icon;
}
