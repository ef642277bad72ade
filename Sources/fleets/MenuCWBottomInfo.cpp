/*
 * Turns ConquerManager's war and pillage records for one city into the visible panel, its stars
 * and its countdown. A new city id or a matching observer call leads to updateInfo, which picks
 * the mode; setMode then shows that mode's panel, fills it and refreshes the time. A schedule
 * repeats only the countdown, using the mode chosen last. No war or pillage record is stored here:
 * the methods look it up again by city id, so a record that has gone since the last refresh
 * arrives as null and has to be handled. The select button uses the same mode to decide which
 * member screen to push.
 */
#include "fleets/MenuCWBottomInfo.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuFleetSelectMembersCWPillage.h"
#include "fleets/MenuFleetSelectMembersCWWar.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

ConquerManager* conquer() { return ConquerManager::getInstance(); }

// A war is won in two battles of three.
constexpr int kWinMarks = 2;

// Counts the battles whose "Win" flag is set, which the callers show as the attacker's wins. They
// get the defender's wins as the number of battles less this count, so a battle without the flag
// counts for the defender.
int countWins(const VariantVector& battles) {
    int wins = 0;
    for (const Variant& battle : battles) {
        if (battle.getType() == Variant::Type::MAP && Helper::getMapBool(battle.asValueMap(), "Win")) {
            ++wins;
        }
    }
    return wins;
}

} // namespace

MenuCWBottomInfo* MenuCWBottomInfo::_instance = nullptr;

MenuCWBottomInfo::MenuCWBottomInfo() {
    KVLog("MenuCWBottomInfo create (%p)", static_cast<void*>(this));
    // The newest panel takes over the pointer, even while an older one still exists.
    _instance = this;
}

MenuCWBottomInfo::~MenuCWBottomInfo() {
    KVLog("MenuCWBottomInfo destroy (%p)", static_cast<void*>(this));
    // An older panel destroyed after a newer one was created must not clear the newer one's
    // pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuCWBottomInfo* MenuCWBottomInfo::create(int countryID, int cityID) {
    auto* info = new (std::nothrow) MenuCWBottomInfo();
    if (!info || !info->init(countryID, cityID)) {
        // After a failed init the object is not yet autoreleased, so it is deleted directly;
        // deleting null after a failed allocation does nothing.
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

std::string MenuCWBottomInfo::getDescription() const { return "MenuCWBottomInfo"; }

bool MenuCWBottomInfo::init(int countryID, int cityID) {
    if (!engine::Node::init()) {
        return false;
    }
    _countryID = countryID;
    _cityID = cityID;
    _psdScene = PsdScene::create(kLayout);
    if (!_psdScene) {
        KVLog("MenuCWBottomInfo::init() -> cannot create PsdScene [%s]", kLayout);
        return false;
    }
    _psdScene->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _psdScene->setPosition(0.0f, 0.0f);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = _psdScene->getDocumentSize();
    const engine::Size window = director->getWinSize();
    // The window is centred on the document. A document 1400 wide in a window 1000 wide gives x =
    // 200; a window wider than the document gives a negative x.
    const engine::Rect visible((design.width - window.width) * 0.5f, (design.height - window.height) * 0.5f,
                               window.width, window.height);
    engine::Rect safe = director->getSafeAreaRect();
    // The director's area is relative to the window, so it is moved by the visible origin to match
    // the document coordinates of `visible`.
    safe.origin = safe.origin + visible.origin;
    _psdScene->setVisibleRect(visible, safe);
    addChild(_psdScene);

    // Panels are stored even when null. Code that reads the map therefore tests the pointer and
    // not just the key.
    _panels[MODE_PILLAGE] = _psdScene->getChildByNameRecursive("#bottom_PvE");
    _panels[MODE_WAR] = _psdScene->getChildByNameRecursive("#bottom");
    for (const auto& panel : _panels) {
        if (!panel.second) {
            KVLog("MenuCWBottomInfo::init() -> panel missing [%d]", panel.first);
            // A missing panel is logged and skipped; init still succeeds and that mode simply
            // shows nothing.
            continue;
        }
        Helper::findButtonByNameSetTouchFunction(panel.second, kButtonSelectMembers,
                                                 [this](engine::Ref*) { btnSelectMembersTapped(); });
    }
    _capturedBy = _psdScene->getChildByNameRecursive("captured_by");
    if (_capturedBy) {
        _capturedBy->setVisible(false);
    }
    // Comes after the panels are found, because setMode shows and fills what is in _panels.
    updateInfo();
    schedule([this](float) { updateTimeToBattle(); }, kTimeSeconds, kTimeScheduleKey);
    return true;
}

// MODE_NONE has no entry, so it gives null just like a panel the layout lacks. Callers treat both
// as nothing to draw.
engine::Node* MenuCWBottomInfo::getPanel(Mode mode) const {
    const auto found = _panels.find(mode);
    return found == _panels.end() ? nullptr : found->second;
}

void MenuCWBottomInfo::setCityID(int cityID) {
    _cityID = cityID;
    updateInfo();
}

void MenuCWBottomInfo::updateInfo() {
    ConquerManager* manager = conquer();
    Mode mode = MODE_NONE;
    // War is tested first, so a city with both a war and a pillage shows the war. City id 0 stands
    // for no selection and gives MODE_NONE without a lookup.
    if (_cityID != 0 && manager->getWarByDefenderCityID(_cityID)) {
        mode = MODE_WAR;
    } else if (_cityID != 0 && manager->getPillageByDefenderCityID(_cityID)) {
        mode = MODE_PILLAGE;
    }
    setMode(mode);
}

void MenuCWBottomInfo::setMode(Mode mode) {
    // Stored before the updates below, since updateTimeToBattle and findAttack read _mode. The
    // panel is filled again even if the mode is unchanged, because the score may have changed.
    _mode = mode;
    for (const auto& panel : _panels) {
        if (panel.second) {
            // With MODE_NONE no key matches, so both panels are hidden.
            panel.second->setVisible(panel.first == mode);
        }
    }
    if (mode == MODE_WAR) {
        updateModeWar();
    } else if (mode == MODE_PILLAGE) {
        updateModePillage();
    }
    updateTimeToBattle();
}

void MenuCWBottomInfo::updateFleets(engine::Node* panel, int attackerID, int defenderID) {
    updateWarFleetInfo(Helper::findNodeByName(panel, "ATTACKER"), attackerID);
    updateWarFleetInfo(Helper::findNodeByName(panel, "DEFENDER"), defenderID);
}

void MenuCWBottomInfo::updateWarFleetInfo(engine::Node* side, int fleetID) {
    if (!side) {
        return;
    }
    Helper::findNodeByNameSetText(side, "FLEETNAME", conquer()->getClanName(fleetID));
    engine::Node* place = Helper::findNodeByName(side, "FLEETICON");
    if (!place || !place->getParent()) {
        return;
    }
    // The layout's "FLEETICON" only marks the position. It stays hidden, and the real icon is
    // added beside it under the same parent.
    place->setVisible(false);
    engine::Node* parent = place->getParent();
    // The icon of the previous refresh is found by the name given below and removed; otherwise
    // icons would pile up with each refresh.
    if (engine::Node* previous = parent->getChildByName("icon")) {
        previous->removeFromParent();
    }
    if (MenuMemberClanIcon* icon = MenuMemberClanIcon::create(conquer()->getClanIcon(fleetID), kFleetIconSize)) {
        icon->setName("icon");
        icon->setPosition(place->getPosition());
        parent->addChild(icon, kFleetIconZ);
    }
}

void MenuCWBottomInfo::showStars(engine::Node* group, int count, int marks) {
    if (!group) {
        return;
    }
    // With marks = 3 and count = 2, star1 and star2 show and star3 is hidden. A count above
    // `marks` shows them all, and 0 hides them all.
    for (int mark = 1; mark <= marks; ++mark) {
        Helper::findNodeByNameSetVisible(group, "star" + std::to_string(mark), mark <= count);
    }
}

void MenuCWBottomInfo::updateModeWar() {
    const VariantMap* war = conquer()->getWarByDefenderCityID(_cityID);
    engine::Node* panel = getPanel(MODE_WAR);
    if (!war || !panel) {
        return;
    }
    // Done before the button is looked up, so the fleets appear even if the layout has no such
    // button.
    updateFleets(panel, ConquerManager::getWarAttackerClanID(*war), conquer()->getWarDefenderClanID(*war));
    engine::Node* button = Helper::findNodeByName(panel, kButtonSelectMembers);
    if (!button) {
        return;
    }
    const VariantVector& battles = ConquerManager::getWarBattles(*war);
    // Three battles with one win give three "BATTLE" stars, one for the attacker and 3 - 1 = 2 for
    // the defender.
    const int fought = static_cast<int>(battles.size());
    const int wins = countWins(battles);
    showStars(Helper::findNodeByName(button, "BATTLE"), fought, Config::cwWarBattleCountMax);
    showStars(Helper::findNodeByName(button, "ATTACKER_WINS"), wins, kWinMarks);
    showStars(Helper::findNodeByName(button, "DEFENDER_WINS"), fought - wins, kWinMarks);
}

void MenuCWBottomInfo::updateModePillage() {
    const VariantMap* pillage = conquer()->getPillageByDefenderCityID(_cityID);
    engine::Node* panel = getPanel(MODE_PILLAGE);
    if (!pillage || !panel) {
        return;
    }
    updateFleets(panel, ConquerManager::getPillageAttackerClanID(*pillage),
                 conquer()->getPillageDefenderClanID(*pillage));
    engine::Node* button = Helper::findNodeByName(panel, kButtonSelectMembers);
    if (!button) {
        return;
    }
    const VariantVector& battles = ConquerManager::getPillageBattles(*pillage);
    const int wins = countWins(battles);
    // A pillage has one star per side, so the counts are reduced to yes or no. Two battles with
    // one win light both stars: wins is 1, and 2 > 1 means at least one battle was not won by the
    // attacker.
    showStars(Helper::findNodeByName(button, "ATTACKER_WINS"), wins >= 1 ? 1 : 0, 1);
    showStars(Helper::findNodeByName(button, "DEFENDER_WINS"), static_cast<int>(battles.size()) > wins ? 1 : 0, 1);
}

// Looks the record up by the stored mode and not by what the manager holds now, so the result is
// null once that war or pillage has gone, until updateInfo picks a new mode.
const VariantMap* MenuCWBottomInfo::findAttack() const {
    if (_mode == MODE_WAR) {
        return conquer()->getWarByDefenderCityID(_cityID);
    }
    if (_mode == MODE_PILLAGE) {
        return conquer()->getPillageByDefenderCityID(_cityID);
    }
    return nullptr;
}

void MenuCWBottomInfo::updateTimeToBattle() {
    // In MODE_NONE there is no panel and so no label, which makes the scheduled call end early.
    engine::Node* panel = getPanel(_mode);
    engine::Node* value =
        panel ? Helper::getChildByPath(panel, std::string(kButtonSelectMembers) + "/TIME/VALUE") : nullptr;
    auto* label = dynamic_cast<engine::Label*>(value);
    if (!label) {
        return;
    }
    const VariantMap* attack = findAttack();
    if (!attack) {
        // The attack is gone but the mode has not been refreshed yet: the old time is cleared
        // instead of being left standing.
        label->setString("");
    } else if (Helper::getMapInt(*attack, "State") != 0) {
        label->setString(LocalizationSystem::getInstance()->getLocalizedString("LS_CLAN_BATTLE"));
    } else {
        const int seconds = _mode == MODE_WAR ? ConquerManager::getWarTimeToBattle(*attack)
                                              : ConquerManager::getPillageTimeToBattle(*attack);
        label->setString(Helper::SecondsToTimeString(seconds));
    }
}

void MenuCWBottomInfo::btnSelectMembersTapped() {
    ConquerManager* manager = conquer();
    MenuSceneLayer* screen = nullptr;
    if (_mode == MODE_WAR) {
        const VariantMap* war = manager->getWarByDefenderCityID(_cityID);
        if (!war) {
            KVLog("btnSelectMembersTapped(cityID[%i]) -> city not in war", _cityID);
            return;
        }
        const int warID = ConquerManager::getWarID(*war);
        // An empty result means the members may be set. Otherwise `screen` stays null and the tap
        // has no effect.
        if (manager->checkCanSetWarMembers(warID).empty()) {
            screen = MenuFleetSelectMembersCWWar::create(warID);
        }
    } else if (_mode == MODE_PILLAGE) {
        const VariantMap* pillage = manager->getPillageByDefenderCityID(_cityID);
        if (!pillage) {
            KVLog("btnSelectMembersTapped() -> cityID[%i] -> city not in pillage", _cityID);
            return;
        }
        const int pillageID = ConquerManager::getPillageID(*pillage);
        if (manager->checkCanSetPillageMembers(pillageID).empty()) {
            screen = MenuFleetSelectMembersCWPillage::create(pillageID);
        }
    }
    if (screen) {
        GameLogic::getInstance()->pushSceneLayer(screen, true, true);
    }
}

void MenuCWBottomInfo::showCapturedBy(const std::string& cityName, const std::string& fleetName, float seconds) {
    if (!_capturedBy) {
        return;
    }
    // Stops a sequence still running from an earlier capture; its final Hide would otherwise cut
    // the new announcement short.
    _capturedBy->stopAllActions();
    // An interrupted fade can leave any opacity, so the fade in starts from 0.
    _capturedBy->setOpacity(0);
    _capturedBy->setVisible(true);
    Helper::findNodeByNameSetText(_capturedBy, "CITY_NAME", cityName);
    Helper::findNodeByNameSetText(_capturedBy, "FLEET_NAME", fleetName);
    // The total time is the two fades plus `seconds`: 3 seconds of display end in Hide after 0.3 +
    // 3 + 0.3 = 3.6 seconds.
    _capturedBy->runAction(
        engine::Sequence::create({engine::FadeIn::create(kCapturedByFadeSeconds), engine::DelayTime::create(seconds),
                                  engine::FadeOut::create(kCapturedByFadeSeconds), engine::Hide::create()}));
}

void MenuCWBottomInfo::cwCityChanged(int, int cityID, const std::string&, int) {
    // The country is not compared, the city id alone decides. The test for 0 keeps a change
    // without a city from matching an empty selection.
    if (cityID != 0 && cityID == _cityID) {
        updateInfo();
    }
}

void MenuCWBottomInfo::cwWarChanged(const VariantMap& war, const std::string&, int) {
    // The record passed in serves only to identify the city; updateInfo asks the manager again, so
    // a war it no longer reports also switches the panel.
    if (_cityID != 0 && ConquerManager::getWarDefenderCityID(war) == _cityID) {
        updateInfo();
    }
}

void MenuCWBottomInfo::cwPillageChanged(const VariantMap& pillage, const std::string&, int) {
    if (_cityID != 0 && ConquerManager::getPillageDefenderCityID(pillage) == _cityID) {
        updateInfo();
    }
}
