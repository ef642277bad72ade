// The chat message store. For now only what the options call: the translation
// switch that makes an open chat view reload its channels. One instance, created
// on first use; engine thread.
#pragma once

class ChatMessageCache {
public:
    static ChatMessageCache* getInstance();

    // Makes an open chat view reload all its channels.
    void showTranslateChanged();

    int getTranslateChangedCount() const { return _translateChangedCount; }

private:
    ChatMessageCache() = default;

    static ChatMessageCache* _instance;
    int _translateChangedCount = 0;
};
