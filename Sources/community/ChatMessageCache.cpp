#include "community/ChatMessageCache.h"

#include "foundation/KVLog.h"

ChatMessageCache* ChatMessageCache::_instance = nullptr;

ChatMessageCache* ChatMessageCache::getInstance() {
    if (!_instance) {
        _instance = new ChatMessageCache();
    }
    return _instance;
}

void ChatMessageCache::showTranslateChanged() {
    ++_translateChangedCount;
    KVLog("ChatMessageCache::showTranslateChanged()");
}
