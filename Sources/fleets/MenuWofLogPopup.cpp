/*
 * Fills the shared parts of a fleet battle log popup from its log entry. The update methods find
 * named nodes in the header, in the content or below a node the caller passes, and write text,
 * visibility or an emblem into them. updateEntryHeader combines the city, date and fleet updates;
 * the winner's mark and the stage marks take calls of their own.
 */
#include "fleets/MenuWofLogPopup.h"

#include "engine/Clock.h"
#include "fleets/MenuCWCountry.h"
#include "foundation/Helper.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/PsdScene.h"

namespace {

// The layouts carry two stage marks per side, "star1" and "star2".
constexpr int kStageMarks = 2;

} // namespace

MenuWofLogPopup::MenuWofLogPopup(const VariantMap& logEntry) : _logEntry(logEntry) {}

MenuWofLogPopup::~MenuWofLogPopup() = default;

engine::Node* MenuWofLogPopup::getHeader() const {
    return _psdScene ? _psdScene->getChildByNameRecursive(kHeaderName) : nullptr;
}

engine::Node* MenuWofLogPopup::getContent() const {
    return _psdScene ? _psdScene->getChildByNameRecursive(kContentName) : nullptr;
}

engine::Node* MenuWofLogPopup::getContentNode(const std::string& name) const {
    engine::Node* content = getContent();
    if (!content) {
        return nullptr;
    }
    if (engine::Node* child = content->getChildByName(name)) {
        return child;
    }
    return Helper::findNodeByName(content, name);
}

void MenuWofLogPopup::updateCityHeader(int cityID) {
    engine::Node* city = Helper::findNodeByName(getHeader(), "CITY");
    if (!city) {
        return;
    }
    MenuCWCountry::showCityNameAndKind(city, Helper::findNodeByName(city, "STAR"), cityID, "BASE", "occuped");
}

std::string MenuWofLogPopup::formatDate(int64_t seconds) {
    return engine::Clock::formatLocalTime(seconds, kDateFormat);
}

void MenuWofLogPopup::updateDate(int64_t time) { Helper::findNodeByNameSetText(getHeader(), "DATE", formatDate(time)); }

void MenuWofLogPopup::updateFleetInfo(engine::Node* node, const std::string& name, int icon) {
    if (!node) {
        return;
    }
    Helper::findNodeByNameSetText(node, "FLEETNAME", name);
    engine::Node* marker = Helper::findNodeByName(node, "FLEETICON");
    if (!marker) {
        return;
    }
    // The marker only lends its position and parent to the emblem. It stays in the tree, hidden,
    // so that a later call finds it again.
    marker->setVisible(false);
    engine::Node* parent = marker->getParent();
    // The emblem of an earlier call is found by its name and removed first; otherwise repeated
    // calls would stack emblems.
    if (engine::Node* old = parent->getChildByName(kFleetIconName)) {
        old->removeFromParent();
    }
    if (MenuMemberClanIcon* emblem = MenuMemberClanIcon::create(icon, kFleetIconSize)) {
        emblem->setPosition(marker->getPosition());
        parent->addChild(emblem, kFleetIconZ, kFleetIconName);
    }
}

void MenuWofLogPopup::updateEntryHeader() {
    updateCityHeader(Helper::getMapInt(_logEntry, "CityID"));
    updateDate(Helper::getMapInt(_logEntry, "Time"));
    // Clan A of the entry is the attacker and clan B the defender; updateWinner relies on the same
    // pairing.
    updateFleetInfo(getContentNode("ATTACKER"), Helper::getMapString(_logEntry, "ClanAName"),
                    Helper::getMapInt(_logEntry, "ClanAIcon"));
    updateFleetInfo(getContentNode("DEFENDER"), Helper::getMapString(_logEntry, "ClanBName"),
                    Helper::getMapInt(_logEntry, "ClanBIcon"));
}

void MenuWofLogPopup::updateWinner() {
    const bool winnerA = Helper::getMapBool(_logEntry, "WinnerClanA");
    engine::Node* content = getContent();
    // One flag drives both marks, so a draw has no display of its own.
    Helper::findNodeByNameSetVisible(content, "ATTACKER_WIN", winnerA);
    Helper::findNodeByNameSetVisible(content, "DEFENDER_WIN", !winnerA);
}

void MenuWofLogPopup::updateStageMarks(engine::Node* node, int wins) {
    for (int mark = 1; mark <= kStageMarks; ++mark) {
        // Marks count from 1: with wins = 1, star1 is shown (1 >= 1) and star2 is hidden (1 >= 2
        // fails); 0 hides both.
        Helper::findNodeByNameSetVisible(node, "star" + std::to_string(mark), wins >= mark);
    }
}
