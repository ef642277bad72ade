// SmartFox objects to Variant trees and back, through the Java data classes.
#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "ScriptedGameServer.h"

#include "engine/JniHelper.h"
#include "foundation/DataConverter.h"
#include "server/SmartFox.h"
#include "server/android/SmartFoxConverter.h"
#include "server/android/SmartFoxImp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The Java class whose static createDataWrapper builds a typed wrapper. JNI finds it by this name
// and by the exact descriptor below, so a change to either on the Java side fails at run time, not
// when this is compiled.
constexpr const char* kHandler = "ru/dremolin/kvr/SmartFoxHandler";
constexpr const char* kWrapperSignature = "(ILjava/lang/Object;)Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;";

// Each test gets its own SmartFox and works on the converter that belongs to its implementation
// object. The converter is a borrowed pointer, valid only while `fox` lives. The helpers return
// JNI local references, which the test that asked for them must delete.
class SmartFoxConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any assertion can fail: TearDown runs even after a fatal failure here, and it
        // uses `env`.
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        fox = std::make_unique<SmartFox>();
        // The implementation is looked up by the id of the SmartFox just made, so the object has
        // to exist first.
        SmartFoxImp* imp = SmartFoxImp::getByID(fox->getID());
        ASSERT_NE(imp, nullptr);
        converter = imp->getConverter();
        ASSERT_TRUE(converter->isReady());
    }

    void TearDown() override {
        // The client goes before the check, so an exception left by its destruction is caught too.
        fox.reset();
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
    }

    // An SFSObject from JSON, with the type marks of the scripted server.
    jobject fromJson(const std::string& json) {
        jobject object = ScriptedGameServer::toSFSObject(DataConverter::jsonToValueMap(json));
        // EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns one. The callers assert on the result themselves.
        EXPECT_NE(object, nullptr) << ScriptedGameServer::lastError();
        return object;
    }

    // An SFSObject holding one raw wrapper under "v".
    jobject withWrapper(int type, jobject value) {
        // The type number and the value are passed separately and need not agree, which lets a
        // test build a wrapper that lies about its content. `value` stays the caller's to delete;
        // the returned object is a new local reference, also the caller's.
        jobject wrapper = JvmEnvironment::callStaticObject(kHandler, "createDataWrapper", kWrapperSignature,
                                                           static_cast<jint>(type), value);
        jobject object = ScriptedGameServer::toSFSObject(VariantMap());
        jclass objectClass = env->GetObjectClass(object);
        jmethodID put = env->GetMethodID(objectClass, "put",
                                         "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)V");
        jstring key = env->NewStringUTF("v");
        env->CallVoidMethod(object, put, key, wrapper);
        JvmEnvironment::noException("put");
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(objectClass);
        env->DeleteLocalRef(wrapper);
        return object;
    }

    // Takes over the reference: the text is made first, then the object is deleted, so a call can
    // be written in one expression. Null is passed to describe as well, but not to DeleteLocalRef.
    std::string describeAndDelete(jobject object) {
        std::string text = ScriptedGameServer::describe(object);
        if (object != nullptr) {
            env->DeleteLocalRef(object);
        }
        return text;
    }

    JNIEnv* env = nullptr;
    std::unique_ptr<SmartFox> fox;
    SmartFoxConverter* converter = nullptr;
};

TEST_F(SmartFoxConverterTest, EverySmartFoxTypeArrivesAsItsValue) {
    struct Case {
        const char* json;
        Variant expected;
    };
    // The two ends of the int range must still pass as longs. INT32_MIN is named because the
    // literal -2147483648 is the negation of a number too large for int and so has a wider type.
    // Java bytes are signed, so 200 arrives as 200 - 256 = -56.
    const Case cases[] = {
        {R"({"$long": "2147483647"})", Variant(2147483647)},
        {R"({"$long": "-2147483648"})", Variant(INT32_MIN)},
        {R"({"$long": "-1"})", Variant(-1)},
        {R"({"$long": 12})", Variant(12)},
        {R"({"$byte": 200})", Variant(-56)},
        {R"({"$short": 300})", Variant(300)},
        {"7", Variant(7)},
        {R"({"$float": 1.5})", Variant(1.5f)},
        {"2.25", Variant(2.25)},
        {"true", Variant(true)},
        {R"("héllo 😀")", Variant("héllo 😀")},
        // Three bytes make a three-character string.
        {R"({"$bytes": "abc"})", Variant("abc")},
        {R"({"$bytes": ""})", Variant("")},
        {R"({"$null": 0})", Variant()},
        {"null", Variant()},
        {R"([1, "x", [false]])", Variant(VariantVector{1, "x", VariantVector{false}})},
        {R"({"k": {"deep": 3}})", Variant(VariantMap{{"k", VariantMap{{"deep", 3}}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The converter's entry point takes a whole object, so each value travels under the key
        // "v".
        jobject object = fromJson(std::string(R"({"v": )") + c.json + "}");
        ASSERT_NE(object, nullptr);
        const VariantMap map = converter->toValueMap(object);
        env->DeleteLocalRef(object);
        ASSERT_EQ(map.count("v"), 1u);
        // Compared apart from the value, so the test does not rest on how Variant equality treats
        // two different types.
        EXPECT_EQ(map.at("v").getType(), c.expected.getType());
        EXPECT_EQ(map.at("v"), c.expected);
    }
}

// Its low 32 bits would be another number (2^32 would be a zero over the account's gold):
// a long outside the int range arrives as none, which every typed read refuses.
TEST_F(SmartFoxConverterTest, ALongOutsideTheIntRangeBecomesNoneAndIsLogged) {
    // Cut to 32 bits, these would pass for plausible numbers: 4294967301 is 2^32 + 5 and would
    // read as 5, 2147483648 would turn into the lowest int and -2147483649 into the highest.
    const char* cases[][2] = {
        {"4294967296", "SmartFoxConverter::toValue() -> long out of range, dropped [4294967296]"},
        {"4294967301", "SmartFoxConverter::toValue() -> long out of range, dropped [4294967301]"},
        {"2147483648", "SmartFoxConverter::toValue() -> long out of range, dropped [2147483648]"},
        {"-2147483649", "SmartFoxConverter::toValue() -> long out of range, dropped [-2147483649]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        LogCapture::expect(c[1]);
        jobject object = fromJson(std::string(R"({"Gold": {"$long": ")") + c[0] + R"("}, "Slot": 1})");
        ASSERT_NE(object, nullptr);
        // Begun after the object is built, so the exact comparison below sees the lines of the
        // conversion only.
        LogCapture log;
        const VariantMap map = converter->toValueMap(object);
        env->DeleteLocalRef(object);
        // The key stays, holding none, and its neighbour "Slot" is untouched: one refused value
        // does not cost the rest of the object.
        EXPECT_EQ(map, (VariantMap{{"Gold", Variant()}, {"Slot", Variant(1)}}));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c[1]});
    }
}

TEST_F(SmartFoxConverterTest, AValueOfAnUnknownOrFalseTypeBecomesNoneAndIsLogged) {
    LogCapture::expect("SmartFoxConverter::toValue() -> unsupported value type(12)");
    LogCapture::expect("SmartFoxConverter::toValue() -> unsupported value type(9)");
    struct Case {
        int type;
        const char* logLine;
    };
    const Case cases[] = {
        {12, "SmartFoxConverter::toValue() -> unsupported value type(12)"},
        {9, "SmartFoxConverter::toValue() -> unsupported value type(9)"},
        // The type says int, the object is a string: not read as an int.
        {4, "SmartFoxConverter::toValue() -> value of type(4) holds another class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The same string serves all the cases. Types 12 and 9 are refused by their number; type 4
        // is a supported one, so only a check of the object's class can refuse it.
        jstring text = env->NewStringUTF("x");
        jobject object = withWrapper(c.type, text);
        // The wrapper keeps the string alive on the Java side, so the local reference can go
        // before the conversion.
        env->DeleteLocalRef(text);
        LogCapture log;
        const VariantMap map = converter->toValueMap(object);
        env->DeleteLocalRef(object);
        EXPECT_EQ(map, (VariantMap{{"v", Variant()}}));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
    }
}

TEST_F(SmartFoxConverterTest, RequestMapsArriveAsNestedObjectsAndArraysWithTheSameKeys) {
    const VariantMap request{
        {"a", 1},
        {"b", Variant(static_cast<unsigned char>(7))},
        {"f", 1.5f},
        {"d", 2.5},
        {"t", true},
        {"s", "x😀"},
        {"n", Variant()},
        {"v", VariantVector{1, "y", VariantMap{{"z", false}}, Variant(5u)}},
        {"m", VariantMap{{"k", VariantMap{{"deep", 3}}}}},
        // No SmartFox form: left out.
        {"u", Variant(9u)},
        {"i", VariantIntMap{{1, 2}}},
    };
    jobject object = converter->toSFSObjct(request);
    ASSERT_NE(object, nullptr);
    // The description lists keys alphabetically, not as the request has them. A null value is sent
    // as NULL, while a value without a SmartFox form loses its key. In an array such a value
    // leaves no gap: "v" goes in with four elements and comes out with three, so elements after a
    // dropped one would move up.
    EXPECT_EQ(ScriptedGameServer::describe(object),
              "{a: INT 1, b: BYTE 7, d: DOUBLE 2.5, f: FLOAT 1.5, "
              "m: SFS_OBJECT {k: SFS_OBJECT {deep: INT 3}}, n: NULL null, s: UTF_STRING \"x😀\", t: BOOL true, "
              "v: SFS_ARRAY [INT 1, UTF_STRING \"y\", SFS_OBJECT {z: BOOL false}]}");

    // And back: the same keys and values, a byte coming back as the integer it holds.
    const VariantMap back = converter->toValueMap(object);
    env->DeleteLocalRef(object);
    // Not the request itself: "u", "i" and the 5u inside "v" never left, and "b" is now a plain
    // integer.
    const VariantMap expected{
        {"a", 1},
        {"b", 7},
        {"f", 1.5f},
        {"d", 2.5},
        {"t", true},
        {"s", "x😀"},
        {"n", Variant()},
        {"v", VariantVector{1, "y", VariantMap{{"z", false}}}},
        {"m", VariantMap{{"k", VariantMap{{"deep", 3}}}}},
    };
    EXPECT_EQ(back, expected);
}

TEST_F(SmartFoxConverterTest, AByteGoesOutAsItselfNotItsTruth) {
    // Read as a truth value, 200 would go out as a BOOL; it must keep its bits, which a signed
    // Java byte shows as -56. Zero is tried as well, being the value a truth test would turn to
    // false.
    EXPECT_EQ(describeAndDelete(converter->toSFSDataWrapper(Variant(static_cast<unsigned char>(200)))), "BYTE -56");
    EXPECT_EQ(describeAndDelete(converter->toSFSDataWrapper(Variant(static_cast<unsigned char>(0)))), "BYTE 0");
    EXPECT_EQ(describeAndDelete(converter->toSFSDataWrapper(Variant())), "NULL null");
    // No wrapper at all, unlike the none above, which gets a real NULL wrapper. This difference is
    // what lets containers skip the one and keep the other.
    EXPECT_EQ(converter->toSFSDataWrapper(Variant(3u)), nullptr);
    EXPECT_EQ(describeAndDelete(converter->toSFSArray(VariantVector{Variant(2u), 4})), "[INT 4]");
}

TEST_F(SmartFoxConverterTest, NullJavaObjectsGiveDefaultsAndEmptyContainers) {
    EXPECT_TRUE(converter->toValueMap(nullptr).empty());
    EXPECT_TRUE(converter->toValueVector(nullptr).empty());
    EXPECT_TRUE(converter->toValue(nullptr).isNull());
    EXPECT_TRUE(converter->toStringVector(nullptr).empty());
    const SmartFox::User user = converter->toUser(nullptr);
    EXPECT_EQ(user.id, 0);
    EXPECT_EQ(user.name, "");
    EXPECT_FALSE(user.isItMe);
    const SmartFox::Room room = converter->toRoom(nullptr);
    // A room converts to bool, and the one made from null counts as no room.
    EXPECT_FALSE(room);
    EXPECT_FALSE(room.isGame);
    EXPECT_FALSE(room.isBattle);
}

TEST_F(SmartFoxConverterTest, DisconnectionReasonsAndLogLevelsByName) {
    // Names are matched with their case: "kick" is known, "Kick" is not. Whatever is not
    // recognised here, the empty string included, gives Unknown.
    const std::pair<const char*, SmartFox::DisconnectionReason> reasons[] = {
        {"idle", SmartFox::Idle}, {"manual", SmartFox::Manual}, {"kick", SmartFox::Kick},
        {"ban", SmartFox::Ban},   {"Kick", SmartFox::Unknown},  {"", SmartFox::Unknown},
    };
    for (const auto& r : reasons) {
        EXPECT_EQ(SmartFoxConverter::toDisconnctionReason(r.first), r.second) << "[" << r.first << "]";
    }
    EXPECT_EQ(SmartFoxConverter::toLogLevel("INFO"), SmartFox::Info);
    EXPECT_EQ(SmartFoxConverter::toLogLevel("WARN"), SmartFox::Warn);
    EXPECT_EQ(SmartFoxConverter::toLogLevel("ERROR"), SmartFox::Error);
    EXPECT_EQ(SmartFoxConverter::toLogLevel("DEBUG"), SmartFox::Debug);
    EXPECT_TRUE(SmartFoxConverter::toVariable(nullptr).isNull());
}

TEST_F(SmartFoxConverterTest, LargeTreesConvertElementByElement) {
    // Far more elements than the JNI's local reference table holds at once.
    VariantVector rows;
    // Every row is an object with two values of its own. Local references otherwise last until the
    // native frame returns to Java, so any the converter kept per element would pile up over all
    // 20000 rows, in both directions.
    for (int i = 0; i < 20000; ++i) {
        rows.push_back(VariantMap{{"id", i}, {"name", "ship"}});
    }
    jobject array = converter->toSFSArray(rows);
    ASSERT_NE(array, nullptr);
    const VariantVector back = converter->toValueVector(array);
    env->DeleteLocalRef(array);
    EXPECT_EQ(back, rows);
}

TEST_F(SmartFoxConverterTest, NestingDeeperThanTheCapIsLeftOut) {
    Variant deep = VariantVector{1};
    // Starting from [1], this wraps ten times more than the cap. With the cap at 128, as the log
    // line below has it, that makes 139 vectors inside one another.
    for (int i = 0; i < SmartFoxConverter::kMaxNestingDepth + 10; ++i) {
        deep = VariantVector{deep};
    }
    LogCapture log;
    jobject object = converter->toSFSObjct(VariantMap{{"deep", deep}});
    ASSERT_NE(object, nullptr);
    // The number is written out in the text, so changing kMaxNestingDepth means changing this line
    // too.
    EXPECT_GE(log.indexOf("SmartFoxConverter::toSFSArray() -> nesting deeper than 128, left out"), 0);
    const VariantMap back = converter->toValueMap(object);
    env->DeleteLocalRef(object);
    int depth = 0;
    const Variant* level = &back.at("deep");
    // Follows the first element down and counts the vectors that hold something. The emptiness
    // check must come before front(), since a vector whose only element was left out is empty.
    // `level` points into `back`, which has to outlive the walk.
    while (level->getType() == Variant::Type::VECTOR && !level->asValueVector().empty()) {
        level = &level->asValueVector().front();
        ++depth;
    }
    // An uncut tree would count 139 and fail here, the bound being 129.
    EXPECT_LE(depth, SmartFoxConverter::kMaxNestingDepth + 1);
    // The lower bound shows that only the part beyond the cap is lost: dropping the whole tree
    // would also satisfy the check above.
    EXPECT_GT(depth, 100);
}

} // namespace
