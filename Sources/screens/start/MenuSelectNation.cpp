/*
 * Builds the hub where the player picks a nation's port, and keeps it current while it is shown.
 * init binds the layout's named buttons once; a timer then refreshes the player and fleet cards,
 * and update opens the waiting bonus popups one after another. A port leads either to its captain
 * or to the screen that adds one. Ports use nation IDs, which start at 1, while the player object
 * uses slots, which start at 0, so each crossing between them subtracts 1.
 */
#include "screens/start/MenuSelectNation.h"

#include "community/MenuProfile.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "fleets/MenuCWDefence.h"
#include "fleets/MenuClanInventory.h"
#include "fleets/MenuFleet.h"
#include "fleets/MenuWof.h"
#include "fleets/WofManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/EClanLeague.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuBeginnerBonus.h"
#include "screens/harbour/MenuDaily.h"
#include "screens/harbour/MenuReturnReward.h"
#include "screens/start/MenuAddNation.h"
#include "screens/start/MenuNationPages.h"
#include "screens/start/MenuSelectCapName.h"
#include "screens/start/MenuServers.h"
#include "screens/start/MenuWhatsNew.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/PsdScene.h"

#include <cstdio>
#include <utility>

namespace {

// Margins are measured from the right and top edges of the visible area to the item's position;
// kTopMargin serves both the gold display and the test button.
constexpr float kGoldRightMargin = 220.0f;
constexpr float kTopMargin = 40.0f;
constexpr float kTestRightMargin = 450.0f;
constexpr float kTestWidth = 180.0f;
// Tag of the league button while no request is running; it must differ from kLeagueBusy.
constexpr int kLeagueIdle = 0;

// The rank marks of the fleet card, by fleet role.
const std::pair<int, const char*> kRankMarks[] = {
    {CLAN_ROLE_ENSIGN, "ENSIGN"},      {CLAN_ROLE_MEMBER, "MEMBER"}, {CLAN_ROLE_OFFICER, "OFFICER"},
    {CLAN_ROLE_CO_LEADER, "COLEADER"}, {CLAN_ROLE_HEAD, "CHIEF"},
};

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Gives the current value first and the best second, so 5 and 12 read "5 / 12".
std::string pairOfNumbers(int value, int best) {
    return Helper::IntToThousandString(value) + " / " + Helper::IntToThousandString(best);
}

bool isLoggedIn() { return GameServer::getInstance()->_loggedIn; }

void openLink(const std::string& link) {
    if (engine::Application* application = engine::Application::getInstance()) {
        application->openURL(link);
    }
}

} // namespace

// The position in this array is the index into _nations, so the order must match the nation data;
// a swapped pair would give a port another nation's ID and captain.
const std::array<const char*, MenuSelectNation::kNationCount> MenuSelectNation::kPortNames = {
    "#button_us", "#button_uk", "#button_jp", "#button_km", "#button_sn", "#button_fr", "#button_it"};

MenuSelectNation* MenuSelectNation::_instance = nullptr;

// Decides whether the cards are redrawn: a change in a field that is not compared here does not by
// itself trigger a refresh.
bool MenuSelectNation::PlayerCard::operator==(const PlayerCard& other) const {
    return name == other.name && avatar == other.avatar && fleetID == other.fleetID && fleetName == other.fleetName &&
           fleetShortName == other.fleetShortName && fleetIcon == other.fleetIcon && fleetRole == other.fleetRole;
}

MenuSelectNation* MenuSelectNation::create() { return createScreen<MenuSelectNation>(); }

MenuSelectNation::MenuSelectNation() : MenuPsdSceneLayer(kType) {
    KVLog("MenuSelectNation create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuSelectNation::~MenuSelectNation() {
    KVLog("MenuSelectNation destroy (%p)", static_cast<void*>(this));
    // A newer screen may have been created before this one is destroyed; its pointer must then
    // survive, so only the own one is cleared.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuSelectNation::getDescription() const { return "MenuSelectNation"; }

void MenuSelectNation::onEnter() {
    MenuPsdSceneLayer::onEnter();
    // Entering the hub leaves the current captain, including on a return from another screen.
    // btnPortTapped relies on this, since it accepts a tap only while the player's slot is -1.
    GamePlayer::getInstance()->setActiveCaptain(-1);
    GameServer* server = GameServer::getInstance();
    // The server choice opens only when there is something to choose, meaning two or more servers,
    // and no server ID is set yet. Cancelling is blocked so that the choice has to be made.
    if (GameServer::getServers().size() >= 2 && server->getServerID().empty()) {
        if (MenuServers* servers = MenuServers::create()) {
            servers->setBlockCancel(true);
            addChild(servers, kPopupZ);
        }
    }
}

bool MenuSelectNation::init() {
    if (!MenuPsdSceneLayer::init(kLayout)) {
        return false;
    }
    createButtonOptions();
    createButtonStore();
    _nations = Zarezaduv::getInstance()->getNationsData();
    // Pads a short list with empty maps and cuts a long one, so updateNations finds an element for
    // each port name.
    _nations.resize(kNationCount);
    updateLabelVersion();
    MenuNationPages::playMusic();
    updateNations();
    createPlayerButtons();
    updatePlayerInfo();
    // The cards are filled once directly above, so they do not wait for the first timer tick.
    schedule([this](float) { updatePlayerInfo(); }, kPlayerInfoSeconds, kPlayerInfoKey);
    if (ButtonSimple* site = getLayoutButton("#button_site")) {
        site->addClickEventListener([](engine::Ref*) {
            // The address is looked up at the tap, so it follows the publisher info current at
            // that moment.
            const std::string url = Helper::getMapString(GameServer::getCurrPublisherInfo(), GameServer::kSiteURLKey);
            if (Helper::isWebAddress(url)) {
                openLink(url);
            } else {
                KVLog("MenuSelectNation::init() -> no site address [%s]", url.c_str());
            }
        });
    }
    updateSocialButton(localised("LS_LINK_TELEGRAM"), "#button_telegram");
    updateSocialButton(localised("LS_LINK_FACEBOOK"), "#button_facebook");
    updateSocialButton(localised("LS_LINK_NAVER"), "#button_naver");
    createStaffButton();
    createLeagueButton();
    createInventoryButton();
    createTopInfo();
    // update holds the bonus popups back until the profile is upgraded, so they do not open over
    // this name choice.
    if (!GamePlayer::getInstance()->isProfileUpgraded()) {
        if (MenuSelectCapName* names = MenuSelectCapName::create()) {
            addChild(names, kPopupZ);
        }
    }
    scheduleUpdate();
    // Must come after updateNations, because it searches _ports for a port to point at.
    checkForTutorial();
    return true;
}

// ---- Lookups

engine::Node* MenuSelectNation::findLayoutNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

ButtonSimple* MenuSelectNation::getLayoutButton(const std::string& name) const {
    // Null both when the node is missing and when it is not a ButtonSimple, so callers need a
    // single check.
    return dynamic_cast<ButtonSimple*>(findLayoutNode(name));
}

// Accepts null, so the result of a create call can be passed straight in and a failed one opens
// nothing.
void MenuSelectNation::push(MenuSceneLayer* screen) {
    if (screen) {
        GameLogic::getInstance()->pushSceneLayer(screen, true, true);
    }
}

// ---- The version line

void MenuSelectNation::updateLabelVersion() {
    auto* label = dynamic_cast<engine::Label*>(findLayoutNode("VERSION"));
    if (!label) {
        return;
    }
    Options* options = Options::GetInstance();
    // Only the first character of the publisher is shown; an empty publisher gives an empty string
    // here, which substr allows at position 0.
    const std::string publisher = GameServer::_publisher.substr(0, 1);
    char text[512];
    // The strings returned by value live until the call ends, so their c_str pointers stay valid.
    // A longer line is cut to 511 characters and the terminator.
    std::snprintf(text, sizeof(text), "[%s] ver: %s (%i)%s res:(map%d db%d loc%d)",
                  GameServer::getInstance()->getServerID().c_str(), PlatformHelper::getVersionName().c_str(),
                  PlatformHelper::getBuildNumber(), publisher.c_str(),
                  options->GetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION).asInt(),
                  options->GetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION).asInt(),
                  options->GetOption(Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION).asInt());
    label->setString(text);
}

// ---- The ports

void MenuSelectNation::updateNations() {
    // The list is rebuilt from empty, so no port is entered twice.
    _ports.clear();
    for (size_t slot = 0; slot < kPortNames.size(); ++slot) {
        updateButtonNation(_nations[slot], kPortNames[slot]);
    }
}

void MenuSelectNation::updateButtonNation(const VariantMap& nation, const std::string& buttonName) {
    ButtonSimple* port = getLayoutButton(buttonName);
    if (!port) {
        KVLog("MenuSelectNation::updateButtonNation() -> button not found [%s]", buttonName.c_str());
        return;
    }
    const int nationID = Helper::getMapInt(nation, "ID");
    // The tag carries the nation ID to btnPortTapped and checkForTutorial, which both subtract 1
    // to get the slot: ID 3 is slot 2.
    port->setTag(nationID);
    _ports.push_back(port);
    GamePlayer* player = GamePlayer::getInstance();
    const bool hasCaptain = player->hasCaptain(nationID - 1);
    // Exactly one of the two marks is visible: the add sign for a free slot or the level for a
    // seated captain.
    Helper::findNodeByNameSetVisible(port, "ADD", !hasCaptain);
    Helper::findNodeByNameSetVisible(port, "LEVEL", hasCaptain);
    if (hasCaptain) {
        char level[128];
        std::snprintf(level, sizeof(level), "%d %s", player->getLevel(nationID - 1),
                      localised("LS_LEVEL_SHORT").c_str());
        Helper::findNodeByNameSetText(port, "LEVEL", level);
        port->addClickEventListener([this](engine::Ref* sender) { btnPortTapped(sender); });
    } else {
        port->addClickEventListener([this, nationID](engine::Ref*) { push(MenuAddNation::create(nationID)); });
    }
    // Ports open one after another: ID 1 starts at once, ID 4 after three steps.
    port->makeButtonOpenAnimation(static_cast<float>(nationID - 1) * kPortOpenStep, kPortOpenSound);
    // Sets the state for now; later changes of the connection arrive through onServerConnected.
    port->setEnabled(isLoggedIn());
}

void MenuSelectNation::onServerConnected(bool connected) {
    KVLog("onServerConnected %s", connected ? "yes" : "no");
    for (ButtonSimple* port : _ports) {
        port->setEnabled(connected);
    }
}

void MenuSelectNation::btnPortTapped(engine::Ref* sender) {
    auto* port = dynamic_cast<engine::Node*>(sender);
    GamePlayer* player = GamePlayer::getInstance();
    // Once a captain is active, further taps are ignored, so a quick second tap on another port
    // cannot switch the captain again.
    if (port && player->getSlot() == -1) {
        player->setActiveCaptain(port->getTag() - 1);
    }
}

// Points the tutorial hint at the first port, in layout order, that has a captain. Past the last
// step, or without any captain, no hint appears.
void MenuSelectNation::checkForTutorial() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getTutorialStep() > kTutorialLastStep) {
        return;
    }
    for (ButtonSimple* port : _ports) {
        if (player->hasCaptain(port->getTag() - 1)) {
            tutorialShouldGoTo("LS_TUT_TOUCH", port);
            return;
        }
    }
}

// ---- The player and fleet cards

void MenuSelectNation::createPlayerButtons() {
    if (ButtonSimple* card = getLayoutButton("#button_player")) {
        card->addClickEventListener([](engine::Ref*) {
            // The lambda captures nothing and asks for the player ID at the tap. The profile goes
            // onto the topmost node, not onto this screen.
            if (MenuProfile* profile = MenuProfile::create(GamePlayer::getInstance()->getPlayerID())) {
                GameLogic::getInstance()->getTopmost()->addChild(profile, kPopupZ);
            }
        });
    }
    if (ButtonSimple* card = getLayoutButton("#button_fleet")) {
        card->addClickEventListener([](engine::Ref*) {
            // Read at the tap, because the player may have joined or left a fleet since the button
            // was bound; 0 means no fleet.
            const int fleetID = GamePlayer::getInstance()->getClanManager()->getClanID();
            if (fleetID == 0) {
                return;
            }
            if (MenuFleet* fleet = MenuFleet::create(fleetID)) {
                GameLogic::getInstance()->getTopmost()->addChild(fleet, kPopupZ);
            }
        });
    }
}

// Collects a fresh snapshot of the account and compares it with the one last drawn, so a timer
// tick without changes leaves the nodes and textures alone.
void MenuSelectNation::updatePlayerInfo() {
    GamePlayer* player = GamePlayer::getInstance();
    const ClanManager* fleet = player->getClanManager();
    PlayerCard card;
    card.name = player->getName();
    card.avatar = player->getIcon();
    card.fleetID = fleet->getClanID();
    card.fleetName = fleet->getClanName();
    card.fleetShortName = fleet->getClanShortName();
    card.fleetIcon = fleet->getClanIcon();
    card.fleetRole = player->getClanRole();
    if (card == _shownCard) {
        return;
    }
    // Stored before the fill calls, because both of them read their values from _shownCard.
    _shownCard = card;
    fillPlayerCard(findLayoutNode("#button_player"));
    fillFleetCard(findLayoutNode("#button_fleet"));
}

void MenuSelectNation::fillPlayerCard(engine::Node* card) {
    if (!card) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    Helper::findNodeByNameSetText(card, "NAME", _shownCard.name);
    // An account without an avatar keeps the layout's picture.
    const std::string avatar = Zarezaduv::getInstance()->getAvatarFileName(_shownCard.avatar);
    if (!avatar.empty()) {
        Helper::findNodeByNameSetTexture(card, "ICON", avatar);
    }
    // The ratings come straight from the player object and are not part of the snapshot.
    Helper::findNodeByNameSetText(card, "NUMBER_ROYAL",
                                  pairOfNumbers(player->getRatingRoyal(), player->getBestRatingRoyal()));
    Helper::findNodeByNameSetText(card, "NUMBER_RATING", pairOfNumbers(player->getRating(), player->getBestRating()));
    // Any status from kStaffStatus upwards shows the mark; createStaffButton uses the same limit.
    Helper::findNodeByNameSetVisible(card, "ADMIN_MARK", player->getStatus() >= kStaffStatus);
}

void MenuSelectNation::fillFleetCard(engine::Node* card) {
    if (!card) {
        return;
    }
    // Set on each refresh, so the card disappears on leaving a fleet and comes back on joining
    // one.
    card->setVisible(_shownCard.fleetID != 0);
    if (_shownCard.fleetID == 0) {
        return;
    }
    Helper::findNodeByNameSetText(card, "FLEETNAME", _shownCard.fleetName);
    Helper::findNodeByNameSetText(card, "FLEETNAMESHORT", _shownCard.fleetShortName);
    const std::string mark = Zarezaduv::getInstance()->getClanMarkFileName(_shownCard.fleetIcon);
    // With no file for the icon, the picture already in place is kept.
    if (!mark.empty()) {
        Helper::findNodeByNameSetTexture(card, "ICON", mark);
    }
    engine::Node* rank = Helper::findNodeByName(card, "RANK");
    if (!rank) {
        return;
    }
    // Sets each mark, not just the matching one, so the mark of a former role is switched off. A
    // role outside the table leaves them all hidden.
    for (const auto& [role, name] : kRankMarks) {
        Helper::findNodeByNameSetVisible(rank, name, role == _shownCard.fleetRole);
    }
}

// ---- Links and buttons

void MenuSelectNation::updateSocialButton(const std::string& link, const std::string& buttonName) {
    KVLog("social site [%s]", link.c_str());
    ButtonSimple* button = getLayoutButton(buttonName);
    if (!button) {
        return;
    }
    // The link comes from the localised texts, so a language can go without a site: if its text is
    // not a web address, the button is removed.
    if (!Helper::isWebAddress(link)) {
        button->removeFromParent();
        return;
    }
    // Captures the link by value, since the caller's string is a temporary that is gone before any
    // tap.
    button->addClickEventListener([link](engine::Ref*) { openLink(link); });
}

void MenuSelectNation::createStaffButton() {
    if (GamePlayer::getInstance()->getStatus() < kStaffStatus) {
        return;
    }
    ButtonTextWhite* test = ButtonTextWhite::create(
        "LS_TEST", [this](engine::Ref* sender) { btnTestTapped(sender); }, kTestWidth);
    if (!test) {
        return;
    }
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // With an origin of 0,0 and a visible area of 1280 by 720, the button lands at 830,680.
    test->setPosition(origin.x + visible.width - kTestRightMargin, origin.y + visible.height - kTopMargin);
    addChild(test, kButtonZ);
}

void MenuSelectNation::btnTestTapped(engine::Ref* /*sender*/) {
    push(MenuCWDefence::create(kTestCountryID, kTestCityID));
}

void MenuSelectNation::createLeagueButton() {
    ButtonSimple* league = getLayoutButton("#button_cw");
    if (!league) {
        return;
    }
    league->setTag(kLeagueIdle);
    league->addClickEventListener([this](engine::Ref* sender) { btnCWTouched(sender); });
}

// One request at a time: the tag marks the button busy until the reply.
void MenuSelectNation::btnCWTouched(engine::Ref* sender) {
    auto* league = dynamic_cast<engine::Node*>(sender);
    // Also refuses while a layer is animating, so no league screen is requested in the middle of a
    // transition.
    if (!league || league->getTag() == kLeagueBusy || GameLogic::getInstance()->_animatingLayer) {
        return;
    }
    KVLog("btnCWTouched");
    // Set before the request goes out, so that a reply which runs at once still leaves the button
    // idle at the end.
    league->setTag(kLeagueBusy);
    WofManager::getInstance()->requestWofState(this, [this, league](const VariantMap&) {
        // push ignores a screen that could not be made, and the button is freed in either case.
        push(MenuWof::create(CLAN_LEAGUE_EXPERT));
        league->setTag(kLeagueIdle);
    });
}

void MenuSelectNation::createInventoryButton() {
    ButtonSimple* inventory = getLayoutButton("#button_inventory");
    if (!inventory) {
        return;
    }
    // Without a fleet the button stays in place but is disabled.
    inventory->setEnabled(GamePlayer::getInstance()->getClanManager()->getClanID() != 0);
    inventory->addClickEventListener([this](engine::Ref*) { push(MenuClanInventory::create()); });
}

void MenuSelectNation::createTopInfo() {
    if (MenuTopInfoGold* gold = MenuTopInfoGold::create()) {
        const engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 origin = director->getVisibleOrigin();
        const engine::Size visible = director->getVisibleSize();
        // The anchor is the middle of the right edge, so the display grows to the left and its
        // right end stays 220 from the visible edge whatever its width.
        gold->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        gold->setPosition(origin.x + visible.width - kGoldRightMargin, origin.y + visible.height - kTopMargin);
        addChild(gold, kTopInfoZ);
    }
    // Stands outside the condition, so the chat button is made even when the gold display could
    // not be.
    createButtonChat();
}

// ---- The bonus popups

void MenuSelectNation::update(float dt) {
    MenuPsdSceneLayer::update(dt);
    // Holds the queue until the player is logged in, the profile has its name and no bonus popup
    // is open. The child's name is the only sign of an open popup.
    if (!isLoggedIn() || !GamePlayer::getInstance()->isProfileUpgraded() || getChildByName(kBonusName)) {
        return;
    }
    for (int step = 0; step < PopupStepCount; ++step) {
        if (!_popupsDone[static_cast<size_t>(step)]) {
            // Marked before it runs, so each step gets one try, even if it has nothing to show or
            // its popup cannot be made. With no return bonus, for example, that step is used up
            // and a later frame takes the next one.
            _popupsDone[static_cast<size_t>(step)] = true;
            runPopupStep(static_cast<PopupStep>(step));
            return;
        }
    }
}

// Opens the popup of one step if the account has something to show for it. The numeric order of
// the PopupStep values is the order in which update offers them.
void MenuSelectNation::runPopupStep(PopupStep step) {
    GamePlayer* player = GamePlayer::getInstance();
    switch (step) {
    case PopupReturn:
        if (player->getReturnBonusGold() != 0) {
            addBonusPopup(MenuReturnReward::create(player->getReturnBonusGold()));
        }
        break;
    case PopupDaily:
        if (player->getDailyBonusDays() >= 1) {
            addBonusPopup(MenuDaily::create(player->getDailyBonusGold()));
        }
        break;
    case PopupBeginner:
        if (player->getLastBeginnerBonusValue() >= 1) {
            addBonusPopup(MenuBeginnerBonus::create(player->getBeginnerBonusIndex()));
        }
        break;
    case PopupWhatsNew: {
        const int event = GameServer::getInstance()->_showEventInfo;
        // Opens only for an event number of at least 1 that differs from the stored one: with 4
        // stored, event 4 stays quiet and event 5 opens the news.
        if (event >= 1 && event != Options::GetInstance()->GetOption(Options::STORE_SHOW_EVENT_INFO).asInt()) {
            if (MenuWhatsNew* news = MenuWhatsNew::create()) {
                // Added to the topmost node without kBonusName, so it does not hold up the queue
                // in update.
                GameLogic::getInstance()->getTopmost()->addChild(news, kPopupZ);
            }
        }
        break;
    }
    default:
        break;
    }
}

void MenuSelectNation::addBonusPopup(engine::Node* popup) {
    if (popup) {
        // The name is what update looks for; a popup added without it would let the next one open
        // on top.
        addChild(popup, kPopupZ, kBonusName);
    }
}
