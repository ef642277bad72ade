// The program's only access to SQLite: installs the game database from the application
// package into the writable folder when needed, opens it read-only and runs SELECT
// queries, handing every row back as a VariantMap keyed by column name. The game-data
// service owns the one connection of the process. One query runs at a time (the
// statement lives in the object); engine thread only.
#pragma once

#include "engine/Data.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class PureSQLite {
public:
    // Folder of the writable folder that holds the installed copy of a packaged database.
    static constexpr const char* kInstallFolder = "temporary/";

    explicit PureSQLite(const std::string& name);
    ~PureSQLite();

    PureSQLite(const PureSQLite&) = delete;
    PureSQLite& operator=(const PureSQLite&) = delete;

    // Installs (when it comes from the package) and opens the database `name`, a bare
    // file name resolved through the search paths. True when the database is open.
    bool open(const std::string& name);
    int close();
    bool isOpen() const { return _database != nullptr; }

    std::vector<VariantMap> executeQuery(const std::string& sql);
    // `parameters` are bound as texts to the statement's placeholders, in order.
    std::vector<VariantMap> executeQuery(const std::string& sql, const std::vector<std::string>& parameters);

    // `table` must be a plain name (letters, digits, "_"); anything else yields no rows.
    std::vector<VariantMap> getTable(const std::string& table);
    VariantMap getTableData(const std::string& table, int serial);
    VariantMap getTableDataByID(const std::string& table, int id);

    bool next();
    Variant valueForColumnIndex(int index);
    std::string stringForColumnIndex(int index);
    engine::Data dataForColumnIndex(int index);

    static std::string getFileName(const std::string& path);
    static std::string getFolderPath(const std::string& path);

private:
    std::string resolveInstalledPath(const std::string& name);
    bool installPackagedFile(const std::string& packagedPath, const std::string& copyPath);
    void removeOldWritableDatabase(const std::string& name);
    bool openReadOnly(const std::string& path);
    VariantMap firstRowWhere(const std::string& table, const char* column, int value);
    void finalizeStatement();

    sqlite3* _database;
    sqlite3_stmt* _statement;
};
