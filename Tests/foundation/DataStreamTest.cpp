/*
 * Checks DataStream's byte format and the handling of its memory block by comparing written blocks
 * with literal bytes, and by feeding literal bytes to the readers. Because the expected bytes are
 * spelled out, a change that alters the writer and the reader alike still fails here, which a
 * round trip alone would miss. One position serves both writing and reading, so a case that reads
 * its own output first seeks to the start or passes the block to a second stream. Failing input is
 * checked for what it leaves behind: the position, the target and the bytes already written.
 */
#include "foundation/DataStream.h"

#include "LogCapture.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Callers pass a temporary vector and read the stream after that vector is gone, so the result has
// to hold its own copy of the bytes.
engine::Data toData(const Bytes& bytes) {
    engine::Data data;
    data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    return data;
}

// Stops at the length, not the capacity: after a one-byte write the block has 64 bytes, but just
// one belongs to the output.
Bytes written(const DataStream& stream) { return Bytes(stream.getBytes(), stream.getBytes() + stream.getLength()); }

// Gives the untagged form, which starts directly with the count. The check is an EXPECT because
// the ASSERT macros return without a value, which a function returning Bytes cannot do; after a
// failed write the caller compares whatever was written so far.
Bytes encodeMap(const VariantMap& map) {
    DataStream stream;
    EXPECT_TRUE(stream.writeValueMap(map));
    return written(stream);
}

// Unlike encodeMap(), the result starts with the tag byte of the value's kind.
Bytes encodeValue(const Variant& value) {
    DataStream stream;
    EXPECT_TRUE(stream.writeValue(value));
    return written(stream);
}

// A vector nested `depth` levels deep (the outermost counts as one), holding an int.
Variant nestedVectors(int depth) {
    Variant value(7);
    // Each pass wraps the previous result in a one-element vector: depth 0 gives the bare 7, depth
    // 2 gives [[7]].
    for (int i = 0; i < depth; ++i) {
        value = Variant(VariantVector{value});
    }
    return value;
}

} // namespace

// A value is one tag byte followed by its payload, with the low byte of each number first: -2 is
// 0xFFFFFFFE and becomes FE FF FF FF after tag 02. A string carries a two-byte length, a container
// a four-byte count, and the elements inside are tagged in turn. None is the tag alone.
TEST(DataStreamTest, TaggedValuesEncodeByteExact) {
    struct Case {
        const char* name;
        Variant value;
        Bytes bytes;
    };
    const Case cases[] = {
        {"none", Variant(), {0x00}},
        {"byte 200 is kept", Variant(static_cast<unsigned char>(200)), {0x01, 0xC8}},
        {"integer -2", Variant(-2), {0x02, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"float 1.0", Variant(1.0f), {0x04, 0x00, 0x00, 0x80, 0x3F}},
        {"double 1.0", Variant(1.0), {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"boolean true", Variant(true), {0x06, 0x01}},
        {"boolean false", Variant(false), {0x06, 0x00}},
        {"string",
         Variant("hi"),
         {0x07,       // tag
          0x02, 0x00, // byte length
          'h', 'i'}},
        {"vector",
         Variant(VariantVector{Variant(1), Variant()}),
         {0x08,                         // tag
          0x02, 0x00, 0x00, 0x00,       // count
          0x02, 0x01, 0x00, 0x00, 0x00, // integer 1
          0x00}},                       // none
        {"integer-keyed map",
         Variant(VariantIntMap{{-1, Variant(true)}}),
         {0x0A,                   // tag
          0x01, 0x00, 0x00, 0x00, // count
          0xFF, 0xFF, 0xFF, 0xFF, // key -1
          0x06, 0x01}},           // true
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeValue(c.value), c.bytes) << c.name;
    }
}

// An empty map still writes its four count bytes, so a reader finds a count in either case. The
// second map has a single entry, which keeps the expected bytes independent of the order in which
// a map is walked. Keys carry no tag, just their length.
TEST(DataStreamTest, MapsEncodeByteExact) {
    EXPECT_EQ(encodeMap({}), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(encodeMap({{"a", Variant(5)}}), (Bytes{
                                                  0x01, 0x00, 0x00, 0x00, // count
                                                  0x01, 0x00,             // key length
                                                  0x61,                   // "a"
                                                  0x02,                   // tag integer
                                                  0x05, 0x00, 0x00, 0x00, // 5
                                              }));
}

TEST(DataStreamTest, ValueTreesRoundTrip) {
    // The values are picked to expose losses: 1.0 / 3.0 changes if it passes through a float, the
    // non-ASCII name takes more bytes than it has letters, and the empty vector and the negative
    // key are edge cases of the containers.
    const VariantMap account = {
        {"Steel", Variant(100000)},
        {"Flags", Variant(static_cast<unsigned char>(200))},
        {"Zero", Variant(static_cast<unsigned char>(0))},
        {"Rate", Variant(0.25f)},
        {"Precise", Variant(1.0 / 3.0)},
        {"Premium", Variant(true)},
        {"Name", Variant("Кит")},
        {"Nothing", Variant()},
        {"Caps",
         Variant(VariantMap{{"0", Variant(VariantMap{{"Ships", Variant(VariantVector{Variant(1), Variant(2)})}})}})},
        {"ByNation", Variant(VariantIntMap{{3, Variant("x")}, {-7, Variant(VariantVector{})}})},
    };
    DataStream out;
    ASSERT_TRUE(out.write(1));
    ASSERT_TRUE(out.writeValueMap(account));
    // A stream built from a Data counts all of it as its length, so the block is cut to the
    // written bytes before it is handed over. Spare capacity would make the final check of
    // position against length fail.
    out.truncate();

    DataStream in(out.pickUpData());
    int version = 0;
    VariantMap back;
    ASSERT_TRUE(in.read(version));
    ASSERT_TRUE(in.readValueMap(back));
    EXPECT_EQ(version, 1);
    EXPECT_EQ(back, account);
    // The byte kind keeps its value: writing only its truth turned 200 into 1 at every save.
    EXPECT_EQ(back["Flags"].getType(), Variant::Type::BYTE);
    EXPECT_EQ(back["Flags"].asInt(), 200);
    EXPECT_EQ(in.getPosition(), in.getLength());
}

TEST(DataStreamTest, IntegerKeyedMapRoundTrips) {
    const VariantIntMap map = {{1, Variant(2.5)}, {1000000, Variant("far")}};
    DataStream out;
    ASSERT_TRUE(out.writeValueMap(map));
    // Writing left the position at the end of the data; without this seek the read would find
    // nothing.
    out.seek(0, 0);
    VariantIntMap back;
    ASSERT_TRUE(out.readValueMap(back));
    EXPECT_EQ(back, map);
}

TEST(DataStreamTest, UnsignedValuesAreNotEncodable) {
    DataStream stream;
    // The suffix matters: 5u makes an unsigned Variant, while a plain 5 would be written under tag
    // 02. Since the tag is already in the block when the call returns false, a caller cannot treat
    // that block as complete.
    EXPECT_FALSE(stream.writeValue(Variant(5u)));
    EXPECT_EQ(written(stream), (Bytes{0x03})) << "the tag byte is written before the refusal";

    DataStream map;
    EXPECT_FALSE(map.writeValueMap({{"u", Variant(5u)}})) << "the enclosing container fails too";
}

TEST(DataStreamTest, UnknownTagsFailTheRead) {
    for (unsigned char tag : {3, 11, 200, 255}) {
        // The four zero bytes would be enough for an integer payload, so the read fails because of
        // the tag and not for lack of data. Tag 3 is the one the writer leaves behind when it
        // refuses an unsigned value.
        DataStream stream(toData({tag, 0, 0, 0, 0}));
        Variant value("kept");
        EXPECT_FALSE(stream.readValue(value)) << "tag " << int(tag);
        EXPECT_EQ(value, Variant("kept")) << "tag " << int(tag);
    }
}

TEST(DataStreamTest, AFailedReadLeavesPositionAndTarget) {
    // Three bytes are too few for an int, yet the short can still be read from the start: 01 02
    // gives 0x0201. One byte is then left, too few for a double, and the position stays at 2.
    DataStream stream(toData({0x01, 0x02, 0x03}));
    int value = 42;
    EXPECT_FALSE(stream.read(value));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(stream.getPosition(), 0);

    unsigned short half = 0;
    EXPECT_TRUE(stream.read(half));
    EXPECT_EQ(half, 0x0201);
    double wide = 0;
    EXPECT_FALSE(stream.read(wide));
    EXPECT_EQ(stream.getPosition(), 2);

    // A tagged integer with its payload cut short leaves the old value.
    DataStream cut(toData({0x02, 0x05, 0x00}));
    Variant target("kept");
    EXPECT_FALSE(cut.readValue(target));
    EXPECT_EQ(target, Variant("kept"));
}

// Differs from the fixed-width reads in what happens to the target: the old text is cleared even
// though the read fails. The position goes back to before the two length bytes, not to the point
// after them.
TEST(DataStreamTest, AStringCutShortFailsAndStaysEmpty) {
    DataStream stream(toData({0x05, 0x00, 'a', 'b'})); // claims 5 bytes, holds 2
    std::string text = "old";
    EXPECT_FALSE(stream.read(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(stream.getPosition(), 0);
}

// The first read returns one character but moves past all five bytes of its record. If it stopped
// after the zero byte, the next read would take 'b' and 02 as a length, 0x0262 or 610, and fail.
TEST(DataStreamTest, AStringEndsAtItsFirstZeroByteButConsumesItsLength) {
    DataStream stream(toData({
        0x03, 0x00, 'a', 0x00, 'b', // "a\0b"
        0x02, 0x00, 'c', 'd',       // "cd"
    }));
    std::string first, second;
    ASSERT_TRUE(stream.read(first));
    ASSERT_TRUE(stream.read(second));
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, "cd");
}

TEST(DataStreamTest, AStringTooLongForItsLengthFailsAndWritesNothing) {
    struct Case {
        size_t size;
        bool fits;
    };
    // The length field has two bytes, so 65535 is the largest value it can hold; 65536 would wrap
    // to 0 and 70000 to 4464. For wide strings the limit counts characters, so 65535 of them fit
    // although they fill 262140 bytes.
    const Case cases[] = {{65535, true}, {65536, false}, {70000, false}};
    for (const Case& c : cases) {
        DataStream stream;
        // These four bytes give a known starting length. The two refused texts must add nothing to
        // it, and the refused value adds one byte.
        ASSERT_TRUE(stream.write(7));
        EXPECT_EQ(stream.write(std::string(c.size, 'x')), c.fits) << c.size;
        EXPECT_EQ(stream.write(std::wstring(c.size, L'x')), c.fits) << c.size;
        EXPECT_EQ(stream.writeValue(Variant(std::string(c.size, 'x'))), c.fits) << c.size;
        if (!c.fits) {
            EXPECT_EQ(stream.getLength(), 4 + 1) << "only the tag of the value: nothing of a text is written cut";
        }
    }
    DataStream out;
    EXPECT_FALSE(out.writeValueMap(VariantMap{{"TerminalID", Variant(std::string(70000, 't'))}}));
    EXPECT_FALSE(out.writeValueMap(VariantMap{{std::string(65536, 'k'), Variant(1)}})) << "keys too";
}

TEST(DataStreamTest, WideStringsUseFourBytesPerCharacter) {
    DataStream stream;
    // The length counts characters, not bytes: 2 for a payload of eight bytes. The width is part
    // of the format and does not follow the size of wchar_t, which differs between platforms.
    ASSERT_TRUE(stream.write(std::wstring(L"K\u00e9")));
    EXPECT_EQ(written(stream), (Bytes{
                                   0x02, 0x00,             // characters
                                   0x4B, 0x00, 0x00, 0x00, // K
                                   0xE9, 0x00, 0x00, 0x00, // é
                               }));
    stream.seek(0, 0);
    std::wstring back;
    ASSERT_TRUE(stream.read(back));
    EXPECT_EQ(back, L"K\u00e9");
}

TEST(DataStreamTest, FixedWidthReadsAreLittleEndianAndSwappedReadsBigEndian) {
    // The same four bytes are read in both orders: low byte first they are 0x02010000, high byte
    // first 0x00000102, which is 258.
    DataStream stream(toData({0x00, 0x00, 0x01, 0x02}));
    int little = 0;
    ASSERT_TRUE(stream.read(little));
    EXPECT_EQ(little, 0x02010000);
    stream.seek(0, 0);
    int big = 0;
    ASSERT_TRUE(stream.readSwap(big));
    EXPECT_EQ(big, 258);

    DataStream mixed(toData({
        0xFF, 0xFE,                                     // short -2
        0x3F, 0x80, 0x00, 0x00,                         // float 1.0
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, // long long 2^32 + 1
        0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // double 2.0
        0x07,                                           // bool
    }));
    short s = 0;
    float f = 0;
    long long l = 0;
    double d = 0;
    bool b = false;
    // The operands of && run from left to right, so the reads follow the order of the bytes above,
    // and the first failure stops the rest. The bool byte is 7, which shows that a value other
    // than 1 also reads as true.
    ASSERT_TRUE(mixed.readSwap(s) && mixed.readSwap(f) && mixed.readSwap(l) && mixed.readSwap(d) && mixed.readSwap(b));
    EXPECT_EQ(s, -2);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(l, 4294967297LL);
    EXPECT_EQ(d, 2.0);
    EXPECT_TRUE(b);
}

TEST(DataStreamTest, ReadsAFourCharacterMagic) {
    DataStream stream(toData({'K', 'V', 'R', 'P'}));
    char magic[4] = {};
    ASSERT_TRUE(stream.read(magic));
    // The four characters are read without a length and without a terminator, so the size has to
    // be given here.
    EXPECT_EQ(std::string(magic, 4), "KVRP");
}

TEST(DataStreamTest, SeekClampsToTheBlock) {
    struct Case {
        int start, offset, origin, expected;
    };
    // Origin 0 counts from the start, 1 from the current position and 2 from the end. Results are
    // limited to 0 through 4: from 2, going back 5 gives -3 and becomes 0. Position 4, just past
    // the last byte, is allowed, and an unknown origin gives 0.
    const Case cases[] = {
        {2, -5, 1, 0}, // before the start
        {0, 10, 0, 4}, // past the end
        {3, 0, 7, 0},  // unknown origin
        {0, -1, 2, 3}, // from the end
        {1, 2, 1, 3},  // relative
    };
    for (const Case& c : cases) {
        DataStream stream(toData({1, 2, 3, 4}));
        stream.seek(c.start, 0);
        stream.seek(c.offset, c.origin);
        EXPECT_EQ(stream.getPosition(), c.expected) << "seek(" << c.offset << ", " << c.origin << ") from " << c.start;
    }
}

TEST(DataStreamTest, TheBlockGrowsFrom64BytesByDoubling) {
    struct Case {
        size_t bytes;
        int capacity;
    };
    // The capacity doubles until the write fits, even when one write needs several steps: 1000
    // bytes take 64 to 1024 at once. The length stays at the exact byte count.
    const Case cases[] = {{1, 64}, {64, 64}, {65, 128}, {100, 128}, {129, 256}, {1000, 1024}};
    for (const Case& c : cases) {
        DataStream stream;
        const std::string payload(c.bytes, 'z');
        ASSERT_TRUE(stream.writeBlock(payload.data(), payload.size()));
        EXPECT_EQ(stream.getCapacity(), c.capacity) << c.bytes << " bytes";
        EXPECT_EQ(stream.getLength(), static_cast<int>(c.bytes));
    }

    DataStream stepwise;
    // Sixteen ints fill the first 64 bytes exactly; the seventeenth makes the block grow.
    for (int i = 0; i < 17; ++i) {
        ASSERT_TRUE(stepwise.write(i));
    }
    EXPECT_EQ(stepwise.getCapacity(), 128) << "68 bytes written four at a time";
}

TEST(DataStreamTest, TruncateAndPickUpHandOutExactlyTheBytesWritten) {
    DataStream stream;
    ASSERT_TRUE(stream.setCapacity(2097152));
    ASSERT_TRUE(stream.write(1));
    ASSERT_TRUE(stream.writeValueMap(VariantMap()));
    EXPECT_EQ(stream.getCapacity(), 2097152);
    stream.truncate();
    // Taken after truncate(), which may move the block, so that the comparison below concerns
    // pickUpData() alone. The eight bytes are the int and the empty map's count.
    const unsigned char* block = stream.getBytes();
    engine::Data data = stream.pickUpData();
    EXPECT_EQ(data.getBytes(), block) << "handed over without a copy";
    EXPECT_EQ(data.getSize(), 8);
    EXPECT_EQ(stream.getPosition(), 0);
    EXPECT_EQ(stream.getLength(), 0);
    EXPECT_EQ(stream.getBytes(), nullptr);
}

TEST(DataStreamTest, SetCapacityZeroFillsGrowthAndKeepsThePosition) {
    DataStream stream;
    ASSERT_TRUE(stream.write(static_cast<unsigned char>(9)));
    ASSERT_TRUE(stream.setCapacity(300));
    EXPECT_EQ(stream.getPosition(), 1);
    EXPECT_EQ(stream.getLength(), 1);
    // Starting at 1 also covers the unused tail of the first 64-byte block, not just the part
    // added by setCapacity().
    for (int i = 1; i < 300; ++i) {
        ASSERT_EQ(stream.getBytes()[i], 0) << "byte " << i;
    }
}

TEST(DataStreamTest, AStreamFromABufferReadsItInPlace) {
    engine::Data data = toData({0x06, 0x01});
    // Noted before the move, because the stream takes the block over from data.
    const unsigned char* block = data.getBytes();
    DataStream stream(std::move(data));
    EXPECT_EQ(stream.getBytes(), block);
    EXPECT_EQ(stream.getLength(), 2);
    Variant value;
    ASSERT_TRUE(stream.readValue(value));
    EXPECT_EQ(value, Variant(true));
}

TEST(DataStreamTest, ADamagedCountFailsAtTheEndOfTheDataKeepingWhatWasRead) {
    // The count cannot be used to reserve room, as it claims billions of elements. Reading goes on
    // until the bytes run out and then fails. The map below keeps the entry it had completed; for
    // the vector just the failure is checked.
    DataStream vector(toData({
        0x08,                         // vector
        0xFF, 0xFF, 0xFF, 0xFF,       // count 4,294,967,295
        0x02, 0x01, 0x00, 0x00, 0x00, // integer 1
    }));
    Variant value;
    EXPECT_FALSE(vector.readValue(value));

    DataStream map(toData({
        0xFF, 0xFF, 0xFF, 0x7F, // count 2,147,483,647
        0x01, 0x00, 'k',        // key "k"
        0x06, 0x01,             // true
    }));
    VariantMap partial;
    EXPECT_FALSE(map.readValueMap(partial));
    EXPECT_EQ(partial, (VariantMap{{"k", Variant(true)}}));
}

TEST(DataStreamTest, ANegativeMapCountIsAnEmptyMap) {
    // A map's count is signed, so these bytes mean no entries and the read succeeds, but the old
    // entry is still removed. A vector's count with the top bit set is instead taken as a large
    // number.
    DataStream stream(toData({0xFE, 0xFF, 0xFF, 0xFF})); // count -2
    VariantMap map{{"old", Variant(1)}};
    EXPECT_TRUE(stream.readValueMap(map));
    EXPECT_TRUE(map.empty());
}

TEST(DataStreamTest, NestingBeyond128LevelsIsRefusedBothWays) {
    DataStream ok;
    ASSERT_TRUE(ok.writeValue(nestedVectors(128)));
    ok.seek(0, 0);
    Variant back;
    EXPECT_TRUE(ok.readValue(back));
    EXPECT_EQ(back, nestedVectors(128));

    // 129 nested vectors, each holding the next.
    Bytes deep;
    // Built by hand because the writer refuses this depth. Each level is a vector tag and a count
    // of 1, and the closing 00 is a none value, so the data is complete and depth is the sole
    // reason to fail.
    for (int i = 0; i < 129; ++i) {
        deep.insert(deep.end(), {0x08, 0x01, 0x00, 0x00, 0x00});
    }
    deep.push_back(0x00);
    DataStream in(toData(deep));
    LogCapture log;
    Variant value("kept");
    EXPECT_FALSE(in.readValue(value));
    EXPECT_EQ(value, Variant("kept"));
    // One line is expected for the whole failure: the levels unwinding above the refusal must not
    // log again.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DataStream::readValueVector() -> nesting deeper than 128 levels"});

    log.clear();
    DataStream out;
    EXPECT_FALSE(out.writeValue(nestedVectors(129))) << "what could not be read back is not written";
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"DataStream::writeValueVector() -> nesting deeper than 128 levels"});
}

namespace {

// The account cache's writer reuses one block and writes the password in place of the
// profile's: both must give the bytes a fresh stream gives for the changed copy.
TEST(DataStreamTest, AReplacedEntryAndAReusedBlockWriteTheBytesOfAFreshCopy) {
    // "Password" appears at two depths, so a replacement that also reached into nested maps would
    // change the inner one and show up in the bytes.
    VariantMap map = {{"Password", Variant("clear")},
                      {"ID", Variant(7)},
                      {"Caps", Variant(VariantMap{{"0", Variant(VariantMap{{"Password", Variant("inner")}})}})}};
    for (int i = 0; i < 30; ++i) {
        map["key" + std::to_string(i)] = Variant(std::string(static_cast<size_t>(i), 'x'));
    }
    // The comparison covers the order of entries too, so both maps must be walked alike. Assigning
    // to a key that exists changes its value without adding an entry.
    VariantMap copy = map;
    copy["Password"] = Variant("sealed");
    const Bytes expected = encodeMap(copy);

    DataStream reused;
    reused.write(std::string(5000, 'z')); // longer than what follows: old bytes stay past the end
    // The length drops to 0 while the block stays allocated, so the next write starts over in the
    // same memory.
    reused.rewind();
    EXPECT_EQ(reused.getLength(), 0);
    EXPECT_GE(reused.getCapacity(), 5000);
    ASSERT_TRUE(reused.writeValueMapReplacing(map, "Password", Variant("sealed")));
    EXPECT_EQ(written(reused), expected) << "only the top-level entry is replaced";

    DataStream other;
    // Gives the second stream contents of its own, so the swap can be checked in both directions:
    // the int's four bytes must turn up in reused.
    other.write(1);
    other.swap(reused);
    EXPECT_EQ(written(other), expected);
    EXPECT_EQ(written(reused), (Bytes{1, 0, 0, 0}));

    DataStream absent;
    ASSERT_TRUE(absent.writeValueMapReplacing(copy, "Missing", Variant(1)));
    EXPECT_EQ(written(absent), expected) << "a key that is not there changes nothing";
}

} // namespace
