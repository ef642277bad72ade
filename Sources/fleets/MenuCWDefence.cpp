/*
 * Lets the player place ships into numbered slots of a city's defence, with one scrolling grid of
 * slot buttons per stage and a toggle to switch between them. The stages are built first, then
 * filled from ConquerManager's entries, and finally the first one is shown. A button's tag ties
 * the display to the taps: 0 marks a free slot and leads to the ship picker, another value is the
 * placed ship's ID and leads to its removal. Taps only send placeCityDefenderShip and leave the
 * slots untouched; these are redrawn when the observer callbacks at the end report the change. The
 * screen keeps no ship list of its own, only a ship count per stage, from which the total is
 * summed.
 */
#include "fleets/MenuCWDefence.h"

#include "battle/world/Ship.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectShip.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <cstdio>
#include <map>

namespace {

constexpr engine::Color3B kInvalidTint(0, 0, 0);

ConquerManager* conquer() { return ConquerManager::getInstance(); }

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Layout nodes may be absent, so a null node is simply skipped.
void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

// A null node fails the cast just like a node that is not a label, so callers can pass a lookup
// result straight in.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

} // namespace

// _instance follows the most recently constructed screen. The two IDs are not reset on
// destruction, so they still name the last city shown after the screen is gone.
MenuCWDefence* MenuCWDefence::_instance = nullptr;
int MenuCWDefence::_lastCountryID = 0;
int MenuCWDefence::_lastCityID = 0;

MenuCWDefence* MenuCWDefence::create(int countryID, int cityID) {
    return createScreen<MenuCWDefence>(countryID, cityID);
}

MenuCWDefence::MenuCWDefence(int countryID, int cityID)
    : MenuPsdSceneLayer(kType), _countryID(countryID), _cityID(cityID) {
    KVLog("MenuCWDefence create (%p)", static_cast<void*>(this));
    _instance = this;
    _lastCountryID = countryID;
    _lastCityID = cityID;
}

// A newer screen may be constructed before this one dies and has then already taken over
// _instance. The comparison keeps the older destructor from wiping the newer pointer.
MenuCWDefence::~MenuCWDefence() {
    KVLog("MenuCWDefence destroy (%p)", static_cast<void*>(this));
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuCWDefence::getDescription() const { return "MenuCWDefence"; }

bool MenuCWDefence::init() {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();

    engine::Node* top = Helper::findNodeByName(_psdScene, "#fullTop");
    engine::Node* firstArea = Helper::findNodeByName(_psdScene, "#scrollH_stage1");
    // The template is looked up inside the first stage's area, but its position and size serve as
    // the pattern for the grids of all stages.
    engine::Node* slotTemplate = firstArea ? Helper::findNodeByName(firstArea, kSlotTemplateName) : nullptr;
    if (!slotTemplate) {
        KVLog("MenuCWDefence::init() -> slot template missing [%s]", kSlotTemplate);
    }
    // A stage is recorded even when its toggle or scroll area is missing from the layout, so its
    // ships still enter the total. Later code therefore has to test both pointers before using
    // them.
    for (int number = 1; number <= kStageCount; ++number) {
        DefenceStage stage;
        stage.stage = number;
        const std::string suffix = "stage" + std::to_string(number);
        stage.tglStage = top ? Helper::findNodeByName<ButtonToggle>(top, "#toggle_" + suffix) : nullptr;
        stage.scrollStage = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, "#scrollH_" + suffix);
        _stages.push_back(stage);
    }
    for (DefenceStage& stage : _stages) {
        initDefenceStage(stage, slotTemplate);
    }
    // The template may only go once every stage is laid out, because initDefenceStage reads its
    // geometry. Left in place, it would stay in the first area as an extra slot that belongs to no
    // stage.
    if (slotTemplate) {
        slotTemplate->removeFromParent();
    }

    updateTopInfo();
    // Filling needs the complete slot grids, so it follows the loop that builds them. Each pass
    // also rewrites the total, which covers all stages after the last one.
    for (const DefenceStage& stage : _stages) {
        updateDefenceStage(stage.stage);
    }
    setCurrStage(1);
    return true;
}

void MenuCWDefence::initDefenceStage(DefenceStage& stage, engine::Node* slotTemplate) {
    if (stage.tglStage) {
        stage.tglStage->setTag(stage.stage);
        stage.tglStage->addClickEventListener([this](engine::Ref* sender) { tglStageTapped(sender); });
    }
    engine::ui::ScrollView* view = stage.scrollStage;
    if (!view) {
        KVLog("MenuCWDefence::initDefenceStage() -> slot area missing [stage %i]", stage.stage);
        return;
    }
    view->setTag(stage.stage);
    // Buttons from an earlier call are taken out first, so running this again replaces the grid
    // instead of doubling it.
    for (ButtonSimple* button : stage.btnSlots) {
        button->removeFromParent();
    }
    stage.btnSlots.clear();
    if (!slotTemplate) {
        return;
    }
    const engine::Vec2 origin = slotTemplate->getPosition();
    const engine::Size size = slotTemplate->getContentSize();
    // The template's left edge within its parent becomes the margin on both sides of the grid.
    const float margin = slotTemplate->getBoundingBox().getMinX();
    const engine::Size viewSize = view->getContentSize();
    // The width holds a full row, the gaps between its slots and both margins. For example, 5
    // slots of width 100 with a gap of 10 and a margin of 20 need 40 + 500 + 40 = 580. The height
    // is the view's own, so the content only extends sideways.
    const engine::Size inner((kSlotsPerRow - 1) * kSlotGap + kSlotsPerRow * size.width + 2 * margin, viewSize.height);
    view->setInnerContainerSize(inner);
    if (engine::Node* water = Helper::findNodeByName(view, "#water")) {
        water->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        water->setPosition(engine::Vec2(inner.width * 0.5f, inner.height * 0.5f));
        // The background is one view width wider than the content and centred on it, so it reaches
        // half a view beyond either end.
        water->setContentSize(engine::Size(inner.width + viewSize.width, inner.height));
    }
    engine::Vec2 position = origin;
    // Slots are created in ascending number, which makes a button's index in btnSlots its slot
    // number minus one. updateDefenceStage and getBtnSlot both depend on that order.
    for (int slot = 1; slot <= Config::cwPillageDefenderCountMax; ++slot) {
        auto* button = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplate(kSlotTemplate));
        if (!button) {
            KVLog("MenuCWDefence::initDefenceStage() -> slot template is not a button [%s]", kSlotTemplate);
            return;
        }
        button->setTag(0);
        button->setPosition(position);
        button->addClickEventListener([this](engine::Ref* sender) { btnSlotTapped(sender); });
        view->addChild(button, kSlotZ);
        stage.btnSlots.push_back(button);
        position.x += size.width + kSlotGap;
        // After the last slot of a row, x returns to the start and y drops by one slot height plus
        // the gap. With 5 per row, slot 5 ends the first row and slot 6 sits directly below slot
        // 1.
        if (slot % kSlotsPerRow == 0) {
            position.x = origin.x;
            position.y -= size.height + kSlotGap;
        }
    }
}

// Returns null for a number without a stage, which includes 0. The pointer leads into _stages and
// holds only while that vector is not resized.
MenuCWDefence::DefenceStage* MenuCWDefence::getStage(int stage) {
    for (DefenceStage& entry : _stages) {
        if (entry.stage == stage) {
            return &entry;
        }
    }
    return nullptr;
}

// Compares addresses only and never looks into the button. The result counts from 1, so 0 is free
// to mean that the button is not in that stage's grid.
int MenuCWDefence::getBtnSlot(int stage, const engine::Node* button) const {
    for (const DefenceStage& entry : _stages) {
        if (entry.stage != stage) {
            continue;
        }
        for (size_t index = 0; index < entry.btnSlots.size(); ++index) {
            if (entry.btnSlots[index] == button) {
                return static_cast<int>(index) + 1;
            }
        }
    }
    return 0;
}

// Writes the state of every toggle, not just the two that change, so tapping the current stage
// again leaves it switched on. The number is also the stage a picked ship will go to.
void MenuCWDefence::setCurrStage(int stage) {
    for (DefenceStage& entry : _stages) {
        const bool current = entry.stage == stage;
        showNode(entry.scrollStage, current);
        if (entry.tglStage) {
            entry.tglStage->setToggleState(current);
        }
    }
    _currStage = stage;
}

void MenuCWDefence::tglStageTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    KVLog("tglStageTapped() -> stage:%i", node->getTag());
    setCurrStage(node->getTag());
}

// ---- What the screen shows.

void MenuCWDefence::updateTopInfo() {
    engine::Node* city = Helper::getChildByPath(_psdScene, "#fullTop/city");
    if (!city) {
        return;
    }
    const VariantMap& row = Zarezaduv::getInstance()->getCWCityData(_countryID, _cityID);
    Helper::findNodeByNameSetText(city, "BIG CITY NAME", localised(Helper::getMapString(row, "Name")));
    const bool capital = conquer()->isCityCapital(_countryID, _cityID);
    Helper::findNodeByNameSetVisible(city, "CAPITAL", capital);
    Helper::findNodeByNameSetVisible(city, "NORMAL", !capital);
}

// The server's "Slot" only picks a button when it is one of the grid's; an entry
// outside the grid is counted with its stage but shown nowhere.
void MenuCWDefence::updateDefenceStage(int stage) {
    DefenceStage* entry = getStage(stage);
    if (!entry) {
        return;
    }
    const VariantVector entries = conquer()->getCityDefenderShipsForStage(_countryID, _cityID, stage);
    std::map<int, const VariantMap*> bySlot;
    for (const Variant& item : entries) {
        const VariantMap& defender = item.asValueMap();
        // emplace keeps the first entry if two name the same slot. The map stores pointers to the
        // entries, so the vector has to outlive it.
        bySlot.emplace(ConquerManager::getCityDefenderSlot(defender), &defender);
    }
    for (size_t index = 0; index < entry->btnSlots.size(); ++index) {
        const auto found = bySlot.find(static_cast<int>(index) + 1);
        // Slots without an entry are passed null, which clears a ship shown there before.
        setSlotShip(entry->btnSlots[index], found == bySlot.end() ? nullptr : found->second);
    }
    updateDefenceStageCounts(*entry, entries);
}

void MenuCWDefence::updateDefenceStageCounts(DefenceStage& stage, const VariantVector& entries) {
    stage.shipCount = static_cast<int>(entries.size());
    if (stage.tglStage) {
        // Two 32-bit numbers take at most 11 characters each, so with the slash and the terminator
        // 24 bytes are enough.
        char text[32];
        std::snprintf(text, sizeof(text), "%i/%i", stage.shipCount, Config::cwPillageDefenderCountMax);
        setLabel(Helper::getChildByPath(stage.tglStage, "COUNT/VALUE"), text);
        const std::map<int, int> counts = ConquerManager::getCityDefenderShipsCountsClass(entries);
        if (engine::Node* classes = stage.tglStage->getChildByName("CLASSES")) {
            // Walks the class values as a consecutive range and skips classes without a node. A
            // class with no ships is written as 0, otherwise its previous count would stay
            // visible.
            for (int value = SHIP_CLASS_DD; value <= SHIP_CLASS_APA; ++value) {
                engine::Node* child = classes->getChildByName(Ship::classToAbbr(static_cast<EShipClass>(value)));
                if (!child) {
                    continue;
                }
                const auto count = counts.find(value);
                Helper::findNodeByNameSetText(child, "COUNT",
                                              std::to_string(count == counts.end() ? 0 : count->second));
            }
        }
    }
    int total = 0;
    for (const DefenceStage& entry : _stages) {
        total += entry.shipCount;
    }
    setLabel(Helper::getChildByPath(_psdScene, "#fullTop/TOTALCOUNT/VALUE"), std::to_string(total));
}

void MenuCWDefence::setSlotShip(ButtonSimple* button, const VariantMap* entry) {
    if (!button) {
        return;
    }
    Helper::findNodeByNameSetVisible(button, "menu_ha_slot_free", entry == nullptr);
    engine::Node* info = Helper::findNodeByName(button, "INFO");
    showNode(info, entry != nullptr);
    // The slot is reset to free before anything is filled in. The old picture must go too, since a
    // new one is added under the same name each time.
    button->setTag(0);
    if (engine::Node* image = button->getChildByName(kImageName)) {
        image->removeFromParent();
    }
    if (!entry) {
        return;
    }
    const ShipValidationState state = GameLogic::checkShipValid(*entry);
    // Set before the texts and the picture, so a slot whose image cannot be loaded still counts as
    // occupied when tapped.
    button->setTag(ConquerManager::getCityDefenderShipID(*entry));
    const int serial = ConquerManager::getCityDefenderShipType(*entry);
    Zarezaduv* data = Zarezaduv::getInstance();
    if (info) {
        Helper::findNodeByNameSetText(
            info, "SHIPCLASS",
            localised(Zarezaduv::getShipClassNameShort(ConquerManager::getCityDefenderShipClass(*entry))));
        Helper::findNodeByNameSetText(info, "SHIPNAME", localised(data->getShipName(serial)));
        Helper::findNodeByNameSetText(info, "CUSTOMNAME", localised(ConquerManager::getCityDefenderShipName(*entry)));
        if (auto* grade = Helper::getChildByPath<engine::Label>(info, "GRADE/GRADE")) {
            grade->setString(data->getShipGradeName(serial));
        }
        Helper::findNodeByNameSetVisible(info, "SHIPNOTVALIDSTATUS", !state.isReady());
        if (!state.isReady()) {
            Helper::findNodeByNameSetText(info, "SHIPNOTVALIDSTATUS", GameLogic::getShipValidText(state));
        }
    }
    engine::Sprite* picture = engine::Sprite::create(data->getAssetShipUIFolder(serial) + "ImageSmall.png");
    if (!picture) {
        return;
    }
    const engine::Size size = button->getContentSize();
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    if (!state.isReady()) {
        picture->setColor(kInvalidTint);
    }
    button->addChild(picture, 0, kImageName);
}

// ---- Taps.

void MenuCWDefence::btnSlotTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonSimple*>(sender);
    if (!button) {
        return;
    }
    if (button->getTag() != 0) {
        // Stage 0 and slot 0 take the ship out of its slot.
        conquer()->placeCityDefenderShip(_countryID, _cityID, button->getTag(), 0, 0);
        return;
    }
    openPicker(button);
}

// The picker tells ships apart by "ID", which a defender entry carries as "ShipID".
void MenuCWDefence::openPicker(ButtonSimple* button) {
    // Stage 0 yields the ships that stand in no stage. The vector is a local copy, so the added
    // "ID" does not reach the manager's data, and it has to be there before the picker is created.
    VariantVector candidates = conquer()->getCityDefenderShipsForStage(_countryID, _cityID, 0);
    for (Variant& candidate : candidates) {
        VariantMap& entry = candidate.asValueMap();
        entry["ID"] = ConquerManager::getCityDefenderShipID(entry);
    }
    MenuFleetSelectShip* picker = MenuFleetSelectShip::createDefault(candidates, 0);
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (!picker || !top) {
        return;
    }
    const engine::Node* tapped = button;
    picker->setSelectionCallback([this, tapped](const VariantMap& entry) { placeChosenShip(entry, tapped); });
    top->addChild(picker, kPickerZ);
}

void MenuCWDefence::placeChosenShip(const VariantMap& entry, const engine::Node* button) {
    // The slot is looked up in the stage that is current when the ship is chosen. A button from
    // another stage gives 0, and then nothing is sent.
    const int slot = getBtnSlot(_currStage, button);
    if (slot == 0) {
        return;
    }
    conquer()->placeCityDefenderShip(_countryID, _cityID, ConquerManager::getCityDefenderShipID(entry), _currStage,
                                     slot);
}

// ---- Observers.

void MenuCWDefence::cwCityChanged(int countryID, int cityID, const std::string&, int) {
    if (countryID == _countryID && cityID == _cityID) {
        updateTopInfo();
    }
}

// Stage 0 means the ship was taken out of the slot it had; a stage the screen does
// not have cannot say which one, so every stage is refreshed then too.
void MenuCWDefence::cwCityDefenderShipChanged(int countryID, int cityID, int, const VariantMap& defenderShip,
                                              const std::string&, int) {
    if (countryID != _countryID || cityID != _cityID) {
        return;
    }
    const int stage = ConquerManager::getCityDefenderStage(defenderShip);
    // Stages are numbered from 1, so a removal reported with stage 0 finds no entry here and falls
    // through to the full refresh.
    if (getStage(stage)) {
        updateDefenceStage(stage);
        return;
    }
    for (const DefenceStage& entry : _stages) {
        updateDefenceStage(entry.stage);
    }
}
