/*
 * Plays sounds as bookkeeping alone: createSound works out how long memory data lasts, playSound
 * ties a sound to a slot through a new channel, and update moves the channels on until their
 * sounds run out. _slots holds plain pointers to the live channels while _channels owns the
 * objects until the system is deleted, so leaving a slot never frees a channel. Making, playing
 * and advancing sounds needs init first, and setOutput is refused after it.
 */
#include "fmod/System.h"

#include <algorithm>
#include <cstring>

namespace FMOD {

namespace {

constexpr int kMaxChannels = 4095;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 10 01 00 00
// (hex) gives 0x110. The casts come before the shifts because a byte of 0x80 or more shifted by 24
// does not fit a signed int.
uint32_t readLE32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Compares exactly four bytes, so tag must have four characters; shorter data is a plain mismatch
// and is not read.
bool startsWith(const unsigned char* data, size_t size, const char* tag) {
    return size >= 4 && std::memcmp(data, tag, 4) == 0;
}

// The playing time of a RIFF/WAVE file: its "data" bytes over the byte rate of its
// "fmt " chunk. False when a chunk is missing or the header does not hold together.
bool wavLengthMs(const unsigned char* data, size_t size, unsigned int* lengthMs) {
    constexpr size_t kRiffHeader = 12;
    constexpr size_t kChunkHeader = 8;
    constexpr size_t kFmtByteRateOffset = 8;
    constexpr size_t kFmtMinimum = 16;
    // The size test has to come first: it keeps data + 8 and size - 8 in range. The leading "RIFF"
    // is the caller's check.
    if (size < kRiffHeader || !startsWith(data + 8, size - 8, "WAVE")) {
        return false;
    }
    uint32_t byteRate = 0;
    bool haveFormat = false;
    size_t offset = kRiffHeader;
    // offset never passes size by more than the one padding byte, because a chunk longer than what
    // is left ends the walk before offset moves. The sizes taken from the file therefore cannot
    // wrap it round.
    while (offset + kChunkHeader <= size) {
        const unsigned char* chunk = data + offset;
        const size_t chunkSize = readLE32(chunk + 4);
        const size_t available = size - offset - kChunkHeader;
        if (startsWith(chunk, size - offset, "fmt ")) {
            // Both the declared size and the bytes really present must cover the 16 byte minimum,
            // or the byte rate would be read past the end.
            if (chunkSize < kFmtMinimum || available < kFmtMinimum) {
                return false;
            }
            byteRate = readLE32(chunk + kChunkHeader + kFmtByteRateOffset);
            haveFormat = true;
        } else if (startsWith(chunk, size - offset, "data")) {
            // The rate must be known and not zero before the division below. With a rate of
            // 176400, 88200 data bytes give 500 ms; the product is 64 bit so that long files do
            // not overflow it.
            if (!haveFormat || byteRate == 0) {
                return false;
            }
            // A file cut short plays what it holds.
            const uint64_t bytes = std::min(chunkSize, available);
            *lengthMs = static_cast<unsigned int>(bytes * 1000u / byteRate);
            return true;
        }
        // Reached for chunks other than "data", which may be cut short; any other chunk must fit
        // whole.
        if (chunkSize > available) {
            return false;
        }
        // Chunks are padded to an even size.
        offset += kChunkHeader + chunkSize + (chunkSize & 1u);
    }
    return false;
}

} // namespace

FMOD_RESULT System_Create(System** system, unsigned int headerVersion) {
    if (!system) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *system = nullptr;
    if (headerVersion != FMOD_VERSION) {
        return FMOD_ERR_HEADER_MISMATCH;
    }
    *system = new System();
    return FMOD_OK;
}

System::~System() {
    // The sounds are deleted directly and not through releaseSound, which would erase from _sounds
    // during this loop. The channels follow when the _channels member is destroyed.
    for (Sound* sound : _sounds) {
        delete sound;
    }
}

FMOD_RESULT System::setOutput(FMOD_OUTPUTTYPE output) {
    if (_initialized) {
        return FMOD_ERR_INITIALIZED;
    }
    if (output < FMOD_OUTPUTTYPE_AUTODETECT || output > FMOD_OUTPUTTYPE_OPENSL) {
        return FMOD_ERR_INVALID_PARAM;
    }
    _output = output;
    return FMOD_OK;
}

FMOD_RESULT System::getOutput(FMOD_OUTPUTTYPE* output) const {
    if (!output) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *output = _output;
    return FMOD_OK;
}

FMOD_RESULT System::init(int maxChannels, FMOD_INITFLAGS /*flags*/, void* /*extraDriverData*/) {
    if (_initialized) {
        return FMOD_ERR_INITIALIZED;
    }
    if (maxChannels < 1 || maxChannels > kMaxChannels) {
        return FMOD_ERR_INVALID_PARAM;
    }
    // The number of slots is the channel limit from here on; the vector is not resized again.
    _slots.assign(static_cast<size_t>(maxChannels), nullptr);
    _initialized = true;
    return FMOD_OK;
}

FMOD_RESULT System::release() {
    // The object must come from System_Create, and no pointer to it, its sounds or its channels
    // may be used afterwards.
    delete this;
    return FMOD_OK;
}

FMOD_RESULT System::update() {
    if (!_initialized) {
        return FMOD_ERR_UNINITIALIZED;
    }
    // Counted before the suspend check, so suspended calls count too.
    ++_updateCount;
    if (_suspended) {
        return FMOD_OK;
    }
    // Taken by reference so that the slot itself is cleared. The channel object stays in _channels
    // with its state set to Ended.
    for (Channel*& slot : _slots) {
        if (slot && !slot->_paused && !slot->advance(_updateStepMs)) {
            slot->_state = Channel::State::Ended;
            slot = nullptr;
        }
    }
    return FMOD_OK;
}

FMOD_RESULT System::createSound(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo, Sound** sound) {
    if (!sound) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *sound = nullptr;
    if (!_initialized) {
        return FMOD_ERR_UNINITIALIZED;
    }
    const bool fromMemory = (mode & (FMOD_OPENMEMORY | FMOD_OPENMEMORY_POINT)) != 0;
    if (!fromMemory || !nameOrData || !exinfo || exinfo->length == 0) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(nameOrData);
    unsigned int lengthMs = kUndecodedLengthMs;
    // Data without the RIFF tag, or under four bytes long, keeps the default length; tagged data
    // with a bad header is refused.
    if (startsWith(bytes, exinfo->length, "RIFF") && !wavLengthMs(bytes, exinfo->length, &lengthMs)) {
        return FMOD_ERR_FORMAT;
    }
    _sounds.push_back(new Sound(this, mode, lengthMs));
    *sound = _sounds.back();
    return FMOD_OK;
}

FMOD_RESULT System::createStream(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo,
                                 Sound** sound) {
    return createSound(nameOrData, mode | FMOD_CREATESTREAM, exinfo, sound);
}

// A higher priority value means less important. With priorities 128, 200 and 200 and start orders
// 5, 9 and 7, the third slot is chosen: 200 beats 128, and 7 is older than 9.
int System::slotForNewChannel() const {
    int candidate = -1;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Channel* channel = _slots[i];
        if (!channel) {
            return static_cast<int>(i);
        }
        if (candidate < 0) {
            candidate = static_cast<int>(i);
            continue;
        }
        const Channel* best = _slots[static_cast<size_t>(candidate)];
        if (channel->_priority > best->_priority ||
            (channel->_priority == best->_priority && channel->_startOrder < best->_startOrder)) {
            candidate = static_cast<int>(i);
        }
    }
    // The candidate has the highest value of all, so if it is below 128 every channel outranks a
    // new one.
    if (candidate >= 0 && _slots[static_cast<size_t>(candidate)]->_priority < kDefaultPriority) {
        return -1;
    }
    return candidate;
}

FMOD_RESULT System::playSound(Sound* sound, bool paused, Channel** channel) {
    if (!channel) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *channel = nullptr;
    if (!_initialized) {
        return FMOD_ERR_UNINITIALIZED;
    }
    // ownsSound compares addresses without following them, so a pointer to a released sound can be
    // tested here.
    if (!sound || !ownsSound(sound)) {
        return FMOD_ERR_INVALID_PARAM;
    }
    const int slot = slotForNewChannel();
    if (slot < 0) {
        return FMOD_ERR_CHANNEL_ALLOC;
    }
    if (Channel* previous = _slots[static_cast<size_t>(slot)]) {
        previous->_state = Channel::State::Stolen;
        ++_stolenCount;
    }
    // unique_ptr keeps each channel at a fixed address when the vector grows, so handles and slots
    // stay valid. Entries are added per play and not removed before the system goes.
    _channels.emplace_back(new Channel(this, sound, paused, _nextStartOrder++));
    _slots[static_cast<size_t>(slot)] = _channels.back().get();
    *channel = _channels.back().get();
    return FMOD_OK;
}

FMOD_RESULT System::mixerSuspend() {
    _suspended = true;
    return FMOD_OK;
}

FMOD_RESULT System::mixerResume() {
    _suspended = false;
    return FMOD_OK;
}

FMOD_RESULT System::getChannelsPlaying(int* channels) const {
    if (!channels) {
        return FMOD_ERR_INVALID_PARAM;
    }
    *channels = static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](Channel* c) { return c != nullptr; }));
    return FMOD_OK;
}

std::vector<Channel*> System::getPlayingChannels() const {
    std::vector<Channel*> playing;
    std::copy_if(_slots.begin(), _slots.end(), std::back_inserter(playing), [](Channel* c) { return c != nullptr; });
    return playing;
}

bool System::ownsSound(const Sound* sound) const {
    return std::find(_sounds.begin(), _sounds.end(), sound) != _sounds.end();
}

void System::releaseSound(Sound* sound) {
    // Slots are emptied before the delete, or the next update would advance a channel whose sound
    // is gone.
    for (Channel*& slot : _slots) {
        if (slot && slot->_sound == sound) {
            slot->_state = Channel::State::Ended;
            slot = nullptr;
        }
    }
    _sounds.erase(std::remove(_sounds.begin(), _sounds.end(), sound), _sounds.end());
    delete sound;
}

// A channel that has already left its slot just gets the new state; the replace then finds
// nothing.
void System::freeChannel(Channel* channel, Channel::State state) {
    channel->_state = state;
    std::replace(_slots.begin(), _slots.end(), channel, static_cast<Channel*>(nullptr));
}

} // namespace FMOD
