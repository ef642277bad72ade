// Builds a game database file from readable SQL at build time:
//   kvr_dbase_builder OUTPUT.dbase INPUT.sql [INPUT.sql ...]
// The files run in the order given, in one transaction. The output appears only when
// every statement succeeded, so a broken SQL file never leaves a half-built database.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    // An empty file inserts nothing and sets only the buffer's failbit, so it still yields an
    // empty text and true, and running that is a successful no-op.
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// One call runs all the statements in the text and stops at the first that fails; the message is
// allocated by SQLite, hence sqlite3_free.
bool run(sqlite3* database, const std::string& sql, const char* source) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "kvr_dbase_builder: %s: %s\n", source, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool build(const std::string& path, int count, char** inputs) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "kvr_dbase_builder: cannot create %s: %s\n", path.c_str(), sqlite3_errmsg(database));
        // A failed open normally still hands back a handle, which holds the error text and has to
        // be closed.
        sqlite3_close(database);
        return false;
    }
    // The inputs must not hold their own BEGIN or COMMIT: a nested BEGIN fails, and an early
    // COMMIT leaves none open for the last one.
    bool ok = run(database, "BEGIN", path.c_str());
    for (int i = 0; ok && i < count; ++i) {
        std::string sql;
        if (!readFile(inputs[i], sql)) {
            std::fprintf(stderr, "kvr_dbase_builder: cannot read %s\n", inputs[i]);
            ok = false;
        } else {
            ok = run(database, sql, inputs[i]);
        }
    }
    ok = ok && run(database, "COMMIT", path.c_str());
    // The close stands first so that it also runs after a failure, where it rolls back the open
    // transaction.
    return sqlite3_close(database) == SQLITE_OK && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kvr_dbase_builder OUTPUT.dbase INPUT.sql [INPUT.sql ...]\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".part";
    // A leftover from an interrupted run would be opened with its old tables, as
    // SQLITE_OPEN_CREATE keeps an existing file.
    std::remove(partial.c_str());
    if (!build(partial, argc - 2, argv + 2)) {
        std::remove(partial.c_str());
        return 1;
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "kvr_dbase_builder: cannot write %s\n", output.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
