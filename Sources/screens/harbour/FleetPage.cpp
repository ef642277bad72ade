/*
 * Builds the positions of one fleet once and then refills them from the account as often as asked.
 * init() calls the virtual createSlots(), where a subclass sets the line centres before the base
 * version adds bars, titles and slots. After that, updateSlots() or setSlotShip() clears a
 * position and, if it is open and has a ship, puts a model into the battle scene and labels under
 * the page's root. Models are not children of that root, so showing or hiding the page has to
 * switch both, as setCurrent() does.
 */
#include "screens/harbour/FleetPage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr const char* kFont = "Roboto-Bold";
constexpr int kFuelResource = 3;

// Line bars and titles.
const engine::Color4B kLineBarColour(0, 0, 0, 60);
constexpr float kLineBarHeight = 100.0f;
constexpr float kLineTitleSize = 30.0f;
// Titles stand below their line's centre, across the line; the battleship line's a
// little further, for its longer text.
constexpr float kLineTitleOffset = 70.0f;
constexpr float kBattleshipTitleOffset = 80.0f;
const char* const kLineTitles[] = {"LS_HA_CLOSE_COMBAT_LINE", "LS_HA_MAIN_BATTLESHIP_LINE", "LS_HA_SUPPORT_CV_LINE"};
// Positions along a line, at the scale of a 768-point screen.
constexpr float kCloseCombatSpacing = 300.0f;
constexpr float kBattleshipSpacing = 400.0f;

// One position's parts, in the position's own coordinates.
constexpr const char* kSlotFree = "menu_ha_slot_free.png";
constexpr const char* kSlotSelected = "menu_ha_slot_selected.png";
constexpr const char* kSlotDisabled = "menu_ha_slot_disable.png";
constexpr const char* kSlotLocked = "LS_HA_SLOT_UPGRADE_TO_OPEN";
const engine::Vec2 kNamePosition(10.0f, -26.0f);
constexpr float kNameSize = 30.0f;
// Shared by the status text and the fuel box, of which showShipLabels() shows at most one.
const engine::Vec2 kStatusPosition(0.0f, 40.0f);
constexpr float kStatusSize = 20.0f;
constexpr float kFuelSpacing = 10.0f;
constexpr float kFuelIconScale = 0.5f;
const engine::Vec2 kLockedTextPosition(14.0f, -33.0f);
const engine::Size kLockedTextShadow(2.0f, -2.0f);
const engine::Vec2 kSkillPosition(0.0f, 80.0f);
constexpr float kSkillScale = 0.4f;
constexpr uint8_t kSkillOpacity = 196;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color3B kDeckUsable(255, 255, 255);
const engine::Color3B kDeckUnusable(0, 0, 0);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

GamePlayer* player() { return GamePlayer::getInstance(); }

engine::Label* createLabel(const std::string& text, float size, const engine::Vec2& position, engine::Node* parent) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

} // namespace

FleetPage::FleetPage(FleetType type, MenuHarbourFleet* screen, const SlotCallback& tapped)
    : fleetType(type), owner(screen), scene(screen ? screen->getBattleScene() : nullptr), slotTapped(tapped) {}

// createSlots() retained root, so the pointer holds even if the screen has already dropped its
// children; the release balances that retain.
FleetPage::~FleetPage() {
    if (root) {
        root->removeFromParent();
        root->release();
    }
}

// Virtual dispatch reaches the subclass's createSlots() because createPage() calls init() only
// after the constructor has finished.
bool FleetPage::init() { return createSlots(); }

// A Special of 0 still opens one position, and a larger one stops at the last: 9 gives 6.
int FleetPage::getOpenCount(int special) { return std::clamp(special, 1, kPositionCount); }

int FleetPage::getOpenCount() {
    const int level = player()->getBuildingBuiltLevel(static_cast<EBuildingType>(kCommandCentre));
    const VariantMap& row = Zarezaduv::getInstance()->getBuildingData(kCommandCentre, level);
    return getOpenCount(Helper::getMapInt(row, "Special"));
}

// With 3 open, 4 are shown and the fourth is locked; with 6 open there is none left to show as
// locked.
int FleetPage::getShownCount(int open) { return std::min(open + 1, kPositionCount); }

int FleetPage::getLineOfPosition(int position) { return position < 3 ? 1 : position < 5 ? 2 : 3; }

// This is the along vector turned a quarter clockwise, about (0.38, -0.92) against (0.92, 0.38),
// with y pointing up.
engine::Vec2 FleetPage::getAcrossLines() {
    return engine::Vec2(std::sin(kLineDegrees * kDegreesToRadians), -std::cos(kLineDegrees * kDegreesToRadians));
}

engine::Vec2 FleetPage::getAlongLines() {
    return engine::Vec2(std::cos(kLineDegrees * kDegreesToRadians), std::sin(kLineDegrees * kDegreesToRadians));
}

void FleetPage::setLinePositions(float offset, bool closeCombatFirst) {
    if (!owner) {
        return;
    }
    const float k = owner->getScreenScale();
    const engine::Vec2 first = owner->getLayerCentre() + getAcrossLines() * (offset * k);
    const engine::Vec2 step = getAcrossLines() * (-kLineStep * k);
    linePositions = {first, first + step, first + step * 2.0f};
    if (!closeCombatFirst) {
        std::swap(linePositions[0], linePositions[2]);
    }
}

bool FleetPage::createSlots() {
    // The line methods index linePositions unchecked, so a subclass must have called
    // setLinePositions() before this point.
    if (!owner || linePositions.size() != kLineCount) {
        return false;
    }
    root = engine::Node::create();
    root->retain();
    owner->addChild(root);
    // A new page starts hidden, since isCurrent is false until setCurrent(true).
    root->setVisible(isCurrent);
    const int open = getOpenCount();
    const int shown = getShownCount(open);
    // Bars and titles of all lines go in before the first slot, so no bar is drawn over the
    // positions of another line.
    for (int line = 1; line <= kLineCount; ++line) {
        createLine(line);
    }
    for (int line = 1; line <= kLineCount; ++line) {
        createLineSlots(line, open, shown);
    }
    return true;
}

void FleetPage::createLine(int line) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float k = owner->getScreenScale();
    const engine::Vec2& centre = linePositions[static_cast<size_t>(line - 1)];
    // A tilted bar of just the screen's width would stop short of the sides, so it gets the
    // diagonal: 1280 for a screen of 1024 by 768.
    const float diagonal = std::sqrt(window.width * window.width + window.height * window.height);
    engine::LayerColor* bar = engine::LayerColor::create(kLineBarColour, diagonal, kLineBarHeight);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bar->setRotation(-kLineDegrees);
    bar->setPosition(centre);
    root->addChild(bar);
    const float offset = line == 2 ? kBattleshipTitleOffset : kLineTitleOffset;
    engine::Label* title =
        createLabel(localized(kLineTitles[line - 1]), kLineTitleSize, centre + getAcrossLines() * (offset * k), root);
    title->setRotation(-kLineDegrees);
}

// The shown positions of a line stand in position order along it, centred on its centre.
void FleetPage::createLineSlots(int line, int open, int shown) {
    static const std::vector<int> kLinePositions[] = {{0, 1, 2}, {3, 4}, {5}};
    std::vector<int> positions;
    for (int position : kLinePositions[line - 1]) {
        if (position < shown) {
            positions.push_back(position);
        }
    }
    const float spacing = (line == 1 ? kCloseCombatSpacing : kBattleshipSpacing) * owner->getScreenScale();
    const engine::Vec2 along = getAlongLines();
    const engine::Vec2& centre = linePositions[static_cast<size_t>(line - 1)];
    const float count = static_cast<float>(positions.size());
    // Goes back half the row's length from the centre. At scale 1 three close-combat positions
    // stand at -300, 0 and 300, two battleships at -200 and 200, and a single position on the
    // centre itself.
    engine::Vec2 point = centre - along * ((count - 1.0f) * spacing / 2.0f);
    for (int position : positions) {
        const bool isOpen = position < open;
        createSlot(position, point, isOpen, isOpen ? std::string() : localized(kSlotLocked));
        point = point + along * spacing;
    }
}

void FleetPage::createSlot(int index, const engine::Vec2& point, bool open, const std::string& text) {
    Slot slot;
    slot.index = index;
    slot.node = engine::Node::create();
    slot.node->setPosition(point);
    slot.node->setRotation(-kLineDegrees);
    root->addChild(slot.node);
    slot.button = ButtonSimple::create(kSlotFree, kSlotSelected, kSlotDisabled, engine::ui::TextureResType::PLIST);
    if (slot.button) {
        // The tag carries the position, so the callback shared by the buttons can tell them apart
        // by the sender.
        slot.button->setTag(index);
        // The enabled state doubles as the record that a position is open: setSlotShip() reads it
        // to keep ships off locked ones.
        slot.button->setEnabled(open);
        // The listener captures the page and not the local slot, which is copied into the vector
        // below and then goes out of scope.
        slot.button->addClickEventListener([this](engine::Ref* sender) {
            if (slotTapped) {
                slotTapped(sender);
            }
        });
        slot.node->addChild(slot.button);
    }
    slot.nameLabel = createLabel("", kNameSize, kNamePosition, slot.node);
    slot.statusLabel = createLabel("", kStatusSize, kStatusPosition, slot.node);
    slot.statusLabel->setTextColor(kWhite);
    slot.statusLabel->enableOutline(kRed, 1);
    slot.fuelBox = MenuLayoutBoxHorizontal::create(kFuelSpacing);
    if (slot.fuelBox) {
        slot.fuelBox->setPosition(kStatusPosition);
        if (engine::Sprite* icon = ButtonPrice::createIconByType(kFuelResource)) {
            icon->setScale(kFuelIconScale);
            slot.fuelBox->addChild(icon);
        }
        slot.fuelLabel = engine::Label::createWithSystemFont("100", kFont, kStatusSize);
        slot.fuelLabel->setTextColor(kWhite);
        slot.fuelBox->addChild(slot.fuelLabel);
        slot.node->addChild(slot.fuelBox);
    }
    if (!open) {
        engine::Label* locked = createLabel(text, kStatusSize, kLockedTextPosition, slot.node);
        locked->enableShadow(kBlack, kLockedTextShadow);
    }
    slots.push_back(slot);
}

int FleetPage::getAccountShipID(int position) const {
    const int slot = player()->getSlot();
    return fleetType == FLEET_MARAUDERS ? player()->getMarauderShipID(slot, position)
                                        : player()->getDefenderShipID(slot, position);
}

// Runs over all six positions without asking which exist: setSlotShip() ignores one that was not
// created and merely clears a locked one.
void FleetPage::updateSlots() {
    for (int position = 0; position < kPositionCount; ++position) {
        setSlotShip(position, getAccountShipID(position));
    }
}

// Takes back what setSlotShip() put on the position, including the hidden button, so that an
// emptied position can be tapped again. It is also what first hides the fuel box, which
// createSlot() leaves visible.
void FleetPage::clearSlot(Slot& slot) {
    slot.shipID = 0;
    if (slot.ship) {
        slot.ship->setEnabled(false);
        if (scene && scene->shipCache) {
            scene->shipCache->deleteShipByID(slot.ship->getLocalID());
        }
        // The cache has been told to delete the model, so the pointer must not outlive this step;
        // getSlot() and setCurrent() go by it.
        slot.ship = nullptr;
    }
    slot.nameLabel->setString("");
    slot.statusLabel->setString("");
    if (slot.fuelBox) {
        slot.fuelBox->setVisible(false);
    }
    if (slot.button) {
        slot.button->setVisible(true);
    }
    if (slot.skillIcon) {
        slot.skillIcon->removeFromParent();
        slot.skillIcon = nullptr;
    }
}

void FleetPage::setSlotShip(int position, int shipID) {
    Slot* slot = getSlot(position);
    if (!slot) {
        return;
    }
    clearSlot(*slot);
    // Clearing comes before this check, so a ship ID of 0 is the way to empty a position.
    if (!slot->button || !slot->button->isEnabled() || shipID == 0) {
        return;
    }
    slot->shipID = shipID;
    GamePlayer* account = player();
    const int repairTime = account->getShipRepairTime(shipID);
    const int condition = account->getShipConditionPercent(shipID);
    const int fuel = account->getShipFuelPercent(shipID);
    // The limits themselves are unusable: condition 20 with fuel 5 can sail, condition 19 or fuel
    // 4 cannot.
    const bool usable = condition > kUnusableConditionPercent && fuel > kUnusableFuelPercent && repairTime <= 0;
    createShipModel(*slot, account->getShipType(shipID), usable);
    slot->nameLabel->setString(account->getPlayerShipCustomName(shipID));
    slot->skillIcon = MenuHarbourFleet::createPlayerShipSkillIcon(shipID);
    if (slot->skillIcon) {
        slot->skillIcon->setScale(kSkillScale);
        slot->skillIcon->setPosition(kSkillPosition);
        slot->skillIcon->setOpacity(kSkillOpacity);
        slot->node->addChild(slot->skillIcon);
    }
    // Only the first matching reason is shown. A ship under repair with condition 10 and no fuel
    // reads as restoring; the lower two reasons appear once the repair time is down to 0.
    std::string status;
    if (repairTime >= 1) {
        status = localized("LS_SHIP_RESTORING");
    } else if (condition <= kUnusableConditionPercent) {
        status = localized("LS_LOW_CONDITION");
    } else if (fuel <= kUnusableFuelPercent) {
        status = localized("LS_LOW_FUEL");
    }
    showShipLabels(*slot, fuel, status, usable);
    // An occupied position is tapped through its model.
    slot->button->setVisible(false);
}

void FleetPage::createShipModel(Slot& slot, int type, bool usable) {
    if (!scene || !scene->shipCache) {
        return;
    }
    slot.ship = scene->shipCache->createShip(type, 0, 0, "", "", Ship::InitData());
    if (!slot.ship) {
        return;
    }
    // The node's position is used as a screen point, which holds while root and the screen sit
    // unscaled at the origin. It is converted once, with the camera as it stands now.
    const engine::Vec2 screenPoint = slot.node->getPosition();
    slot.ship->setWorldPosition(scene->camera ? scene->camera->screenToWorld(screenPoint) : screenPoint);
    slot.ship->setDeckColor(usable ? kDeckUsable : kDeckUnusable);
    slot.ship->setAngle(kModelHeading);
    if (ComponentFireControl* fireControl = slot.ship->getFireControl()) {
        fireControl->setDisableAutoGuns(true);
    }
    // A ship placed while its page is hidden stays disabled until setCurrent(true) reaches it.
    slot.ship->setEnabled(isCurrent);
    if (ComponentVisualEffects* effects = slot.ship->getVisualEffects()) {
        effects->setEnabled(false);
    }
    slot.ship->setAlwaysVisible(true);
}

void FleetPage::showShipLabels(Slot& slot, int fuel, const std::string& status, bool usable) {
    slot.statusLabel->setString(status);
    // The fuel box shares its place with the status text, so the percentage appears only for a
    // usable ship with no status.
    if (!status.empty() || !usable || !slot.fuelBox) {
        return;
    }
    slot.fuelLabel->setString(std::to_string(fuel) + "%");
    // The text has just changed width, for example from "100%" to "7%", so the row is laid out
    // again before it is shown.
    slot.fuelBox->forceDoLayout();
    slot.fuelBox->setVisible(true);
}

// The pointer leads into the slots vector and is good only while nothing is added to it; within
// this class only createSlot() adds.
FleetPage::Slot* FleetPage::getSlot(int position) {
    for (Slot& slot : slots) {
        if (slot.index == position) {
            return &slot;
        }
    }
    return nullptr;
}

FleetPage::Slot* FleetPage::getSlot(const Ship* ship) {
    // Empty positions hold a null ship, so without this check a null argument would match the
    // first of them.
    if (!ship) {
        return nullptr;
    }
    for (Slot& slot : slots) {
        if (slot.ship == ship) {
            return &slot;
        }
    }
    return nullptr;
}

std::vector<int> FleetPage::getShipIDs() const {
    std::vector<int> ids;
    for (const Slot& slot : slots) {
        // A position whose model could not be created is left out here, although its shipID is
        // set.
        if (slot.ship) {
            ids.push_back(slot.shipID);
        }
    }
    return ids;
}

// The choice is stored as well as applied, because models created later take their enabled state
// from it.
void FleetPage::setCurrent(bool current) {
    isCurrent = current;
    if (root) {
        root->setVisible(current);
    }
    for (Slot& slot : slots) {
        if (slot.ship) {
            slot.ship->setEnabled(current);
        }
    }
}
