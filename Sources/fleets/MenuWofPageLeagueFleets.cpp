/*
 * Lists the fleets of one league and lets the player declare war on one of them. A reply to
 * prepare fills _clans, and updateInfo then rebuilds the ID index and the rows together, so the
 * three stay in step. Rows hold only a fleet's ID as their tag and look the data up through
 * getClanByID. Each second the rows are enabled or disabled by canDeclareWar, a pure check on a
 * DeclareWarState snapshot. A tap goes through offerWar, which explains a refusal or opens the
 * price dialog that sends the declaration. Pushes about a listed fleet fetch the list again.
 */
#include "fleets/MenuWofPageLeagueFleets.h"

#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "fleets/MenuWofChapter.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/PsdScene.h"

#include <cstdio>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// A new picture in a sprite that keeps the size the old one had on screen.
void setTextureKeepingSize(engine::Node* node, const std::string& file) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || file.empty()) {
        return;
    }
    // The size on screen is content size times scale. A 64 wide picture at scale 0.5 takes 32; if
    // the new one is 128 wide, its scale becomes 32 / 128 = 0.25 and it still takes 32.
    const engine::Size before(sprite->getContentSize().width * sprite->getScaleX(),
                              sprite->getContentSize().height * sprite->getScaleY());
    sprite->setTexture(file);
    const engine::Size after = sprite->getContentSize();
    // A zero size on either side is left alone: a zero after would divide by zero, and a zero
    // before would scale the new picture to nothing.
    if (after.width > 0.0f && after.height > 0.0f && before.width > 0.0f && before.height > 0.0f) {
        sprite->setScaleX(before.width / after.width);
        sprite->setScaleY(before.height / after.height);
    }
}

// These are the leagues in which offerWar can open a declaration dialog.
bool isWarLeague(EClanLeague league) { return league == CLAN_LEAGUE_EXPERT || league == CLAN_LEAGUE_MASTER; }

} // namespace

MenuWofPageLeagueFleets::MenuWofPageLeagueFleets(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle,
                                                 EClanLeague league)
    : MenuWofPage(chapter, node, toggle, league) {
    _listBox = node ? Helper::findNodeByName<MenuLayoutBox>(node, "#layoutV_top") : nullptr;
    // Only the master page shows a fleet count, so elsewhere the label is not looked up.
    if (node && league == CLAN_LEAGUE_MASTER) {
        _countLabel = Helper::findNodeByName<engine::Label>(node, "COUNT");
    }
    // Runs before any reply has come, which clears the list box of whatever rows the layout was
    // loaded with.
    updateInfo();
}

void MenuWofPageLeagueFleets::prepare() {
    clans()->requestClansByLeague(_league, this, [this](const VariantMap& reply) {
        // A reply that arrives while a battle scene exists is dropped, and the page keeps its
        // earlier list until the next request.
        if (BattleScene::_instance) {
            return;
        }
        // _clanIndex holds positions in this vector, so updateInfo has to follow at once. Until it
        // does, a lookup could point at the wrong fleet or past the end.
        _clans = getReplyList(reply, "clans", kMaxFleets);
        updateInfo();
    });
}

void MenuWofPageLeagueFleets::wofWarChanged(const VariantMap& war, const std::string&, int) {
    // The league is not fetched again for wars between fleets that are not on this list, nor while
    // the page is not the active one. Either side being listed is enough.
    if (isActiveWithChapter() && (getClanByID(Helper::getMapInt(war, "ClanAID")) != nullptr ||
                                  getClanByID(Helper::getMapInt(war, "ClanBID")) != nullptr)) {
        prepare();
    }
}

void MenuWofPageLeagueFleets::clanChanged(int clanID, const VariantMap&, const std::string&, int) {
    if (isActiveWithChapter() && getClanByID(clanID) != nullptr) {
        prepare();
    }
}

// ID 0 stands for no fleet and finds nothing. The returned pointer leads into _clans and is good
// only until the next reply replaces the vector.
const VariantMap* MenuWofPageLeagueFleets::getClanByID(int clanID) const {
    if (clanID == 0) {
        return nullptr;
    }
    const auto found = _clanIndex.find(clanID);
    return found == _clanIndex.end() ? nullptr : &_clans[found->second].asValueMap();
}

// ---- The list

void MenuWofPageLeagueFleets::updateInfo() {
    // The row pointers are dropped before the list box removes the rows themselves, and they are
    // dropped even if there is no list box.
    _rows.clear();
    _clanIndex.clear();
    for (size_t index = 0; index < _clans.size(); ++index) {
        if (_clans[index].getType() == Variant::Type::MAP) {
            // The position stored is the one in _clans, counting entries that are skipped. If
            // entry 0 is not a map, the fleet at entry 1 is still stored as 1. The index must be
            // complete before the rows are made, because a new row looks itself up in it.
            _clanIndex.emplace(Helper::getMapInt(_clans[index].asValueMap(), "ID"), index);
        }
    }
    if (!_listBox) {
        return;
    }
    _listBox->removeAllChildren();
    _listBox->setSpacing(kListSpacing);
    const bool master = _league == CLAN_LEAGUE_MASTER;
    if (master && _countLabel) {
        char text[32];
        // Counts the indexed fleets, so entries that are not maps are left out. Two ints, the
        // slash and the terminator need at most 24 of the 32 bytes.
        std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(_clanIndex.size()),
                      Config::get(ConfigKey::MasterClanCount));
        _countLabel->setString(text);
    }
    for (const Variant& clan : _clans) {
        if (clan.getType() != Variant::Type::MAP) {
            continue;
        }
        // A row that could not be built is left out of both the list box and _rows, so the tick
        // has no null to handle.
        if (ButtonSimple* row = createBtnClan(clan.asValueMap())) {
            _rows.push_back(row);
            _listBox->addChild(row);
        }
    }
    // The master page reserves room above the rows for the count and the title, which layoutList
    // then pins there.
    layoutList(master ? kMasterHeaderHeight : 0.0f);
}

void MenuWofPageLeagueFleets::layoutList(float headerHeight) {
    const float top = layoutListInView(_listBox, headerHeight);
    // Without a positive top from the layout there is no position to pin to, and the header stays
    // where it is.
    if (top > 0.0f && _league == CLAN_LEAGUE_MASTER) {
        anchorTop(_countLabel, top);
        anchorTop(Helper::findNodeByName(_node, "LS_CLAN_WAR"), top);
    }
}

// A league without a list gives an empty path, which createBtnClan turns into a log line and no
// row.
std::string MenuWofPageLeagueFleets::getClanButtonTemplatePath() const {
    switch (_league) {
    case CLAN_LEAGUE_EXPERT:
        return "EXPERT/#scrollV_#fullHeight_list/#layoutV_top/#button_fleet";
    case CLAN_LEAGUE_MASTER:
        return "MASTER/#scrollV_#fullHeight_list/#layoutV_top/#button_fleet";
    case CLAN_LEAGUE_CONQUEROR:
        return "CW/#scrollV_#fullHeight_list/#layoutV_top/#button_fleet";
    default:
        return std::string();
    }
}

void MenuWofPageLeagueFleets::fillFleet(engine::Node* root, const VariantMap& clan) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap& head = Helper::getMapMap(clan, "Head");
    if (engine::Node* fleet = Helper::findNodeByName(root, "FLEET")) {
        Helper::findNodeByNameSetText(fleet, "FLEETNAMESHORT", Helper::getMapString(clan, "ShortName"));
        const std::string mark = data->getClanMarkFileName(Helper::getMapInt(clan, "Icon"));
        if (!mark.empty()) {
            Helper::findNodeByNameSetTexture(fleet, "ICON", mark);
        }
    }
    if (engine::Node* admiral = Helper::findNodeByName(root, "ADMIRALICON")) {
        // If the icon node is absent or the avatar has no file name, the helper returns without
        // changing anything.
        setTextureKeepingSize(Helper::findNodeByName(admiral, "ICON"),
                              data->getAvatarFileName(Helper::getMapInt(head, "Icon")));
    }
    Helper::findNodeByNameSetText(root, "FLEETNAME", Helper::getMapString(clan, "Name"));
    Helper::findNodeByNameSetText(root, "ADMIRALNAME", Helper::getMapString(head, "Name"));
}

ButtonSimple* MenuWofPageLeagueFleets::createBtnClan(const VariantMap& clan) {
    const std::string path = getClanButtonTemplatePath();
    auto* row =
        _layout && !path.empty() ? dynamic_cast<ButtonSimple*>(_layout->createNodeTreeByTemplate(path)) : nullptr;
    if (!row) {
        KVLog("MenuWofPageLeagueFleets::createBtnClan() -> template missing [%s]", path.c_str());
        return nullptr;
    }
    row->setVisible(true);
    // The tag is the row's only link to its fleet. It must be set before updateBtnClan at the end,
    // which would otherwise find no fleet and disable the row.
    row->setTag(Helper::getMapInt(clan, "ID"));
    row->addClickEventListener([this](engine::Ref* sender) { btnItemTapped(sender); });
    // Place and rating are kept per league under names that end in this suffix, so one fleet map
    // can hold values for several leagues.
    const std::string suffix = ClanManager::toRatingFieldSuffix(_league);
    if (engine::Node* cup = Helper::findNodeByName(row, "CUP")) {
        const int place = Helper::getMapInt(clan, "Place" + suffix);
        const int old = Helper::getMapInt(clan, "PlaceOld" + suffix);
        Helper::findNodeByNameSetText(cup, "NUMBER", std::to_string(place));
        // A lower place is better: moving from 5 to 3 shows UP, from 3 to 5 DOWN, and an equal
        // place NORMAL. Exactly one condition holds.
        Helper::findNodeByNameSetVisible(cup, "UP", place < old);
        Helper::findNodeByNameSetVisible(cup, "DOWN", place > old);
        Helper::findNodeByNameSetVisible(cup, "NORMAL", place == old);
    }
    fillFleet(row, clan);
    if (engine::Node* rating = Helper::findNodeByName(row, "RATING")) {
        Helper::findNodeByNameSetText(rating, "NUMBER", std::to_string(Helper::getMapInt(clan, "Rating" + suffix)));
    }
    // Gives the row its proper state at once instead of leaving it as the template has it until
    // the next second.
    updateBtnClan(row);
    return row;
}

// ---- Once a second

void MenuWofPageLeagueFleets::updateSecond(float) {
    // The season's and the player's part is the same for every row of this second.
    const DeclareWarState now = makeDeclareWarState(_league, nullptr);
    for (ButtonSimple* row : _rows) {
        updateBtnClan(row, now);
    }
}

void MenuWofPageLeagueFleets::updateBtnClan(ButtonSimple* row) {
    updateBtnClan(row, makeDeclareWarState(_league, nullptr));
}

// The state is taken by value on purpose: setTarget fills in this row's fleet on a private copy,
// so nothing of one target carries over to the next row.
void MenuWofPageLeagueFleets::updateBtnClan(ButtonSimple* row, DeclareWarState state) {
    const VariantMap* clan = getClanByID(row->getTag());
    // A row whose fleet is no longer indexed cannot be a target. Its status text is left as it
    // was.
    if (!clan) {
        row->setEnabled(false);
        return;
    }
    setTarget(state, *clan);
    row->setEnabled(canDeclareWar(state));
    Helper::findNodeByNameSetText(row, "STATUS", getClanStatus(state.targetUnlockIn, state.targetOpensIn));
}

// The lock is shown before the opening hour, and the two are not added up. With 90 seconds to
// unlock and 300 to opening it shows 90; after those 90 seconds it goes on with the 210 left.
// READY needs both below 1.
std::string MenuWofPageLeagueFleets::getClanStatus(int timeToUnlock, int timeToBattleOpen) {
    if (timeToUnlock >= 1) {
        return localized("LS_READY_IN") + " " + Helper::SecondsToTimeString(timeToUnlock);
    }
    if (timeToBattleOpen >= 1) {
        return localized("LS_READY_IN") + " " + Helper::SecondsToTimeString(timeToBattleOpen);
    }
    return localized("LS_READY");
}

// The settings are in minutes and the result is in seconds, as the season times it is compared
// with are. Leagues other than expert and master use the CW setting.
int MenuWofPageLeagueFleets::getBattleDurationMax(EClanLeague league) {
    switch (league) {
    case CLAN_LEAGUE_EXPERT:
        return Config::get(ConfigKey::ExpertBattleDuration) * kSecondsPerMinute;
    case CLAN_LEAGUE_MASTER:
        return Config::get(ConfigKey::MasterBattleDuration) * kSecondsPerMinute;
    default:
        return Config::get(ConfigKey::CWBattleDuration) * kSecondsPerMinute;
    }
}

int MenuWofPageLeagueFleets::getBattleDurationMax() const { return getBattleDurationMax(_league); }

// Gathers everything canDeclareWar needs, so that the check itself reads no global state. With a
// null clan the target fields keep their defaults, and setTarget can fill them in later for each
// row.
MenuWofPageLeagueFleets::DeclareWarState MenuWofPageLeagueFleets::makeDeclareWarState(EClanLeague pageLeague,
                                                                                      const VariantMap* clan) {
    WofManager* manager = WofManager::getInstance();
    DeclareWarState state;
    state.pageLeague = pageLeague;
    state.ownLeague = clans()->getClanLeague();
    state.role = static_cast<EClanRole>(GamePlayer::getInstance()->getClanRole());
    state.warRunning = !manager->getWar().empty();
    const std::pair<int, int> season = manager->getTimeToSeason();
    state.seasonStartsIn = season.first;
    state.seasonFinishesIn = season.second;
    state.masterRoundLeft = manager->getSeasonMasterRoundTimeLeft();
    // The time a war may take at most: the full battle plus the wait for its start. With 1800 and
    // 600 seconds that is 2400, so a season ending in 2399 is too short and one ending in 2400
    // just fits.
    state.secondsNeeded = getBattleDurationMax(pageLeague) + Config::get(ConfigKey::BattleWofStartTimeout);
    if (clan) {
        setTarget(state, *clan);
    }
    return state;
}

void MenuWofPageLeagueFleets::setTarget(DeclareWarState& state, const VariantMap& clan) {
    state.listed = true;
    state.ownFleet = Helper::getMapInt(clan, "ID") == clans()->getClanID();
    // The fleet's data holds a moment, not a duration, so the time left has to be worked out again
    // on each call.
    state.targetUnlockIn = GameServer::getInstance()->getTimeLeft(Helper::getMapInt(clan, "WofUnlockTime"));
    state.targetOpensIn = clans()->getClanTimeToBattleOpen(Helper::getMapInt(clan, "BattleHour"));
}

bool MenuWofPageLeagueFleets::canDeclareWar(const DeclareWarState& state) {
    // A fleet may challenge its own league, and a master fleet may also challenge an expert one.
    // The reverse does not hold.
    const bool leagueFits = state.ownLeague == state.pageLeague ||
                            (state.ownLeague == CLAN_LEAGUE_MASTER && state.pageLeague == CLAN_LEAGUE_EXPERT);
    // All conditions must hold together. The role test relies on higher roles having greater enum
    // values. The master round has to leave as much time as the season does, but only for the
    // master page, so the other pages ignore it.
    return state.listed && !state.ownFleet && leagueFits && state.role >= CLAN_ROLE_CO_LEADER && !state.warRunning &&
           state.targetUnlockIn <= 0 && state.targetOpensIn <= 0 && state.seasonStartsIn <= 0 &&
           state.seasonFinishesIn >= state.secondsNeeded &&
           (state.pageLeague != CLAN_LEAGUE_MASTER || state.masterRoundLeft >= state.secondsNeeded);
}

bool MenuWofPageLeagueFleets::canDeclareWar(int clanID) const {
    return canDeclareWar(makeDeclareWarState(_league, getClanByID(clanID)));
}

// ---- Taps

void MenuWofPageLeagueFleets::btnItemTapped(engine::Ref* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    // Rows of this league are for looking only, so a tap ends here.
    if (!row || _league == CLAN_LEAGUE_CONQUEROR) {
        return;
    }
    const VariantMap* clan = getClanByID(row->getTag());
    // A fleet no longer listed is passed on as an empty map. offerWar can then still report that
    // the player's own side is not ready before it gives up on the missing target.
    offerWar(_league, clan ? *clan : VariantMap());
}

void MenuWofPageLeagueFleets::offerWar(EClanLeague league, const VariantMap& clan) {
    GameLogic* logic = GameLogic::getInstance();
    // Reasons that do not depend on the target come first: no master round under way, then the own
    // fleet's lock. The first one that applies is shown alone.
    if (league == CLAN_LEAGUE_MASTER && WofManager::getInstance()->getMasterRound() == 0) {
        logic->showMenuMessage("LS_WOF_MASTER_UNDERSTAFFED", "LS_ATTENTION");
        return;
    }
    if (clans()->getClanTimeToUnlockWof() >= 1) {
        logic->showMenuMessage("LS_OUR_CLAN_LOCKED_WOF", "LS_ATTENTION");
        return;
    }
    // Ends silently, as there is no target to name in a message or no kind of war to offer.
    if (clan.empty() || !isWarLeague(league)) {
        return;
    }
    // Asked again at the tap, because the row's state may be up to a second old.
    const int opensIn = clans()->getClanTimeToBattleOpen(Helper::getMapInt(clan, "BattleHour"));
    if (opensIn != 0) {
        logic->showMenuMessage(localized("LS_CLAN") + " " + Helper::getMapString(clan, "Name") + " " +
                                   localized("LS_READY_IN") + " " + Helper::SecondsToTimeString(opensIn),
                               "LS_ATTENTION");
        return;
    }
    const bool expert = league == CLAN_LEAGUE_EXPERT;
    // The caller's map may lie inside a page's list, which a new reply can replace while the
    // dialog is open. The callback therefore carries its own copy.
    const VariantMap target = clan;
    MenuPriceTextGold* dialog = MenuPriceTextGold::create(
        expert ? "LS_WOF_EXPERT" : "LS_WOF_MASTER", "LS_WOF_INVITE_BATTLE_DESC",
        Config::get(expert ? ConfigKey::ExpertBattleCostGold : ConfigKey::MasterBattleCostGold),
        [league, target](engine::Node*) { WofManager::getInstance()->wofDeclareWar(league, target); });
    // Nothing has been declared at this point. The command goes out only when the dialog runs its
    // callback.
    openOnTopmost(dialog);
}
