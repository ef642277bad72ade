// Ship cards and reward collections of the active captain: the card counts, the
// research and sell commands with the new-card effect, and the collections with their
// display order and the claim of their gold.
#include "player/GamePlayer.h"

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuResearchCollection.h"
#include "screens/fleet_development/MenuResearchList.h"
#include "screens/fleet_development/MenuShipCard.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"
#include "ui/MenuGrade.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kNewCardEffect = "QVHarbour/NewShip_effect.csb";
constexpr const char* kResearchAtlas = "menu/m_research.plist";
constexpr const char* kNewCardSound = "sounds/ui_research_tada.ogg";
constexpr int kNewCardEffectZ = 200;
constexpr float kGradeOffsetX = -40.0f;

GameServer* server() { return GameServer::getInstance(); }

// Shorthand for the integer fields of cards, collections and replies read throughout the code
// below.
int mapInt(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// Calls `visit` with every card map of a list (none for a null list).
template <typename Visit> void forEachCard(const VariantVector* cards, Visit visit) {
    // Callers can pass the result of a getter straight in, so a captain without a list gives a
    // count of 0 or an empty set instead of a crash.
    if (cards == nullptr) {
        return;
    }
    for (const Variant& entry : *cards) {
        // Entries that are not maps are skipped, so `visit` can read fields without checking the
        // type itself. The same walk serves ships and reward collections as well as cards.
        if (entry.getType() == Variant::Type::MAP) {
            visit(entry.asValueMap());
        }
    }
}

// The limit is inclusive: a card whose age equals kNewShipCardSeconds still counts as new, and one
// second later it does not. A "Time" ahead of `now` gives a negative age and also counts as new.
bool isNewCard(const VariantMap& card, int now) {
    return now - mapInt(card, "Time") <= GamePlayer::kNewShipCardSeconds;
}

// The card obtained: its effect on the topmost node, and the research screen refreshed.
void showNewShipCard(int shipType) {
    Zarezaduv* data = Zarezaduv::getInstance();
    // Each part of the effect is looked up by node name and skipped when it is missing, so a
    // changed layout loses that part but not the rest of the display.
    if (engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kNewCardEffect)) {
        if (engine::Node* input = Helper::findNodeByName(effect, "Input_Data")) {
            // The atlas is loaded before the card is created, so that its frames are already in
            // the cache when the card is built.
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kResearchAtlas);
            if (MenuShipCard* card = MenuShipCard::create(shipType, 1)) {
                card->setSelected(true);
                input->addChild(card);
            }
            AudioManager::getInstance()->playEffect(kNewCardSound);
        }
        Helper::findNodeByNameSetText(
            effect, "LS_SHIPNAME", LocalizationSystem::getInstance()->getLocalizedString(data->getShipName(shipType)));
        // The grade goes on the name label as a child, so it moves with it. The text is set first
        // and the height read afterwards: a label 30 high puts the grade at x -40, y 15.
        if (engine::Node* name = Helper::findNodeByName(effect, "LS_SHIPNAME")) {
            if (MenuGrade* grade = MenuGrade::create(data->getShipGrade(shipType))) {
                grade->setPosition(kGradeOffsetX, name->getContentSize().height / 2.0f);
                name->addChild(grade);
            }
        }
        Helper::findNodeByNameSetText(effect, "LS_NEW_SHIP_OPEN",
                                      LocalizationSystem::getInstance()->getLocalizedString("LS_NEW_SHIP_CARD"));
        if (engine::Node* top = GameLogic::getInstance()->getTopmost()) {
            top->addChild(effect, kNewCardEffectZ);
        }
    }
    // The research screen is told even when the effect could not be created, because the card
    // itself has already been stored by the caller.
    if (MenuResearch::_instance != nullptr) {
        MenuResearch::_instance->handleObtainShipCard();
    }
}

} // namespace

// ---- Cards.

VariantMap* GamePlayer::getShipCard(int type) {
    // Finds the first card of the type. The result points into the captain's own list, so writes
    // through it change the stored card, and it must not be kept across a reply that replaces the
    // list.
    VariantVector* cards = getShipCards();
    if (cards == nullptr) {
        return nullptr;
    }
    for (Variant& entry : *cards) {
        if (entry.getType() == Variant::Type::MAP && mapInt(entry.asValueMap(), "Type") == type) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

// Counts every entry of the list whatever its type, unlike the counts below, which look at map
// entries. obtainShipCard() compares this number with the capacity.
int GamePlayer::getShipCardCount() {
    const VariantVector* cards = getShipCards();
    return cards ? static_cast<int>(cards->size()) : 0;
}

int GamePlayer::getShipCardCount(int type) {
    int count = 0;
    // The comparison yields 0 or 1, so adding it counts the matches: types 7, 3, 7 asked for 7
    // give 2.
    forEachCard(getShipCards(), [&count, type](const VariantMap& card) { count += mapInt(card, "Type") == type; });
    return count;
}

int GamePlayer::getNewShipCardCount() {
    // The time is read once before the walk, so all cards are judged against the same moment.
    const int now = Helper::GetCurrentTime();
    int count = 0;
    forEachCard(getShipCards(), [&count, now](const VariantMap& card) { count += isNewCard(card, now); });
    return count;
}

int GamePlayer::getNewShipCardCount(int type) {
    const int now = Helper::GetCurrentTime();
    int count = 0;
    forEachCard(getShipCards(), [&count, now, type](const VariantMap& card) {
        count += mapInt(card, "Type") == type && isNewCard(card, now);
    });
    return count;
}

// The types the player holds as a ship or as a card, each once however many copies there are. A
// ship of type 5 together with two cards of type 5 gives a single 5. The collection code measures
// progress against this set.
std::set<int> GamePlayer::getShipAndShipCardTypes() {
    std::set<int> types;
    forEachCard(getPlayerShips(), [&types](const VariantMap& ship) { types.insert(mapInt(ship, "Type")); });
    forEachCard(getShipCards(), [&types](const VariantMap& card) { types.insert(mapInt(card, "Type")); });
    return types;
}

// ---- Research and sale.

void GamePlayer::obtainShipCard(int steelPercent, int fuelPercent, int goldPercent) {
    if (getCaptain(getSlot()) == nullptr) {
        KVLog("obtainShipCard() -> no active captain");
        return;
    }
    // Wide enough for any slider value the screen may pass.
    const int64_t steel = int64_t{steelPercent} * kResearchSteelPerPercent;
    const int64_t fuel = int64_t{fuelPercent} * kResearchFuelPerPercent;
    const int64_t gold = int64_t{goldPercent} * kResearchGoldPerPercent;
    // All four balances are compared before any is reported, so the log names every resource that
    // falls short and not just the first. Having exactly the cost is enough.
    const bool goldOk = getGold() >= gold;
    const bool steelOk = getSteel() >= steel;
    const bool fuelOk = getFuel() >= fuel;
    const bool debrisOk = getDebris() >= kResearchDebris;
    if (!(goldOk && steelOk && fuelOk && debrisOk)) {
        if (!goldOk) {
            KVLog("obtainShipCard() -> insufficient gold");
        }
        if (!steelOk) {
            KVLog("obtainShipCard() -> insufficient steel");
        }
        if (!fuelOk) {
            KVLog("obtainShipCard() -> insufficient fuel");
        }
        if (!debrisOk) {
            KVLog("obtainShipCard() -> insufficient debris");
        }
        return;
    }
    // A full list is refused as well as an overfull one: with a capacity of 20, the command still
    // goes out at 19 cards and stops at 20.
    if (getShipCardCount() >= getShipCardCapacity()) {
        KVLog("obtainShipCard() -> shipcard capacity full");
        return;
    }
    server()->sendProfileCommand("obtainShipCard",
                                 VariantMap{{"slot", Variant(getSlot())},
                                            {"steelPercent", Variant(steelPercent)},
                                            {"fuelPercent", Variant(fuelPercent)},
                                            {"goldPercent", Variant(goldPercent)}},
                                 this, [this](const VariantMap& reply) { handleObtainShipCard(reply); });
}

// Takes over the result of obtainShipCard(). A reply that fails the slot, key or number checks
// returns before the first write, so it leaves the balances and cards as they were.
void GamePlayer::handleObtainShipCard(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("obtainShipCard", reply, {"gold", "steel", "fuel", "debris", "shipCards", "shipType"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleObtainShipCard()", reply,
                                 {"gold", "steel", "fuel", "debris", "shipType"})) {
        return;
    }
    // The reply carries new totals, not differences, so they overwrite the local balances.
    setGoldLocal(mapInt(reply, "gold"));
    setSteelLocal(mapInt(reply, "steel"));
    setFuelLocal(mapInt(reply, "fuel"));
    setDebrisLocal(mapInt(reply, "debris"));
    // The whole card list is replaced by the one in the reply, which ends the life of any pointer
    // into the old list.
    if (VariantMap* captain = getCaptain(getSlot())) {
        (*captain)["ShipCards"] = Variant(Helper::getMapVector(reply, "shipCards"));
    }
    const int shipType = mapInt(reply, "shipType");
    const std::string name =
        LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getInstance()->getShipName(shipType));
    KVLog("handleObtainShipCard() -> shipType:%i name:%s", shipType, name.c_str());
    // Shown last, so the balances and the card list are already up to date when the research
    // screen refreshes itself.
    showNewShipCard(shipType);
}

// Needs at least one card of the type. The command names the type, not a particular card, and the
// list stays unchanged until handleSellShipCard() stores the one from the reply.
void GamePlayer::sellShipCard(int type) {
    if (getCaptain(getSlot()) == nullptr) {
        KVLog("sellShipCard() -> no active captain");
        return;
    }
    if (getShipCard(type) == nullptr) {
        KVLog("sellShipCard() -> no ship card with shipType[%i]", type);
        return;
    }
    server()->sendProfileCommand("sellShipCard", VariantMap{{"slot", Variant(getSlot())}, {"shipType", Variant(type)}},
                                 this, [this](const VariantMap& reply) { handleSellShipCard(reply); });
}

void GamePlayer::handleSellShipCard(const VariantMap& reply) {
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("sellShipCard", reply, {"debris", "shipCards", "shipType"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleSellShipCard()", reply, {"debris"})) {
        return;
    }
    // The model is updated before the screens: first debris and cards, then the open list drops
    // the sold type and the research screen redraws its resources.
    setDebrisLocal(mapInt(reply, "debris"));
    if (VariantMap* captain = getCaptain(getSlot())) {
        (*captain)["ShipCards"] = Variant(Helper::getMapVector(reply, "shipCards"));
    }
    if (MenuResearchList::_instance != nullptr) {
        MenuResearchList::_instance->handleDeleteShipCard(mapInt(reply, "shipType"));
    }
    if (MenuResearch::_instance != nullptr) {
        MenuResearch::_instance->updateResources();
    }
}

// ---- Collections.

VariantVector* GamePlayer::getRewardCollections() {
    VariantMap* captain = getCaptain(getSlot());
    if (captain == nullptr) {
        return nullptr;
    }
    auto found = captain->find("RewardCollections");
    if (found == captain->end() || found->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    return &found->second.asValueVector();
}

// Searches the claimed collections by "CollectionID", which is the "ID" of the game data row. Null
// means that this collection has no claimed entry.
VariantMap* GamePlayer::getRewardCollection(int id) {
    VariantVector* rewarded = getRewardCollections();
    if (rewarded == nullptr) {
        return nullptr;
    }
    for (Variant& entry : *rewarded) {
        if (entry.getType() == Variant::Type::MAP && mapInt(entry.asValueMap(), "CollectionID") == id) {
            return &entry.asValueMap();
        }
    }
    return nullptr;
}

// Builds the display list afresh on each call: one map per collection of the captain's nation,
// with its state flags and its gold, sorted by rank. Without an active captain the list is empty.
VariantVector GamePlayer::getCollections() {
    if (getCaptain(getSlot()) == nullptr) {
        return VariantVector();
    }
    // Both sets are gathered once before the loop, so each collection needs a lookup instead of
    // another walk through the captain's lists.
    std::set<int> rewarded;
    forEachCard(getRewardCollections(),
                [&rewarded](const VariantMap& entry) { rewarded.insert(mapInt(entry, "CollectionID")); });
    const std::set<int> owned = getShipAndShipCardTypes();

    struct Entry {
        // 0 sorts first: rewarded, then completed, then begun.
        int rank;
        VariantMap map;
    };
    std::vector<Entry> entries;
    for (const VariantMap& row : Zarezaduv::getInstance()->getCollectionsData(getNation())) {
        int completed = 0;
        int total = 0;
        // Fills `completed` and `total` for this row from the owned types. Equal numbers mark the
        // collection as completed, and 0 completed marks it as empty.
        Zarezaduv::getCollectionCompletedShipCount(row, owned, completed, total);
        const int id = mapInt(row, "ID");
        const bool isRewarded = rewarded.count(id) != 0;
        const bool isCompleted = completed == total;
        const bool isEmpty = completed == 0;
        VariantMap map{{"ID", Variant(id)},
                       {"Rewarded", Variant(isRewarded)},
                       {"Completed", Variant(isCompleted)},
                       {"Empty", Variant(isEmpty)},
                       {"Gold", Variant(mapInt(row, "Gold"))}};
        // The weights 4, 2 and 1 make the claim outweigh completion, and completion outweigh a
        // start. Claimed and complete gives 0, complete but unclaimed 4, begun 6, untouched 7. A
        // claimed collection that is no longer complete gets 2 or 3 and still stays ahead of the
        // unclaimed ones.
        const int rank = (isRewarded ? 0 : 4) + (isCompleted ? 0 : 2) + (isEmpty ? 1 : 0);
        entries.push_back(Entry{rank, std::move(map)});
    }
    // The stable sort keeps collections of equal rank in the order of the game data, so the list
    // does not shuffle between calls.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
    VariantVector list;
    list.reserve(entries.size());
    for (Entry& entry : entries) {
        list.emplace_back(std::move(entry.map));
    }
    return list;
}

// Claims the gold of a collection. The request goes out when the row exists for the captain's
// nation, has no claim yet and is complete by the same count that getCollections() shows.
void GamePlayer::rewardCollection(int id) {
    if (getCaptain(getSlot()) == nullptr) {
        KVLog("rewardCollection() -> no active captain");
        return;
    }
    const VariantMap row = Zarezaduv::getInstance()->getCollectionData(id);
    // An unknown id and a collection of another nation are treated alike: both are logged as not
    // found.
    if (row.empty() || mapInt(row, "Nation") != getNation()) {
        KVLog("rewardCollection() -> collection data not found (collectionID[%i])", id);
        return;
    }
    if (hasRewardCollection(id)) {
        KVLog("rewardCollection() -> collection already rewarded (collectionID[%i])", id);
        return;
    }
    int completed = 0;
    int total = 0;
    Zarezaduv::getCollectionCompletedShipCount(row, getShipAndShipCardTypes(), completed, total);
    if (completed < total) {
        KVLog("rewardCollection() -> collection not completed");
        return;
    }
    server()->sendProfileCommand("rewardCollection",
                                 VariantMap{{"slot", Variant(getSlot())}, {"collectionID", Variant(id)}}, this,
                                 [this](const VariantMap& reply) { handleRewardCollection(reply); });
}

void GamePlayer::handleRewardCollection(const VariantMap& reply) {
    if (!checkCurrSlot(reply) ||
        !ServerReply::hasKeys("rewardCollection", reply, {"rewardCollections", "gold", "collectionID"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleRewardCollection()", reply, {"gold", "collectionID"})) {
        return;
    }
    // The claimed list and the gold are stored before the screen is told, so a screen that
    // rebuilds itself from getCollections() finds the collection marked as rewarded.
    if (VariantMap* captain = getCaptain(getSlot())) {
        (*captain)["RewardCollections"] = Variant(Helper::getMapVector(reply, "rewardCollections"));
    }
    setGoldLocal(mapInt(reply, "gold"));
    if (MenuResearchCollection::_instance != nullptr) {
        MenuResearchCollection::_instance->handleRewardCollection(mapInt(reply, "collectionID"));
    }
}
