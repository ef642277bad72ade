/*
 * Brings one asset pack up to date: it reads the build number on offer, downloads the zip, unpacks
 * it into a temporary folder and swaps that folder in as the pack. update() starts the chain and
 * the end of each step starts the next, while _state decides which downloader results still count.
 * An unversioned pack skips the number check and begins with the download. Unpacking runs on
 * _worker, which posts progress and result to the engine thread, where the swap and the final
 * callbacks take place. Two options outlive the object: the number of a package downloaded but not
 * yet unpacked, and the number of the installed pack.
 */
#include "foundation/AssetsManager.h"

#include "engine/BackgroundWork.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpDownloader.h"
#include "engine/Scheduler.h"
#include "engine/ZipReader.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "server/GameServer.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The empty check comes first because back() must not be called on an empty string. "packs"
// becomes "packs/", and "packs/" stays as it is.
std::string withSlash(const std::string& path) { return !path.empty() && path.back() == '/' ? path : path + "/"; }

// Strips repeated slashes too, so "packs//" becomes "packs", but a lone "/" is kept because it
// names the root.
std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

} // namespace

// One value shared by all managers. It starts at -1, which is no percentage a download reports at
// its start, so a first 0 percent still reaches the callback.
int AssetsManager::_lastPercent = -1;

// Only builds the object and hands over the callbacks; nothing is fetched until update() is
// called. The result is a plain pointer from new that nothing here deletes, so its holder decides
// when the manager ends.
AssetsManager* AssetsManager::create(const std::string& base, const std::string& name, const std::string& storage,
                                     bool versioned, const std::string& versionKey, ErrorCallback onError,
                                     ProgressCallback onProgress, UnzipProgressCallback onUnzipProgress,
                                     SuccessCallback onSuccess) {
    auto* manager = new AssetsManager(base, name, storage, versioned, versionKey);
    manager->_onError = std::move(onError);
    manager->_onProgress = std::move(onProgress);
    manager->_onUnzipProgress = std::move(onUnzipProgress);
    manager->_onSuccess = std::move(onSuccess);
    return manager;
}

// The paths are built from _storage with its closing slash, so _storage must be initialised before
// them; the order of the declarations in the class decides that, not the order of this list. For
// base "B/" and name "hd" the version file is "B/hd.version" and the pack folder is "hd/" inside
// the storage.
AssetsManager::AssetsManager(const std::string& base, const std::string& name, const std::string& storage,
                             bool versioned, const std::string& versionKey)
    : _name(name), _storage(withSlash(storage)), _versioned(versioned), _versionKey(versionKey),
      _versionFileURL(base + name + ".version"), _packageBaseURL(base + name),
      _localVersionFile(_storage + name + "-version.txt"), _packageFile(_storage + name + "-update-temp-package.zip"),
      _tempFolder(_storage + name + "-temp-folder/"), _packFolder(_storage + name + "/"),
      _scheduler(engine::Director::getInstance()->getScheduler()), _alive(std::make_shared<bool>(true)) {
    KVLog("AssetsManager[%s] -> started", _name.c_str());
    // Whatever an interrupted unpack left there goes.
    removeDirectory(_tempFolder);
    // unzip() writes straight into this folder and swapInTempFolder() renames it away, so it has
    // to exist, and be empty, before an unpack.
    createDirectory(_tempFolder);
    PlatformHelper::addSkipBackupAttributeToItemAtPath(_tempFolder);
}

AssetsManager::~AssetsManager() {
    // The order matters. The flag goes down first so that calls already queued for the engine
    // thread do nothing, then the downloader goes with its callbacks, which hold this object. The
    // worker is joined last because it reads the members until it ends, so deleting the manager in
    // the middle of an unpack waits for that unpack.
    KVLog("AssetsManager[%s] -> released", _name.c_str());
    *_alive = false;
    _downloader.reset();
    if (_worker.joinable()) {
        _worker.join();
    }
}

// Works only from the idle state. Finished and failed are not turned back into idle by any step
// below, so calling it again after a run, or during one, does nothing.
void AssetsManager::update() {
    if (_state != kStateIdle) {
        return;
    }
    if (_versioned) {
        checkVersion();
    } else {
        download();
    }
}

// An unversioned pack answers 0. An offered number must be above 0 to be accepted, so 0 can't be
// mistaken for an up-to-date pack.
int AssetsManager::getLocalVersion() {
    const int version = _versioned ? Options::GetInstance()->GetOption(_versionKey).asInt() : 0;
    KVLog("AssetsManager[%s] -> getLocalVersion() [%s : %d]", _name.c_str(), _versionKey.c_str(), version);
    return version;
}

// ---- File operations

bool AssetsManager::removeFile(const std::string& path) {
    // A file that is not there counts as removed, so callers can clear a path without checking it
    // first.
    if (!files()->isFileExist(path)) {
        return true;
    }
    const bool removed = files()->removeFile(path);
    // Purged even when the removal failed, so that later lookups ask the disk and don't answer
    // from what was remembered before.
    files()->purgeCachedEntries();
    KVLog("AssetsManager[%s]::removeFile(%s) -> success[%i]", _name.c_str(), path.c_str(), removed ? 1 : 0);
    return removed;
}

bool AssetsManager::removeDirectory(const std::string& path) {
    if (!files()->isDirectoryExist(path)) {
        return true;
    }
    const bool removed = files()->removeDirectory(path);
    files()->purgeCachedEntries();
    KVLog("AssetsManager[%s]::removeDirectory(%s) -> success[%i]", _name.c_str(), path.c_str(), removed ? 1 : 0);
    return removed;
}

bool AssetsManager::createDirectory(const std::string& path) {
    const bool created = files()->createDirectory(path);
    if (!created) {
        KVLog("AssetsManager[%s]::createDirectory(%s) -> failed", _name.c_str(), path.c_str());
    }
    return created;
}

bool AssetsManager::renameFile(const std::string& from, const std::string& to) {
    // The folder members end in a slash, and the rename gets both names without it.
    const bool renamed = files()->renameFile(withoutSlash(from), withoutSlash(to));
    files()->purgeCachedEntries();
    KVLog("AssetsManager[%s]::renameFile([%s]->[%s]) -> success[%i]", _name.c_str(), from.c_str(), to.c_str(),
          renamed ? 1 : 0);
    return renamed;
}

// ---- Version check and download

int AssetsManager::parseVersionFile(const std::string& text) {
    // Returns 0 for no usable number, which the caller treats as an error. The prefix may stand
    // anywhere in the text, and reading stops at the first character that is not a digit: the
    // prefix followed by "42" and a line break gives 42.
    const size_t prefix = text.find(kVersionPrefix);
    if (prefix == std::string::npos) {
        return 0;
    }
    size_t at = prefix + std::char_traits<char>::length(kVersionPrefix);
    long long value = 0;
    const size_t firstDigit = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so the long long can't overflow however many digits follow.
        // 2147483647 is accepted, while 2147483648 gives 0.
        if (value > INT_MAX) {
            return 0;
        }
        ++at;
    }
    // No digit directly after the prefix, as with a space or a minus sign, also gives 0.
    return at == firstDigit ? 0 : static_cast<int>(value);
}

void AssetsManager::recreateDownloader() {
    // The old downloader is destroyed before the new one is made; the assignment alone would do it
    // the other way round. For this reason the method must not run inside a callback of the
    // current downloader, which would destroy the function being executed.
    _downloader.reset();
    _downloader = std::make_unique<engine::HttpDownloader>();
    // The callbacks hold a bare this. That holds up because the manager owns the downloader and
    // releases it in its destructor.
    _downloader->onFileTaskSuccess = [this](const engine::DownloadTask& task) { onFileTaskSuccess(task); };
    _downloader->onDataTaskSuccess = [this](const engine::DownloadTask& task, std::vector<unsigned char>&) {
        onDataTaskSuccess(task);
    };
    _downloader->onTaskProgress = [this](const engine::DownloadTask&, int64_t, int64_t received, int64_t expected) {
        onTaskProgress(received, expected);
    };
    _downloader->onTaskError = [this](const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                                      const std::string& errorText) {
        onTaskError(task, errorCode, errorCodeInternal, errorText);
    };
}

void AssetsManager::checkVersion() {
    KVLog("AssetsManager[%s]::checkVersion()", _name.c_str());
    _remoteVersion = 0;
    // Both the finished file and its partial download go, so the number is read from a fresh
    // answer and not from an earlier run.
    removeFile(_localVersionFile);
    removeFile(_localVersionFile + engine::HttpDownloader::kTempSuffix);
    // Set before the task is created, because onFileTaskSuccess() ignores a result that doesn't
    // fit the state.
    _state = kStateCheckingVersion;
    recreateDownloader();
    KVLog("AssetsManager[%s]::checkVersion() -> downloading [%s]", _name.c_str(), _localVersionFile.c_str());
    _downloader->createDownloadFileTask(_versionFileURL, _localVersionFile, kTaskCheckVersion);
}

void AssetsManager::download() {
    KVLog("AssetsManager[%s]::download()", _name.c_str());
    // A package fetched earlier but not yet unpacked is used again. If the option says 12 and the
    // server offers 12, the download is skipped and the file on disk is unpacked; if the server
    // offers 13, the file is removed and fetched anew.
    if (_versioned && Options::GetInstance()->GetOption(keyOfDownloadedVersion()).asInt() == _remoteVersion) {
        KVLog("AssetsManager[%s] -> version [%i] already downloaded", _name.c_str(), _remoteVersion);
        uncompress();
        return;
    }
    // With base "B/", name "hd" and build 12 the address is "B/hd.12"; an unversioned pack uses
    // "B/hd.zip".
    const std::string url =
        _versioned ? _packageBaseURL + "." + std::to_string(_remoteVersion) : _packageBaseURL + ".zip";
    removeFile(_packageFile);
    _state = kStateDownloading;
    recreateDownloader();
    KVLog("AssetsManager[%s]::download() -> downloading [%s]", _name.c_str(), _packageFile.c_str());
    _downloader->createDownloadFileTask(url, _packageFile, kTaskDownload);
}

void AssetsManager::onFileTaskSuccess(const engine::DownloadTask& task) {
    KVLog("AssetsManager[%s]::onFileTaskSuccess() -> %s", _name.c_str(), task.identifier.c_str());
    // State and task name must both match, so a completion that belongs to another step changes
    // nothing.
    if (_state == kStateCheckingVersion && task.identifier == kTaskCheckVersion) {
        const std::string text = files()->getStringFromFile(_localVersionFile);
        // Stays 0 for an empty file, a missing prefix and an unusable number alike, so the three
        // cases share the failure path below.
        int remote = 0;
        if (text.empty()) {
            KVLog("AssetsManager[%s] -> error versionFileData empty!", _name.c_str());
        } else if (text.find(kVersionPrefix) == std::string::npos) {
            KVLog("AssetsManager[%s] -> error versionFileData wrong format [%s]!", _name.c_str(), text.c_str());
        } else {
            remote = parseVersionFile(text);
            if (remote <= 0) {
                KVLog("AssetsManager[%s] -> error versionFileData wrong format [%s]!", _name.c_str(), text.c_str());
            }
        }
        if (remote > 0) {
            _remoteVersion = remote;
            // Only equality counts as up to date. A lower number than the local one is downloaded
            // as well, which lets the server take a pack back to an earlier build.
            if (remote == getLocalVersion()) {
                _state = kStateFinished;
                postToEngineThread([this] {
                    // The copy keeps the function alive if it deletes the manager while it runs.
                    // Nothing after the call may touch a member, here and at the other callbacks.
                    ErrorCallback callback = _onError;
                    if (callback) {
                        callback(kErrorNoNewVersion);
                    }
                });
            } else {
                KVLog("AssetsManager[%s]::onFileTaskSuccess() -> downloading", _name.c_str());
                _state = kStateDownloading;
                // Posted, not called: download() replaces the downloader, and this code still runs
                // inside one of that downloader's callbacks.
                postToEngineThread([this] { download(); });
            }
            return;
        }
        KVLog("AssetsManager[%s]::onFileTaskSuccess() -> network error", _name.c_str());
        _state = kStateFailed;
        removeFile(_localVersionFile);
        removeFile(_localVersionFile + engine::HttpDownloader::kTempSuffix);
        postToEngineThread([this] {
            ErrorCallback callback = _onError;
            if (callback) {
                callback(kErrorNetwork);
            }
        });
        return;
    }
    if (_state == kStateDownloading && task.identifier == kTaskDownload) {
        if (_versioned) {
            // Stored before the unpack starts. If the app ends during the unpack, the next update
            // that is offered the same build goes straight to the package on disk.
            Options::GetInstance()->SetOption(keyOfDownloadedVersion(), _remoteVersion);
        }
        uncompress();
    }
}

void AssetsManager::onDataTaskSuccess(const engine::DownloadTask& task) {
    KVLog("AssetsManager[%s]::onDataTaskSuccess() -> %s", _name.c_str(), task.identifier.c_str());
}

int AssetsManager::downloadPercent(int64_t received, int64_t expected) {
    // The product is formed in 64 bits and the result is rounded down: 1999 of 2000 bytes gives
    // 99. An unknown size, zero or negative, gives 0 and avoids the division.
    return expected > 0 ? static_cast<int>(received * 100 / expected) : 0;
}

void AssetsManager::onTaskProgress(int64_t received, int64_t expected) {
    // The transfer of the version file reports no progress; only the package does.
    if (_state != kStateDownloading) {
        return;
    }
    const int percent = downloadPercent(received, expected);
    // Limits the callback to changes of the whole percentage, however often data arrives. With an
    // unknown size the percentage stays 0, so repeated reports are dropped.
    if (percent == _lastPercent) {
        return;
    }
    _lastPercent = percent;
    ProgressCallback callback = _onProgress;
    if (callback) {
        callback(static_cast<int>(received), static_cast<int>(expected));
    }
}

void AssetsManager::onTaskError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                                const std::string& errorText) {
    KVLog("AssetsManager[%s]::onTaskError() -> %s code:%i internal:%i str:%s", _name.c_str(), task.identifier.c_str(),
          errorCode, errorCodeInternal, errorText.c_str());
    // The terminal ID serves the log only, so a missing server leaves it empty and is not created
    // here.
    GameServer* server = GameServer::getInstanceIfExists();
    const std::string terminalID = server != nullptr ? server->getTerminalID() : std::string();
    KVLog("AssetsManager[%s]::onTaskError() -> terminalID[%s] deviceInfo[%s]", _name.c_str(), terminalID.c_str(),
          PlatformHelper::getDeviceInfo().c_str());
    // With an internal code of 0 both files stay on disk. A later download() removes the finished
    // file but leaves the partial one with the suffix.
    if (errorCodeInternal != 0) {
        removeFile(task.storagePath);
        removeFile(task.storagePath + engine::HttpDownloader::kTempSuffix);
    }
    _state = kStateFailed;
    ErrorCallback callback = _onError;
    if (callback) {
        callback(kErrorNetwork);
    }
}

// ---- Unpacking

void AssetsManager::uncompress() {
    KVLog("AssetsManager[%s]::uncompress()", _name.c_str());
    _state = kStateUncompressing;
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
    // joined first.
    if (_worker.joinable()) {
        KVLog("AssetsManager[%s]::uncompress() -> thread joined", _name.c_str());
        _worker.join();
    }
    // Opened here, before the thread exists, and closed by uncompressImp() as its last step, so
    // the background work covers the whole unpack.
    engine::BackgroundWork::begin();
    _worker = std::thread([this] { uncompressImp(); });
}

// Runs on the worker. It only reports whether the unpack worked; options, state and the swap are
// left to onUncompressFinished() on the engine thread.
void AssetsManager::uncompressImp() {
    const bool unpacked = unzip();
    postToEngineThread([this, unpacked] { onUncompressFinished(unpacked); });
    engine::BackgroundWork::end();
}

// Entry names are appended to the temporary folder, so a name must be relative and use forward
// slashes. The test for two dots looks at the whole text, not at path parts, so "../a.png" is
// refused and so is "a..png".
bool AssetsManager::isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos) {
        return false;
    }
    // "C:..." is a drive on the systems that have them.
    return !(name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':');
}

// Runs on the worker and writes only below the temporary folder, so a failure at any entry leaves
// the installed pack as it was. The checks of links, names and sizes all come before the first
// write.
bool AssetsManager::unzip() {
    if (refusesLinkedFolders("unzip")) {
        return false;
    }
    engine::ZipReader zip;
    if (!zip.open(_packageFile)) {
        KVLog("AssetsManager[%s]::unzip() -> can not open downloaded zip file %s", _name.c_str(), _packageFile.c_str());
        return false;
    }
    const int64_t count = zip.getEntryCount();
    // The upper bound lets the progress report below cast the count to int without loss.
    if (count < 0 || count > INT_MAX) {
        KVLog("AssetsManager[%s]::unzip() -> can not read file global info of %s", _name.c_str(), _packageFile.c_str());
        return false;
    }
    // Every name is checked before anything is written, so a hostile archive leaves
    // nothing behind, inside the temporary folder or out of it.
    std::vector<std::string> names(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        if (!zip.getEntryName(i, kMaxEntryName, &names[static_cast<size_t>(i)])) {
            KVLog("AssetsManager[%s]::unzip() -> can not read file info", _name.c_str());
            return false;
        }
        if (!isSafeEntryName(names[static_cast<size_t>(i)])) {
            KVLog("AssetsManager[%s]::unzip() -> unsafe entry name [%s]", _name.c_str(),
                  names[static_cast<size_t>(i)].c_str());
            return false;
        }
    }
    if (!fitsFreeSpace(zip, count)) {
        return false;
    }
    KVLog("AssetsManager[%s]::unzip() -> start uncompressing", _name.c_str());
    for (int64_t i = 0; i < count; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        const std::string target = _tempFolder + name;
        // A closing slash marks a directory entry. back() is allowed because empty names were
        // refused above.
        if (name.back() == '/') {
            if (!files()->createDirectory(target)) {
                KVLog("AssetsManager[%s]::unzip() -> can not create directory [%s]", _name.c_str(), target.c_str());
                return false;
            }
            continue;
        }
        // An archive may list a file without listing its folders. For "a/b/c.png" the loop makes
        // sure of "a" and then of "a/b".
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
            const std::string folder = _tempFolder + name.substr(0, slash);
            if (!files()->isDirectoryExist(folder) && !files()->createDirectory(folder)) {
                KVLog("AssetsManager[%s]::unzip() -> can not create directory %s", _name.c_str(), folder.c_str());
                return false;
            }
        }
        if (!zip.openEntry(i)) {
            KVLog("AssetsManager[%s]::unzip() -> can not open file %s", _name.c_str(), name.c_str());
            return false;
        }
        if (!copyEntry(zip, name, target, zip.getEntrySize(i))) {
            return false;
        }
        zip.closeEntry();
        // Directory entries are counted but report nothing themselves: for "a/", "a/x" and "b" the
        // callback gets 2 of 3 and then 3 of 3.
        const int done = static_cast<int>(i + 1);
        const int total = static_cast<int>(count);
        postToEngineThread([this, done, total] {
            UnzipProgressCallback callback = _onUnzipProgress;
            if (callback) {
                callback(done, total);
            }
        });
    }
    zip.close();
    KVLog("AssetsManager[%s]::unzip() -> done", _name.c_str());
    return true;
}

// True means stop. The unpack and the swap both ask this before they touch the folders; the method
// name goes into the log only.
bool AssetsManager::refusesLinkedFolders(const char* method) {
    for (const std::string* folder : {&_packFolder, &_tempFolder}) {
        if (files()->isSymbolicLink(*folder)) {
            KVLog("AssetsManager[%s]::%s() -> refused, symbolic link [%s]", _name.c_str(), method, folder->c_str());
            return true;
        }
    }
    return false;
}

bool AssetsManager::fitsFreeSpace(const engine::ZipReader& zip, int64_t count) {
    // Declared sizes are the archive's word; copyEntry() holds each entry to it.
    int64_t total = 0;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t size = zip.getEntrySize(i);
        if (size < 0) {
            KVLog("AssetsManager[%s]::unzip() -> can not read file info", _name.c_str());
            return false;
        }
        // The sum is capped at INT64_MAX minus the margin, so adding the margin below can't
        // overflow. The test subtracts from the maximum because adding first could overflow
        // already.
        total = size > INT64_MAX - kFreeSpaceMargin - total ? INT64_MAX - kFreeSpaceMargin : total + size;
    }
    const int64_t available = files()->getAvailableSpace(_storage);
    // A negative figure for the free space skips this check, and the unpack goes ahead.
    if (available >= 0 && total + kFreeSpaceMargin > available) {
        KVLog("AssetsManager[%s]::unzip() -> not enough free space [%lld of %lld bytes]", _name.c_str(),
              static_cast<long long>(total), static_cast<long long>(available));
        return false;
    }
    return true;
}

bool AssetsManager::copyEntry(engine::ZipReader& zip, const std::string& name, const std::string& target,
                              int64_t declared) {
    // Never through a link someone left in the temporary folder.
    std::FILE* out = engine::FileUtils::openForWriting(target);
    if (out == nullptr) {
        KVLog("AssetsManager[%s]::unzip() -> can not open destination file %s", _name.c_str(), target.c_str());
        return false;
    }
    std::vector<char> chunk(kCopyChunk);
    int64_t copied = 0;
    bool written = true;
    for (;;) {
        // Three answers matter: negative is a read error, 0 is the end of the entry, and a
        // positive number is the count of bytes now in the chunk.
        const int64_t read = zip.readEntry(chunk.data(), chunk.size());
        if (read < 0) {
            KVLog("AssetsManager[%s]::unzip() -> can not read zip file %s, error code is %d", _name.c_str(),
                  name.c_str(), zip.getLastError());
            std::fclose(out);
            return false;
        }
        if (read == 0) {
            break;
        }
        copied += read;
        // Checked before the write, so the file on disk never grows past the declared size. An
        // entry that ends earlier than declared is accepted.
        if (copied > declared) {
            // A small archive that inflates without end would fill the storage.
            KVLog("AssetsManager[%s]::unzip() -> entry larger than declared [%s]", _name.c_str(), name.c_str());
            std::fclose(out);
            return false;
        }
        written = std::fwrite(chunk.data(), 1, static_cast<size_t>(read), out) == static_cast<size_t>(read);
        if (!written) {
            break;
        }
    }
    // fclose() stands first so that it runs after a failed write too; with the operands swapped
    // the file would stay open. It also writes out buffered data, so its failure counts as a
    // failed write.
    if (std::fclose(out) != 0 || !written) {
        KVLog("AssetsManager[%s]::unzip() -> can not write destination file %s", _name.c_str(), target.c_str());
        return false;
    }
    return true;
}

bool AssetsManager::swapInTempFolder() {
    // Checked again: time has passed since the unpack began.
    if (refusesLinkedFolders("swapInTempFolder")) {
        return false;
    }
    const std::string oldFolder = _storage + _name + "-old-folder/";
    // A folder left by an earlier swap would be in the way of the rename below.
    removeDirectory(oldFolder);
    const bool hadPack = files()->isDirectoryExist(_packFolder);
    // The old pack is moved aside, not deleted, so it can be put back. On a first install there is
    // none and this step is skipped.
    if (hadPack && !renameFile(_packFolder, oldFolder)) {
        return false;
    }
    if (!renameFile(_tempFolder, _packFolder)) {
        // The new pack could not take its place, so the first rename is undone.
        if (hadPack) {
            renameFile(oldFolder, _packFolder);
        }
        return false;
    }
    removeDirectory(oldFolder);
    return true;
}

void AssetsManager::onUncompressFinished(bool unpacked) {
    if (_versioned) {
        KVLog("AssetsManager[%s]::uncompressImp() -> reset downloaded version [%s]", _name.c_str(),
              keyOfDownloadedVersion().c_str());
        // Cleared after a failed unpack as well, so the next update fetches the package again. It
        // comes before the file is removed, so the option can't go on naming a package that is
        // already gone.
        Options::GetInstance()->SetOption(keyOfDownloadedVersion(), 0);
    }
    removeFile(_packageFile);
    // The build number is stored only once the new pack is in place, so a failed swap
    // leaves the old pack and its number together.
    const bool installed = unpacked && swapInTempFolder();
    // The && above keeps a failed unpack from reaching the swap, so a half-filled temporary folder
    // does not replace the pack.
    if (installed && _versioned) {
        KVLog("AssetsManager[%s]::uncompressImp() -> set local version [%s=%d]", _name.c_str(), _versionKey.c_str(),
              _remoteVersion);
        Options::GetInstance()->SetOption(_versionKey, _remoteVersion);
    }
    // Finished is set for a failed unpack too; only the callback that follows tells the two apart.
    // It is set first because that callback may delete the manager.
    _state = kStateFinished;
    if (installed) {
        SuccessCallback callback = _onSuccess;
        if (callback) {
            callback();
        }
    } else {
        ErrorCallback callback = _onError;
        if (callback) {
            callback(kErrorUncompress);
        }
    }
}

void AssetsManager::postToEngineThread(std::function<void()> fn) {
    // The queued call holds the flag weakly and tests it on arrival, so a call that outlives the
    // manager is dropped without touching it. This relies on the manager being deleted on the
    // engine thread, where the queued calls run, so that it can't go between the test and fn().
    std::weak_ptr<bool> alive = _alive;
    _scheduler->performFunctionInEngineThread([alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag) {
            fn();
        }
    });
}
