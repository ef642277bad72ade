/*
 * Turns a line type into a file name for the audio manager and holds back types that played too
 * recently. A language code picks the nation, the nation picks the rows that fill the type-to-file
 * map, and update() moves the clock that cool-downs are measured on. Random and squadron calls end
 * in playVoice, so its nation check and cool-down apply to them too.
 */
#include "foundation/VoiceManager.h"

#include "engine/Random.h"
#include "engine/SingletonRegistry.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"

VoiceManager* VoiceManager::_instance = nullptr;

namespace {
constexpr int kDefaultVoiceNation = 1;
} // namespace

VoiceManager* VoiceManager::getInstance() {
    if (!_instance) {
        _instance = new VoiceManager();
        engine::SingletonRegistry::noteCreated(&VoiceManager::destroyInstance);
    }
    return _instance;
}

void VoiceManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

VoiceManager::VoiceManager() {
    setNationByLangCode(Options::GetInstance()->GetOption(Options::STORE_LANGUAGE).asString());
}

void VoiceManager::setNationByLangCode(const std::string& code) {
    int nation = kDefaultVoiceNation;
    if (code == "ja") {
        nation = 3;
    } else if (code == "de") {
        nation = 4;
    }
    setNation(nation);
}

void VoiceManager::setNation(int nation) {
    KVLog("VoiceManager::setNation %d", nation);
    // The requested number is kept even when the lines come from the default nation, so
    // getNation() answers the request. Cool-downs carry over from the earlier nation.
    _nation = nation;
    _voiceFiles.clear();
    Zarezaduv* data = Zarezaduv::getInstance();
    std::vector<VariantMap> rows = data->getVoiceData(nation);
    if (rows.empty()) {
        rows = data->getVoiceData(kDefaultVoiceNation);
    }
    for (const VariantMap& row : rows) {
        _voiceFiles[Helper::getMapInt(row, "Type")] = Helper::getMapString(row, "Name");
    }
}

void VoiceManager::playVoice(VoiceType type, float interval) {
    if (_nation == 0) {
        return;
    }
    auto last = _lastPlayed.find(type);
    const float lastTime = last == _lastPlayed.end() ? 0.0f : last->second;
    // A type without an entry counts as played at 0, and a clock still at 0 skips the test. With
    // interval 5, a line played at 10 is held back at 12 and plays again at 15.
    if (_time > 0.0f && _time - lastTime < interval) {
        return;
    }
    _lastPlayed[type] = _time;
    auto file = _voiceFiles.find(type);
    // A type without a file asks for an empty name, which the audio reports as missing.
    AudioManager::getInstance()->playVoice(file == _voiceFiles.end() ? std::string() : file->second);
}

void VoiceManager::playVoiceRandomFromVector(const std::vector<VoiceType>& types, float interval) {
    if (types.empty()) {
        return;
    }
    // A draw of 0.25 gives 250, and with three types 250 % 3 picks index 1. The remainder keeps
    // the index inside the list.
    const int draw = static_cast<int>(engine::Random::presentation().nextFloat01() * 1000.0f);
    playVoice(types[static_cast<size_t>(draw) % types.size()], interval);
    // Stamped after the call, because stamping first could make playVoice hold back the drawn
    // line.
    for (VoiceType type : types) {
        _lastPlayed[type] = _time;
    }
}

void VoiceManager::playSquadronVoice(VoiceType base, int kind, float interval) {
    // The engage lines run from 58 to 64, so a kind of 7 would land on 65, the first return line.
    if (kind >= 0 && kind < kSquadronKinds) {
        playVoice(base + kind, interval);
    }
}

void VoiceManager::playVoiceSquadronReady(int kind, float interval) {
    playSquadronVoice(kSquadronReady, kind, interval);
}

void VoiceManager::playVoiceSquadronEngage(int kind, float interval) {
    playSquadronVoice(kSquadronEngage, kind, interval);
}

void VoiceManager::playVoiceSquadronRTB(int kind, float interval) {
    playSquadronVoice(kSquadronReturn, kind, interval);
}

void VoiceManager::update(float dt) { _time += dt; }
