/*
 * Names each picture after its step or frame, joins the name to the folder and has the scene link
 * write it. The link's failure becomes a line on stderr and a false result. Writing does not
 * create the folder; prepare() does, so it comes first.
 */
#include "HostPictures.h"

#include "HostSceneLink.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// A file name stays readable and short whatever a script names its nodes.
constexpr size_t kMaxTargetLength = 48;

// Each run of other characters becomes one underscore, with none at either end: "tap #button_sail"
// gives "tap_button_sail".
std::string fileSafe(const std::string& text) {
    std::string safe;
    for (char c : text) {
        if (safe.size() >= kMaxTargetLength) {
            break;
        }
        // isalnum is undefined for negative values, which UTF-8 bytes have where char is signed.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
        if (plain) {
            safe += c;
        } else if (!safe.empty() && safe.back() != '_') {
            safe += '_';
        }
    }
    while (!safe.empty() && safe.back() == '_') {
        safe.pop_back();
    }
    return safe;
}

} // namespace

bool HostPictures::prepare() const {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // This check decides, since create_directories also returns false for a folder that already
    // exists.
    if (!std::filesystem::is_directory(_folder, error)) {
        std::fprintf(stderr, "kvr-host: cannot create the pictures folder [%s]\n", _folder.c_str());
        return false;
    }
    return true;
}

std::string HostPictures::stepFileName(size_t index, const HostInputStep& step) {
    char number[16];
    // Padded so that names sort in step order; from 1000 on the number simply grows wider.
    std::snprintf(number, sizeof number, "%03zu", index);
    const std::string target = fileSafe(step.describe());
    return std::string("step_") + number + (target.empty() ? "" : "_" + target) + ".png";
}

std::string HostPictures::frameFileName(long frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    return name;
}

bool HostPictures::writeStep(size_t index, const HostInputStep& step) { return write(stepFileName(index, step)); }

bool HostPictures::writeFrame(long frame) { return write(frameFileName(frame)); }

bool HostPictures::write(const std::string& name) {
    const std::string path = (std::filesystem::path(_folder) / name).string();
    if (!_link.writePicture(path)) {
        std::fprintf(stderr, "kvr-host: no picture written [%s]\n", path.c_str());
        return false;
    }
    return true;
}
