// The shipyard's controls for the current ship: the support box, the right-hand repair
// and refuel buttons, the finish panel, the restore and recall buttons, and the
// tutorial hints.
#include "screens/fleet_development/MenuShipyard.h"

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuCrew.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "screens/fleet_development/MenuShipUI.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The right-hand column stands on the right edge above the tabs.
constexpr float kButtonSpacing = -20.0f;
constexpr float kRightButtonsFromBottom = 200.0f;
constexpr float kRepairAllIconScale = 0.8f;
// A progress button's percentage sits above its middle.
constexpr float kProgressLabelY = 40.0f;
constexpr float kProgressLabelSize = 16.0f;
// Each sweep takes this long however far it goes: 0 to 100 and 50 to 51 both last half a second.
constexpr float kProgressSeconds = 0.5f;
const engine::Color3B kProgressTint(255, 255, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kYellow(255, 255, 0);

// The support box hangs left of the pages, a little above the middle.
constexpr float kSupportFromLeft = 60.0f;
constexpr float kSupportAboveMiddle = 80.0f;
const engine::Color3B kEquipmentBadgeColour(0, 64, 255);

// The finish panel, the restore and the recall button hang under the top name.
constexpr float kFinishSpacing = 20.0f;
constexpr float kFinishBelowName = 60.0f;
constexpr float kFinishButtonHeight = 50.0f;
constexpr float kFinishTimeSize = 20.0f;
constexpr float kStatusButtonBelowName = 80.0f;
constexpr float kStatusButtonMinWidth = 180.0f;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
constexpr float kFadeSeconds = 0.5f;

GamePlayer* player() { return GamePlayer::getInstance(); }

// When no sprite can be made for the frame, an empty one is returned instead of null, so callers
// can read its size or hand it to a timer without a check of their own.
engine::Sprite* frameOrEmpty(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

void push(MenuSceneLayer* screen) { GameLogic::getInstance()->pushSceneLayer(screen, true, true); }

// The pointer is taken by reference so that the member itself becomes null. That null is what
// updateShipStatus tests before it builds a control again.
template <typename Control> void removeControl(Control*& control) {
    if (control) {
        control->removeFromParent();
        control = nullptr;
    }
}

} // namespace

// ---- Status and controls.

void MenuShipyard::updateShipStatus() {
    // The controls belong to a status, not to a ship: moving between two ships with the same
    // status keeps what is on screen, while a different status or no ship tears it down first.
    // With no ship, _shownStatus keeps its old value, but the controls are null by then, so the
    // cases below build them afresh once a ship is back.
    MenuShipUI* current = getCurrentShipPage();
    if (!current || current->getShipStatus() != _shownStatus) {
        removeStatusControls();
        if (!current) {
            return;
        }
    }
    _shownStatus = current->getShipStatus();
    if (_refuelAllButton) {
        _refuelAllButton->setEnabled(player()->getRefuelCostForAllServiceEnabledShips() >= kMinRefuelAllCost);
    }
    switch (_shownStatus) {
    case SHIP_STATUS_NONE:
        // makeCurrentShipActive runs once per box, not on each pass. It comes before
        // updateSupportButtons because the badges there are counted for the account's active ship,
        // not for _currentShipID.
        if (!_supportBox) {
            createSupportButtons();
            makeCurrentShipActive();
        }
        updateSupportButtons();
        // This also makes the repair and refuel buttons visible again after removeStatusControls
        // hid them. The construction, restoring and sunken cases leave the call out, so there the
        // two stay hidden.
        updateRightButtons();
        break;
    case SHIP_STATUS_UNDER_CONSTRUCTION: {
        // Construction and restoring use the same kind of panel. A change from one to the other
        // still rebuilds it, since the status differs, and btnRepairFinishTapped tells them apart
        // by _shownStatus.
        if (!_finishPanel) {
            createUpgradeFinishPanel();
        }
        const int left = current->getBuildTimeLeft();
        // The float casts keep the fraction: with 50 seconds left of 200 the bar stands at (1 -
        // 0.25) * 100 = 75, while whole-number division would give 0 and a full bar.
        setUpgradeParams(left,
                         (1.0f - static_cast<float>(left) / static_cast<float>(current->getBuildTime())) * 100.0f);
        break;
    }
    case SHIP_STATUS_RESTORING: {
        if (!_finishPanel) {
            createUpgradeFinishPanel();
        }
        const int left = current->getRepairTimeLeft();
        setUpgradeParams(left,
                         (1.0f - static_cast<float>(left) / static_cast<float>(current->getRestoreTime())) * 100.0f);
        break;
    }
    case SHIP_STATUS_SUNKEN:
        if (!_restoreButton) {
            // The lambda holds the screen, not a ship ID, so _currentShipID is read at the tap.
            // The button therefore serves the ship then on show, even after a move to another
            // sunken ship.
            _restoreButton = createStatusButton("LS_SHIP_RESTORE", [this](engine::Ref*) {
                GameLogic::getInstance()->showShipRepairPopup(_currentShipID);
            });
        }
        break;
    case SHIP_STATUS_IN_MARAUDER_FLEET:
    case SHIP_STATUS_IN_DEFENDER_FLEET:
    case SHIP_STATUS_IN_GUARD_CWCITY:
        // One kind of button serves all three postings; btnRecallTapped looks at _shownStatus to
        // choose what to undo.
        if (!_recallButton) {
            _recallButton = createStatusButton("LS_SHIP_RECALL", [this](engine::Ref*) { btnRecallTapped(); });
        }
        updateRightButtons();
        break;
    }
}

void MenuShipyard::removeStatusControls() {
    // These two live in the right-hand column, which is not rebuilt with the status, so they are
    // hidden and not removed. setProgressButtonPercent shows them again.
    for (ButtonSimple* button : {_repairButton, _refuelButton}) {
        if (button) {
            button->setVisible(false);
        }
    }
    removeControl(_supportBox);
    removeControl(_finishPanel);
    removeControl(_restoreButton);
    removeControl(_recallButton);
    // These five sit inside the support box or the finish panel and go with them. Left set, they
    // could point at released nodes, and the null checks in updateSupportButtons and
    // setUpgradeParams would let them through.
    _crewButton = nullptr;
    _equipmentButton = nullptr;
    _finishButton = nullptr;
    _finishProgress = nullptr;
    _finishTimeLabel = nullptr;
}

// ---- The support box.

void MenuShipyard::createSupportButtons() {
    _supportBox = MenuLayoutBoxVerticalReverse::create(kButtonSpacing);
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _supportBox->setPosition(
        engine::Vec2(origin.x + kSupportFromLeft, origin.y + visible.height * 0.5f + kSupportAboveMiddle));
    addChild(_supportBox, kButtonZ);
    _crewButton =
        ButtonSimple::create("menu_button_crew.png", "menu_button_crew_sel.png", "", engine::ui::TextureResType::PLIST);
    if (_crewButton) {
        _crewButton->addClickEventListener([](engine::Ref*) { push(MenuCrew::create()); });
        _supportBox->addChild(_crewButton);
    }
    _equipmentButton = ButtonSimple::create("menu_button_equip.png", "menu_button_equip_sel.png", "",
                                            engine::ui::TextureResType::PLIST);
    if (_equipmentButton) {
        _equipmentButton->setLabelNumberColor(kEquipmentBadgeColour);
        _equipmentButton->addClickEventListener([](engine::Ref*) { push(MenuEquipment::create()); });
        _supportBox->addChild(_equipmentButton);
    }
    _supportBox->doLayout();
    // Comes last because the hints point at the crew and equipment buttons, which have been
    // created and laid out only now.
    checkForTutorial();
}

void MenuShipyard::updateSupportButtons() {
    const int shipID = player()->getActiveShipID();
    if (_crewButton) {
        _crewButton->setLabelNumber(player()->getPlayerShipSailorsReadyCount(shipID));
    }
    if (_equipmentButton) {
        // Free slots are the base plus the ship's extra ones minus its current upgrades. Were the
        // base 3, a ship with 1 extra slot and 2 upgrades would show 2. More upgrades than slots
        // gives a negative number, which the badge shows as 0.
        const int free =
            kBaseEquipmentSlots + player()->getShipExtraSlots(shipID) - player()->getShipCurrentUpgradesCount(shipID);
        _equipmentButton->setLabelNumber(std::max(0, free));
    }
}

// ---- The right-hand buttons.

void MenuShipyard::createRightButtons() {
    _rightButtons = MenuLayoutBoxVerticalReverse::create(kButtonSpacing);
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Anchored by its lower right corner, the column stays on the right edge and grows up and to
    // the left.
    _rightButtons->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _rightButtons->setPosition(engine::Vec2(origin.x + visible.width, origin.y + kRightButtonsFromBottom));
    addChild(_rightButtons, kButtonZ);

    MenuLayoutBoxHorizontal* repairRow = MenuLayoutBoxHorizontal::create(kButtonSpacing);
    _repairAllButton = createGoldButton("menu_repair_all.png", kRepairAllIconScale);
    if (_repairAllButton) {
        _repairAllButton->addClickEventListener(
            [](engine::Ref*) { GameLogic::getInstance()->showAllShipsRepairPopup(); });
        repairRow->addChild(_repairAllButton);
    }
    // Like the refuel button below, this one reads _currentShipID at the tap, so it need not be
    // rebuilt when the page changes. A button that could not be created is left out of its row and
    // its member is null, which the later users check.
    _repairButton = createButtonWithProgress("menu_eq_icon_repair.png", 0.0f, [this](engine::Ref*) {
        GameLogic::getInstance()->showShipRepairPopup(_currentShipID);
    });
    if (_repairButton) {
        repairRow->addChild(_repairButton);
    }
    MenuLayoutBoxHorizontal* refuelRow = MenuLayoutBoxHorizontal::create(kButtonSpacing);
    _refuelAllButton = createGoldButton("menu_refuel_all_button.png", 1.0f);
    if (_refuelAllButton) {
        _refuelAllButton->addClickEventListener(
            [](engine::Ref*) { GameLogic::getInstance()->showAllShipsRefuelPopup(); });
        refuelRow->addChild(_refuelAllButton);
    }
    _refuelButton = createButtonWithProgress("menu_eq_icon_refuel.png", 0.0f, [this](engine::Ref*) {
        GameLogic::getInstance()->showShipRefuelPopup(_currentShipID);
    });
    if (_refuelButton) {
        refuelRow->addChild(_refuelButton);
    }
    _rightButtons->addChild(repairRow);
    _rightButtons->addChild(refuelRow);
    _rightButtons->doLayout();
}

ButtonSimple* MenuShipyard::createGoldButton(const std::string& icon, float iconScale) {
    ButtonSimple* button =
        ButtonSimple::create("menu_button_gold.png", "menu_button_gold_sel.png", "", engine::ui::TextureResType::PLIST);
    if (button && !icon.empty()) {
        button->setIcon(icon);
        if (engine::Sprite* sprite = button->getIconSprite()) {
            sprite->setScale(iconScale);
        }
    }
    return button;
}

ButtonSimple* MenuShipyard::createButtonWithProgress(const std::string& icon, float percent,
                                                     const std::function<void(engine::Ref*)>& callback) {
    ButtonSimple* button = createGoldButton("", 1.0f);
    if (!button) {
        return nullptr;
    }
    const engine::Size size = button->getContentSize();
    engine::ProgressTimer* timer = engine::ProgressTimer::create(frameOrEmpty("menu_button_gold_progress.png"));
    timer->setType(engine::ProgressTimer::Type::RADIAL);
    timer->setColor(kProgressTint);
    timer->setMidpoint(engine::Vec2(0.5f, 0.5f));
    // The sweep starts at 0 and setProgressButtonPercent moves it later; the percent argument goes
    // into the first label text alone. Both callers pass 0, so text and sweep agree.
    timer->setPercentage(0.0f);
    timer->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    button->setProgress(timer);
    if (!icon.empty()) {
        button->setIcon(icon);
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%d%%", static_cast<int>(percent));
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", kProgressLabelSize);
    label->setTextColor(kWhite);
    label->enableOutline(kBlack, 1);
    label->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    label->setPosition(engine::Vec2(size.width * 0.5f, kProgressLabelY));
    button->setProgressLabel(label);
    button->addClickEventListener(callback);
    return button;
}

void MenuShipyard::updateRightButtons() {
    MenuShipUI* current = getCurrentShipPage();
    if (!current) {
        return;
    }
    // The casts drop the fraction: a condition of 99.7 reads as 99%, so the button does not show
    // 100% before the ship gets there.
    setProgressButtonPercent(_repairButton, static_cast<int>(current->getCondition()), kConditionGreenAbove);
    setProgressButtonPercent(_refuelButton, static_cast<int>(current->getFuel()), kFuelGreenAbove);
}

void MenuShipyard::setProgressButtonPercent(ButtonSimple* button, int percent, int greenAbove) {
    if (!button) {
        return;
    }
    // Done before the early return below: removeStatusControls hid the button but left its timer
    // alone, so a ship with the same percentage as the last one would otherwise not get its button
    // back.
    button->setVisible(true);
    engine::ProgressTimer* timer = button->getProgress();
    // The comparison takes the sweep where it stands now, not where it is heading. At rest on 80,
    // a call with 80 changes nothing more.
    if (!timer || static_cast<int>(timer->getPercentage()) == percent) {
        return;
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%d%%", percent);
    if (engine::Label* label = button->getProgressLabel()) {
        label->setString(text);
    }
    // A sweep still running is stopped first; otherwise two actions would set the percentage of
    // one timer.
    timer->stopAllActions();
    timer->runAction(engine::ProgressTo::create(kProgressSeconds, static_cast<float>(percent)));
    // The limit itself still counts as yellow: with greenAbove at 50, 50 is yellow and 51 is
    // green.
    timer->setColor(percent > greenAbove ? kGreen : kYellow);
}

// ---- The finish panel, restore and recall.

float MenuShipyard::belowTopName(float distance) const {
    // Works down from the top of the visible area by kTopNameFromTop, half the name's height and
    // the distance asked for. In an area 640 high that starts at 0, a name 40 high and a distance
    // of 60 give 560 less kTopNameFromTop. Without a name button the height counts as 0.
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float nameHeight = _topNameButton ? _topNameButton->getContentSize().height : 0.0f;
    return origin.y + visible.height - kTopNameFromTop - nameHeight * 0.5f - distance;
}

void MenuShipyard::createUpgradeFinishPanel() {
    _finishPanel = MenuLayoutBoxVertical::create(kFinishSpacing);
    _finishPanel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _finishPanel->setPosition(engine::Vec2(_screenSize.width * 0.5f, belowTopName(kFinishBelowName)));
    addChild(_finishPanel, kButtonZ);
    // The price of 0 and the time text further down last only until updateShipStatus calls
    // setUpgradeParams, in the same pass.
    _finishButton = ButtonPriceWhite::create("LS_FINISH", RESOURCE_GOLD, 0);
    if (_finishButton) {
        _finishButton->setContentSize(engine::Size(_finishButton->getContentSize().width, kFinishButtonHeight));
        _finishButton->addClickEventListener([this](ButtonPrice*) { btnRepairFinishTapped(); });
    }
    engine::Sprite* frame = frameOrEmpty("menu_progress_colb_256.png");
    const engine::Size size = frame->getContentSize();
    _finishProgress = engine::ProgressTimer::create(frameOrEmpty("menu_progress_bar_256.png"));
    _finishProgress->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint on the left edge and a change rate of 1 across and 0 up, the bar fills
    // from left to right at full height: at 75 its left three quarters show.
    _finishProgress->setMidpoint(engine::Vec2(0.0f, 0.5f));
    _finishProgress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    _finishProgress->setColor(kGreen);
    _finishProgress->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    frame->addChild(_finishProgress);
    _finishTimeLabel = engine::Label::createWithSystemFont("00m 00s", "Roboto-Regular", kFinishTimeSize);
    _finishTimeLabel->setTextColor(kWhite);
    _finishTimeLabel->enableOutline(kBlack, 1);
    _finishTimeLabel->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    _finishTimeLabel->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    frame->addChild(_finishTimeLabel, 1);
    if (_finishButton) {
        _finishPanel->addChild(_finishButton);
    }
    _finishPanel->addChild(frame);
    _finishPanel->doLayout();
}

void MenuShipyard::setUpgradeParams(int seconds, float percent) {
    if (_finishButton) {
        _finishButton->setPrice(Zarezaduv::getInstance()->timeToGold(seconds));
    }
    if (_finishTimeLabel) {
        _finishTimeLabel->setString(Helper::SecondsToTimeString(seconds));
    }
    if (_finishProgress) {
        _finishProgress->setPercentage(percent);
    }
}

void MenuShipyard::btnRepairFinishTapped() {
    // Goes by the status on show, so the tap finishes the kind of work the panel was built for. In
    // any other status it does nothing.
    if (_shownStatus == SHIP_STATUS_UNDER_CONSTRUCTION) {
        player()->finishShipBuilding(_currentShipID);
    } else if (_shownStatus == SHIP_STATUS_RESTORING) {
        player()->finishShipRepair(_currentShipID);
    }
}

ButtonSimple* MenuShipyard::createStatusButton(const std::string& textKey,
                                               const std::function<void(engine::Ref*)>& callback) {
    ButtonTextWhite* button = ButtonTextWhite::create(textKey, callback, kStatusButtonMinWidth);
    if (!button) {
        return nullptr;
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    button->setPosition(engine::Vec2(_screenSize.width * 0.5f, belowTopName(kStatusButtonBelowName)));
    addChild(button, kButtonZ);
    return button;
}

// The page changes with the account once the server has answered.
void MenuShipyard::btnRecallTapped() {
    GamePlayer* account = player();
    const int slot = account->getSlot();
    switch (_shownStatus) {
    case SHIP_STATUS_IN_GUARD_CWCITY: {
        ConquerManager* conquer = ConquerManager::getInstance();
        int countryID = 0;
        int cityID = 0;
        // The search fills in both IDs, so they must not be used when it finds no city for the
        // ship.
        if (!conquer->findCityDefenderShipCountryAndCity(_currentShipID, countryID, cityID)) {
            return;
        }
        if (conquer->isCityInWar(cityID)) {
            GameLogic::getInstance()->showMenuMessage("LS_CW_SHIP_CITY_WAR", "LS_ATTENTION");
            return;
        }
        // The 0 stands where the ship would go and empties the post, as in the two fleet cases
        // below, which first look up the ship's place in its fleet.
        conquer->setCityDefenderPlayerShip(countryID, cityID, 0);
        break;
    }
    case SHIP_STATUS_IN_DEFENDER_FLEET:
        account->setDefenderShip(slot, account->getDefenderShipSlot(slot, _currentShipID), 0, nullptr, {});
        break;
    case SHIP_STATUS_IN_MARAUDER_FLEET:
        account->setMarauderShip(slot, account->getMarauderShipSlot(slot, _currentShipID), 0, nullptr, {});
        break;
    default:
        break;
    }
}

// ---- Tutorial.

void MenuShipyard::checkForTutorial() {
    const int step = player()->getTutorialStep();
    // The first two tests name single steps; whatever else lies up to kLastTutorialStep points at
    // the back button. Past that step no hint is set here.
    if (step == 2 || step == 6 || step == 8 || step == 10) {
        tutorialShouldGoTo("LS_TUT_SHIPYARD_EQUIPMENT", _equipmentButton);
    } else if (step == 5 || step == 13) {
        tutorialShouldGoTo("LS_TUT_SHIPYARD_CREW", _crewButton);
    } else if (step <= kLastTutorialStep) {
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", _buttonBack);
    }
}

bool MenuShipyard::needsEquipUpgrades(int shipID) const { return player()->getShipUpgradesCount(shipID) == 0; }

bool MenuShipyard::needsCrewUpgrades(int shipID) const {
    // Ready sailors alone do not make a need: 3 ready sailors with a highest level of 0 do, but
    // one level gained ends it.
    return player()->getPlayerShipSailorsReadyCount(shipID) > 0 && player()->getShipSailorLevelMax(shipID) == 0;
}

void MenuShipyard::checkTutorialArrows() {
    const ShipList* list = activeList();
    int target = -1;
    // The arrows lead on only once the current ship needs nothing itself; until then target stays
    // -1 and both fade out.
    if (list && _currentShipID != 0 && !needsEquipUpgrades(_currentShipID) && !needsCrewUpgrades(_currentShipID)) {
        // Equipment is looked for through the whole list before crew. On page 2, with ship 0
        // lacking crew upgrades and ship 4 lacking equipment, target is 4 and the right arrow
        // shows.
        for (const auto& needs : {&MenuShipyard::needsEquipUpgrades, &MenuShipyard::needsCrewUpgrades}) {
            for (size_t i = 0; i < list->ships.size() && target < 0; ++i) {
                if ((this->*needs)(list->ships[i]->getShipID())) {
                    target = static_cast<int>(i);
                }
            }
            if (target >= 0) {
                break;
            }
        }
    }
    const int current = list ? list->page : -1;
    showArrow(_leftArrow, target >= 0 && target < current);
    showArrow(_rightArrow, target >= 0 && target > current);
}

void MenuShipyard::showArrow(engine::Node* arrow, bool shown) {
    if (!arrow) {
        return;
    }
    // Stops a fade still under way, which would otherwise work against the new one.
    arrow->stopAllActions();
    // The casts are needed because the two branches make different classes, and the conditional
    // operator finds no common pointer type for them by itself.
    arrow->runAction(shown ? static_cast<engine::Action*>(engine::FadeIn::create(kFadeSeconds))
                           : static_cast<engine::Action*>(engine::FadeOut::create(kFadeSeconds)));
}
