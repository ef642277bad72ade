// The player's local settings and the small pieces of state kept between runs
// (last screen, server choice, install time, chat read marks). One VariantMap in
// memory, written whole to "options.plist" in the writable folder after every change.
// One instance, created and loaded on first use; engine thread only.
#pragma once

#include "foundation/Variant.h"

#include <string>

class Options {
public:
    enum EChatFontSize { Small = 0, Medium = 1, Large = 2 };

    static const std::string STORE_ADVANCED_WATER;
    static const std::string STORE_ANIM_NORMAL_WATER;
    static const std::string STORE_RENDER_COLLISION;
    static const std::string STORE_RENDER_LINES;
    static const std::string STORE_GOD_MODE;
    static const std::string STORE_NUKE_ENABLED;
    static const std::string STORE_LAG_CHART;
    static const std::string STORE_MUSIC;
    static const std::string STORE_SOUND;
    static const std::string STORE_VOICE;
    static const std::string STORE_LANGUAGE;
    static const std::string STORE_SHOW_TRANSLATE;
    static const std::string STORE_CHAT_FONT_SIZE;
    static const std::string STORE_CHAT_NOTIFY;
    static const std::string STORE_CHAT_DISABLE_NOTIFY_CLAN;
    static const std::string STORE_CLAN_NOTIFICATIONS;
    static const std::string STORE_SCREEN_SHAKING;
    static const std::string STORE_AUTO_EVADE;
    static const std::string STORE_MANUAL_GUN_MODE;
    static const std::string STORE_MANUAL_AAW_MODE;
    static const std::string STORE_TRANSPARENT_AT_EDGES;
    static const std::string STORE_DISABLE_DOUBLE_TOUCH;
    static const std::string STORE_DISABLE_SIMPLE_MOVE;
    static const std::string STORE_RESOURCES_VERSION;
    static const std::string STORE_INSTALL_TIME;
    static const std::string STORE_PAYMENTS_COUNT;
    static const std::string STORE_SOCIAL_NICKNAME;
    static const std::string STORE_CURR_TIME;
    static const std::string STORE_CURR_SLOT;
    static const std::string STORE_CURR_MENU;
    static const std::string STORE_HISTORY_SET_HEALTH;
    static const std::string STORE_HISTORY_SET_OXYGEN;
    static const std::string STORE_CHAT_CHANNEL;
    static const std::string STORE_LAST_MSGID;
    static const std::string STORE_REPLAY_CACHE_SIZE;
    static const std::string STORE_PUBLISHER;
    static const std::string STORE_SERVER_ID;
    static const std::string STORE_SERVER_URL_INDEX;
    static const std::string STORE_UPDATE_URL_INDEX;
    static const std::string STORE_SHOW_EVENT_INFO;
    static const std::string STORE_BATTLE_INVITES;
    static const std::string STORE_VIEWER_MAP_NAME;
    static const std::string STORE_VIEWER_TRVQ;
    static const std::string STORE_RADAR_RIGHT_SIDE;
    static const std::string STORE_FREE_CAMERA;
    static const std::string STORE_SS_SALVO_MODE;
    static const std::string STORE_SS_SALVO_BACK_MODE;
    // The installed build numbers of the three downloadable data packs; 0 makes the
    // next update fetch the pack in full.
    static const std::string KEY_DATA_DBASE_LOCAL_VERSION;
    static const std::string KEY_DATA_ONLINE_MAP_LOCAL_VERSION;
    static const std::string KEY_DATA_LOCALIZABLE_LOCAL_VERSION;

    static constexpr const char* kFileName = "options.plist";
    // A file that cannot be read as a property list is kept beside the new one under this suffix.
    static constexpr const char* kBrokenFileSuffix = ".broken";

    static Options* GetInstance();
    // Test only: forgets the instance, so the next GetInstance() loads the file again.
    static void destroyInstance();

    Variant& GetOption(const std::string& key);
    bool GetOptionBool(const std::string& key);

    void SetOption(const std::string& key, bool value);
    void SetOption(const std::string& key, int value);
    void SetOption(const std::string& key, float value);
    void SetOption(const std::string& key, const std::string& value);
    void SetOption(const std::string& key, const char* value) { SetOption(key, std::string(value)); }
    void SetOption(const std::string& key, const Variant& value);
    void SetOptions(const VariantMap& values);

    void SaveOptions();

    int getNumDaysSinceInstall();

    std::string getLastMsgIDKey(int channel);
    int getLastReadMsgID(int channel);
    void setLastReadMsgID(int channel, int msgID);
    void resetLastReadMsgIDs();

    const VariantMap& getAll() const { return _options; }
    std::string getFilePath() const;

private:
    Options();

    void LoadOptions();
    void LoadOptionsDefault();
    void upgradeOlderOptions();
    void addWhenMissing(const std::string& key, const Variant& value);
    void boolOptionChanged(const std::string& key, bool value);

    static Options* _instance;
    VariantMap _options;
};
