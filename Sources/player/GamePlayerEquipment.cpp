// The six equipment lines of the player's ships: their levels, slots, extra slots and
// hull strength, and the commands that change them with the handlers of their replies.
#include "player/GamePlayer.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuEquipment.h"
#include "server/ServerReply.h"

#include <algorithm>

namespace {

// Lines are numbered from 0, so the last valid one is kEquipmentLineCount - 1. Line numbers from
// replies and callers must pass this before a key is built from them.
bool isLine(int line) { return line >= 0 && line < GamePlayer::kEquipmentLineCount; }

// Builds the key of a line in the ship's map. Without a suffix it names the line's level;
// "_Current" is the level in use, "_Built" whether the level is finished, and "_TimeLeft" and
// "_BuildTime" belong to the construction.
std::string lineKey(int line, const char* suffix = "") { return GamePlayer::getEquipmentLinePrefix(line) + suffix; }

int lineInt(const VariantMap* ship, int line, const char* suffix = "") {
    // The tests stand before the lookup, so no key is built for an invalid line. A missing ship
    // and an invalid line both read as 0.
    return ship != nullptr && isLine(line) ? Helper::getMapInt(*ship, lineKey(line, suffix)) : 0;
}

bool lineBuilt(const VariantMap* ship, int line) {
    // False can mean that the line is under construction, but also that there is no such ship or
    // line. isShipUpgrading() therefore tests the ship itself first.
    return ship != nullptr && isLine(line) && Helper::getMapBool(*ship, lineKey(line, "_Built"));
}

int builtLevel(const VariantMap* ship, int line) {
    // The stored level already includes the one under construction. A line at level 3 that is not
    // built has 2 finished levels; once built it has 3. Level 0 is returned early, so that an
    // unbuilt line at 0 does not become -1.
    const int level = lineInt(ship, line);
    if (level < 1) {
        return level;
    }
    return lineBuilt(ship, line) ? level : level - 1;
}

// A value of each of the six lines of a ship, in line order.
template <typename ValueOf> std::vector<int> perLine(const VariantMap* ship, ValueOf valueOf) {
    std::vector<int> values;
    values.reserve(GamePlayer::kEquipmentLineCount);
    // The loop runs over all lines even for a null ship, so the result has one value for each line
    // and callers can index it by line without testing its size.
    for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
        values.push_back(valueOf(ship, line));
    }
    return values;
}

int currentLevel(const VariantMap* ship, int line) { return lineInt(ship, line, "_Current"); }

int sum(const std::vector<int>& values) {
    int total = 0;
    for (int value : values) {
        total += value;
    }
    return total;
}

// The six levels a reply lists, when it lists exactly six numbers.
bool sixLevels(const VariantVector& values, std::vector<int>& levels) {
    // A wrong count or a value that is not an integer gives false and leaves `levels` untouched.
    // Callers then treat the list as absent and keep the levels they have.
    if (values.size() != static_cast<size_t>(GamePlayer::kEquipmentLineCount)) {
        return false;
    }
    for (const Variant& value : values) {
        if (value.getType() != Variant::Type::INTEGER) {
            return false;
        }
    }
    levels = Helper::toIntVector(values);
    return true;
}

// Whether a level of a line is none or one of the items the game data gives the line.
bool levelOnLine(const VariantVector& lines, int line, int level) {
    // Level 0 means that nothing is in use, so it passes without a lookup, as there is no item for
    // it. Any other level must find an item, which rules out levels beyond the end of the line.
    return level == 0 || !Zarezaduv::getEquipmentItemFromLines(lines, line, level).empty();
}

VariantVector shipLines(const VariantMap& ship) {
    return Zarezaduv::getInstance()->getEquipmentItemLines(Helper::getMapInt(ship, "Type"));
}

// Whether each of the six levels in use lies within its line's items; logs the first
// that does not.
bool levelsOnLines(const VariantMap& ship, const std::vector<int>& levels, const char* handler) {
    // Checks the whole list before the caller writes any of it, so one bad level keeps the other
    // five from being stored too. `levels` must hold a value for each line, which sixLevels() has
    // made sure of.
    const VariantVector lines = shipLines(ship);
    for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
        const int level = levels[static_cast<size_t>(line)];
        if (!levelOnLine(lines, line, level)) {
            KVLog("%s -> levels in use ignored, %i outside the items of line [%i]", handler, level, line);
            return false;
        }
    }
    return true;
}

void writeCurrentLevels(VariantMap& ship, const std::vector<int>& levels) {
    // Indexes `levels` without a size check, so the caller must pass one value for each line. Only
    // the levels in use change; the level and built keys keep their values.
    for (int line = 0; line < GamePlayer::kEquipmentLineCount; ++line) {
        ship[lineKey(line, "_Current")] = levels[static_cast<size_t>(line)];
    }
}

// Called at the end of the handlers, once the ship and the gold hold their new values, because the
// screen redraws from them. Does nothing while there is no equipment screen.
void updateOpenEquipmentScreen() {
    if (MenuEquipment::_instance != nullptr) {
        MenuEquipment::_instance->updateInfo();
    }
}

VariantVector cardIDList(const std::vector<int>& cardIDs) { return Helper::toValueVector(cardIDs); }

// The server's answer to a purchase paid with ship cards and gold: the ship's new value,
// the cards spent and the gold left.
void applyCardPurchase(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                       const char* replyKey, const char* shipKey) {
    // Every check comes before the first write, so a rejected reply leaves value, cards and gold
    // as they were. "shipCardIDs" is only tested for its presence, as it is a list and not a
    // number.
    if (!ServerReply::hasKeys(command, reply, {"shipID", replyKey, "gold", "shipCardIDs"}) ||
        !ServerReply::hasNumbers(handler, reply, {"shipID", replyKey, "gold"})) {
        return;
    }
    if (VariantMap* ship = player.getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        (*ship)[shipKey] = Helper::getMapInt(reply, replyKey);
    }
    // Removes the cards the server names as spent, not those the command offered. The local cards
    // thus stay in place until the purchase is confirmed.
    for (int cardID : Helper::toIntVector(Helper::getMapVector(reply, "shipCardIDs"))) {
        player.deleteShipCardByID(cardID);
    }
    player.setGoldLocal(Helper::getMapInt(reply, "gold"));
    updateOpenEquipmentScreen();
}

} // namespace

// ---- Levels of the lines.

int GamePlayer::getShipUpgrade(int shipID, int line) { return lineInt(getPlayerShip(shipID), line); }

std::vector<int> GamePlayer::getShipUpgrades(int shipID) {
    return perLine(getPlayerShip(shipID), [](const VariantMap* ship, int line) { return lineInt(ship, line); });
}

// Adds up levels, not lines: levels 2, 0, 1, 0, 0 and 3 give 6, although only three lines have
// been upgraded.
int GamePlayer::getShipUpgradesCount(int shipID) { return sum(getShipUpgrades(shipID)); }

bool GamePlayer::isShipUpgradeBuilt(int shipID, int line) { return lineBuilt(getPlayerShip(shipID), line); }

int GamePlayer::getShipBuiltUpgrade(int shipID, int line) { return builtLevel(getPlayerShip(shipID), line); }

std::vector<int> GamePlayer::getShipBuiltUpgrades(int shipID) { return perLine(getPlayerShip(shipID), builtLevel); }

int GamePlayer::getShipBuiltUpgradesCount(int shipID) { return sum(getShipBuiltUpgrades(shipID)); }

int GamePlayer::getShipCurrentUpgrade(int shipID, int line) { return currentLevel(getPlayerShip(shipID), line); }

std::vector<int> GamePlayer::getShipCurrentUpgrades(int shipID) { return perLine(getPlayerShip(shipID), currentLevel); }

// This sum is what fills the slots: each level in use takes one, so a line at level 3 takes three.
int GamePlayer::getShipCurrentUpgradesCount(int shipID) { return sum(getShipCurrentUpgrades(shipID)); }

// ---- Slots, strength and the running upgrade.

bool GamePlayer::isShipUpgrading(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    if (ship == nullptr) {
        return false;
    }
    // One unfinished line is enough. upgradeShip() refuses a ship for which this is true, so a
    // ship builds one line at a time.
    for (int line = 0; line < kEquipmentLineCount; ++line) {
        if (!lineBuilt(ship, line)) {
            return true;
        }
    }
    return false;
}

int GamePlayer::getShipFreeUpgradeSlotsCount(int shipID) {
    // The line under construction already holds the slot its new level will take.
    const int free = kBaseEquipmentSlots + getShipExtraSlots(shipID) - getShipCurrentUpgradesCount(shipID) -
                     (isShipUpgrading(shipID) ? 1 : 0);
    // With 2 extra slots, 5 levels in use and a line under construction, the result is the base
    // slots + 2 - 5 - 1. The lower bound of 0 covers a ship that has more levels in use than
    // slots.
    return std::max(0, free);
}

int GamePlayer::getShipExtraSlots(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    return ship != nullptr ? Helper::getMapInt(*ship, "ExtraSlots") : 0;
}

int GamePlayer::getShipStrength(int shipID) {
    const VariantMap* ship = getPlayerShip(shipID);
    return ship != nullptr ? Helper::getMapInt(*ship, "Strength") : 0;
}

int GamePlayer::getShipUpgradeTimeLeft(int shipID, int line) {
    return lineInt(getPlayerShip(shipID), line, "_TimeLeft");
}

float GamePlayer::getShipUpgradeBuildPercent(int shipID, int line) {
    const VariantMap* ship = getPlayerShip(shipID);
    const int buildTime = lineInt(ship, line, "_BuildTime");
    // Avoids a division by zero when no build time is stored, and for a missing ship or an invalid
    // line.
    if (buildTime < 1) {
        return 0.0f;
    }
    const int timeLeft = lineInt(ship, line, "_TimeLeft");
    // A build time of 200 with 50 left gives 150 / 200 * 100 = 75. The conversion to float comes
    // before the division, which would otherwise cut the fraction to 0.
    return static_cast<float>(buildTime - timeLeft) / static_cast<float>(buildTime) * 100.0f;
}

VariantMap GamePlayer::getShipBuiltUpgradesByTypes(int shipID) {
    const std::vector<std::string> texts =
        Zarezaduv::getInstance()->getEquipmentItemLineTypeStrings(getPlayerShipType(shipID));
    const std::vector<int> levels = getShipBuiltUpgrades(shipID);
    VariantMap byTypes;
    // Text and level belong together by line index, and the loop ends with the shorter list. If
    // two lines have the same text, the level of the later one remains.
    for (size_t line = 0; line < texts.size() && line < levels.size(); ++line) {
        byTypes[texts[line]] = levels[line];
    }
    // Lines without a type text all land on the empty key. It is dropped after the loop so that
    // callers only see named types.
    byTypes.erase("");
    return byTypes;
}

VariantMap GamePlayer::getShipCurrentUpgradesByTypes(int shipID) {
    const std::vector<std::string> texts =
        Zarezaduv::getInstance()->getEquipmentItemLineTypeStrings(getPlayerShipType(shipID));
    // The levels in use, not the built ones; apart from that the map is put together as in
    // getShipBuiltUpgradesByTypes().
    const std::vector<int> levels = getShipCurrentUpgrades(shipID);
    VariantMap byTypes;
    for (size_t line = 0; line < texts.size() && line < levels.size(); ++line) {
        byTypes[texts[line]] = levels[line];
    }
    byTypes.erase("");
    return byTypes;
}

// ---- Upgrading a line.

void GamePlayer::upgradeShip(int shipID, int line) {
    const VariantVector lines = Zarezaduv::getInstance()->getEquipmentItemLines(getPlayerShipType(shipID));
    // An invalid line or an entry that is not a map falls back to the empty map. Its item list is
    // then empty and the highest level 0, so the level test below refuses the call. The reference
    // can point into `lines`, which must therefore outlive it.
    const VariantMap& lineMap = isLine(line) && line < static_cast<int>(lines.size()) &&
                                        lines[static_cast<size_t>(line)].getType() == Variant::Type::MAP
                                    ? lines[static_cast<size_t>(line)].asValueMap()
                                    : engine::ValueMapNull;
    if (isShipUpgrading(shipID)) {
        KVLog("upgradeShip() -> ship[%i] upgrading", shipID);
        return;
    }
    // No line of the ship is under construction past the check above, so this level is also the
    // finished one.
    const int level = getShipUpgrade(shipID, line);
    // Each item of the line is one level, so the number of items is the highest level. With 5
    // items a line at 4 may still be upgraded and one at 5 may not.
    const int max = static_cast<int>(Helper::getMapVector(lineMap, "Equipments").size());
    if (level >= max) {
        KVLog("upgradeActiveShip() -> max upgrade level reached (%i)", max);
        return;
    }
    const int current = getShipCurrentUpgrade(shipID, line);
    // A line is only upgraded while all its built levels are in use.
    if (current < level) {
        KVLog("upgradeShip() -> currentLevel[%i] < upgradeLevel[%i]", current, level);
        return;
    }
    // The new level will need a slot, so at least one must be free. As nothing is under
    // construction here, this is the same condition as getShipFreeUpgradeSlotsCount() returning 0.
    if (getShipCurrentUpgradesCount(shipID) >= kBaseEquipmentSlots + getShipExtraSlots(shipID)) {
        KVLog("upgradeShip() -> insufficient free slots");
        return;
    }
    sendAccountCommand("upgradeShip", VariantMap{{"shipID", Variant(shipID)}, {"line", Variant(line)}},
                       &GamePlayer::handleUpgradeShip);
}

void GamePlayer::handleUpgradeShip(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("upgradeShip", reply, {"equipmentState", "steel", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleUpgradeShip()", reply, {"steel", "gold"})) {
        return;
    }
    // The server sends the ship's equipment after the start of the upgrade along with the steel
    // and gold left, so no price is computed here.
    handleEquipmentUpdateState(Helper::getMapMap(reply, "equipmentState"), true);
    setSteelLocal(Helper::getMapInt(reply, "steel"));
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    applyAchievementsFromParams(reply);
    updateOpenEquipmentScreen();
}

bool GamePlayer::finishShipUpgrade(int shipID, int line) {
    // An upgrade that is already finished is refused here, before a command that costs gold is
    // sent.
    if (isShipUpgradeBuilt(shipID, line)) {
        KVLog("finishShipUpgrade() -> ship upgrade already built");
        return false;
    }
    sendAccountCommand(
        "finishShipUpgrade",
        VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}, {"upgradeLine", Variant(line)}},
        &GamePlayer::handleFinishShipUpgrade);
    // True only says that the command was sent. The line becomes built when
    // handleFinishShipUpgrade() has accepted the reply.
    return true;
}

void GamePlayer::handleFinishShipUpgrade(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("finishShipUpgrade", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleFinishShipUpgrade()", reply,
                                 {"gold", "shipID", "upgradeLine", "upgradeLevel", "currentLevel"})) {
        return;
    }
    VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"));
    if (ship != nullptr && ServerReply::hasKeys("finishShipUpgrade", reply, {"upgradeLine"})) {
        const int line = Helper::getMapInt(reply, "upgradeLine");
        // The last argument is the fallback: without a level in the reply the ship's stored one
        // stands, and without a level in use the finished level is taken as in use.
        const int level = Helper::getMapInt(reply, "upgradeLevel", lineInt(ship, line));
        const int current = Helper::getMapInt(reply, "currentLevel", level);
        const VariantVector lines = shipLines(*ship);
        // The order of the branches matters: a valid line with a level outside its items is logged
        // and not written, a valid line with good levels is stored, and an invalid line ends in
        // the last branch. No key is written for the rejected cases.
        if (isLine(line) && (!levelOnLine(lines, line, level) || !levelOnLine(lines, line, current))) {
            KVLog("GamePlayer::handleFinishShipUpgrade() -> level %i in use %i outside the items of line [%i]", level,
                  current, line);
        } else if (isLine(line)) {
            (*ship)[lineKey(line)] = level;
            (*ship)[lineKey(line, "_Current")] = current;
            (*ship)[lineKey(line, "_Built")] = true;
            std::vector<int> levels;
            // The full list is optional. When it is present and valid it overwrites the level in
            // use that was just stored, along with those of the other lines. `levels` is only read
            // after sixLevels() has filled it.
            if (sixLevels(Helper::getMapVector(reply, "currentLevels"), levels) &&
                levelsOnLines(*ship, levels, "GamePlayer::handleFinishShipUpgrade()")) {
                writeCurrentLevels(*ship, levels);
            }
            // Raised only after the levels are stored, and not for a reply whose line or levels
            // were rejected.
            addEquipmentLevelUpEvent(getSlot(), Helper::getMapInt(*ship, "Type"), line, level);
        } else {
            KVLog("GamePlayer::handleFinishShipUpgrade() -> invalid line [%i]", line);
        }
    }
    // The gold is taken over even when the ship is missing or its levels were rejected, since it
    // is the account's balance and does not depend on the line.
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    updateOpenEquipmentScreen();
}

// ---- Levels in use.

void GamePlayer::setShipCurrentUpgrade(int shipID, int line, int level) {
    if (isShipUpgrading(shipID)) {
        KVLog("setShipCurrentUpgrade() -> ship[%i] upgrading", shipID);
        return;
    }
    // The level in use can only go up by this command, and asking for the same level again is
    // refused as well. Going down is done with resetShipCurrentUpgrades(), which clears all lines
    // together.
    if (getShipCurrentUpgrade(shipID, line) >= level) {
        KVLog("setShipCurrentUpgrade() -> current upgrade cannot decrease");
        return;
    }
    // With 1 in use and 3 built, levels 2 and 3 are sent while 1 and 4 are refused. A missing ship
    // or an invalid line reads as 0 for both values, so no level can pass both tests.
    if (getShipBuiltUpgrade(shipID, line) < level) {
        KVLog("setShipCurrentUpgrade() -> current upgrade cannot be greater than built upgrade");
        return;
    }
    sendAccountCommand("setShipCurrentUpgrade",
                       VariantMap{{"slot", Variant(getSlot())},
                                  {"shipID", Variant(shipID)},
                                  {"upgradeLine", Variant(line)},
                                  {"currentLevel", Variant(level)}},
                       &GamePlayer::handleSetShipCurrentUpgrade);
}

void GamePlayer::handleSetShipCurrentUpgrade(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("setShipCurrentUpgrade", reply, {"upgradeLine", "currentLevel"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleSetShipCurrentUpgrade()", reply,
                                 {"shipID", "upgradeLine", "currentLevel"})) {
        return;
    }
    if (VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        const int line = Helper::getMapInt(reply, "upgradeLine");
        const int current = Helper::getMapInt(reply, "currentLevel");
        if (!isLine(line)) {
            KVLog("GamePlayer::handleSetShipCurrentUpgrade() -> invalid line [%i]", line);
        } else if (!levelOnLine(shipLines(*ship), line, current)) {
            KVLog("GamePlayer::handleSetShipCurrentUpgrade() -> level in use %i outside the items of line [%i]",
                  current, line);
        } else {
            (*ship)[lineKey(line, "_Current")] = current;
        }
        std::vector<int> levels;
        // Applied even if the single level above was rejected, because the list is checked on its
        // own and describes all lines at once. If it is absent or invalid, the single level
        // stands.
        if (sixLevels(Helper::getMapVector(reply, "currentLevels"), levels) &&
            levelsOnLines(*ship, levels, "GamePlayer::handleSetShipCurrentUpgrade()")) {
            writeCurrentLevels(*ship, levels);
        }
    }
    updateOpenEquipmentScreen();
}

void GamePlayer::resetShipCurrentUpgrades(int shipID) {
    if (isShipUpgrading(shipID)) {
        KVLog("resetShipCurrentUpgrades() -> ship[%i] upgrading", shipID);
        return;
    }
    // 4 gold is refused and 5 is accepted. The amount left afterwards comes from the reply.
    if (getGold() <= 4) {
        KVLog("resetShipCurrentUpgrades() -> insufficient gold");
        return;
    }
    sendAccountCommand("resetShipCurrentUpgrades",
                       VariantMap{{"slot", Variant(getSlot())}, {"shipID", Variant(shipID)}},
                       &GamePlayer::handleResetShipCurrentUpgrades);
}

void GamePlayer::handleResetShipCurrentUpgrades(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("resetShipCurrentUpgrades", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleResetShipCurrentUpgrades()", reply, {"gold", "shipID"})) {
        return;
    }
    if (VariantMap* ship = getPlayerShip(Helper::getMapInt(reply, "shipID"))) {
        // Only the levels in use go to 0. The built levels remain, so setShipCurrentUpgrade() can
        // put them back into use without building again, and upgradeShip() refuses a line until
        // that has been done.
        writeCurrentLevels(*ship, std::vector<int>(kEquipmentLineCount, 0));
    }
    setGoldLocal(Helper::getMapInt(reply, "gold"));
    applyAchievementsFromParams(reply);
    updateOpenEquipmentScreen();
}

// ---- Extra slots and hull strength, paid with gold and ship cards.

void GamePlayer::buyShipExtraSlot(int shipID, const std::vector<int>& cardIDs) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = getPlayerShipType(shipID);
    // A type of 0 stands for a ship that was not found. The test comes before the type is used for
    // lookups in the game data.
    if (type == 0) {
        KVLog("buyShipExtraSlot() -> ship with shipID[%d] not found", shipID);
        return;
    }
    if (!data->isShipGacha(type)) {
        KVLog("buyShipExtraSlot() -> shipID[%d] is not gacha ship", shipID);
        return;
    }
    const int extra = getShipExtraSlots(shipID);
    // Tested before the price lookups, so these are only asked for a count below the maximum.
    if (extra >= kMaxExtraSlots) {
        KVLog("buyShipExtraSlot() -> max extra slots reached");
        return;
    }
    // Cards and gold both depend on the extra slots the ship already has, so `extra` must be the
    // count before the purchase. The gold also depends on the ship's class.
    const int cards = Zarezaduv::getEquipmentExtraSlotsBlueprintCount(extra);
    const int gold = Zarezaduv::getEquipmentExtraSlotCost(data->getShipClass(type), extra);
    // The number of cards must match exactly; too many are refused just like too few, so no
    // surplus card is handed in.
    if (static_cast<int>(cardIDs.size()) != cards) {
        KVLog("buyShipExtraSlot(shipID:%d) -> invalid ship cards count (count:%d required:%d", shipID,
              static_cast<int>(cardIDs.size()), cards);
        return;
    }
    if (getGold() < gold) {
        KVLog("buyShipExtraSlot() -> insufficient gold");
        return;
    }
    sendAccountCommand("buyShipExtraSlot",
                       VariantMap{{"shipID", Variant(shipID)}, {"shipCardIDs", Variant(cardIDList(cardIDs))}},
                       &GamePlayer::handleBuyShipExtraSlot);
}

void GamePlayer::handleBuyShipExtraSlot(const VariantMap& reply) {
    // The reply names the new total "extraSlots", which replaces the ship's "ExtraSlots" and is
    // not added to it.
    applyCardPurchase(*this, reply, "buyShipExtraSlot", "GamePlayer::handleBuyShipExtraSlot()", "extraSlots",
                      "ExtraSlots");
}

void GamePlayer::upgradeShipStrength(int shipID, const std::vector<int>& cardIDs) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = getPlayerShipType(shipID);
    if (type == 0) {
        KVLog("upgradeShipStrength() -> ship with shipID[%d] not found", shipID);
        return;
    }
    // Ships at the maximum are turned away before the grade and the price are looked up.
    if (getShipStrength(shipID) >= kMaxStrength) {
        KVLog("upgradeShipStrength() -> max strength reached for shipID[%d]", shipID);
        return;
    }
    const int grade = data->getShipGrade(type);
    const int cards = Zarezaduv::getStrengthUpgradeShipCardCount(grade);
    const int gold = Zarezaduv::getStrengthUpgradeCostGold(grade);
    // A 0 marks a grade without a price. This has to come before the card count check, since an
    // empty card list would match a required count of 0 and pass.
    if (cards == 0 || gold == 0) {
        KVLog("upgradeShipStrength(shipID:%d) -> invalid ship grade:%d", shipID, grade);
        return;
    }
    if (static_cast<int>(cardIDs.size()) != cards) {
        KVLog("upgradeShipStrength(shipID:%d) -> invalid ship cards count (count:%d required:%d)", shipID,
              static_cast<int>(cardIDs.size()), cards);
        return;
    }
    // Gold equal to the price is enough. Neither gold nor cards are taken here; both change when
    // applyCardPurchase() handles the reply.
    if (getGold() < gold) {
        KVLog("upgradeShipStrength(shipID:%d) -> insufficient gold", shipID);
        return;
    }
    sendAccountCommand("upgradeShipStrength",
                       VariantMap{{"shipID", Variant(shipID)}, {"shipCardIDs", Variant(cardIDList(cardIDs))}},
                       &GamePlayer::handleUpgradeShipStrength);
}

void GamePlayer::handleUpgradeShipStrength(const VariantMap& reply) {
    applyCardPurchase(*this, reply, "upgradeShipStrength", "GamePlayer::handleUpgradeShipStrength()", "strength",
                      "Strength");
}
