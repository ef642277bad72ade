/*
 * Checks who owns the byte block behind a Data. Copying makes a second block, while moving and
 * takeBuffer() pass on the same pointer and leave the source null.
 */
#include "engine/Data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

using engine::Data;

const unsigned char kBytes[] = {0x01, 0x00, 0xFF, 0x7F}; // a zero byte in the middle on purpose

TEST(DataTest, CopyDuplicatesAndMoveHandsOver) {
    Data original;
    EXPECT_TRUE(original.isNull());
    original.copy(kBytes, sizeof(kBytes));
    ASSERT_EQ(original.getSize(), 4);
    EXPECT_EQ(std::memcmp(original.getBytes(), kBytes, 4), 0);

    Data copied(original);
    EXPECT_NE(copied.getBytes(), original.getBytes());
    EXPECT_EQ(std::memcmp(copied.getBytes(), kBytes, 4), 0);

    unsigned char* block = original.getBytes();
    Data moved(std::move(original));
    EXPECT_EQ(moved.getBytes(), block);
    EXPECT_TRUE(original.isNull());

    copied = moved;
    EXPECT_EQ(std::memcmp(copied.getBytes(), kBytes, 4), 0);
    copied = copied; // self-assignment keeps the bytes
    EXPECT_EQ(copied.getSize(), 4);
}

TEST(DataTest, FastSetOwnsAndTakeBufferGivesBack) {
    auto* block = static_cast<unsigned char*>(std::malloc(3));
    std::memcpy(block, kBytes, 3);
    Data data;
    // fastSet() keeps the pointer itself instead of copying the bytes, so from here on the block
    // belongs to data.
    data.fastSet(block, 3);
    EXPECT_EQ(data.getBytes(), block);

    ssize_t size = 0;
    unsigned char* taken = data.takeBuffer(&size);
    EXPECT_EQ(taken, block);
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(data.isNull());
    // Ownership came back with takeBuffer(), and data is already null, so this is the one place
    // that frees the block.
    std::free(taken);
}

TEST(DataTest, EmptyOrNullSourcesLeaveItNull) {
    Data data;
    data.copy(kBytes, sizeof(kBytes));
    // Each refused copy also drops what was held before: the four bytes from the line above are
    // gone afterwards.
    data.copy(nullptr, 4);
    EXPECT_TRUE(data.isNull());
    data.copy(kBytes, 0);
    EXPECT_TRUE(data.isNull());
    data.copy(kBytes, -1);
    EXPECT_TRUE(data.isNull());
    data.copy(kBytes, 2);
    data.clear();
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(data.getSize(), 0);
}

} // namespace
