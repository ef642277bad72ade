// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes. path() ends with "/".
#pragma once

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempDir {
public:
    // A random part that spells a failure word would make log lines naming the folder
    // look like failures: such a folder is drawn again.
    TempDir() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string pattern = (std::filesystem::temp_directory_path() / "kvr-test-XXXXXX").string();
            char* made = mkdtemp(&pattern[0]);
            _path = std::string(made ? made : pattern.c_str()) + "/";
            if (made == nullptr || !engine::isFailureLine(made)) {
                return;
            }
            std::error_code ignored;
            std::filesystem::remove(made, ignored);
        }
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + name; }

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream out(file(name), std::ios::binary);
        out << content;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

private:
    std::string _path;
};
