// The progress of the historical missions: the mode history file, read at start from
// the writable folder (the copy that comes with the application on the first run or
// when the stored one is damaged) and written back whole after every stage won.
#include "foundation/GameLogic.h"

#include "engine/FileUtils.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>

namespace {

constexpr const char* kDamagedSuffix = ".damaged";

int stageCount(const VariantMap& mission) { return static_cast<int>(Helper::getMapVector(mission, "Stages").size()); }

bool isCompleted(const VariantMap& mission) { return Helper::getMapInt(mission, "Stage") >= stageCount(mission); }

} // namespace

void GameLogic::loadHistory() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    bool ok = false;
    _history = files->getValueMapFromFile(_historyFilePath, &ok);
    if (!ok && files->isFileExist(_historyFilePath)) {
        // Kept for a look later; the shipped copy takes its place below.
        const std::string aside = _historyFilePath + kDamagedSuffix;
        files->removeFile(aside);
        const bool kept = files->renameFile(_historyFilePath, aside);
        KVLog("GameLogic::loadHistory() -> damaged history file, %s [%s]", kept ? "kept aside" : "not movable",
              _historyFilePath.c_str());
        _history.clear();
    }
    if (!_history.empty()) {
        return;
    }
    // A build without historical missions ships no history: nothing to show, nothing to say.
    if (!files->isFileExist(kHistoryFileName)) {
        return;
    }
    const std::string shipped = files->fullPathForFilename(kHistoryFileName);
    if (shipped == _historyFilePath) {
        return;
    }
    _history = files->getValueMapFromFile(shipped);
    if (_history.empty()) {
        KVLog("GameLogic::loadHistory() -> shipped history unreadable [%s]", shipped.c_str());
        return;
    }
    if (!files->writeValueMapToFile(_history, _historyFilePath)) {
        KVLog("GameLogic::loadHistory() -> cannot write [%s]", _historyFilePath.c_str());
    }
}

VariantMap* GameLogic::getHistoryMission(int index) {
    auto missions = _history.find("Missions");
    if (index < 0 || missions == _history.end() || missions->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    VariantVector& list = missions->second.asValueVector();
    if (index >= static_cast<int>(list.size()) || list[index].getType() != Variant::Type::MAP) {
        return nullptr;
    }
    return &list[index].asValueMap();
}

bool GameLogic::isHistoryMissionCompleted(int index) {
    const VariantMap* mission = getHistoryMission(index);
    return mission != nullptr && isCompleted(*mission);
}

int GameLogic::getHistoryMissionCount() const {
    return static_cast<int>(Helper::getMapVector(_history, "Missions").size());
}

int GameLogic::getFirstIncompletedHistoryMissionNumber() {
    const int count = getHistoryMissionCount();
    for (int index = 0; index < count; ++index) {
        const VariantMap* mission = getHistoryMission(index);
        if (mission != nullptr && !isCompleted(*mission)) {
            return index;
        }
    }
    return count - 1;
}

void GameLogic::setHistoryNextStage() {
    VariantMap* mission = getActiveHistoryMission();
    if (mission == nullptr) {
        KVLog("GameLogic::setHistoryNextStage() -> no history mission [%d]", _activeHistoryMission);
        return;
    }
    const int stage = std::min(Helper::getMapInt(*mission, "Stage") + 1, stageCount(*mission));
    (*mission)["Stage"] = Variant(stage);
    // The progress in memory stands even when the file cannot be written.
    if (!engine::FileUtils::getInstance()->writeValueMapToFile(_history, _historyFilePath)) {
        KVLog("GameLogic::setHistoryNextStage() -> cannot write [%s]", _historyFilePath.c_str());
    }
}
