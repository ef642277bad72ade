#include "foundation/PureSQLite.h"

#include "engine/FileUtils.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"

#include <sqlite3.h>

#include <cstdint>

namespace {

// A copy being written carries this suffix until it is complete.
const char kPartialSuffix[] = ".part";
// The line the busy report names, as the busy log always has.
constexpr int kBusyReportLine = 220;

// Files inside the application package lie under the engine's resource root. The
// writable folder never counts as the package, even when it lies inside the root.
bool isPackagePath(const std::string& path) {
    auto* files = engine::FileUtils::getInstance();
    const std::string& root = files->getDefaultResourceRootPath();
    const std::string writable = files->getWritablePath();
    if (root.empty() || path.compare(0, root.size(), root) != 0) {
        return false;
    }
    return writable.empty() || path.compare(0, writable.size(), writable) != 0;
}

bool isPlainName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

void logPrepareError(sqlite3* database, const std::string& sql) {
    KVLog("DB Error: %d \"%s\"", sqlite3_errcode(database), sqlite3_errmsg(database));
    KVLog("DB Query: %s", sql.c_str());
}

} // namespace

PureSQLite::PureSQLite(const std::string& name) : _database(nullptr), _statement(nullptr) { open(name); }

PureSQLite::~PureSQLite() { close(); }

bool PureSQLite::open(const std::string& name) {
    close();
    const std::string path = resolveInstalledPath(name);
    removeOldWritableDatabase(name);
    if (path.empty()) {
        return false;
    }
    return openReadOnly(path);
}

// The path to open: a pack copy in place, or the installed copy of a packaged file.
// Empty when there is nothing sound to open.
std::string PureSQLite::resolveInstalledPath(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    KVLog("loading DB path [%s]", path.c_str());

    const std::string writable = files->getWritablePath();
    const int buildNumber = PlatformHelper::getBuildNumber();
    const int installedFor = Options::GetInstance()->GetOption(Options::STORE_RESOURCES_VERSION).asInt();
    std::string copyPath = writable + kInstallFolder + getFileName(path.empty() ? name : path);

    if (path == copyPath && installedFor != buildNumber) {
        // A copy made for another build: the package of this build may hold other data.
        files->removeFile(copyPath);
        files->purgeCachedEntries();
        path = files->fullPathForFilename(name);
    }
    if (path.empty()) {
        KVLog("PureSQLite::open() -> database not found [%s]", name.c_str());
        return std::string();
    }
    if (!isPackagePath(path)) {
        return path;
    }
    KVLog("PureSQLite::open() -> copying database file '%s' to '%s'", getFileName(path).c_str(), copyPath.c_str());
    if (!installPackagedFile(path, copyPath)) {
        return std::string();
    }
    Options::GetInstance()->SetOption(Options::STORE_RESOURCES_VERSION, buildNumber);
    return copyPath;
}

// Writes the copy under a temporary name and moves it into place only when it is
// complete, so a failed copy is never taken for an installed database.
bool PureSQLite::installPackagedFile(const std::string& packagedPath, const std::string& copyPath) {
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = getFolderPath(copyPath);
    if (!files->isDirectoryExist(folder)) {
        files->createDirectory(folder);
        PlatformHelper::addSkipBackupAttributeToItemAtPath(folder);
    }
    const engine::Data data = files->getDataFromFile(packagedPath);
    if (data.isNull()) {
        KVLog("PureSQLite::open() -> cannot read packaged database [%s]", packagedPath.c_str());
        return false;
    }
    const std::string partialPath = copyPath + kPartialSuffix;
    const bool written = files->writeDataToFile(data, partialPath) &&
                         files->getFileSize(partialPath) == static_cast<long>(data.getSize());
    if (!written || !files->renameFile(partialPath, copyPath)) {
        KVLog("PureSQLite::open() -> cannot install database [%s]", copyPath.c_str());
        files->removeFile(partialPath);
        return false;
    }
    return true;
}

void PureSQLite::removeOldWritableDatabase(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    const std::string oldPath = files->getWritablePath() + name;
    if (files->isFileExist(oldPath)) {
        KVLog("Found old writable database [%s] removing...", oldPath.c_str());
        files->removeFile(oldPath);
        files->purgeCachedEntries();
    }
}

// The database is only read: a missing file must fail here rather than become a new,
// empty database, and a file that is not a database must fail here rather than at
// every query.
bool PureSQLite::openReadOnly(const std::string& path) {
    int result = sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READONLY, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_db_config(_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(_database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        result = sqlite3_exec(_database, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            KVLog("PureSQLite::open() -> not a readable database [%s] [%s]", path.c_str(), sqlite3_errmsg(_database));
        }
    }
    if (result != SQLITE_OK) {
        KVLog("PureSQLite error opening!: %d", result);
        sqlite3_close(_database);
        _database = nullptr;
        return false;
    }
    return true;
}

int PureSQLite::close() {
    if (!_database) {
        return 0;
    }
    finalizeStatement();
    int result = sqlite3_close(_database);
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
        bool leaked = false;
        while (sqlite3_stmt* statement = sqlite3_next_stmt(_database, nullptr)) {
            KVLog("PureSQLite: Closing leaked statement");
            sqlite3_finalize(statement);
            leaked = true;
        }
        if (leaked) {
            result = sqlite3_close(_database);
        }
    }
    if (result != SQLITE_OK) {
        KVLog("PureSQLite: error closing!: %d", result);
    }
    _database = nullptr;
    return 0;
}

std::vector<VariantMap> PureSQLite::executeQuery(const std::string& sql) { return executeQuery(sql, {}); }

std::vector<VariantMap> PureSQLite::executeQuery(const std::string& sql, const std::vector<std::string>& parameters) {
    std::vector<VariantMap> rows;
    if (!_database) {
        // The failed open was logged; one line per query would bury it.
        return rows;
    }
    finalizeStatement();
    if (sqlite3_prepare_v2(_database, sql.c_str(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK) {
        logPrepareError(_database, sql);
        finalizeStatement();
        return rows;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& text = parameters[i];
        if (sqlite3_bind_text(_statement, static_cast<int>(i) + 1, text.c_str(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            logPrepareError(_database, sql);
            finalizeStatement();
            return rows;
        }
    }
    // The statement may end inside next(); take the names while it exists.
    const int columns = sqlite3_column_count(_statement);
    std::vector<std::string> names(static_cast<size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* columnName = sqlite3_column_name(_statement, i);
        names[static_cast<size_t>(i)] = columnName ? columnName : "";
    }
    while (next()) {
        VariantMap row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            // emplace keeps the first of two columns with the same name.
            row.emplace(names[static_cast<size_t>(i)], valueForColumnIndex(i));
        }
        rows.push_back(std::move(row));
    }
    finalizeStatement();
    return rows;
}

std::vector<VariantMap> PureSQLite::getTable(const std::string& table) {
    if (!isPlainName(table)) {
        KVLog("PureSQLite::getTable() -> bad table name [%s]", table.c_str());
        return {};
    }
    return executeQuery("SELECT * FROM " + table);
}

VariantMap PureSQLite::getTableData(const std::string& table, int serial) {
    return firstRowWhere(table, "Serial_TRVQ", serial);
}

VariantMap PureSQLite::getTableDataByID(const std::string& table, int id) { return firstRowWhere(table, "ID", id); }

VariantMap PureSQLite::firstRowWhere(const std::string& table, const char* column, int value) {
    if (!isPlainName(table)) {
        KVLog("PureSQLite::getTableData() -> bad table name [%s]", table.c_str());
        return VariantMap();
    }
    // Only an integer is ever formatted into the text; it is quoted so that the column's
    // affinity decides the comparison.
    std::vector<VariantMap> rows =
        executeQuery("SELECT * FROM " + table + " WHERE " + column + " = '" + std::to_string(value) + "' LIMIT 1");
    return rows.empty() ? VariantMap() : std::move(rows.front());
}

bool PureSQLite::next() {
    if (!_statement) {
        return false;
    }
    const int result = sqlite3_step(_statement);
    switch (result & 0xFF) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        KVLog("%s:%d Database busy ", "next", kBusyReportLine);
        KVLog("Database busy");
        break;
    case SQLITE_ERROR:
    case SQLITE_MISUSE:
        KVLog("Error calling sqlite3_step (%d: %s) rs", result, sqlite3_errmsg(_database));
        break;
    default:
        KVLog("Unknown error calling sqlite3_step (%d: %s) rs", result, sqlite3_errmsg(_database));
        break;
    }
    finalizeStatement();
    return false;
}

Variant PureSQLite::valueForColumnIndex(int index) {
    switch (sqlite3_column_type(_statement, index)) {
    case SQLITE_INTEGER:
        // The database's integers are 32-bit values; only the low 32 bits are kept.
        return Variant(static_cast<int>(static_cast<uint32_t>(sqlite3_column_int64(_statement, index))));
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(_statement, index));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return Variant(stringForColumnIndex(index));
    default:
        return Variant(std::string());
    }
}

std::string PureSQLite::stringForColumnIndex(int index) {
    if (!_statement || index < 0 || sqlite3_column_type(_statement, index) == SQLITE_NULL) {
        return std::string();
    }
    const unsigned char* text = sqlite3_column_text(_statement, index);
    const int size = sqlite3_column_bytes(_statement, index);
    if (!text || size <= 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

engine::Data PureSQLite::dataForColumnIndex(int index) {
    engine::Data data;
    if (!_statement || index < 0 || sqlite3_column_type(_statement, index) == SQLITE_NULL) {
        return data;
    }
    const void* bytes = sqlite3_column_blob(_statement, index);
    const int size = sqlite3_column_bytes(_statement, index);
    if (bytes && size > 0) {
        data.copy(static_cast<const unsigned char*>(bytes), size);
    }
    return data;
}

std::string PureSQLite::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PureSQLite::getFolderPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

void PureSQLite::finalizeStatement() {
    if (_statement) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
    }
}
