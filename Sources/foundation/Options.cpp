/*
 * Keeps settings as key and value pairs in one map that mirrors a file in the writable folder. The
 * first GetInstance() loads that file, or builds and saves defaults, and then fills in settings
 * the file lacks. The SetOption() overloads change the map and write the whole of it back; the
 * bool overload then also passes the new value to the running battle, audio, chat or clan objects.
 * Read positions of the chat channels live in the same map, under keys built from the channel and
 * the player's state.
 */
#include "foundation/Options.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/GuiWeaponPad.h"
#include "community/ChatMessageCache.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/SingletonRegistry.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>
#include <vector>

// These strings are the keys inside the saved file. Changing one leaves the value stored under the
// old string unread, and the setting falls back to its default. They are built during static
// initialization, so code in another file's static initializers must not rely on them yet.
const std::string Options::STORE_ADVANCED_WATER = "STORE_ADVANCED_WATER";
const std::string Options::STORE_ANIM_NORMAL_WATER = "STORE_ANIM_NORMAL_WATER";
// The stored key carries a DEBUG_ prefix that the constant's name lacks, so code should go through
// the constant and not spell the key out.
const std::string Options::STORE_RENDER_COLLISION = "DEBUG_STORE_RENDER_COLLISION";
const std::string Options::STORE_RENDER_LINES = "DEBUG_STORE_RENDER_LINES";
const std::string Options::STORE_GOD_MODE = "DEBUG_STORE_GOD_MODE";
const std::string Options::STORE_NUKE_ENABLED = "DEBUG_STORE_NUKE_ENABLED";
const std::string Options::STORE_LAG_CHART = "DEBUG_STORE_LAG_CHART";
const std::string Options::STORE_MUSIC = "STORE_MUSIC";
const std::string Options::STORE_SOUND = "STORE_SOUND";
const std::string Options::STORE_VOICE = "STORE_VOICE";
const std::string Options::STORE_LANGUAGE = "STORE_LANGUAGE";
const std::string Options::STORE_SHOW_TRANSLATE = "STORE_SHOW_TRANSLATE";
const std::string Options::STORE_CHAT_FONT_SIZE = "STORE_CHAT_FONT_SIZE";
const std::string Options::STORE_CHAT_NOTIFY = "STORE_CHAT_NOTIFY";
const std::string Options::STORE_CHAT_DISABLE_NOTIFY_CLAN = "STORE_CHAT_DISABLE_NOTIFY_CLAN";
const std::string Options::STORE_CLAN_NOTIFICATIONS = "STORE_CLAN_NOTIFICATIONS";
const std::string Options::STORE_SCREEN_SHAKING = "STORE_SCREEN_SHAKING";
const std::string Options::STORE_AUTO_EVADE = "STORE_AUTO_EVADE";
const std::string Options::STORE_MANUAL_GUN_MODE = "STORE_MANUAL_GUN_MODE";
const std::string Options::STORE_MANUAL_AAW_MODE = "STORE_MANUAL_AAW_MODE";
const std::string Options::STORE_TRANSPARENT_AT_EDGES = "STORE_TRANSPARENT_AT_EDGES";
const std::string Options::STORE_DISABLE_DOUBLE_TOUCH = "STORE_DISABLE_DOUBLE_TOUCH";
const std::string Options::STORE_DISABLE_SIMPLE_MOVE = "STORE_DISABLE_SIMPLE_MOVE";
const std::string Options::STORE_RESOURCES_VERSION = "STORE_RESOURCES_VERSION";
const std::string Options::STORE_INSTALL_TIME = "STORE_INSTALL_TIME";
const std::string Options::STORE_PAYMENTS_COUNT = "STORE_PAYMENTS_COUNT";
const std::string Options::STORE_SOCIAL_NICKNAME = "STORE_SOCIAL_NICKNAME";
const std::string Options::STORE_CURR_TIME = "STORE_CURR_TIME";
const std::string Options::STORE_CURR_SLOT = "STORE_CURR_SLOT";
const std::string Options::STORE_CURR_MENU = "STORE_CURR_MENU";
const std::string Options::STORE_HISTORY_SET_HEALTH = "STORE_HISTORY_SET_HEALTH";
const std::string Options::STORE_HISTORY_SET_OXYGEN = "STORE_HISTORY_SET_OXYGEN";
const std::string Options::STORE_CHAT_CHANNEL = "STORE_CHAT_CHANNEL";
const std::string Options::STORE_LAST_MSGID = "STORE_LAST_MSGID";
const std::string Options::STORE_REPLAY_CACHE_SIZE = "STORE_REPLAY_CACHE_SIZE";
const std::string Options::STORE_PUBLISHER = "STORE_PUBLISHER";
const std::string Options::STORE_SERVER_ID = "STORE_SERVER_ID";
const std::string Options::STORE_SERVER_URL_INDEX = "STORE_SERVER_URL_INDEX";
const std::string Options::STORE_UPDATE_URL_INDEX = "STORE_UPDATE_URL_INDEX";
const std::string Options::STORE_SHOW_EVENT_INFO = "STORE_SHOW_EVENT_INFO";
const std::string Options::STORE_BATTLE_INVITES = "STORE_BATTLE_INVITES";
const std::string Options::STORE_VIEWER_MAP_NAME = "STORE_VIEWER_MAP_NAME";
const std::string Options::STORE_VIEWER_TRVQ = "STORE_VIEWER_TRVQ";
const std::string Options::STORE_RADAR_RIGHT_SIDE = "STORE_RADAR_RIGHT_SIDE";
const std::string Options::STORE_FREE_CAMERA = "STORE_FREE_CAMERA";
const std::string Options::STORE_SS_SALVO_MODE = "STORE_SS_SALVO_MODE";
const std::string Options::STORE_SS_SALVO_BACK_MODE = "STORE_SS_SALVO_BACK_MODE";
// For these three the stored key is the constant's name without KEY_.
const std::string Options::KEY_DATA_DBASE_LOCAL_VERSION = "DATA_DBASE_LOCAL_VERSION";
const std::string Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION = "DATA_ONLINE_MAP_LOCAL_VERSION";
const std::string Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION = "DATA_LOCALIZABLE_LOCAL_VERSION";

namespace {
constexpr int kSecondsPerDay = 86400;
// Channels 0 to 4: global, language, fleet, admin, private.
constexpr int kChatChannelCount = 5;
// These two channels have read positions that depend on more than the channel number; see
// getLastMsgIDKey().
constexpr int kLanguageChannel = 1;
constexpr int kFleetChannel = 2;
} // namespace

Options* Options::_instance = nullptr;

Options* Options::GetInstance() {
    if (!_instance) {
        _instance = new Options();
        engine::SingletonRegistry::noteCreated(&Options::destroyInstance);
    }
    return _instance;
}

// Clearing the pointer lets the next GetInstance() build a new object, which reads the file again.
// References handed out by GetOption() end with the old one.
void Options::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

Options::Options() {
    LoadOptions();
    // 0 means that no install time has been stored. This must follow LoadOptions(), or the time of
    // an earlier start would be replaced and the day count would begin anew.
    if (GetOption(STORE_INSTALL_TIME).asInt() == 0) {
        SetOption(STORE_INSTALL_TIME, static_cast<int>(engine::Clock::nowSeconds()));
    }
}

std::string Options::getFilePath() const { return engine::FileUtils::getInstance()->getWritablePath() + kFileName; }

void Options::LoadOptions() {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = getFilePath();
    bool readable = false;
    _options = files->getValueMapFromFile(path, &readable);
    // A missing or empty file is the normal first start and passes by here; only a file with
    // content that could not be parsed counts as broken.
    if (!readable && files->getFileSize(path) > 0) {
        // Keep the broken file for a later look instead of silently writing over it.
        const std::string keptPath = path + kBrokenFileSuffix;
        // The previous kept file is removed to free the name for the rename, so just the latest
        // broken file survives.
        files->removeFile(keptPath);
        bool kept = files->renameFile(path, keptPath);
        KVLog("Options::LoadOptions() -> unreadable options file, defaults used [%s] kept [%s]", path.c_str(),
              kept ? keptPath.c_str() : "no");
        // Anything a failed read may have left in the map is dropped, which makes the next check
        // fall through to the defaults.
        _options.clear();
    }
    if (_options.empty()) {
        LoadOptionsDefault();
    }
    // After fresh defaults this adds nothing, since the defaults already hold each key it looks
    // for. For a loaded file the additions reach the disk with the next SaveOptions().
    upgradeOlderOptions();

    KVLog("loading options path [%s]", path.c_str());
    std::vector<std::string> keys;
    keys.reserve(_options.size());
    for (const auto& entry : _options) {
        keys.push_back(entry.first);
    }
    // Sorting gives the log the same order on each start, whatever order the map has.
    std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) {
        KVLog("option [%s] value [%s]", key.c_str(), _options[key].asString().c_str());
    }
    KVLog("loading options done");
}

// An existing entry is left alone, even if it is false or 0, so a player's choice is never
// replaced by a default.
void Options::addWhenMissing(const std::string& key, const Variant& value) {
    if (_options.find(key) == _options.end()) {
        _options[key] = value;
    }
}

// Files written by older versions lack the later settings; they get their defaults in memory.
void Options::upgradeOlderOptions() {
    addWhenMissing(STORE_SHOW_TRANSLATE, Variant(true));
    addWhenMissing(STORE_CHAT_FONT_SIZE, Variant(static_cast<int>(Medium)));
    addWhenMissing(STORE_CLAN_NOTIFICATIONS, Variant(true));
    addWhenMissing(STORE_SCREEN_SHAKING, Variant(true));
    addWhenMissing(STORE_AUTO_EVADE, Variant(true));
    addWhenMissing(STORE_BATTLE_INVITES, Variant(true));
    addWhenMissing(STORE_VOICE, Variant(true));
    auto doubleTouch = _options.find(STORE_DISABLE_DOUBLE_TOUCH);
    // A file that has no simple-move setting but has double touch switched off gets simple move
    // switched off as well. If double touch is not switched off, no entry is added. A stored
    // simple-move value wins in either case.
    if (_options.find(STORE_DISABLE_SIMPLE_MOVE) == _options.end() && doubleTouch != _options.end() &&
        doubleTouch->second.asBool()) {
        _options[STORE_DISABLE_SIMPLE_MOVE] = Variant(true);
    }
}

// Drops whatever is in the map before filling it, so calling this resets settings that have no
// default here too, such as the chat read positions.
void Options::LoadOptionsDefault() {
    _options.clear();
    // The lists hold pointers to the key constants, which avoids copying each string into the
    // list.
    for (const auto* key : {&STORE_RENDER_COLLISION, &STORE_RENDER_LINES, &STORE_GOD_MODE, &STORE_NUKE_ENABLED}) {
        _options[*key] = Variant(false);
    }
    for (const auto* key :
         {&STORE_ADVANCED_WATER, &STORE_MUSIC, &STORE_SOUND, &STORE_VOICE, &STORE_SHOW_TRANSLATE, &STORE_CHAT_NOTIFY,
          &STORE_CLAN_NOTIFICATIONS, &STORE_SCREEN_SHAKING, &STORE_AUTO_EVADE, &STORE_BATTLE_INVITES}) {
        _options[*key] = Variant(true);
    }
    for (const auto* key : {&STORE_ANIM_NORMAL_WATER, &STORE_CHAT_DISABLE_NOTIFY_CLAN, &STORE_MANUAL_GUN_MODE,
                            &STORE_MANUAL_AAW_MODE, &STORE_TRANSPARENT_AT_EDGES, &STORE_DISABLE_SIMPLE_MOVE}) {
        _options[*key] = Variant(false);
    }
    for (const auto* key : {&STORE_RESOURCES_VERSION, &STORE_INSTALL_TIME, &STORE_PAYMENTS_COUNT, &STORE_CURR_TIME,
                            &STORE_CURR_MENU, &STORE_SERVER_URL_INDEX}) {
        _options[*key] = Variant(0);
    }
    _options[STORE_CHAT_FONT_SIZE] = Variant(static_cast<int>(Medium));
    // -1 differs from slot 0, which the zero list above would have stored.
    _options[STORE_CURR_SLOT] = Variant(-1);
    for (const auto* key : {&STORE_SOCIAL_NICKNAME, &STORE_PUBLISHER, &STORE_SERVER_ID}) {
        _options[*key] = Variant(std::string());
    }
    // Saved at once, so that the next start finds a file and does not come back here.
    SaveOptions();
}

// The whole map is written each time. A failed write is only logged: the values stay in memory,
// and a later successful save carries them as well.
void Options::SaveOptions() {
    if (!engine::FileUtils::getInstance()->writeValueMapToFile(_options, getFilePath())) {
        KVLog("Options::SaveOptions() -> write failed [%s]", getFilePath().c_str());
    }
}

// An unknown key is added with an empty value, so even a read can enlarge the map and the next
// saved file. The result refers to the stored entry itself; a value assigned through it is neither
// saved nor passed on to boolOptionChanged().
Variant& Options::GetOption(const std::string& key) { return _options[key]; }

bool Options::GetOptionBool(const std::string& key) { return GetOption(key).asBool(); }

void Options::SetOption(const std::string& key, bool value) {
    Variant& stored = GetOption(key);
    // The comparison uses the value converted to bool. Setting what is already there costs no disk
    // write and notifies nobody.
    if (stored.asBool() == value) {
        return;
    }
    stored = Variant(value);
    SaveOptions();
    // Comes last, so code reached from here that reads the option already sees the new value. Of
    // the setters only this one notifies.
    boolOptionChanged(key, value);
}

void Options::SetOption(const std::string& key, int value) {
    Variant& stored = GetOption(key);
    // An unchanged number is not written again, which matters for values that are set repeatedly,
    // such as read positions.
    if (stored.asInt() == value) {
        return;
    }
    stored = Variant(value);
    SaveOptions();
}

void Options::SetOption(const std::string& key, float value) {
    Variant& stored = GetOption(key);
    // The comparison is exact, so even a tiny difference causes a write.
    if (stored.asFloat() == value) {
        return;
    }
    stored = Variant(value);
    SaveOptions();
}

// Among these overloads a string literal would go to the bool one, because pointer to bool is a
// standard conversion and ranks above building a std::string. A caller has to pass a real
// std::string to get here.
void Options::SetOption(const std::string& key, const std::string& value) {
    Variant& stored = GetOption(key);
    if (stored.asString() == value) {
        return;
    }
    stored = Variant(value);
    SaveOptions();
}

// No comparison is made, so each call writes the file. A bool wrapped in a Variant is stored
// without reaching boolOptionChanged().
void Options::SetOption(const std::string& key, const Variant& value) {
    _options[key] = value;
    SaveOptions();
}

// Many values cost one write instead of one each. Keys not named in the argument keep their
// values, and no notification is sent.
void Options::SetOptions(const VariantMap& values) {
    for (const auto& entry : values) {
        _options[entry.first] = entry.second;
    }
    SaveOptions();
}

// Passes a changed switch on to the objects that hold their own copy or must act on it. Keys
// without a branch need nothing more than being stored.
void Options::boolOptionChanged(const std::string& key, bool value) {
    BattleScene* battle = BattleScene::_instance;
    if (key == STORE_MANUAL_GUN_MODE || key == STORE_MANUAL_AAW_MODE) {
        // The pad is reachable only through a battle and its GUI layer, and each link may be null.
        // Returning early loses nothing, because the value has already been saved.
        GuiWeaponPad* pad = (battle && battle->guiLayer) ? battle->guiLayer->weaponPad : nullptr;
        if (!pad) {
            return;
        }
        if (key == STORE_MANUAL_GUN_MODE) {
            pad->setManualPrimaryGunMode(value);
        } else {
            pad->setManualAAWMode(value);
        }
    } else if (key == STORE_AUTO_EVADE) {
        if (battle) {
            battle->autoEvade = value;
        }
    } else if (key == STORE_MUSIC) {
        AudioManager::getInstance()->setMusicEnabled(value);
    } else if (key == STORE_SOUND) {
        AudioManager::getInstance()->setEffectsEnabled(value);
    } else if (key == STORE_VOICE) {
        AudioManager::getInstance()->setVoiceEnabled(value);
    } else if (key == STORE_SHOW_TRANSLATE) {
        ChatMessageCache::getInstance()->showTranslateChanged();
    } else if (key == STORE_CLAN_NOTIFICATIONS) {
        GamePlayer::getInstance()->getClanManager()->enableClanNotifications(value);
    } else if (key == STORE_LAG_CHART && value) {
        // Only switching the chart on acts here; switching it off matches no branch. A battle's
        // GUI layer gets the chart first, and the top menu layer only when there is none.
        if (battle && battle->guiLayer) {
            battle->guiLayer->createLagChart();
        } else if (MenuSceneLayer* top = GameLogic::getInstance()->getTopSceneLayer()) {
            top->createLagChart();
        }
    }
}

int Options::getNumDaysSinceInstall() {
    const long long installTime = GetOption(STORE_INSTALL_TIME).asInt();
    // Whole days, with the rest dropped: 200000 seconds after the install the result is 2. The
    // subtraction is done in a wide type and only the day count is narrowed to int.
    return static_cast<int>((engine::Clock::nowSeconds() - installTime) / kSecondsPerDay);
}

// Channel 0 gives "STORE_LAST_MSGID_0". The language channel adds the chat language, as in
// "STORE_LAST_MSGID_1_en", so each language keeps its own position when the player switches. The
// fleet channel adds the player ID followed directly by the clan ID. The key depends on the state
// at the time of the call, so it should be built anew and not kept.
std::string Options::getLastMsgIDKey(int channel) {
    std::string key = STORE_LAST_MSGID + "_" + std::to_string(channel);
    if (channel == kLanguageChannel) {
        key += "_" + GamePlayer::getInstance()->getChatLang();
    } else if (channel == kFleetChannel) {
        GamePlayer* player = GamePlayer::getInstance();
        key += "_" + std::to_string(player->getPlayerID()) + std::to_string(player->getClanManager()->getClanID());
    }
    return key;
}

// Goes through GetOption(), so asking about a channel without a stored position adds an empty
// entry for it.
int Options::getLastReadMsgID(int channel) { return GetOption(getLastMsgIDKey(channel)).asInt(); }

void Options::setLastReadMsgID(int channel, int msgID) { SetOption(getLastMsgIDKey(channel), msgID); }

// Resets the positions for the present chat language, player and clan; entries stored under other
// languages or clans keep their values.
void Options::resetLastReadMsgIDs() {
    for (int channel = 0; channel < kChatChannelCount; ++channel) {
        // Written straight into the map, without a save per channel. The zeros reach the file with
        // the next SaveOptions().
        _options[getLastMsgIDKey(channel)] = Variant(0);
    }
}
