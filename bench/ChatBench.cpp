// The chat store under a busy channel: 2000 live pushes into the channel an open panel
// shows (each one read at once, so each moves the read mark kept in the options file),
// and a 50-record history page put in front of a 500-message channel. Beside them a
// plain baseline: the same messages appended to a vector. Reported: time per push or
// page, options-file saves per push, and the process's peak resident memory.
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatPanel.h"
#include "community/ChatStoreLinks.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "foundation/Options.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each benchmark calls setUp() first, whose body runs once per process, and then drives either the
// ChatMessageCache singleton or, for the baseline, a bare vector of pointers. Building messages,
// resetting the store and draining the autorelease pool happen while timing is paused, so the
// timed part is the pushes or the page insert. The store and the options outlive a benchmark run,
// so the store benchmarks reset what they use at the start of an iteration. The store is given its
// panel through gLinks.
constexpr int kPushes = 2000;
constexpr int kChannelSize = 500;
constexpr int kPageSize = 50;

// A panel resting open on the global channel that shows nothing.
class OpenPanel : public ChatPanel {
public:
    bool isClosed() const override { return false; }
    bool isOpened() const override { return true; }
    int getShownChannel() const override { return CHAT_CHANNEL_GLOBAL; }
    void show(bool) override {}
    void setUnreadedCount(int, int) override {}
    void clearMessages(int) override {}
    void addMessages(int, const std::vector<ChatMessageData*>&, bool) override {}
    void reloadAllChannels() override {}
    void updateMessage(int, int) override {}
    void updateMessageDeleted(int, int) override {}
};

class OpenPanelLinks : public ChatStoreLinks {
public:
    // Lookup and creation hand out the same member object, so the store meets one panel whichever
    // way it asks, and nobody has to free it.
    ChatPanel* findPanel() override { return &panel; }
    ChatPanel* getOrCreatePanel() override { return &panel; }
    ChatNoticeStrip* getOrCreateStrip() override { return nullptr; }
    ChatButtonListener* findNewestButton() override { return nullptr; }
    OpenPanel panel;
};

// At namespace scope because setUp() hands its address to a singleton that later benchmarks go on
// using; a local there would be gone by then.
OpenPanelLinks gLinks;

void setUp() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count; the flag keeps those calls from making a new folder each time.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::setLogSink([](const std::string&) {});
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place. If
    // it fails it returns null and the writable path stays as it was.
    char folder[] = "/tmp/kvr-chat-bench-XXXXXX";
    if (mkdtemp(folder)) {
        engine::FileUtils::getInstance()->setWritablePath(std::string(folder) + "/");
    }
    ChatMessageCache::getInstance()->setLinks(&gLinks);
}

ChatMessageData* liveMessage(int id) {
    return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "a live message of ordinary length", false,
                                          ChatPlayer(7, "Sender", 3, 0, "Fleet", 2, 1, 0), ChatPlayer(), 11, 0);
}

VariantMap historyRecord(int id) {
    return VariantMap{{"ID", id},     {"PlayerID", 7}, {"Name", "Sender"}, {"Message", "a page message"},
                      {"Channel", 1}, {"RelTime", 60}, {"ClanID", 11},     {"Lang_en", "translated"}};
}

// VmHWM is the high-water mark of the whole process, so it does not fall between benchmarks: one
// that runs later reports at least the peak of those before it. Where /proc/self/status cannot be
// opened the loop never runs and the result is 0.
long peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; atol then passes over the blanks and stops at
            // the unit, so "VmHWM:   5124 kB" gives 5124.
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

void BM_ChatLivePushIntoOpenChannel(benchmark::State& state) {
    setUp();
    ChatMessageCache* store = ChatMessageCache::getInstance();
    Options* options = Options::GetInstance();
    int64_t saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration pushes IDs 1 to 2000 again, so both the stored messages and the read
        // mark, which the last iteration may have moved, go back to the start.
        store->clearAllMessages();
        options->setLastReadMsgID(CHAT_CHANNEL_GLOBAL, 0);
        std::vector<ChatMessageData*> messages;
        for (int id = 1; id <= kPushes; ++id) {
            messages.push_back(liveMessage(id));
        }
        state.ResumeTiming();
        for (ChatMessageData* message : messages) {
            const int mark = options->getLastReadMsgID(CHAT_CHANNEL_GLOBAL);
            store->pushMessage(message);
            // A save is inferred from the mark having moved across the push, not observed at the
            // file. Both reads of the mark fall inside the timed region.
            saves += options->getLastReadMsgID(CHAT_CHANNEL_GLOBAL) != mark ? 1 : 0;
        }
        state.PauseTiming();
        // No main loop runs here to drain the pool, so without this the messages of every
        // iteration would pile up and inflate the memory figure.
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPushes);
    // Averaged over all iterations: 1 means that every push moved the mark, 0.5 that every second
    // one did.
    state.counters["options_saves_per_push"] =
        benchmark::Counter(static_cast<double>(saves) / (static_cast<double>(state.iterations()) * kPushes));
    state.counters["peak_rss_kb"] = benchmark::Counter(static_cast<double>(peakResidentKilobytes()));
}
BENCHMARK(BM_ChatLivePushIntoOpenChannel)->Unit(benchmark::kMillisecond);

// The baseline: the same messages retained into a plain vector.
void BM_ChatLivePushBaselineVector(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ChatMessageData*> messages;
        for (int id = 1; id <= kPushes; ++id) {
            messages.push_back(liveMessage(id));
        }
        state.ResumeTiming();
        // Nothing is reserved, so the vector's regrowth is part of the baseline's time.
        std::vector<ChatMessageData*> held;
        for (ChatMessageData* message : messages) {
            message->retain();
            held.push_back(message);
        }
        state.PauseTiming();
        for (ChatMessageData* message : held) {
            // Balances the retain of the timed loop, so that the pool clear below can drop the
            // last reference.
            message->release();
        }
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPushes);
}
BENCHMARK(BM_ChatLivePushBaselineVector)->Unit(benchmark::kMillisecond);

// A page of older history in front of a full channel, the panel showing another tab.
void BM_ChatHistoryPageInFrontOfFullChannel(benchmark::State& state) {
    setUp();
    ChatMessageCache* store = ChatMessageCache::getInstance();
    VariantVector channel;
    // IDs run from 550 down to 51, newest first, which leaves 50 to 1 free for the older page.
    for (int id = kChannelSize + kPageSize; id > kPageSize; --id) {
        channel.push_back(Variant(historyRecord(id)));
    }
    VariantVector page;
    for (int id = kPageSize; id > 0; --id) {
        page.push_back(Variant(historyRecord(id)));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left its page in the channel, so it is emptied and refilled to
        // 500 messages before the clock starts again.
        store->clearMessages(CHAT_CHANNEL_LANGUAGE);
        store->addChatMessages(CHAT_CHANNEL_LANGUAGE, channel, true);
        state.ResumeTiming();
        store->addChatMessages(CHAT_CHANNEL_LANGUAGE, page, false);
        state.PauseTiming();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPageSize);
    state.counters["peak_rss_kb"] = benchmark::Counter(static_cast<double>(peakResidentKilobytes()));
}
BENCHMARK(BM_ChatHistoryPageInFrontOfFullChannel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
