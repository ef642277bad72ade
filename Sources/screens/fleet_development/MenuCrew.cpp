/*
 * Builds the crew screen from the account's data and keeps it in step with that data. runScene
 * loads the art, reads the ship's facts, makes one slot and one hidden panel for a sailor entry,
 * then schedules a repeating refresh. _slots and _panels run in parallel, and a slot's tag is its
 * index in both. A tap swaps the visible panel, refreshes the values and rebuilds the action
 * buttons; later refreshes rebuild those buttons when CrewButtonRules gives a different set from
 * the one on display. Button taps open dialogs, and their confirmations send commands to
 * GamePlayer, whose effects come back through the next refresh.
 */
#include "screens/fleet_development/MenuCrew.h"

#include "battle/world/Ship.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuCrewPanel.h"
#include "screens/fleet_development/MenuSailorCrewXP.h"
#include "screens/fleet_development/MenuSailorInfo.h"
#include "screens/fleet_development/MenuSailorMaster.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSailor.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPrice.h"
#include "ui/MenuPriceTextFuel.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuTopInfoSmall.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

MenuCrew* MenuCrew::_instance = nullptr;

namespace {

const engine::Vec2 kShadowOffset(2.0f, -2.0f);
// Fractions of the screen size, not points: on a 1280 by 720 screen the row of slots is centred at
// (640, 540).
const engine::Vec2 kSlotsAt(0.5f, 0.75f);
// This position and the next are points measured from the welcome panel's bottom left corner.
const engine::Vec2 kWelcomeIconAt(100.0f, 160.0f);
const engine::Vec2 kWelcomeTextAt(170.0f, 160.0f);
const engine::Size kWelcomeTextSize(800.0f, 300.0f);
const engine::Size kInfoButtonPadding(40.0f, 10.0f);
constexpr float kInfoSpacing = 20.0f;
constexpr float kCrewXPLabelY = 8.0f;
// Tutorial steps that teach training, and the arrow sides of the screen base.
constexpr int kTutorialCrewSteps[] = {5, 13};
constexpr int kArrowUp = 2;
constexpr int kArrowDown = 3;

GamePlayer* player() { return GamePlayer::getInstance(); }

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* boldLabel(const std::string& text, float size) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.shadow = engine::Size(kShadowOffset.x, kShadowOffset.y);
    return MenuLabelStyle::createLabel(text, style);
}

// A frame missing from the cache gives an empty sprite instead of null, so callers can read its
// size and add children without a test of their own.
engine::Sprite* spriteOrEmpty(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

bool isTutorialCrewStep(int step) {
    return std::find(std::begin(kTutorialCrewSteps), std::end(kTutorialCrewSteps), step) !=
           std::end(kTutorialCrewSteps);
}

// Copies the slot's widget fields into the plain struct that CrewButtonRules works on. The names
// differ: battleXP comes from xpCollected and xpNeeded from xpRequired, so storeSailorValues must
// have filled both before a rule is asked.
CrewButtonRules::Slot slotState(const ButtonSailor* slot) {
    CrewButtonRules::Slot state;
    state.level = slot->getLevel();
    state.battleXP = slot->xpCollected;
    state.xpNeeded = slot->xpRequired;
    state.ready = slot->ready;
    state.training = slot->training;
    return state;
}

} // namespace

MenuCrew* MenuCrew::create() { return createScreen<MenuCrew>(); }

MenuCrew::MenuCrew() : MenuSceneLayer(kType) {
    KVLog("MenuCrew create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuCrew::~MenuCrew() {
    KVLog("MenuCrew destroy (%p)", static_cast<void*>(this));
    // A second screen may be constructed before this one is destroyed. The pointer then belongs to
    // the newer screen and must survive the older one's destructor.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuCrew::getDescription() const { return "MenuCrew"; }

bool MenuCrew::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    return true;
}

void MenuCrew::onCurrent() {
    MenuSceneLayer::onCurrent();
    // runScene made this check while the screen was being built; it is repeated here because the
    // tutorial step may have changed by the time the screen becomes current.
    checkForTutorial();
}

// ---- Building the screen.

void MenuCrew::runScene() {
    KVLog("MenuCrew runScene");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Both atlases must be in the cache before the create calls below, which look their sprites up
    // by frame name.
    frames->addSpriteFramesWithFile(kButtonAtlas);
    frames->addSpriteFramesWithFile(kCrewAtlas);
    createBackGroundPatternTiled(kBackgroundPattern);
    // This comes first of the content steps: it sets _shipID, _shipClass and _trainPercent, which
    // createTeamSlots uses to find the sailors, build their slots and price the training.
    createShipBackgroundInfo();
    createTeamSlots();
    createInfoPanel();
    if (MenuTopInfoSmall* topInfo = MenuTopInfoSmall::create()) {
        addChild(topInfo, kTopInfoZ);
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();
    movePanelInAnimation(_infoPanel);
    // The refresh uses _crewPointsLabel without a null test, so it is scheduled after
    // createTeamSlots has made that label.
    schedule([this](float) { updateTeamSlots(); }, kRefreshSeconds, kRefreshKey);
    checkForTutorial();
}

void MenuCrew::createShipBackgroundInfo() {
    _shipID = player()->getActiveShipID();
    const int shipType = player()->getPlayerShipType(_shipID);
    Zarezaduv* data = Zarezaduv::getInstance();
    _shipClass = data->getShipClass(shipType);
    // The cast drops the fraction, so 12.9 percent is kept as 12.
    _trainPercent = static_cast<int>(data->getShipCrewTrainPercent(shipType));
    std::string abbr = Ship::classToAbbr(static_cast<EShipClass>(_shipClass));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(abbr.begin(), abbr.end(), abbr.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    char name[64];
    // An abbreviation "BB", for example, becomes "menu_crew_class_bb.png". The fixed parts take 20
    // characters, which leaves room for 43 more before snprintf cuts the name short.
    std::snprintf(name, sizeof name, "menu_crew_class_%s.png", abbr.c_str());
    const std::string path = std::string("menu/") + name;
    // A class without a picture goes without one. The ship fields are already set at this point,
    // so leaving early costs nothing but the image.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    if (engine::Sprite* picture = engine::Sprite::create(path)) {
        picture->setPosition(_centre);
        addChild(picture);
    }
}

void MenuCrew::createTeamSlots() {
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kSpacing);
    box->addChild(createCrewPoints());
    const VariantVector* sailors = player()->getPlayerShipSailors(_shipID);
    // With no sailor list the row holds just the crew points mark, and _slots and _panels stay
    // empty, which the index checks and loops elsewhere allow for.
    if (sailors != nullptr) {
        for (const Variant& entry : *sailors) {
            if (entry.getType() != Variant::Type::MAP) {
                KVLog("MenuCrew::createTeamSlots() -> sailor not a map [shipID %d index %d]", _shipID,
                      static_cast<int>(_slots.size()));
                continue;
            }
            const VariantMap& sailor = entry.asValueMap();
            const int team = Helper::getMapInt(sailor, "Team");
            const int level = GamePlayer::getSailorLevelWithMaster(&sailor);
            const int battleXP = Helper::getMapInt(sailor, "BattleXP");
            const bool training = Helper::getMapBool(sailor, "Training");
            // An incomplete result is logged and nothing more: the slot is still built from the
            // values that readSailor returns.
            if (!CrewButtonRules::readSailor(sailor).complete) {
                KVLog("MenuCrew::createTeamSlots() -> sailor level out of range of its lists [team %d level %d]", team,
                      Helper::getMapInt(sailor, "Level"));
            }
            ButtonSailor* slot = ButtonSailor::create(_shipClass, team, level, battleXP, training);
            MenuCrewPanel* panel = MenuCrewPanel::createWith(_shipID, _shipClass, team, level, battleXP, training);
            // A slot and its panel are kept together or dropped together. Were one pushed without
            // the other, the shared index would point a slot at another team's panel.
            if (!slot || !panel) {
                continue;
            }
            // The values go into the slot first because the progress update and the panel setters
            // below read them back from it.
            storeSailorValues(slot, sailor);
            slot->updateProgress(0.0f);
            // The tag is taken before the push, so it equals the index the slot is about to get:
            // the first slot is tagged 0 and its panel is _panels[0]. teamSlotClick finds the
            // panel through this tag.
            slot->setTag(static_cast<int>(_slots.size()));
            slot->addClickEventListener([this, slot](engine::Ref*) { teamSlotClick(slot); });
            box->addChild(slot);
            _slots.push_back(slot);

            // Panels wait hidden until a tap passes them to movePanelInAnimation, which makes them
            // visible.
            panel->setVisible(false);
            panel->setXPTotal(slot->xpRequired);
            panel->setTrainingTime(slot->trainingTime);
            panel->setTimeLeft(slot->trainingTimeLeft);
            panel->updateProgress();
            addChild(panel, kPanelZ);
            _panels.push_back(panel);
        }
    }
    box->forceDoLayout();
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPosition(engine::Vec2(_screenSize.width * kSlotsAt.x, _screenSize.height * kSlotsAt.y));
    addChild(box, 0, "teamSlots");
}

engine::Node* MenuCrew::createCrewPoints() {
    engine::Sprite* mark = spriteOrEmpty("menu_mark_cp_big.png");
    // The label is kept as a member because updateTeamSlots rewrites its text on each refresh.
    _crewPointsLabel = boldLabel(std::to_string(player()->getCrewPoints()), 30.0f);
    _crewPointsLabel->setPosition(
        engine::Vec2(mark->getContentSize().width * 0.5f, mark->getContentSize().height * 0.5f));
    mark->addChild(_crewPointsLabel);
    return mark;
}

void MenuCrew::createInfoPanel() {
    engine::Sprite* panel = engine::Sprite::create(kPanelImage);
    if (!panel) {
        panel = engine::Sprite::create();
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    panel->setTextureRect(engine::Rect(0.0f, 0.0f, width, panel->getContentSize().height));
    // With the anchor in the bottom left corner, position (0, 0) sets the panel on the bottom edge
    // of the screen, which is where the slide-in ends.
    panel->setAnchorPoint(engine::Vec2());
    const std::string iconFrame = Zarezaduv::getInstance()->getSailorTypeIcon(player()->getSlot(), 0);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
        icon->setPosition(kWelcomeIconAt);
        panel->addChild(icon);
    }
    engine::Label* text =
        engine::Label::createWithSystemFont(localized("LS_MENU_CREW_WELCOME"), "Roboto-Regular", 22.0f);
    text->setDimensions(kWelcomeTextSize.width, kWelcomeTextSize.height);
    // Anchored at its top left corner, the text hangs down from the position below and starts at
    // the same place however many lines it wraps to.
    text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    text->setPosition(kWelcomeTextAt);
    panel->addChild(text, 0, "text");
    addChild(panel, kPanelZ, "info");
    _infoPanel = panel;
}

// ---- Selecting a team and the panels.

void MenuCrew::teamSlotClick(ButtonSailor* slot) {
    if (slot == nullptr) {
        return;
    }
    // The highlight is set before the repeat test, so tapping the selected slot again keeps it lit
    // but neither slides the panel nor rebuilds the buttons.
    slot->setHighlighted(true);
    if (slot == _selectedSlot) {
        return;
    }
    // This must run before the selection changes, since closePanel uses the old _selectedSlot and
    // _selectedIndex to tell which panel to slide out.
    closePanel();
    if (_selectedSlot) {
        _selectedSlot->setHighlighted(false);
    }
    _selectedSlot = slot;
    _selectedIndex = slot->getTag();
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_panels.size())) {
        movePanelInAnimation(_panels[static_cast<size_t>(_selectedIndex)]);
    }
    // The refresh comes first so that the buttons are built with current costs. The explicit
    // rebuild after it is still needed: two teams can call for the same set of buttons at
    // different prices, and the refresh rebuilds only when the set differs.
    updateTeamSlots();
    createSpecialButtons();
}

void MenuCrew::closePanel() {
    // No selection means the welcome panel is the one in view. The selection is never set back to
    // null, so after the first tap this branch is not taken again and the welcome panel stays out.
    if (_selectedSlot == nullptr) {
        movePanelOutAnimation(_infoPanel);
    } else if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_panels.size())) {
        movePanelOutAnimation(_panels[static_cast<size_t>(_selectedIndex)]);
    }
}

void MenuCrew::movePanelInAnimation(engine::Node* panel) {
    if (panel == nullptr) {
        return;
    }
    // A slide-out may still be running on this panel if its team is picked again quickly; left
    // alone, it would go on pulling the panel down.
    panel->stopAllActions();
    AudioManager::getInstance()->playEffect(kSlideSound);
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // The slide starts one full visible height below its resting place: at a height of 720 the
    // panel moves from (0, -720) to (0, 0).
    panel->setPosition(engine::Vec2(0.0f, -height));
    panel->setVisible(true);
    panel->runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(kPanelSlideSeconds, engine::Vec2()), kPanelInPeriod));
}

// The slide-out replaces a slide-in still running, so the two never pull at the panel.
void MenuCrew::movePanelOutAnimation(engine::Node* panel) {
    if (panel == nullptr) {
        return;
    }
    panel->stopAllActions();
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // The panel is not hidden afterwards. It stays visible but rests below the screen, at y = -720
    // for a visible height of 720, until it is slid in again.
    panel->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kPanelSlideSeconds, engine::Vec2(0.0f, -height)), kPanelOutPeriod));
}

// ---- Slot values and the refresh.

void MenuCrew::storeSailorValues(ButtonSailor* slot, const VariantMap& sailor) {
    // Shared by the first build and by each refresh, so both derive a slot's values in the same
    // way. slot->sailorType must already be set, as it selects the data row that holds the costs.
    const CrewButtonRules::SailorValues values = CrewButtonRules::readSailor(sailor);
    const VariantMap row = Zarezaduv::getInstance()->getSailorData(_shipClass, slot->sailorType);
    slot->xpRequired = values.xpNeeded;
    slot->trainingTime = values.trainingTime;
    slot->nextTrainingTime = values.nextTrainingTime;
    slot->trainingTimeLeft = Helper::getMapFloat(sailor, "TimeLeft");
    // The training cost depends on the sailor's level and on the ship's training percentage,
    // whereas the promotion and master costs below are read straight from the row.
    slot->upgradeCost = CrewButtonRules::trainCost(row, values.level, _trainPercent);
    slot->promotionCost = Helper::getMapInt(row, "PromotionCost");
    slot->masterCost = Helper::getMapInt(row, "MasterCost");
    slot->xpCollected = Helper::getMapInt(sailor, "BattleXP");
}

void MenuCrew::refreshSlot(size_t index, const VariantMap& sailor) {
    ButtonSailor* slot = _slots[index];
    slot->setLevel(GamePlayer::getSailorLevelWithMaster(&sailor));
    const bool training = Helper::getMapBool(sailor, "Training");
    slot->setTraining(training);
    storeSailorValues(slot, sailor);
    slot->updateProgress(0.0f);

    MenuCrewPanel* panel = _panels[index];
    // The level goes first because a change of level makes the panel replace its icons. Training
    // time, time left and total experience are stored in the front icon alone, so values set
    // before the rebuild would be lost with the old icon.
    panel->setLevel(slot->getLevel());
    panel->setTraining(training);
    panel->setTrainingTime(slot->trainingTime);
    panel->setTimeLeft(slot->trainingTimeLeft);
    panel->setBattleXP(slot->xpCollected);
    panel->setXPTotal(slot->xpRequired);
    panel->updateProgress();
}

void MenuCrew::updateTeamSlots() {
    _crewPointsLabel->setString(std::to_string(player()->getCrewPoints()));
    if (_crewXPButton) {
        // Finds the label by the name that createButtonCrewXP gives it; the two strings must stay
        // equal or the number on the button stops changing.
        if (auto* label = dynamic_cast<engine::Label*>(_crewXPButton->getChildByName("label"))) {
            label->setString(std::to_string(player()->getCrewXP()));
        }
    }
    const VariantVector* sailors = player()->getPlayerShipSailors(_shipID);
    // Without a list the slots keep their last values, and the action buttons are not looked at
    // either.
    if (sailors == nullptr) {
        return;
    }
    // The slots were built from this list; one that is now shorter or changed kind
    // leaves the slots it no longer covers as they were.
    const size_t count = std::min(_slots.size(), sailors->size());
    for (size_t i = 0; i < count; ++i) {
        const Variant& entry = (*sailors)[i];
        if (entry.getType() == Variant::Type::MAP) {
            refreshSlot(i, entry.asValueMap());
        }
    }
    if (_selectedSlot) {
        updateSpecialButtons();
    }
}

void MenuCrew::updateSpecialButtons() {
    // Compares the set of buttons the rules ask for with the set on display and rebuilds only on a
    // difference, so an unchanged state does not replace the nodes each second. The caller must
    // make sure that a slot is selected, because the code below uses it directly.
    if (CrewButtonRules::decide(selectedState(), player()->getCrewXP()) != shownButtons()) {
        createSpecialButtons();
    }
    if (_finishButton && _selectedSlot->training) {
        // The price falls as the training time runs down, so it is worked out again on each
        // refresh. The cast drops part seconds: 59.9 seconds are priced as 59.
        _finishButton->setPrice(
            Zarezaduv::getInstance()->timeToGold(static_cast<int>(_selectedSlot->trainingTimeLeft)));
    }
    const bool connected = isServerLoggedIn();
    // The info button is left out of the list, so losing the server connection does not change its
    // state.
    for (ButtonSimple* button : std::initializer_list<ButtonSimple*>{_trainButton, _finishButton, _expertButton}) {
        if (button) {
            button->setEnabled(connected);
        }
    }
    if (_masterButton) {
        _masterButton->setEnabled(connected);
    }
    if (_crewXPButton) {
        _crewXPButton->setEnabled(connected && player()->getCrewXP() > kCrewXPStep);
    }
}

// ---- The button rules and the action buttons.

CrewButtonRules::Slot MenuCrew::selectedState() const {
    // Without a selection this gives a default slot state rather than failing.
    return _selectedSlot ? slotState(_selectedSlot) : CrewButtonRules::Slot();
}

CrewButtonRules::Buttons MenuCrew::shownButtons() const {
    // The member pointers double as the record of what is on display: null means not shown. That
    // holds because createSpecialButtons clears all of them before it builds.
    CrewButtonRules::Buttons shown;
    shown.crewXP = _crewXPButton != nullptr;
    shown.train = _trainButton != nullptr;
    shown.finish = _finishButton != nullptr;
    shown.expert = _expertButton != nullptr;
    shown.master = _masterButton != nullptr;
    return shown;
}

// Several tap handlers log the team before they test the selection, and they rely on this fallback
// of 0 when no slot is selected.
int MenuCrew::selectedTeam() const { return _selectedSlot ? _selectedSlot->sailorType : 0; }

bool MenuCrew::needTrainButton() const { return _selectedSlot && CrewButtonRules::needTrainButton(selectedState()); }

bool MenuCrew::needFinishButton() const { return _selectedSlot && CrewButtonRules::needFinishButton(selectedState()); }

bool MenuCrew::needPromoteToExpertButton() const {
    return _selectedSlot && CrewButtonRules::needPromoteToExpertButton(selectedState());
}

bool MenuCrew::needPromoteToMasterButton() const {
    return _selectedSlot && CrewButtonRules::needPromoteToMasterButton(selectedState());
}

bool MenuCrew::needCrewXPButton() const {
    // Unlike the other rules, this one also depends on the account's crew experience, so the
    // button can come or go while the team itself stays the same.
    return _selectedSlot && CrewButtonRules::needCrewXPButton(selectedState(), player()->getCrewXP());
}

void MenuCrew::createSpecialButtons() {
    // Removing the box takes its buttons out of the scene with it. The pointers are then cleared
    // together, since they would otherwise refer to nodes that may be gone and shownButtons would
    // report them as still on display.
    if (_buttonsBox) {
        _buttonsBox->removeFromParent();
    }
    _buttonsBox = nullptr;
    _crewXPButton = nullptr;
    _infoButton = nullptr;
    _trainButton = nullptr;
    _finishButton = nullptr;
    _expertButton = nullptr;
    _masterButton = nullptr;
    if (_selectedSlot == nullptr) {
        return;
    }
    _buttonsBox = MenuLayoutBoxHorizontal::create(kSpacing);
    if (needCrewXPButton()) {
        _crewXPButton = createButtonCrewXP();
        _buttonsBox->addChild(_crewXPButton);
    }
    _infoButton = createButtonInfo();
    _buttonsBox->addChild(_infoButton);
    // The info button is present for any selected team, so its height serves as the measure for
    // the price and master buttons that follow. It has to be built before them; the crew
    // experience button keeps its own size.
    const float height = _infoButton->getContentSize().height;
    const std::string image = "menu_button_box_white_50h.png";
    auto fitHeight = [height](engine::Node* button) {
        button->setContentSize(engine::Size(button->getContentSize().width, height));
    };
    if (needTrainButton()) {
        _trainButton = ButtonPrice::create(image, "LS_SAILOR_TRAIN", RESOURCE_FUEL, _selectedSlot->upgradeCost);
        _trainButton->addClickEventListener([this](ButtonPrice*) { btnTrainTapped(); });
        fitHeight(_trainButton);
        _buttonsBox->addChild(_trainButton);
    }
    if (needFinishButton()) {
        // If the rebuild was started by updateSpecialButtons, the real price replaces this one
        // within the same call. After a tap on a slot it follows with the next refresh.
        _finishButton = ButtonPrice::create(image, "LS_FINISH", RESOURCE_GOLD, kFinishPriceAtFirst);
        _finishButton->addClickEventListener([this](ButtonPrice*) { btnFinishTapped(); });
        fitHeight(_finishButton);
        _buttonsBox->addChild(_finishButton);
    }
    if (needPromoteToExpertButton()) {
        _expertButton = ButtonPrice::create(image, "LS_SAILOR_GET_EXPERT", RESOURCE_GOLD, _selectedSlot->promotionCost);
        _expertButton->addClickEventListener([this](ButtonPrice*) { btnPromoteToExpertTapped(); });
        fitHeight(_expertButton);
        _buttonsBox->addChild(_expertButton);
    }
    if (needPromoteToMasterButton()) {
        _masterButton = ButtonTextWhite::create(
            "LS_SAILOR_PROMOTE_TO_MASTER", [this](engine::Ref*) { btnPromoteToMasterTapped(); }, kMasterButtonWidth);
        fitHeight(_masterButton);
        _buttonsBox->addChild(_masterButton);
    }
    _buttonsBox->forceDoLayout();
    _buttonsBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _buttonsBox->setPosition(_centre);
    addChild(_buttonsBox, kTopInfoZ, "specialButtons");
    // The rebuild may have removed the button a tutorial hint pointed at, so the hint is worked
    // out again once the new buttons are in place.
    checkForTutorial();
}

ButtonSimple* MenuCrew::createButtonCrewXP() {
    ButtonSimple* button = ButtonSimple::create("menu_extra_crewxp_blue.png", "menu_extra_crewxp_red.png", "",
                                                engine::ui::TextureResType::PLIST);
    engine::Label* label = boldLabel(std::to_string(player()->getCrewXP()), 24.0f);
    // Anchored at the middle of its top edge, the number hangs down from a point just above the
    // button's lower edge.
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(engine::Vec2(button->getContentSize().width * 0.5f, kCrewXPLabelY));
    button->addChild(label, 0, "label");
    button->setEnabled(player()->getCrewXP() >= kCrewXPStep);
    button->addClickEventListener([this](engine::Ref*) { btnCrewXPTapped(); });
    return button;
}

ButtonSimple* MenuCrew::createButtonInfo() {
    ButtonSimple* button =
        ButtonSimple::create("menu_button_box_white_50h.png", "", "", engine::ui::TextureResType::PLIST);
    MenuLayoutBoxHorizontal* layout = MenuLayoutBoxHorizontal::create(kInfoSpacing);
    layout->addChild(spriteOrEmpty("ui_sailor_info_mark.png"));
    MenuLabelStyle::Style style;
    style.size = 22.0f;
    layout->addChild(MenuLabelStyle::createLabel("INFO", style));
    // The layout has to run before its size is read below, so that the size covers both the mark
    // and the text.
    layout->forceDoLayout();
    // The button grows to fit its content but never shrinks below its own image. With an image of
    // 100 by 50 and a content of 90 by 45, the size is 130 by 55: 90 + 40 beats 100, and 45 + 10
    // beats 50.
    const engine::Size size(
        std::max(button->getContentSize().width, layout->getContentSize().width + 40.0f),
        std::max(button->getContentSize().height, layout->getContentSize().height + kInfoButtonPadding.height));
    button->setContentSize(size);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    button->addChild(layout, 1, "layout");
    button->setShadowOffset(kShadowOffset);
    button->addClickEventListener([this](engine::Ref*) { btnInfoTapped(); });
    return button;
}

// ---- Taps.

void MenuCrew::btnTrainTapped() {
    KVLog("btnTrainTapped %d", _selectedIndex);
    if (_selectedSlot == nullptr) {
        return;
    }
    engine::Node* dialog = nullptr;
    // Offline the player gets a message in place of the price dialog, so the path to
    // buySailorTraining is not offered.
    if (isServerLoggedIn()) {
        dialog = MenuPriceTextFuel::create("LS_SAILOR_TRAIN_TITLE", "LS_SAILOR_TRANING_NOTES",
                                           _selectedSlot->upgradeCost, [this](engine::Node*) { buySailorTraining(); });
    } else {
        dialog = MenuMessage::create("LS_SAILOR_TRAIN_TITLE", "LS_OFFLINE_CANT_TRAIN_CREW", "LS_OK", nullptr);
    }
    if (dialog) {
        addChild(dialog, kDialogZ);
    }
}

void MenuCrew::buySailorTraining() {
    if (_selectedSlot == nullptr) {
        return;
    }
    KVLog("buySailorTraining [%d]", selectedTeam());
    // The team and the cost come from the slot selected at the moment of confirmation. Nothing is
    // changed on screen here; the slot shows the training once a refresh finds it in the account.
    player()->upgradeSailor(player()->getActiveShipID(), selectedTeam(), _selectedSlot->upgradeCost);
}

void MenuCrew::btnFinishTapped() {
    KVLog("btnFinishTapped %d", _selectedIndex);
    if (_selectedSlot == nullptr) {
        return;
    }
    // The price is worked out from the time left at the tap rather than copied from the button,
    // which can lag by up to one refresh.
    const int price = Zarezaduv::getInstance()->timeToGold(static_cast<int>(_selectedSlot->trainingTimeLeft));
    if (MenuPriceTextGold* dialog = MenuPriceTextGold::create("LS_FINISH_NOW", "LS_BUY_THE_REMAINING_TIME", price,
                                                              [this](engine::Node*) { buyInstantTimeUpgrade(); })) {
        addChild(dialog, kDialogZ);
    }
}

void MenuCrew::buyInstantTimeUpgrade() {
    if (_selectedSlot == nullptr) {
        return;
    }
    // The command names the team alone; the price shown in the dialog is not passed along.
    player()->finishActiveShipSailorUpgrade(selectedTeam());
    KVLog("buyInstantTimeUpgrade [%d]", selectedTeam());
}

void MenuCrew::btnPromoteToExpertTapped() {
    KVLog("btnPromoteToExpertTapped() -> %i", selectedTeam());
    if (_selectedSlot == nullptr) {
        return;
    }
    // Removing a dialog of the same name first means a second tap replaces it instead of stacking
    // another on top. The master and crew experience dialogs do the same.
    removeChildByName("getExpert");
    // The team is copied into the callback, so the promotion goes to the team the dialog was
    // opened for even if the selection has changed since.
    const int team = selectedTeam();
    MenuPrice* dialog = MenuPrice::create("LS_SAILOR_GET_EXPERT", "LS_SAILOR_GET", RESOURCE_GOLD,
                                          _selectedSlot->promotionCost, [team](engine::Node*) {
                                              GamePlayer* account = GamePlayer::getInstance();
                                              account->promoteSailorToExpert(account->getActiveShipID(), team);
                                          });
    if (dialog) {
        dialog->createContentWithText("LS_SAILOR_GET_EXPERT_DESC", engine::Size(500.0f, 0.0f));
        addChild(dialog, kDialogZ, "getExpert");
    }
}

void MenuCrew::btnPromoteToMasterTapped() {
    KVLog("btnPromoteToMasterTapped() -> %i", selectedTeam());
    if (_selectedSlot == nullptr) {
        return;
    }
    removeChildByName("promoteToMaster");
    if (MenuSailorMaster* dialog = MenuSailorMaster::create(_shipID, selectedTeam())) {
        addChild(dialog, kDialogZ, "promoteToMaster");
    }
}

void MenuCrew::btnCrewXPTapped() {
    KVLog("btnCrewXPTapped() -> %i", selectedTeam());
    if (_selectedSlot == nullptr) {
        return;
    }
    removeChildByName("sailorCrewXP");
    if (MenuSailorCrewXP* dialog = MenuSailorCrewXP::createWith(_shipID, selectedTeam())) {
        addChild(dialog, kDialogZ, "sailorCrewXP");
    }
}

void MenuCrew::btnInfoTapped() {
    KVLog("btnInfoTapped %d", _selectedIndex);
    if (_selectedSlot == nullptr) {
        return;
    }
    const int team = selectedTeam();
    if (MenuSailorInfo* dialog =
            MenuSailorInfo::createWith(_shipClass, team, _selectedSlot->getLevel(), _selectedSlot->nextTrainingTime,
                                       player()->getSailorMasterTimeLeft(_shipID, team))) {
        addChild(dialog, kDialogZ);
    }
}

// ---- Tutorial.

void MenuCrew::checkForTutorial() {
    const int step = player()->getTutorialStep();
    // Three cases follow from the step number. Steps 5 and 13 teach training here, a step above 16
    // means the tutorial is over and at most an arrow is shown, and the rest, such as 7, send the
    // player back through the back button.
    if (isTutorialCrewStep(step)) {
        checkForTutorialSteps(step);
        return;
    }
    if (step > kLastTutorialStep) {
        // The old arrow is hidden first, because the cases below may match nothing and would
        // otherwise leave it pointing at a stale place.
        showTutorialArrow(false, nullptr);
        if (_selectedSlot == nullptr) {
            runAction(engine::CallFunc::create([this]() { showArrowAtFirstSlot(); }));
        } else if (_selectedSlot->training) {
            showTutorialArrow(true, _finishButton, 0.0f, kArrowDown);
        } else if (_selectedSlot->getLevel() == 0 && _selectedSlot->ready) {
            showTutorialArrow(true, _trainButton, 0.0f, kArrowDown);
        }
        return;
    }
    tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", getButtonBack());
}

void MenuCrew::checkForTutorialSteps(int) {
    // With no sailor ready there is nothing left to teach on this screen, so the step is advanced
    // and the player is pointed to the way out.
    if (player()->getPlayerShipSailorsReadyCount(_shipID) <= 0) {
        player()->setNextTutorialStep();
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", getButtonBack());
        return;
    }
    // With a team selected the hint moves from the slots to the action buttons. If neither button
    // fits, no new hint is given and the slots are not searched.
    if (_selectedSlot) {
        if (_selectedSlot->training && _finishButton) {
            tutorialShouldGoTo("LS_TUT_CREW_FINISH_TRAINING", _finishButton);
        } else if (_selectedSlot->ready && _trainButton) {
            tutorialShouldGoTo("LS_TUT_CREW_START_TRAINING", _trainButton);
        }
        return;
    }
    // A team in training takes precedence over a ready one wherever it stands in the row: for the
    // slots ready, training, ready, the hint goes to the second.
    for (ButtonSailor* slot : _slots) {
        if (slot->training) {
            tutorialShouldGoTo("LS_TUT_CREW_FINISH_TRAINING", slot);
            return;
        }
    }
    for (ButtonSailor* slot : _slots) {
        if (slot->ready) {
            tutorialShouldGoTo("LS_TUT_CREW_START_TRAINING", slot);
            return;
        }
    }
}

// Queued, so the slots stand where their box put them when the arrow measures them.
void MenuCrew::showArrowAtFirstSlot() {
    // The same order of precedence as in checkForTutorialSteps, but the second loop also asks for
    // level 0, so the arrow skips ready teams that have been trained before.
    for (ButtonSailor* slot : _slots) {
        if (slot->training) {
            showTutorialArrow(true, slot, 0.0f, kArrowUp);
            return;
        }
    }
    for (ButtonSailor* slot : _slots) {
        if (slot->getLevel() == 0 && slot->ready) {
            showTutorialArrow(true, slot, 0.0f, kArrowUp);
            return;
        }
    }
}
