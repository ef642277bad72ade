/*
 * Shows the summary of one pillage entry and leads from it to the battle log of a single stage.
 * init() loads the layout, then updateLogData() fills the header, stage marks, winner, loot and
 * stage buttons from the stored log entry. Each button carries its stage number as its tag, which
 * the tap handler reads back to ask the league manager for that stage.
 */
#include "fleets/MenuWofLogCwPillage.h"

#include "fleets/WofBattleType.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

namespace {

// The loot rows of "REWARD" and the entry's keys they show.
constexpr struct {
    // The node inside "REWARD" whose "VALUE" text shows the amount; adding a resource takes a row
    // in the layout and a line here.
    const char* row;
    const char* key;
} kLoot[] = {{"storeGold", "LootedGold"},     {"storeSteel", "LootedSteel"}, {"storeFuel", "LootedFuel"},
             {"storeDebris", "LootedDebris"}, {"storeCrew", "LootedCrewXP"}, {"storeCrewPoint", "LootedCrewPoints"}};

} // namespace

MenuWofLogCwPillage* MenuWofLogCwPillage::create(const VariantMap& logEntry) {
    auto* popup = new (std::nothrow) MenuWofLogCwPillage(logEntry);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    // A popup that failed to initialise was never given to the autorelease pool, so it is deleted
    // directly; after a failed allocation this deletes null, which does nothing.
    delete popup;
    return nullptr;
}

MenuWofLogCwPillage::MenuWofLogCwPillage(const VariantMap& logEntry)
    : MenuWofLogPopup(logEntry), _logID(Helper::getMapInt(logEntry, "ID")) {}

MenuWofLogCwPillage::~MenuWofLogCwPillage() = default;

std::string MenuWofLogCwPillage::getDescription() const { return "MenuWofLogCwPillage"; }

bool MenuWofLogCwPillage::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    updateLogData();
    return true;
}

void MenuWofLogCwPillage::updateLogData() {
    updateEntryHeader();
    updateStageMarks(getContentNode("STAGES"), Helper::getMapInt(_logEntry, "ClanAWins"));
    updateWinner();
    updateLoot();
    updateStageButtons();
}

void MenuWofLogCwPillage::updateLoot() {
    engine::Node* reward = _psdScene->getChildByNameRecursive("REWARD");
    if (!reward) {
        return;
    }
    for (const auto& loot : kLoot) {
        Helper::findNodeByNameSetText(Helper::findNodeByName(reward, loot.row), "VALUE",
                                      std::to_string(Helper::getMapInt(_logEntry, loot.key)));
    }
}

void MenuWofLogCwPillage::updateStageButtons() {
    // The smaller of the configured maximum and the battles recorded: an entry with two battles
    // sets up at most buttons 1 and 2, and later ones stay as the layout has them.
    const int stages =
        std::min(Config::cwPillageBattleCountMax, static_cast<int>(Helper::getMapVector(_logEntry, "Battles").size()));
    engine::Node* content = getContent();
    for (int stage = 1; stage <= stages; ++stage) {
        auto* button = Helper::findNodeByName<ButtonSimple>(content, kStageButtonPrefix + std::to_string(stage));
        if (!button) {
            continue;
        }
        // Stages count from 1, in the button's name, its tag and the battle lookup alike.
        button->setTag(stage);
        button->addClickEventListener([this](engine::Ref* sender) { btnPveTapped(sender); });
        const VariantMap battle = WofManager::getWofLogBattleData(_logEntry, stage);
        // A stage without a file name has nothing to request, so its button cannot be tapped.
        button->setEnabled(!Helper::getMapString(battle, "File").empty());
        Helper::findNodeByNameSetVisible(button, "LOADING", false);
        Helper::findNodeByNameSetVisible(button, "DOWNLOAD", false);
    }
}

void MenuWofLogCwPillage::btnPveTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    const int stage = button->getTag();
    KVLog("btnPveTapped() -> stage:%d", stage);
    WofManager::getInstance()->playWofLogBattleData(WOF_BATTLE_CW_PILLAGE, _logEntry, stage);
}
