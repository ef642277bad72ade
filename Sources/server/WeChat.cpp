#include "server/WeChat.h"

#include "foundation/KVLog.h"

WeChat* WeChat::_instance = nullptr;

WeChat* WeChat::getInstance() {
    if (!_instance) {
        _instance = new WeChat();
    }
    return _instance;
}

void WeChat::registerApp() { KVLog("WeChat::registerApp()"); }
