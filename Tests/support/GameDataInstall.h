// Installs the fixture game database, with the rows of further SQL files of the
// fixtures folder added, as the packaged database "kvr_dbase.dbase" at the root of a
// resource folder, so that a test reading ship types through the game-data service
// finds them. The test program must know the fixture database's folder.
#pragma once

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

// False when the fixture database is not built or an SQL file fails (a test failure).
inline bool installGameData(TempDir& resources, const std::vector<std::string>& sqlFiles) {
    if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
        ADD_FAILURE() << "the fixture database is not built for this test program";
        return false;
    }
    const std::string target = resources.file("kvr_dbase.dbase");
    std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/kvr_dbase.dbase", target,
                               std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    if (sqlite3_open(target.c_str(), &db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << target;
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    for (const std::string& name : sqlFiles) {
        std::ifstream in(std::string(KVR_FIXTURES_DIR) + "/" + name, std::ios::binary);
        std::stringstream sql;
        sql << in.rdbuf();
        char* error = nullptr;
        if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << name << ": " << (error ? error : "");
            ok = false;
        }
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return ok;
}

inline bool installGameData(TempDir& resources, std::initializer_list<const char*> sqlFiles) {
    return installGameData(resources, std::vector<std::string>(sqlFiles.begin(), sqlFiles.end()));
}
