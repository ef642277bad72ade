// Helper: folder listing, image loading and web downloads.
#include "foundation/Helper.h"

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "foundation/KVLog.h"

#include <cctype>
#include <dirent.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// A folder path of this many bytes or more makes listFiles return an empty list before the folder
// is opened.
constexpr size_t kMaxPathBytes = 4096;
constexpr size_t kMaxEntryNameBytes = 255;

// The whole 2xx range counts as success, so a 204 reply reaches the callback as success with
// whatever body it has. Callers must therefore judge by the flag and not by an empty body.
bool isSuccessStatus(long status) { return status >= 200 && status <= 299; }

// Lets a unique_ptr close the folder handle on each way out of listFiles. The deleter is not
// called for a null pointer, so a failed opendir needs no extra care.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

bool Helper::readSettingsFile(const std::string& fileName, VariantMap& settings) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    bool ok = false;
    if (!path.empty() && files->isFileExist(path)) {
        // The parsed map replaces whatever the caller had in `settings`, and `ok` reports whether
        // reading worked. It starts false, so a path that was not found takes the same failure
        // branch below.
        settings = files->getValueMapFromFile(path, &ok);
    }
    if (!ok) {
        settings.clear();
    }
    return ok;
}

bool Helper::isWebAddress(const std::string& url) {
    // rfind with position 0 can match only at the start, so this is a prefix test that never scans
    // the rest of the text. The comparison is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool Helper::isNameInsideFolder(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos) {
        return false;
    }
    // The cast matters: isalpha is undefined for negative values, which a plain char can hold for
    // bytes of UTF-8 text.
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
        return false;
    }
    std::string component;
    std::istringstream parts(name);
    // Both separators count on every platform: the name is cut at '/' first and each part again at
    // '\\'. Only a whole piece equal to ".." is refused, so "a/..\\b" fails while "a..b" passes.
    while (std::getline(parts, component, '/')) {
        std::istringstream inner(component);
        std::string piece;
        while (std::getline(inner, piece, '\\')) {
            if (piece == "..") {
                return false;
            }
        }
    }
    return true;
}

std::vector<std::string> Helper::listFiles(const std::string& folder) {
    std::vector<std::string> files;
    auto* fileUtils = engine::FileUtils::getInstance();
    std::string path = fileUtils->fullPathForFilename(folder);
    if (path.empty() || !fileUtils->isDirectoryExist(path)) {
        return files;
    }
    // Trailing separators go so that the join below adds exactly one after a folder name. The size
    // check keeps a lone "/" from becoming an empty path.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    if (path.size() >= kMaxPathBytes) {
        return files;
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir) {
        return files;
    }
    // Entries come in the order readdir gives them, which is not sorted. A caller that needs a
    // stable order has to sort the result.
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // A caller that removes or walks the list must not be led into the folder
        // itself or its parent.
        if (name == "." || name == "..") {
            continue;
        }
        if (name.size() > kMaxEntryNameBytes) {
            break;
        }
        std::string entryPath = path;
        entryPath += '/';
        entryPath += name;
        struct stat status {};
        // stat follows symbolic links, so a link to a folder is listed with the trailing "/" like
        // a folder.
        if (stat(entryPath.c_str(), &status) != 0) {
            break;
        }
        if (S_ISDIR(status.st_mode)) {
            entryPath += "/";
        }
        files.push_back(std::move(entryPath));
    }
    return files;
}

engine::Image* Helper::createImage(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto* image = new engine::Image();
    if (!image->initWithImageFile(path)) {
        // `new` gave the image its one reference. Releasing it here is what frees a failed image,
        // since the caller receives null and has nothing to release.
        image->release();
        return nullptr;
    }
    return image;
}

std::string Helper::urlForLog(const std::string& url) {
    const size_t schemeEnd = url.find("://");
    const size_t hostStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    // The search begins after the scheme, so its own slashes are not taken for the start of the
    // path. '?' and '#' end the host too, because a query may follow it without any path.
    const size_t pathStart = url.find_first_of("/?#", hostStart);
    std::string authority =
        url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    // The last '@' is used, so credentials that contain an '@' themselves are still removed whole.
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    // Keep a bracketed IPv6 address whole; drop a port.
    const size_t portColon = authority.rfind(':');
    // A ']' after the last colon means that this colon belongs to the bracketed address and not to
    // a port. For "host:8080" nothing follows but digits, and "host" remains.
    if (portColon != std::string::npos && authority.find(']', portColon) == std::string::npos) {
        authority.erase(portColon);
    }
    std::string path;
    // When the host is followed directly by '?' or '#', there is no path to keep and `path` stays
    // empty.
    if (pathStart != std::string::npos && url[pathStart] == '/') {
        const size_t pathEnd = url.find_first_of("?#", pathStart);
        path = url.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    }
    return url.substr(0, hostStart) + authority + path;
}

void Helper::loadStringFromUrl(const std::string& url,
                               const std::function<void(bool success, const std::string& body)>& callback) {
    const std::string logUrl = urlForLog(url);
    // The callback and the log text are captured by value because the reply may come after this
    // function has returned, when its reference parameters could be gone. The callback must hold a
    // function, since calling an empty std::function throws.
    engine::HttpClient::getInstance()->get(url, [callback, logUrl](const engine::HttpResponse* response) {
        if (response == nullptr) {
            KVLog("loadStringFromUrl() -> no response");
            callback(false, std::string());
            return;
        }
        if (response->succeeded && isSuccessStatus(response->statusCode)) {
            const engine::Data& body = response->body;
            // The length is passed explicitly, so zero bytes inside the body are kept and no
            // terminator is needed. A body without bytes gives length 0.
            callback(true, std::string(reinterpret_cast<const char*>(body.getBytes()),
                                       body.getBytes() ? static_cast<size_t>(body.getSize()) : 0));
            return;
        }
        KVLog("loadStringFromUrl(%s) -> response code:%i", logUrl.c_str(), static_cast<int>(response->statusCode));
        callback(false, std::string());
    });
}

void Helper::loadDataFromUrl(const std::string& url,
                             const std::function<void(bool success, engine::Data&& body)>& callback) {
    const std::string logUrl = urlForLog(url);
    // Same flow as loadStringFromUrl, with copies captured for the same reason, but the body is
    // handed over as raw bytes.
    engine::HttpClient::getInstance()->get(url, [callback, logUrl](const engine::HttpResponse* response) {
        if (response == nullptr) {
            KVLog("loadDataFromUrl() -> no response");
            callback(false, engine::Data());
            return;
        }
        if (response->succeeded && isSuccessStatus(response->statusCode)) {
            // The response is const, so its body is copied into a temporary, and the callback may
            // move from that.
            callback(true, engine::Data(response->body));
            return;
        }
        KVLog("loadDataFromUrl(%s) -> response code:%i", logUrl.c_str(), static_cast<int>(response->statusCode));
        callback(false, engine::Data());
    });
}
