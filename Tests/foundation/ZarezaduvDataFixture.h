// The fixture game database installed as the packaged one for the tests of the game-data
// getters and of the voices that read them, with the rows of kvr_dbase_game_data.sql
// added. A test may change its rows with SQL before the service opens it; the English
// text table holds the keys the getters localise.
#pragma once

#include "PackageLines.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "foundation/Config.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/Zarezaduv.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The fixture database is built by Tools/dbase, which tells this program where it is.
#ifndef KVR_FIXTURE_DBASE_DIR
#define KVR_FIXTURE_DBASE_DIR ""
#endif

class ZarezaduvDataFixture : public ::testing::Test {
protected:
    static constexpr const char* kDatabase = "kvr_dbase.dbase";

    void SetUp() override {
        if (std::string(KVR_FIXTURE_DBASE_DIR).empty()) {
            GTEST_SKIP() << "the fixture database is not built (Tools/dbase is not part of this build)";
        }
        resetServices();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(package.path());
        files->setSearchPaths({"kvr_dbase/", "info/", "lang/"});
        PlatformHelper::setBuildNumber(3);
        std::filesystem::create_directories(package.file("kvr_dbase"));
        std::filesystem::copy_file(std::string(KVR_FIXTURE_DBASE_DIR) + "/" + kDatabase,
                                   package.file("kvr_dbase/") + kDatabase);
        patchDatabase(readFixture("kvr_dbase_game_data.sql"));
        std::filesystem::create_directories(package.file("info"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/sailor_type_info.plist",
                                   package.file("info/sailor_type_info.plist"));
        package.write("lang/localizable/en/Localizable.strings", "\"LS_GRADE_S\" = \"Grade S\";\n"
                                                                 "\"LS_SL_ROGER\" = \"Roger!\";\n"
                                                                 "\"LS_NATION_1\" = \"First Fleet\";\n"
                                                                 "\"LS_NATION_2\" = \"Second Fleet\";\n"
                                                                 "\"ship_cv_103\" = \"Carrier 103\";\n");
        // No names are reserved or filtered unless a test writes its own lists.
        package.write("lang/name_filter.txt", "");
        package.write("lang/bad_filter.txt", "");
        PackageLines::expectLanguagePackProbe();
        LocalizationSystem::getInstance()->setLanguage("en");
    }

    void TearDown() override { resetServices(); }

    static void resetServices() {
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
        LocalizationSystem::destroyInstance();
    }

    // Runs SQL on the packaged database; the service opens the changed copy next time.
    void patchDatabase(const std::string& sql) {
        Zarezaduv::destroyInstance();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((package.file("kvr_dbase/") + kDatabase).c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(result, SQLITE_OK) << message;
    }

    static std::string readFixture(const std::string& name) {
        std::ifstream in(std::string(KVR_FIXTURES_DIR) + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static Zarezaduv& data() { return *Zarezaduv::getInstance(); }

    TempDir package;
    TempDir writable;
};
