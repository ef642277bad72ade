/*
 * Shows the active ship's equipment lines as level buttons and turns taps into dialogs whose
 * confirmations call GamePlayer. init() binds the layout's nodes once, then updateInfo() copies
 * account values and the line data from Zarezaduv into members. Its order matters: the ship and
 * its line data come first, then updateLines() counts the shown buttons, then updateUpgrades()
 * fills _levels, _currentLevels and _freeSlots. Taps, the tutorial and the per-frame progress
 * check rely on those members, while build status and remaining time are asked from GamePlayer at
 * the moment of use. Dialogs go through openPopup(), which keeps one child per name.
 */
#include "screens/fleet_development/MenuEquipment.h"

#include "community/MenuEditName.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "foundation/ZarezaduvTypes.h"
#include "screens/fleet_development/MenuEquipItem.h"
#include "screens/fleet_development/MenuOpenHullStrength.h"
#include "screens/fleet_development/MenuSkillInfo.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonEquipmentUpgrade.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPrice.h"
#include "ui/MenuPriceLayoutGold.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/PsdScene.h"

#include <algorithm>

namespace {

// Loaded by init() before the first refresh, because the skill icon and the dialog pictures are
// looked up by frame name.
constexpr const char* kAtlases[] = {"menu/menu_buttons_def.plist", "menu/menu_equip_big_items.plist",
                                    "menu/menu_equip_small_items.plist", "menu/menu_skill.plist"};
// Stands in when the mounted equipment yields no skill with an icon.
constexpr const char* kQuestionIcon = "skill-icon_question.png";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
constexpr float kDialogTextWidth = 500.0f;
constexpr float kConsumableTextWidth = 480.0f;
constexpr float kDialogBorder = 40.0f;
// The right edge of the level number on the skill button, as the label is anchored at its bottom
// right corner.
constexpr float kSkillLevelX = 64.0f;

// The tutorial's equipment steps and the lines they guide.
struct TutorialLine {
    // The value of getTutorialStep() at which the line is guided.
    int step;
    // A line index counted from 0, so 2 is line C.
    int line;
};
// Steps below kTutorialDoneStep that are not listed here send the player back to the harbour
// instead.
constexpr TutorialLine kTutorialLines[] = {{2, 2}, {6, 3}, {8, 1}, {10, 4}};

// Which line the first tutorial arrow points at: the first line of these types.
constexpr int kArrowLineOrder[] = {EQUIPMENT_ITEM_MAIN_GUN, EQUIPMENT_ITEM_LAUNCHER, EQUIPMENT_ITEM_OXYGEN,
                                   EQUIPMENT_ITEM_AIRCRAFT, EQUIPMENT_ITEM_ARMOR,    EQUIPMENT_ITEM_FLIGHTDECK,
                                   EQUIPMENT_ITEM_ENGINE,   EQUIPMENT_ITEM_FCS,      EQUIPMENT_ITEM_AUTO_GUN,
                                   EQUIPMENT_ITEM_RESTORE};

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Maps 0 to 'A' and 5 to 'F'; used for the layout's node names and for log lines.
char lineLetter(int line) { return static_cast<char>('A' + line); }

// Takes a localisation key, not finished text. The height of 0 leaves only the width fixed, so
// long translations wrap and the label grows downwards.
engine::Label* createText(const std::string& key, const char* font, float width) {
    engine::Label* label = engine::Label::createWithSystemFont(localised(key), font, 28.0f);
    label->setTextColor(kBlack);
    label->setDimensions(width, 0.0f);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    return label;
}

} // namespace

MenuEquipment* MenuEquipment::_instance = nullptr;

// Registers the screen as soon as it is constructed, before init() has loaded the layout;
// updateInfo() and updateResources() therefore check _psdScene and updateShipInfo() checks
// _buttonName.
MenuEquipment::MenuEquipment() : MenuPsdSceneLayer(kType) { _instance = this; }

// Clears _instance only if it still points here: when a newer screen was constructed before this
// one died, the pointer belongs to the newer one and must survive.
MenuEquipment::~MenuEquipment() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuEquipment* MenuEquipment::create() { return createScreen<MenuEquipment>(); }

std::string MenuEquipment::getDescription() const { return "MenuEquipment"; }

// ---- Building the screen.

bool MenuEquipment::init() {
    if (!MenuPsdSceneLayer::init(kLayout)) {
        return false;
    }
    // Must come before updateInfo(), which already looks for the skill icon's frame.
    for (const char* atlas : kAtlases) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();
    // Both bind steps must precede updateInfo(), which works only on the nodes and buttons they
    // have stored.
    bindLines();
    bindButtons();
    updateInfo();
    scheduleUpdate();
    // Gold and steel can change without a refresh of the screen, so they are polled on a timer;
    // updateResources() rewrites a label only on a change.
    schedule([this](float) { updateResources(); }, kUpdateIntervalSeconds, "updateResources");
    return true;
}

// Looks up the nodes LINE_A to LINE_F and wraps their level buttons. A line missing from the
// layout keeps a null node and no buttons, and the later passes skip it.
void MenuEquipment::bindLines() {
    for (int line = 0; line < kLineCount; ++line) {
        Line& entry = _lines[static_cast<size_t>(line)];
        entry.node = _psdScene->getChildByNameRecursive(std::string("LINE_") + lineLetter(line));
        if (!entry.node) {
            KVLog("MenuEquipment::bindLines() -> line not in the layout [LINE_%c]", lineLetter(line));
            continue;
        }
        // Hidden until updateLines() finds items for the line.
        entry.node->setVisible(false);
        for (int level = 1; level <= kLevelsPerLine; ++level) {
            // The search starts at the line's own node because the button names carry only the
            // level and no line letter.
            auto* button = Helper::findNodeByName<ButtonSimple>(entry.node, "#button_" + std::to_string(level));
            if (!button) {
                // Stops at the first gap, so that buttons[i] always stands for level i + 1.
                // updateUpgrades() and updateButtonsProgress() index by that rule; skipping a gap
                // would shift the higher levels.
                break;
            }
            entry.buttons.push_back(std::make_unique<ButtonEquipmentUpgrade>(button, line, level));
        }
    }
}

void MenuEquipment::bindButtons() {
    Helper::findNodeByNameSetVisible(_psdScene, "#button_extra", false);
    // Each of these stays null when the layout lacks the button, so code that changes a button has
    // to check it first.
    _buttonName = getButton("#button_name");
    _buttonUnmount = getButton("#button_unmount");
    _buttonSmoke = getButton("#button_smoke");
    _buttonRepair = getButton("#button_repair");
    _buttonStrength = getButton("#button_strength");
    _buttonSkill = getButton("#button_skill");
    _buttonDelete = getButton("#button_delete");
}

// Routes a tap in three stages: the level buttons of the lines, then the named buttons, and
// whatever is left to the base class.
void MenuEquipment::buttonPsdTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonSimple*>(sender);
    if (!button) {
        return;
    }
    for (const Line& line : _lines) {
        for (const auto& level : line.buttons) {
            if (level->getButton() == button) {
                btnEquipmentTapped(level.get());
                return;
            }
        }
    }
    // `button` is not null here, so a member left null by a missing layout node can never match.
    if (button == _buttonName) {
        btnNameTapped();
    } else if (button == _buttonUnmount) {
        btnUnmountTapped();
    } else if (button == _buttonSmoke) {
        btnSmokeTapped();
    } else if (button == _buttonRepair) {
        btnRepairTapped();
    } else if (button == _buttonStrength) {
        btnStrengthTapped();
    } else if (button == _buttonSkill) {
        btnSkillTapped();
    } else if (button == _buttonDelete) {
        btnDeleteTapped();
    } else {
        MenuPsdSceneLayer::buttonPsdTapped(sender);
    }
}

void MenuEquipment::onCurrent() {
    MenuSceneLayer::onCurrent();
    // The members hold copies of account values, so they are read again in full each time the
    // screen becomes current.
    updateInfo();
}

void MenuEquipment::update(float) { updateButtonsProgress(); }

// ---- Refreshing.

void MenuEquipment::updateInfo() {
    if (!_psdScene) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    // The ship, its type and its line data are set first, since the update steps below read them
    // from the members.
    _shipID = player->getActiveShipID();
    _shipType = player->getPlayerShipType(_shipID);
    _lineData = data->getEquipmentItemLines(_shipType);
    Helper::findNodeByNameSetTexture(_psdScene, "Image", data->getAssetShipUIFolder(_shipType) + "Image.png");
    updateTopBar();
    // updateLines() has to run before updateUpgrades(): it sets which lines are visible and how
    // many buttons they show, and the level check is made against that count.
    updateLines();
    updateUpgrades();
    if (auto* item = dynamic_cast<MenuEquipItem*>(getChildByName(kItemPopupName))) {
        item->updateInfo();
    }
    updateSkillButton();
    updateBottomButtons();
    // Last, because the tutorial reads _levels, the shown buttons and _lineData, which the steps
    // above have just renewed.
    checkForTutorial();
}

void MenuEquipment::updateTopBar() {
    updateResources();
    updateShipInfo();
}

// Compares with the values last shown and writes a label only when they differ. Both start at -1,
// so a first balance of 0 is written too.
void MenuEquipment::updateResources() {
    if (!_psdScene) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    const int gold = player->getGold();
    if (gold != _lastGold) {
        _lastGold = gold;
        if (engine::Node* store = _psdScene->getChildByNameRecursive("storeGold")) {
            Helper::findNodeByNameSetText(store, "VALUE", Helper::IntToThousandString(gold));
        }
    }
    const int steel = player->getSteel();
    if (steel != _lastSteel) {
        _lastSteel = steel;
        if (engine::Node* store = _psdScene->getChildByNameRecursive("storeSteel")) {
            Helper::findNodeByNameSetText(store, "VALUE", Helper::toStringShort(steel));
        }
    }
}

void MenuEquipment::updateShipInfo() {
    if (!_buttonName) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // Asks for the active ship again instead of using _shipID, so that the method also works when
    // called by itself, outside updateInfo().
    const int shipID = player->getActiveShipID();
    _customName = player->getPlayerShipCustomName(shipID);
    Helper::findNodeByNameSetText(_buttonName, "SHIPNAME", _customName);
    Helper::findNodeByNameSetText(_buttonName, "DATANAME",
                                  localised(Zarezaduv::getInstance()->getShipName(player->getPlayerShipType(shipID))));
}

// Hides everything first and then shows what the ship's data fills, so nothing of a previously
// shown ship stays behind.
void MenuEquipment::updateLines() {
    for (int line = 0; line < kLineCount; ++line) {
        Line& entry = _lines[static_cast<size_t>(line)];
        // Reset before the node check, so a line without a node also counts as showing nothing.
        entry.shown = 0;
        if (!entry.node) {
            continue;
        }
        entry.node->setVisible(false);
        for (const auto& button : entry.buttons) {
            button->getButton()->setVisible(false);
        }
        // A line beyond the data, or one whose entry is no map, falls back to the shared empty
        // map; it then has no items and stays hidden.
        const VariantMap& lineMap = line < static_cast<int>(_lineData.size()) &&
                                            _lineData[static_cast<size_t>(line)].getType() == Variant::Type::MAP
                                        ? _lineData[static_cast<size_t>(line)].asValueMap()
                                        : engine::ValueMapNull;
        const VariantVector& items = Helper::getMapVector(lineMap, "Equipments");
        if (items.empty()) {
            continue;
        }
        entry.node->setVisible(true);
        Helper::findNodeByNameSetText(
            entry.node, "NAME", localised(Zarezaduv::getEquipmentItemTypeName(Helper::getMapInt(lineMap, "Type"))));
        // The smaller count wins: two items on three buttons show two and leave the third hidden,
        // while five items on three buttons show three.
        const size_t count = std::min(items.size(), entry.buttons.size());
        for (size_t index = 0; index < count; ++index) {
            ButtonEquipmentUpgrade* button = entry.buttons[index].get();
            button->getButton()->setVisible(true);
            // An item that is not a map still takes its button, with empty data, so the items
            // after it keep their levels.
            button->init(items[index].getType() == Variant::Type::MAP ? items[index].asValueMap()
                                                                      : engine::ValueMapNull);
        }
        entry.shown = static_cast<int>(count);
    }
}

// Tests from the furthest stage to the earliest, as a mounted level is also built and bought. With
// level 2, built 1 and mounted 1, button 1 is Installed, button 2 Building and button 3 Locked.
int MenuEquipment::levelButtonState(int button, int level, int built, int current, int freeSlots) {
    if (current >= button) {
        return ButtonEquipmentUpgrade::Installed;
    }
    if (built >= button) {
        return ButtonEquipmentUpgrade::Built;
    }
    if (level >= button) {
        return ButtonEquipmentUpgrade::Building;
    }
    // Only the level right after the last built one can be bought, and only with a free slot. With
    // level and built at 1, button 2 is Buyable when a slot is free and Locked when none is;
    // button 3 is Locked either way.
    if (button == built + 1 && freeSlots >= 1) {
        return ButtonEquipmentUpgrade::Buyable;
    }
    return ButtonEquipmentUpgrade::Locked;
}

// Fills the three values from the account for _shipID. Relies on the line's shown count, so
// updateLines() must have run for the same ship.
void MenuEquipment::readLineLevels(int line, int& level, int& built, int& current) {
    GamePlayer* player = GamePlayer::getInstance();
    level = player->getShipUpgrade(_shipID, line);
    built = player->getShipBuiltUpgrade(_shipID, line);
    current = player->getShipCurrentUpgrade(_shipID, line);
    const int items = _lines[static_cast<size_t>(line)].shown;
    // The bought level later serves as an index into the buttons, so it may not exceed the shown
    // count. A level 3 on a line showing two items sets all three values to 0, and the line then
    // looks as if nothing had been bought.
    if (level < 0 || level > items || current < 0 || current > items) {
        KVLog("MenuEquipment::updateUpgrades() -> line %c level %d mounted %d outside its items [%d]", lineLetter(line),
              level, current, items);
        level = 0;
        built = 0;
        current = 0;
    }
}

void MenuEquipment::updateUpgrades() {
    // Comes first because levelButtonState() needs the new _freeSlots for each button.
    updateFreeUpgradesCount();
    for (int line = 0; line < kLineCount; ++line) {
        Line& entry = _lines[static_cast<size_t>(line)];
        int level = 0;
        int built = 0;
        int current = 0;
        // A hidden or missing line keeps zeros, which also makes updateButtonsProgress() pass over
        // it.
        if (entry.node && entry.node->isVisible()) {
            readLineLevels(line, level, built, current);
        }
        // Kept for the progress check, taps and the tutorial, so that they agree with the states
        // the buttons show.
        _levels[static_cast<size_t>(line)] = level;
        _currentLevels[static_cast<size_t>(line)] = current;
        for (int index = 0; index < entry.shown; ++index) {
            ButtonEquipmentUpgrade* button = entry.buttons[static_cast<size_t>(index)].get();
            button->setState(levelButtonState(index + 1, level, built, current, _freeSlots));
        }
    }
}

void MenuEquipment::updateFreeUpgradesCount() {
    GamePlayer* player = GamePlayer::getInstance();
    _freeSlots = player->getShipFreeUpgradeSlotsCount(_shipID);
    if (engine::Node* mount = _psdScene->getChildByNameRecursive("MOUNT")) {
        Helper::findNodeByNameSetText(mount, "VALUE", std::to_string(_freeSlots));
    }
    if (_buttonUnmount) {
        // Unmounting makes sense only while some slot is in use, that is, while fewer are free
        // than the ship has in total. With a total of 6, 6 free disables the button and 5 free
        // enables it.
        _buttonUnmount->setEnabled(_freeSlots < GamePlayer::kBaseEquipmentSlots + player->getShipExtraSlots(_shipID));
    }
}

// Runs every frame. In each line only the button of the bought level is examined, since that is
// the one that can be under construction.
void MenuEquipment::updateButtonsProgress() {
    GamePlayer* player = GamePlayer::getInstance();
    for (int line = 0; line < kLineCount; ++line) {
        const Line& entry = _lines[static_cast<size_t>(line)];
        const int level = _levels[static_cast<size_t>(line)];
        // Level 0 means nothing was bought; the upper bound keeps level - 1 inside the shown
        // buttons.
        if (level < 1 || level > entry.shown || !entry.node || !entry.node->isVisible()) {
            continue;
        }
        ButtonEquipmentUpgrade* button = entry.buttons[static_cast<size_t>(level - 1)].get();
        if (player->isShipUpgradeBuilt(_shipID, line)) {
            // True when the build has finished but the button still shows an earlier state.
            // updateUpgrades() then sets new states, so the full pass is not repeated on each
            // frame for a button already shown as built or mounted.
            if (button->getState() != ButtonEquipmentUpgrade::Built &&
                button->getState() != ButtonEquipmentUpgrade::Installed) {
                updateUpgrades();
                // A finished build can complete the tutorial step that guides this line.
                checkForTutorial();
            }
        } else {
            button->setProgress(player->getShipUpgradeBuildPercent(_shipID, line));
            button->setTime(player->getShipUpgradeTimeLeft(_shipID, line));
        }
    }
}

// Shows the skill that the mounted equipment gives. The button is hidden for a ship type without
// skills; with skills but no match it shows the question mark and no level.
void MenuEquipment::updateSkillButton() {
    if (!_buttonSkill) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const bool hasSkills = !data->getAllShipSkills(_shipType, MenuSkillInfo::kSkillTypeCount).empty();
    _buttonSkill->setVisible(hasSkills);
    // The icon and level are rebuilt on each refresh, so the old ones must go first or they would
    // pile up.
    _buttonSkill->removeChildByName("icon");
    _buttonSkill->removeChildByName("level");
    if (!hasSkills) {
        return;
    }
    const VariantMap skill = data->getSkillByEquipUpgrades(
        data->getShipClass(_shipType), GamePlayer::getInstance()->getShipCurrentUpgradesByTypes(_shipID));
    std::string frame = Helper::getMapString(skill, "Icon");
    if (frame.empty()) {
        frame = kQuestionIcon;
    }
    const engine::Size size = _buttonSkill->getContentSize();
    // The frame name comes from data, so its presence is checked before a sprite is made from it;
    // a missing frame is logged and leaves the button without an icon.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
        icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        icon->setScale(kSkillIconScale);
        _buttonSkill->addChild(icon, 0, "icon");
    } else {
        KVLog("createSkillButton() -> cannot create icon with name[%s]", frame.c_str());
    }
    const int level = Helper::getMapInt(skill, "Level");
    if (level > 0) {
        engine::Label* label = engine::Label::createWithSystemFont(std::to_string(level), "Roboto-Bold", 24.0f);
        label->setTextColor(kWhite);
        label->enableOutline(kBlack, 1);
        label->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        label->setPosition(engine::Vec2(kSkillLevelX, 0.0f));
        _buttonSkill->addChild(label, 1, "level");
    }
}

void MenuEquipment::updateBottomButtons() {
    GamePlayer* player = GamePlayer::getInstance();
    const VariantMap items = player->getPlayerShipItems(_shipID);
    setButtonCount(_buttonSmoke, Helper::getMapInt(items, "Smokes"), true);
    setButtonCount(_buttonRepair, Helper::getMapInt(items, "Repairs"), true);
    // Hull strength turns red at zero like the consumables but does not blink.
    setButtonCount(_buttonStrength, player->getShipStrength(_shipID), false);
}

void MenuEquipment::setButtonCount(ButtonSimple* button, int count, bool blinkWhenEmpty) {
    auto* label = button ? Helper::findNodeByName<engine::Label>(button, "VALUE") : nullptr;
    if (!label) {
        return;
    }
    // A running blink may have left the label hidden at this moment, so stopping it has to be
    // followed by making the label visible.
    label->stopAllActions();
    label->setVisible(true);
    label->setString(std::to_string(count));
    label->setTextColor(count > 0 ? kWhite : kRed);
    if (count <= 0 && blinkWhenEmpty) {
        // One cycle lasts 2.5 seconds: three blinks within 2 seconds, then half a second of rest.
        // It repeats until the next call stops it.
        label->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::Blink::create(kEmptyBlinkSeconds, kEmptyBlinks),
                                      engine::DelayTime::create(kEmptyBlinkPauseSeconds)})));
    }
}

// ---- Level buttons.

void MenuEquipment::btnEquipmentTapped(ButtonEquipmentUpgrade* button) {
    if (!button) {
        return;
    }
    const int line = button->getLine();
    if (line < 0 || line >= kLineCount) {
        KVLog("MenuEquipment::btnEquipmentTapped() -> line outside A to F [%d]", line);
        return;
    }
    // The finish dialog's callback receives only the sender, so btnFinishUpgradeTapped() takes the
    // line from here.
    _lastLine = line;
    GamePlayer* player = GamePlayer::getInstance();
    const size_t index = static_cast<size_t>(line);
    // A line with nothing under construction opens the item dialog for the tapped level. Otherwise
    // any button of the line, whatever its level, leads to the offer to finish the running build.
    if (player->isShipUpgradeBuilt(_shipID, line)) {
        // Levels already bought can be viewed offline, while a higher one needs the server. With
        // level 1 bought, button 1 opens without a login and button 2 shows the offline message.
        if (button->getLevel() <= _levels[index] || isServerLoggedIn()) {
            openPopup(
                MenuEquipItem::createWith(line, button->getLevel(), _levels[index], _currentLevels[index], _freeSlots),
                kItemPopupName);
        } else {
            GameLogic::getInstance()->showMenuMessage("LS_OFFLINE_CANT_UPGRADE", "LS_UPGRADE");
        }
        return;
    }
    // The price for the time left at the tap; it is worked out again when the player confirms.
    const int gold = Zarezaduv::getInstance()->timeToGold(player->getShipUpgradeTimeLeft(_shipID, line));
    openPopup(MenuPriceTextGold::create("LS_FINISH_NOW", "LS_BUY_THE_REMAINING_TIME", gold,
                                        [this](engine::Ref*) { btnFinishUpgradeTapped(); }),
              kFinishPopupName);
}

// Checks everything afresh, because time passes while the dialog is open: the build may have
// finished by itself, in which case nothing is bought, and the remaining time gives a new price.
void MenuEquipment::btnFinishUpgradeTapped() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->isShipUpgradeBuilt(_shipID, _lastLine)) {
        return;
    }
    const int time = player->getShipUpgradeTimeLeft(_shipID, _lastLine);
    const int gold = Zarezaduv::getInstance()->timeToGold(time);
    // With too little gold for the new price, finishShipUpgrade() is not reached and the screen
    // stays as it is.
    if (player->getGold() < gold) {
        return;
    }
    player->finishShipUpgrade(_shipID, _lastLine);
    KVLog("Buy upgrade slot [%d] time [%d] by gold [%d]", _lastLine, time, gold);
    updateInfo();
}

// ---- Rename and unmount.

void MenuEquipment::btnNameTapped() {
    // A ship not yet renamed goes straight to the name entry; after that the price dialog comes
    // first and its button leads to the same entry.
    if (!GamePlayer::getInstance()->isActiveShipRenamed()) {
        handleStartName();
        return;
    }
    MenuPrice* price = MenuPrice::create("LS_RENAME_SHIP_TITLE", "LS_RENAME", RESOURCE_GOLD, kRenameGold,
                                         [this](engine::Ref*) { handleStartName(); });
    if (price) {
        price->createContentWithText("LS_RENAME_SHIP_TEXT", engine::Size(kDialogTextWidth, 0.0f));
    }
    // A null dialog may be passed on: openPopup() then only removes the previous one.
    openPopup(price, kRenamePopupName);
}

void MenuEquipment::handleStartName() {
    // The editor goes onto the topmost scene layer, with this screen as the fallback when there is
    // none.
    MenuSceneLayer* top = GameLogic::getInstance()->getTopSceneLayer();
    engine::Node* parent = top ? static_cast<engine::Node*>(top) : static_cast<engine::Node*>(this);
    MenuEditName* editor = MenuEditName::create(kShipNameMaxLength);
    if (!editor) {
        return;
    }
    // The editor may belong to another layer and outlive this screen. The callback therefore goes
    // through _instance, which the destructor clears, instead of capturing `this`.
    editor->setResultCallback([](const std::string& name) {
        if (MenuEquipment::_instance) {
            MenuEquipment::_instance->handleFinishName(name);
        }
    });
    parent->addChild(editor, kEditNameZ);
}

void MenuEquipment::handleFinishName(const std::string& name) {
    GamePlayer* player = GamePlayer::getInstance();
    // An unchanged name sends no rename. The label is not touched here; updateShipInfo() writes it
    // from the account.
    if (name != player->getActiveShipName()) {
        player->renameActiveShip(name);
    }
}

void MenuEquipment::btnUnmountTapped() {
    // Copied so that the callback acts on the ship the dialog was opened for, even if the screen
    // has moved to another ship since, and needs nothing from the screen itself.
    const int shipID = _shipID;
    MenuPrice* price =
        MenuPrice::create("LS_UNMOUNT_ALL_TITLE", "LS_UNMOUNT_ALL", RESOURCE_GOLD, kUnmountAllGold,
                          [shipID](engine::Ref*) { GamePlayer::getInstance()->resetShipCurrentUpgrades(shipID); });
    if (price) {
        price->addContentWithBorder(createText("LS_UNMOUNT_ALL_TEXT", "Roboto-Regular", kDialogTextWidth),
                                    engine::Size(kDialogBorder, kDialogBorder));
    }
    openPopup(price, kUnmountPopupName);
}

// ---- Consumables, strength and skills.

void MenuEquipment::btnSmokeTapped() {
    // The bubble text is only what the dialog shows; the amount added is decided by the GamePlayer
    // method passed last.
    openConsumableDialog("LS_ITEM_BUY_SMOKE_TITLE", "menu_eq_popup_img_smoke.png", "+10", "LS_ITEM_BUY_SMOKE_INFO",
                         &GamePlayer::buyShipSmokes);
}

void MenuEquipment::btnRepairTapped() {
    openConsumableDialog("LS_ITEM_BUY_REPAIR_TITLE", "menu_eq_popup_img_repair.png", "+2", "LS_ITEM_BUY_REPAIR_INFO",
                         &GamePlayer::buyShipRepairs);
}

// Shared by smoke screens and repair kits, which differ in texts, picture and the GamePlayer
// method run on confirmation. Both use one popup name and one price, so opening either replaces
// the other.
void MenuEquipment::openConsumableDialog(const std::string& title, const std::string& picture,
                                         const std::string& bubble, const std::string& text,
                                         void (GamePlayer::*purchase)(int shipID)) {
    MenuLayoutBoxHorizontal* content = MenuLayoutBoxHorizontal::create(40.0f);
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(10.0f);
    if (engine::Sprite* image = engine::Sprite::createWithSpriteFrameName(picture)) {
        column->addChild(image);
    }
    if (MenuBubbleText* count = MenuBubbleText::create(bubble, "Roboto-Bold", 24)) {
        column->addChild(count);
    }
    // The inner column is laid out before the row that contains it, so that the row places the
    // text beside a column of final size.
    column->doLayout();
    content->addChild(column);
    content->addChild(createText(text, "Roboto-Regular", kConsumableTextWidth));
    content->doLayout();
    const int shipID = _shipID;
    openPopup(MenuPriceLayoutGold::create(
                  title, content, kConsumableGold,
                  [shipID, purchase](engine::Ref*) { (GamePlayer::getInstance()->*purchase)(shipID); }),
              kConsumablePopupName);
}

void MenuEquipment::btnStrengthTapped() {
    KVLog("btnStrengthTapped");
    openPopup(MenuOpenHullStrength::create(_shipID), kStrengthPopupName);
}

void MenuEquipment::btnSkillTapped() {
    KVLog("btnSkillTapped");
    // A captain of level 49 gets the message, one of level 50 the skills.
    if (GamePlayer::getInstance()->getLevel() < kSkillCaptainLevel) {
        GameLogic::getInstance()->showMenuMessage("LS_HA_NATION_LEVEL_REQUIRED", "LS_SKILL_DISABLED");
        return;
    }
    openPopup(MenuSkillInfo::create(), kSkillPopupName);
}

// ---- Taking the ship apart.

void MenuEquipment::btnDeleteTapped() {
    // Done before the checks, so a refusal below also closes a confirmation left open earlier.
    removeChildByName(kDisassemblyPopupName);
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const int price = data->getShipCost(_shipType);
    // A price below the premium limit would refund nothing or less than nothing.
    if (price <= kPremiumPriceLimit) {
        GameLogic::getInstance()->showMenuMessage("LS_PREMIUM_SHIP_CANNOT_DISASSEMBLY", "LS_DISASSEMBLY_SHIP_TITLE");
        return;
    }
    // Taking the ship apart needs at least two entries in this list, so that one ship remains
    // afterwards.
    if (player->getPlayerBuiltFreeShips().size() < 2) {
        GameLogic::getInstance()->showMenuMessage("LS_ONLY_ONE_SHIP_LEFT", "LS_DISASSEMBLY_SHIP_TITLE");
        return;
    }
    const int shipID = _shipID;
    MenuMessage* message =
        MenuMessage::create("LS_DISASSEMBLY_SHIP_TITLE", "", "LS_DISASSEMBLY",
                            [shipID](engine::Ref*) { GamePlayer::getInstance()->disassemblyShip(shipID); });
    if (!message) {
        return;
    }
    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(10.0f);
    content->addChild(createText("LS_DISASSEMBLY_SHIP_TEXT", "Roboto-Regular", kDialogTextWidth));
    MenuLayoutBoxHorizontal* refund = MenuLayoutBoxHorizontal::create(10.0f);
    // The refund is shown in the currency that matches the ship: gold for a premium ship, steel
    // for the others.
    if (engine::Sprite* icon =
            ButtonPrice::createIconByType(data->isShipPremium(_shipType) ? RESOURCE_GOLD : RESOURCE_STEEL)) {
        refund->addChild(icon);
    }
    // Integer division drops the remainder: a price of 1234 shows 246. The lowest price that
    // passes the check above is 5, which shows 1.
    engine::Label* amount =
        engine::Label::createWithSystemFont(std::to_string(price / kRefundDivisor), "Roboto-Regular", 28.0f);
    amount->setTextColor(kBlack);
    amount->setName("REFUND");
    refund->addChild(amount);
    refund->doLayout();
    content->addChild(refund);
    content->doLayout();
    message->addContentWithBorder(content, engine::Size(kDialogBorder, kDialogBorder));
    openPopup(message, kDisassemblyPopupName);
}

// ---- Tutorial.

void MenuEquipment::checkForTutorial() {
    // Three cases by step: a step in kTutorialLines guides its line (step 6 leads to index 3, line
    // D), another step below 16 points to the back button, and from 16 on only the first-item
    // arrow remains.
    GamePlayer* player = GamePlayer::getInstance();
    const int step = player->getTutorialStep();
    for (const TutorialLine& guided : kTutorialLines) {
        if (guided.step == step) {
            checkForTutorialEquipmentLine(guided.line);
            return;
        }
    }
    if (step < kTutorialDoneStep) {
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", _buttonBack);
        return;
    }
    // Removed on each pass, so a refresh never adds a second arrow and the arrow disappears once
    // the ship has an upgrade.
    removeChildByName(kTutorialArrowName);
    if (player->getShipUpgradesCount(_shipID) == 0) {
        showFirstItemArrow();
    }
}

// Follows the line through its stages: nothing bought asks for a tap, a running build asks to
// finish or wait, and a finished one moves the tutorial on. Needs _levels from updateUpgrades().
// Without a shown button the first two stages give no hint.
void MenuEquipment::checkForTutorialEquipmentLine(int line) {
    ButtonEquipmentUpgrade* first = firstLevelButton(line);
    GamePlayer* player = GamePlayer::getInstance();
    if (_levels[static_cast<size_t>(line)] == 0) {
        if (first) {
            tutorialShouldGoTo("LS_TUT_EQUIPMENT_TOUCH", first->getButton());
        }
    } else if (!player->isShipUpgradeBuilt(_shipID, line)) {
        if (first) {
            tutorialShouldGoTo("LS_TUT_EQUIPMENT_TOUCH_TO_FINISH_NOW_OR_WAIT", first->getButton());
        }
    } else {
        // The only place on this screen that advances the tutorial, so a refresh or the progress
        // check must reach this branch after the build is done.
        player->setNextTutorialStep();
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", _buttonBack);
    }
}

void MenuEquipment::showFirstItemArrow() {
    // The type order is the outer loop, so it outranks the position of the line: a main gun in
    // line C gets the arrow before a launcher in line A.
    for (int type : kArrowLineOrder) {
        for (int line = 0; line < kLineCount && line < static_cast<int>(_lineData.size()); ++line) {
            const Variant& entry = _lineData[static_cast<size_t>(line)];
            if (entry.getType() != Variant::Type::MAP || Helper::getMapInt(entry.asValueMap(), "Type") != type) {
                continue;
            }
            ButtonEquipmentUpgrade* first = firstLevelButton(line);
            // A matching line without shown buttons cannot carry the arrow, so the search goes on;
            // if nothing fits, no arrow is added.
            if (!first) {
                continue;
            }
            ButtonSimple* button = first->getButton();
            const engine::Size size = button->getContentSize();
            // Half a button width left of the button's centre: its left edge.
            const engine::Vec2 left =
                convertToNodeSpace(button->convertToWorldSpace(engine::Vec2(0.0f, size.height * 0.5f)));
            // The arrow is a child of the screen while the button sits deeper in the layout, which
            // is why the position was converted through world space.
            engine::Node* arrow = createTutorialArrow();
            arrow->setPosition(left);
            addChild(arrow, kTutorialArrowZ, kTutorialArrowName);
            return;
        }
    }
}

// ---- Helpers.

void MenuEquipment::openPopup(engine::Node* popup, const std::string& name) {
    // The old dialog of this name is removed even when `popup` is null, so callers can hand over a
    // factory's result unchecked.
    removeChildByName(name);
    if (popup) {
        addChild(popup, kPopupZ, name);
    }
}

// Expects a line from 0 to 5, which the tutorial table and the loop in showFirstItemArrow()
// guarantee. A shown count above 0 also means that a button exists, as the count never exceeds the
// number of buttons.
ButtonEquipmentUpgrade* MenuEquipment::firstLevelButton(int line) const {
    const Line& entry = _lines[static_cast<size_t>(line)];
    return entry.shown > 0 ? entry.buttons.front().get() : nullptr;
}

// Null both for an index out of range and for a line the layout does not have.
engine::Node* MenuEquipment::getLineNode(int line) const {
    return line >= 0 && line < kLineCount ? _lines[static_cast<size_t>(line)].node : nullptr;
}

// Includes buttons that are currently hidden. The pointers stay owned by _lines and must not be
// kept beyond the screen's life.
std::vector<ButtonEquipmentUpgrade*> MenuEquipment::getLineButtons(int line) const {
    std::vector<ButtonEquipmentUpgrade*> buttons;
    if (line >= 0 && line < kLineCount) {
        for (const auto& button : _lines[static_cast<size_t>(line)].buttons) {
            buttons.push_back(button.get());
        }
    }
    return buttons;
}

ButtonSimple* MenuEquipment::getButton(const std::string& name) const {
    return _psdScene ? Helper::findNodeByName<ButtonSimple>(_psdScene, name) : nullptr;
}
