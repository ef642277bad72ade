// The host's device key file: made once and read back, a damaged one kept aside with
// a line and replaced only once nothing sealed depends on it.
#include "HostDeviceKey.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Runs HostDeviceKey::read() against real temporary folders and checks the returned text, the
// files left behind and the lines reported. The fixture's read() passes a callback that appends to
// `lines`, and no read empties that list, so a test that wants the lines of one read alone clears
// it first. gtest builds a new fixture object for each test, which gives it a fresh folder and an
// empty list.
class HostDeviceKeyTest : public ::testing::Test {
protected:
    std::string read() { return read(folder); }
    std::string read(const TempDir& dir) {
        return HostDeviceKey::read(dir.path(), [this](const std::string& line) { lines.push_back(line); });
    }

    TempDir folder;
    Lines lines;
};

TEST_F(HostDeviceKeyTest, AKeyIsMadeOnceReadableByTheUserOnlyAndReadBack) {
    const std::string key = read();
    EXPECT_EQ(key.size(), 44u) << "32 bytes in Base64";
    // The file holds 32 bytes while the caller gets 44 characters, 4 for each started group of 3
    // bytes.
    EXPECT_EQ(folder.read(HostDeviceKey::kFileName).size(), 32u);
    struct stat info {};
    ASSERT_EQ(stat(folder.file(HostDeviceKey::kFileName).c_str(), &info), 0);
    // The mask drops the file type bits that st_mode carries beside the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(folder.exists("host_device.key.tmp"));
    EXPECT_EQ(read(), key);
    // Covers both reads: making the first key is not reported as damage.
    EXPECT_TRUE(lines.empty());
}

TEST_F(HostDeviceKeyTest, ADamagedKeyWithNothingSealedIsKeptAsideAndReplaced) {
    // Zeros are what a wiped or cut write leaves, not a key.
    const std::string sizes[] = {std::string(), std::string(31, 'k'), std::string(33, 'k'), std::string(32, '\0')};
    // Lengths 0, 31 and 33 miss the right size; the zeros have it, so their content must give them
    // away.
    for (const std::string& bytes : sizes) {
        lines.clear();
        folder.write(HostDeviceKey::kFileName, bytes);
        const std::string key = read();
        EXPECT_EQ(key.size(), 44u) << bytes.size();
        EXPECT_EQ(lines, Lines{"HostDeviceKey::read() -> damaged key kept aside [" +
                               folder.file("host_device.key.broken") + "]"})
            << bytes.size();
        // From the second round on an earlier aside file exists, and it must give way to this
        // round's bytes.
        EXPECT_EQ(folder.read("host_device.key.broken"), bytes);
        EXPECT_EQ(folder.read(HostDeviceKey::kFileName).size(), 32u);
    }
}

TEST_F(HostDeviceKeyTest, ADirectoryInPlaceOfTheKeyIsADamagedKey) {
    std::filesystem::create_directory(folder.file(HostDeviceKey::kFileName));
    const std::string key = read();
    EXPECT_EQ(key.size(), 44u);
    EXPECT_EQ(lines,
              Lines{"HostDeviceKey::read() -> damaged key kept aside [" + folder.file("host_device.key.broken") + "]"});
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("host_device.key.broken")));
    EXPECT_EQ(folder.read(HostDeviceKey::kFileName).size(), 32u);
    EXPECT_EQ(read(), key) << "the new key is read back";
}

TEST_F(HostDeviceKeyTest, WhileSealedValuesDependOnADamagedKeyNoNewKeyIsMade) {
    for (const char* sealed : HostDeviceKey::kSealedFiles) {
        // A fresh folder for each name shows that one sealed file alone is enough to hold a new
        // key back.
        TempDir dir;
        lines.clear();
        dir.write(sealed, "sealed");
        dir.write(HostDeviceKey::kFileName, std::string(10, 'k'));
        const std::string aside = dir.file("host_device.key.broken");
        const std::string depends = "HostDeviceKey::read() -> sealed values depend on the damaged key, this run "
                                    "seals with a key of its own [" +
                                    aside + "]";
        EXPECT_EQ(read(dir), "") << sealed;
        EXPECT_EQ(lines, (Lines{"HostDeviceKey::read() -> damaged key kept aside [" + aside + "]", depends})) << sealed;
        EXPECT_FALSE(dir.exists(HostDeviceKey::kFileName)) << sealed;

        // Later runs too, until the damaged key is restored or given up.
        lines.clear();
        EXPECT_EQ(read(dir), "") << sealed;
        // The damaged key was moved in the first run, so only the dependence is reported now. A
        // missing key file is not taken for a first start while the aside file is there.
        EXPECT_EQ(lines, Lines{depends}) << sealed;
        std::filesystem::remove(aside);
        lines.clear();
        // The sealed file is still in place, so removing the aside file is what lets a new key be
        // made.
        EXPECT_EQ(read(dir).size(), 44u) << sealed;
        EXPECT_TRUE(lines.empty()) << sealed;
    }
}

} // namespace
