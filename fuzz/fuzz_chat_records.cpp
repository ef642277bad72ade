// Chat history records and live chat pushes from the server: the bytes are decoded as
// a binary value map and handed to the chat store as a history reply of every channel
// (each record with its quotes) and to the server connection as live pushes. Any map
// gives messages or none, never a crash or a recursion the map's nesting drives.
#include "FuzzSupport.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "foundation/DataConverter.h"
#include "foundation/Helper.h"
#include "server/GameServer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Data bytes;
    bytes.copy(data, static_cast<ssize_t>(size));
    const VariantMap map = DataConverter::binToValueMap(engine::Data(bytes));

    ChatMessageCache* store = ChatMessageCache::getInstance();
    for (int channel = 0; channel < ChatMessageCache::kChannelCount; ++channel) {
        store->addChatMessages(channel, Helper::getMapVector(map, "Messages"), false);
        store->handleMessagesReceived(channel, Helper::getMapVector(map, "messages"));
    }
    store->addChatMessages(CHAT_CHANNEL_GLOBAL, VariantVector{Variant(map)}, true);

    GameServer* session = GameServer::getInstance();
    for (const char* push : {"globalMessage", "languageMessage", "privateMessage", "serverMessage"}) {
        session->onExtensionResponse(nullptr, push, map);
    }

    store->clearAllMessages();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
