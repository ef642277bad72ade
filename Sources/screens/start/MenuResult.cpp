/*
 * Shows the outcome of a battle and leads on to the screen that suits its type. create() stores
 * the battle type and the result map, and init() loads the layout and fills it block by block from
 * that map, the player's account and the game data in Zarezaduv. The helpers accept a null node,
 * so a block the layout lacks is passed over and the rest still fill. A tap or the timer started
 * in init() ends in close(), which acts once and asks createNextSceneLayer() where to go.
 * `_instance` points at the newest result screen without owning it.
 */
#include "screens/start/MenuResult.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "missions/MenuCampaignMission.h"
#include "missions/MenuHistory.h"
#include "missions/MissionCampaignStage.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuHarbour.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/harbour/MenuHarbourList.h"
#include "ui/MenuPlayerIcon.h"
#include "ui/PsdScene.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <new>

namespace {

const engine::Color3B kBlack(0, 0, 0);
constexpr float kPlayerIconSize = 48.0f;
// The history screen opens on the first mission not completed.
constexpr int kHistoryFirstIncomplete = -1;
constexpr const char* kItemsAtlas = "menu/menu_items.plist";
constexpr const char* kRandomBoxFrame = "menu_item_box.png";
constexpr float kRandomBoxTextSize = 28.0f;
constexpr size_t kDateBufferSize = 64;

// Nation slots 0 to 6, in slot order.
constexpr std::array<const char*, 7> kFlags = {"m_button_flag_us", "m_button_flag_rn", "m_button_flag_ij",
                                               "m_button_flag_km", "m_button_flag_sn", "m_button_flag_mn",
                                               "m_button_flag_rm"};
// Survival modes 0 to 3.
constexpr std::array<const char*, 4> kSurvivalModes = {"LS_SUR_MODE_BB", "LS_SUR_MODE_SS", "LS_SUR_MODE_CV",
                                                       "LS_SUR_MODE_FLEET"};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// `format` must take an int and then a string, in that order. A result over 255 characters is cut,
// not overrun.
std::string formatted(const char* format, int first, const std::string& text) {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), format, first, text.c_str());
    return buffer;
}

// Null in, null out, so lookups can be nested without checks between them: init() looks for
// "#left_ship" under a "#bottom" that may be missing.
engine::Node* childNamed(engine::Node* root, const std::string& name) {
    return root ? Helper::findNodeByName(root, name) : nullptr;
}

void setLabel(engine::Node* root, const std::string& name, const std::string& text) {
    if (root) {
        Helper::findNodeByNameSetText(root, name, text);
    }
}

void showNamed(engine::Node* root, const std::string& name, bool visible) {
    if (engine::Node* node = childNamed(root, name)) {
        node->setVisible(visible);
    }
}

// Shows only the flag at `shown` (none for an index outside the list).
void showOnlyFlag(engine::Node* flags, int shown) {
    // Goes through the whole list so that a flag left visible in the layout is hidden too. With
    // `shown` at 2 just "m_button_flag_ij" stays; -1 matches no index and hides them all.
    for (size_t i = 0; i < kFlags.size(); ++i) {
        showNamed(flags, kFlags[i], static_cast<int>(i) == shown);
    }
}

// A range test on the enum, so it depends on the order there: a type placed between OnlineBeginner
// and OffenseDefense counts as online. Royal is tested by itself.
bool isOnline(GameLogic::BattleType type) {
    return (type >= GameLogic::OnlineBeginner && type <= GameLogic::OffenseDefense) || type == GameLogic::Royal;
}

std::string localTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[kDateBufferSize];
    const size_t length = std::strftime(buffer, sizeof(buffer), format, &local);
    // strftime returns 0 when the text does not fit and leaves the buffer's contents undefined;
    // building the string from the length then gives an empty one.
    return std::string(buffer, length);
}

} // namespace

MenuResult* MenuResult::_instance = nullptr;

MenuResult::MenuResult() : MenuPsdSceneLayer(kType) { _instance = this; }

MenuResult::MenuResult(GameLogic::BattleType battleType, const VariantMap& results)
    : MenuPsdSceneLayer(kType), _battleType(battleType), _results(results) {
    _instance = this;
}

MenuResult::~MenuResult() {
    // A newer screen may have registered itself before this one is destroyed; its entry must then
    // stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResult* MenuResult::create(GameLogic::BattleType battleType, const VariantMap& results) {
    auto* layer = new (std::nothrow) MenuResult(battleType, results);
    // init() is reached only with a real object, and deleting null does nothing. After a failed
    // init() the destructor also takes the half-built screen out of `_instance`.
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string MenuResult::getDescription() const { return "MenuResult"; }

bool MenuResult::init() {
    if (!MenuPsdSceneLayer::init(kLayout)) {
        return false;
    }
    engine::Node* top = childNamed(_psdScene, "#fullTop");
    fillTop(top);
    // Both nodes are set from one flag in opposite senses, so they are not shown together,
    // whatever state the layout gives them.
    const bool victory = Helper::getMapBool(_results, "victory");
    showNamed(_psdScene, "VICTORY", victory);
    showNamed(_psdScene, "DEFEAT", !victory);
    fillBar(childNamed(_psdScene, "bar"));
    fillContent(childNamed(_psdScene, "content"));
    engine::Node* bottom = childNamed(_psdScene, "#bottom");
    fillShip(childNamed(bottom, "#left_ship"));
    fillDate(childNamed(bottom, "#right_date"));
    // Without such a widget the screen can still be left through the tap-anywhere button or the
    // timer.
    if (auto* close = dynamic_cast<engine::ui::Widget*>(childNamed(top, "#button_close"))) {
        close->addClickEventListener([this](engine::Ref* sender) { btnCloseTapped(sender); });
    }
    if (Helper::getMapInt(_results, "rewardRandomBox") != 0) {
        showRandomBoxEffect();
    }
    // Closes the screen when the player does nothing for kAutoCloseSeconds. close() stops this
    // action, so an earlier tap cancels it.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAutoCloseSeconds), engine::CallFunc::create([this]() { close(); })}));
    createCloseButtons();
    return true;
}

void MenuResult::fillTop(engine::Node* top) {
    setLabel(top, "MODE", localized(GameLogic::getBattleName(_battleType)));
    setLabel(top, "MAPNAME", getMapName());
    fillPlayer(childNamed(top, "#left_player"));
}

void MenuResult::fillPlayer(engine::Node* player) {
    GamePlayer* account = GamePlayer::getInstance();
    setLabel(player, "NAME", account->getName());
    // The account may have no clan manager; the label is then set to an empty text rather than
    // left as the layout has it.
    setLabel(player, "FLEETNAME", account->getClanManager() ? account->getClanManager()->getClanName() : "");
    if (engine::Node* icon = childNamed(player, "ICON")) {
        // Clears what the layout put there, so the avatar does not lie over it; if the avatar
        // cannot be made, the place stays empty.
        icon->removeAllChildren();
        if (MenuPlayerIcon* avatar = MenuPlayerIcon::create(kPlayerIconSize)) {
            icon->addChild(avatar);
        }
    }
}

void MenuResult::fillBar(engine::Node* bar) {
    setLabel(bar, "TIME", Helper::SecondsToTimeString(Helper::getMapInt(_results, "playTime")));
    setLabel(bar, "DAMAGE", std::to_string(Helper::getMapInt(_results, "totalDamage")));
    setLabel(bar, "KILL", std::to_string(Helper::getMapInt(_results, "sunkenEnemyShips")));
    setLabel(bar, "REASON", Helper::getMapString(_results, "reason"));
}

void MenuResult::fillContent(engine::Node* content) {
    // Pairs a node under `content` with its key in the results. To show another count, add a row,
    // raise the array size and give the layout's node a "COUNT" child, which is where
    // setNodeCountValue() writes.
    static const std::array<std::pair<const char*, const char*>, 7> kCounts = {{{"RATING", "ratingDelta"},
                                                                                {"ROYALRATING", "ratingDeltaRoyal"},
                                                                                {"GOLD", "rewardGold"},
                                                                                {"STEEL", "rewardSteel"},
                                                                                {"FUEL", "rewardFuel"},
                                                                                {"XP", "rewardXP"},
                                                                                {"RANDOMBOX", "rewardRandomBox"}}};
    for (const auto& [node, key] : kCounts) {
        setNodeCountValue(childNamed(content, node), Helper::getMapInt(_results, key));
    }
    GamePlayer* account = GamePlayer::getInstance();
    showOnlyFlag(childNamed(content, "FLAG"), account->getSlot());
    // The third argument is the fallback: the account's present state counts when the results
    // carry no flag of their own. The boost below works alike.
    const bool premium = Helper::getMapBool(_results, "premium", account->isPremium());
    showNamed(content, "PREMIUM", premium);
    showNamed(content, "PREMIUM_DISABLED", !premium);
    const bool boost = Helper::getMapBool(_results, "extraBoost", account->isExtraBoost());
    showNamed(content, "BOOST", boost);
    showNamed(content, "BOOST_DISABLED", !boost);
}

void MenuResult::fillShip(engine::Node* ship) {
    if (!ship) {
        return;
    }
    const int serial = Helper::getMapInt(_results, "playerShipType");
    // Serial 0 stands for no ship: the block is hidden and nothing in it is filled.
    ship->setVisible(serial != 0);
    if (serial == 0) {
        return;
    }
    setNodeCountValue(childNamed(ship, "SAILORS"), Helper::getMapInt(_results, "rewardSailorsXP"));
    setNodeCountValue(childNamed(ship, "CREWPOPINT"), Helper::getMapInt(_results, "rewardCrewPoints"));
    fillShipCard(ship, serial, Helper::getMapInt(_results, "playerShipID"));
}

void MenuResult::fillShipCard(engine::Node* ship, int serial, int shipID) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const std::string shipName = localized(data->getShipName(serial));
    const std::string className = localized(Zarezaduv::getShipClassNameShort(data->getShipClass(serial)));
    setLabel(ship, "SHIPNAME", className + " " + shipName);
    const std::string customName = GamePlayer::getInstance()->getShipName(shipID);
    // A ship the player has not named shows its ordinary name here too.
    setLabel(ship, "CUSTOMNAME", customName.empty() ? shipName : customName);
    // Nations count from 1 and kFlags from 0: nation 3 shows index 2, "m_button_flag_ij", and a
    // nation of 0 gives -1, which hides all flags.
    showOnlyFlag(childNamed(ship, "FLAG"), data->getShipNation(serial) - 1);
    engine::Node* placeholder = childNamed(ship, "SHIPIMAGE400");
    // The image goes to the placeholder's parent, so a placeholder without one cannot be replaced.
    if (!placeholder || !placeholder->getParent()) {
        return;
    }
    // The image takes over name, anchor, position and depth, so it sits where the layout put the
    // placeholder and is found by the same name. The placeholder goes last because its parent and
    // depth are read from it; when no image can be made, it stays.
    if (engine::Sprite* image = createShipImage(serial)) {
        image->setName(placeholder->getName());
        image->setAnchorPoint(placeholder->getAnchorPoint());
        image->setPosition(placeholder->getPosition());
        placeholder->getParent()->addChild(image, placeholder->getLocalZOrder());
        placeholder->removeFromParent();
    }
}

void MenuResult::fillDate(engine::Node* date) {
    // %x and %X follow the C locale in force, so the order and separators are not fixed here.
    setLabel(date, "DATE", localTime("%x"));
    setLabel(date, "TIME", localTime("%X"));
}

// Taps that miss the layout's own buttons land on a full-screen button below it.
void MenuResult::createCloseButtons() {
    addTapAnywhereButton(this, _screenSize, [this](engine::Ref* sender) { btnCloseTapped(sender); });
}

// Touches nothing but the layer it is given, so it does not depend on this screen's own members.
void MenuResult::addTapAnywhereButton(MenuPsdSceneLayer* layer, const engine::Size& size,
                                      const std::function<void(engine::Ref*)>& onTap) {
    engine::ui::Button* anywhere = engine::ui::Button::create();
    anywhere->setScale9Enabled(true);
    anywhere->setContentSize(size);
    // Anchor and position at the origin make the button cover the layer from its lower left corner
    // up to `size`.
    anywhere->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    anywhere->setPosition(engine::Vec2(0.0f, 0.0f));
    anywhere->addClickEventListener(onTap);
    // Depth 1 for the button and 2 for the layout: the layout's nodes lie above it and get a tap
    // first.
    layer->addChild(anywhere, 1);
    if (PsdScene* psd = layer->getPsdScene()) {
        psd->setLocalZOrder(2);
    }
}

std::string MenuResult::getMapName() const {
    const VariantMap& extra = Helper::getMapMap(_results, "extra");
    switch (_battleType) {
    case GameLogic::Survival: {
        // The results count waves from 0 and the screen from 1: wave 4 in mode 1 reads "05 - " and
        // the text of LS_SUR_MODE_SS. A mode outside 0 to 3 reads "Unknown", and the check keeps
        // the index inside kSurvivalModes.
        const int mode = Helper::getMapInt(extra, "mode");
        const bool known = mode >= 0 && mode < static_cast<int>(kSurvivalModes.size());
        return formatted("%.2d - %s", Helper::getMapInt(extra, "wave") + 1,
                         known ? localized(kSurvivalModes[mode]) : std::string("Unknown"));
    }
    case GameLogic::Campaign: {
        char buffer[256];
        const std::string nation = Zarezaduv::getInstance()->getNationName(Helper::getMapInt(extra, "nation"));
        // Chapter 2, mission 5 gives "2 - 5  " followed by the nation's name; unlike the survival
        // wave, these numbers are shown as stored.
        std::snprintf(buffer, sizeof(buffer), "%d - %d  %s", Helper::getMapInt(extra, "chapter"),
                      Helper::getMapInt(extra, "mission"), nation.c_str());
        return buffer;
    }
    case GameLogic::Operation:
        return formatted("%.2d - %s", Helper::getMapInt(extra, "stage") + 1,
                         localized(Zarezaduv::getShipClassName(Helper::getMapInt(extra, "shipClass"))));
    case GameLogic::Tutorial:
        return localized("LS_TUTORIAL_MAP");
    default:
        break;
    }
    // Online types get their title from a map row below; the types left over have none, and the
    // label is emptied.
    if (!isOnline(_battleType)) {
        return std::string();
    }
    // The map's file name comes from the server and reaches the query only as a bound value.
    const VariantMap row = Zarezaduv::getInstance()->getMapData(GameLogic::toOnlineBattleType(_battleType),
                                                                Helper::getMapString(_results, "mapName"));
    return localized(Helper::getMapString(row, "Name"));
}

void MenuResult::setNodeCountValue(engine::Node* node, int value) {
    if (!node) {
        return;
    }
    // The longest int, -2147483648, takes 11 characters and the NUL, so 16 are enough. 25 is shown
    // as "+25", -7 as "-7", and 0 as a plain "0", where the format would give "+0".
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%+d", value);
    Helper::findNodeByNameSetText(node, "COUNT", value == 0 ? std::string("0") : std::string(buffer));
}

engine::Sprite* MenuResult::createShipImage(int serial) {
    // Nothing is put between folder and file name, so the folder must end in its own separator.
    // The result is null when the image cannot be loaded, and fillShipCard() then keeps the
    // placeholder.
    engine::Sprite* image =
        engine::Sprite::create(Zarezaduv::getInstance()->getAssetShipUIFolder(serial) + "Image400.png");
    if (!image) {
        KVLog("createShipImage() -> ship image not found for ship (TRVQ:%d)", serial);
    }
    return image;
}

void MenuResult::showRandomBoxEffect() {
    engine::Node* effect = Helper::createAndRunEffectCSBFullScreenWithDarkLayer(kRandomBoxEffect);
    if (!effect) {
        return;
    }
    // The effect is added first and its two slots are filled afterwards; either may be missing
    // without stopping the other.
    addChild(effect, kEffectZ);
    if (engine::Node* input = Helper::findNodeByName(effect, "Input_Data")) {
        // The frame is looked up by name in the cache, so its atlas must be loaded first.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kItemsAtlas);
        if (engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(kRandomBoxFrame)) {
            // Depth -1 puts the box behind the slot's children at depth 0 or above.
            input->addChild(box, -1);
        }
    }
    if (engine::Node* input = Helper::findNodeByName(effect, "Input_Text")) {
        engine::Label* text = engine::Label::createWithSystemFont(localized("LS_MESSAGE_FOUND_RANDOM_BOX"),
                                                                  "Roboto-Regular", kRandomBoxTextSize);
        text->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        text->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -2.0f));
        input->addChild(text);
    }
}

void MenuResult::btnCloseTapped(engine::Ref* /*sender*/) { close(); }

void MenuResult::close() {
    // A tap and the timer can both lead here; the first call wins, so the scene is not switched
    // twice.
    if (_closed) {
        return;
    }
    _closed = true;
    // Drops the auto-close timer, and with it any other action running on this layer.
    stopAllActions();
    AudioManager::getInstance()->playEffect(kClickSound);
    // Handled before the next screen is looked up, because createNextSceneLayer() has no case of
    // its own for the tutorial.
    if (_battleType == GameLogic::Tutorial) {
        GameLogic::getInstance()->resetSceneLayer();
        return;
    }
    if (MenuSceneLayer* next = createNextSceneLayer()) {
        GameLogic::getInstance()->transitionToSceneLayer(next, kTransitionSeconds, kBlack);
    }
}

// A null result means there is nowhere to go, and close() then starts no transition.
MenuSceneLayer* MenuResult::createNextSceneLayer() const {
    switch (_battleType) {
    case GameLogic::Survival:
    case GameLogic::Operation:
        return MenuShipyard::create();
    // Slots count from 0 and nations from 1, so slot 2 opens the campaign of nation 3.
    case GameLogic::Campaign:
        // The chapter of the mission last started.
        return MenuCampaignMission::create(GamePlayer::getInstance()->getSlot() + 1,
                                           MissionCampaignStage::_lastChapter);
    case GameLogic::Historical:
        return MenuHistory::create(kHistoryFirstIncomplete);
    case GameLogic::HarbourAssault:
        // Ships that fought and are now low on fuel or condition come first: the fleet screen then
        // opens in place of the harbour list.
        if (hasUsedShipInNeedOfService()) {
            return MenuHarbourFleet::create();
        }
        return MenuHarbourList::create(_locatedHarbours);
    default:
        break;
    }
    if (isOnline(_battleType)) {
        KVLog("MenuHarbour from MenuResult::close()");
        return MenuHarbour::create();
    }
    // League and conquest results stay where they are.
    return nullptr;
}

bool MenuResult::hasUsedShipInNeedOfService() const {
    auto found = _results.find("playerUsedShips");
    // No list, or a value of another type, means no ship to look after. The type is checked before
    // asValueVector(), which needs a vector.
    if (found == _results.end() || found->second.getType() != Variant::Type::VECTOR) {
        return false;
    }
    GamePlayer* account = GamePlayer::getInstance();
    for (const Variant& ship : found->second.asValueVector()) {
        const int shipID = ship.asInt();
        // One ship below either limit is enough. The comparison is strict, so a ship exactly at a
        // limit does not count.
        if (account->getShipFuelPercent(shipID) < kLowFuelPercent ||
            account->getShipConditionPercent(shipID) < kLowConditionPercent) {
            return true;
        }
    }
    return false;
}
