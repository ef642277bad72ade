// Variant trees to and from the Java objects the bridges exchange, in the JVM: the
// classes, values and nesting are checked on the Java side's own terms.
#include "JavaVirtualMachine.h"
#include "JvmEnvironment.h"
#include "LogCapture.h"

#include "engine/JniHelper.h"
#include "foundation/android/JniUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The helpers here make Java objects by direct JNI calls and describe them with Java's own
// methods, so that each direction of the conversion can be checked without relying on the other.
// Text is the exception: it goes through JniUtils both ways.
class JniUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        JvmEnvironment::resetJniHelper();
        env = JvmEnvironment::env();
    }
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left"; }

    // "Integer:7": the object's simple class name and String.valueOf of it; "null" for null.
    std::string describe(jobject object) {
        if (object == nullptr) {
            return "null";
        }
        jclass type = env->GetObjectClass(object);
        jclass classClass = env->FindClass("java/lang/Class");
        auto name = static_cast<jstring>(
            env->CallObjectMethod(type, env->GetMethodID(classClass, "getSimpleName", "()Ljava/lang/String;")));
        JvmEnvironment::noException("getSimpleName");
        auto text = static_cast<jstring>(JvmEnvironment::callStaticObject(
            "java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", object));
        std::string result = JniUtils::toStdString(name) + ":" + JniUtils::toStdString(text);
        // Only the references made here are deleted; the object stays the caller's.
        for (jobject ref : {static_cast<jobject>(name), static_cast<jobject>(text), static_cast<jobject>(classClass),
                            static_cast<jobject>(type)}) {
            env->DeleteLocalRef(ref);
        }
        return result;
    }

    // Takes over the reference, so a conversion's result can be passed straight in. The text is
    // made first, while the reference is still valid.
    std::string describeAndDelete(jobject object) {
        std::string text = describe(object);
        if (object != nullptr) {
            env->DeleteLocalRef(object);
        }
        return text;
    }

    // The arguments pass through C varargs unchecked, so their types have to match the signature
    // after promotion: a Java float is passed as a double, and a byte, char, short or boolean as
    // an int. A long needs a real jlong, hence the casts in the callers' tables. The new reference
    // belongs to the caller.
    jobject newObject(const char* className, const char* signature, ...) {
        jclass type = env->FindClass(className);
        jmethodID init = env->GetMethodID(type, "<init>", signature);
        va_list args;
        va_start(args, signature);
        jobject object = env->NewObjectV(type, init, args);
        va_end(args);
        // Deleting a local reference is one of the few JNI calls allowed while an exception is
        // pending, so it can stand before the check.
        env->DeleteLocalRef(type);
        EXPECT_FALSE(JvmEnvironment::jvm().reportException(className));
        return object;
    }

    // Goes through the static valueOf() of the wrapper class, whose signature has the wrapper as
    // its return type, where newObject() calls a constructor returning V. The rules for the
    // arguments are the same.
    jobject boxed(const char* className, const char* signature, ...) {
        jclass type = env->FindClass(className);
        jmethodID valueOf = env->GetStaticMethodID(type, "valueOf", signature);
        va_list args;
        va_start(args, signature);
        jobject object = env->CallStaticObjectMethodV(type, valueOf, args);
        va_end(args);
        JvmEnvironment::noException(className);
        env->DeleteLocalRef(type);
        return object;
    }

    // Java's own parser builds the object from text, so the reading tests do not depend on
    // JniUtils' writing side.
    jobject jsonObject(const std::string& json) {
        jstring text = JniUtils::safeCreateJavaUTFString(json);
        jobject object = newObject("org/json/JSONObject", "(Ljava/lang/String;)V", text);
        env->DeleteLocalRef(text);
        return object;
    }

    JNIEnv* env = nullptr;
};

TEST_F(JniUtilsTest, ValuesBecomeTheirJavaObjects) {
    struct Case {
        Variant value;
        const char* expected;
    };
    // Unsigned ints and maps with int keys have no Java form here. Alone they give a null
    // reference, which describe() prints as "null"; inside a vector the null keeps its place, so
    // the elements after it do not move.
    const Case cases[] = {
        // The byte itself, not its truth: 200 is the Java byte -56.
        {Variant(static_cast<unsigned char>(200)), "Byte:-56"},
        {Variant(static_cast<unsigned char>(0)), "Byte:0"},
        {Variant(7), "Integer:7"},
        {Variant(1.5f), "Float:1.5"},
        {Variant(2.25), "Double:2.25"},
        {Variant(true), "Boolean:true"},
        {Variant("ship 😀"), "String:ship 😀"},
        {Variant(VariantVector{1, "a"}), "JSONArray:[1,\"a\"]"},
        {Variant(VariantMap{{"k", false}}), "JSONObject:{\"k\":false}"},
        {Variant(), "null"},
        {Variant(5u), "null"},
        {Variant(VariantIntMap{{1, 2}}), "null"},
        // An element without a Java form stays in its place as a null.
        {Variant(VariantVector{1, VariantIntMap{{1, 2}}, 3}), "JSONArray:[1,null,3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(describeAndDelete(JniUtils::valueToObject(c.value)), c.expected);
    }
}

TEST_F(JniUtilsTest, JavaObjectsBecomeTheirValues) {
    struct Case {
        const char* what;
        jobject object;
        Variant expected;
    };
    // The Java objects are made while the table is built, and the loop below deletes each after
    // its check. The byte -56 comes back as 200, its unsigned reading (256 - 56). Character and
    // Short have no counterpart and give an empty Variant, the same as null.
    const Case cases[] = {
        // 2^32 + 1: the low 32 bits.
        {"Long 4294967297", boxed("java/lang/Long", "(J)Ljava/lang/Long;", static_cast<jlong>(4294967297LL)),
         Variant(1)},
        {"Long -2", boxed("java/lang/Long", "(J)Ljava/lang/Long;", static_cast<jlong>(-2)), Variant(-2)},
        {"Byte -56", boxed("java/lang/Byte", "(B)Ljava/lang/Byte;", static_cast<jint>(-56)),
         Variant(static_cast<unsigned char>(200))},
        {"Integer", boxed("java/lang/Integer", "(I)Ljava/lang/Integer;", static_cast<jint>(-9)), Variant(-9)},
        {"Float", boxed("java/lang/Float", "(F)Ljava/lang/Float;", 0.25), Variant(0.25f)},
        {"Double", boxed("java/lang/Double", "(D)Ljava/lang/Double;", 1e10), Variant(1e10)},
        {"Boolean", boxed("java/lang/Boolean", "(Z)Ljava/lang/Boolean;", static_cast<jint>(JNI_TRUE)), Variant(true)},
        {"String", JniUtils::safeCreateJavaUTFString("Ада 😀"), Variant("Ада 😀")},
        {"Character", boxed("java/lang/Character", "(C)Ljava/lang/Character;", static_cast<jint>('x')), Variant()},
        {"Short", boxed("java/lang/Short", "(S)Ljava/lang/Short;", static_cast<jint>(3)), Variant()},
        {"null", nullptr, Variant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Variant value = JniUtils::objectToValue(c.object);
        // The type is compared by itself, so the test does not lean on how Variant's equality
        // treats values of different types.
        EXPECT_EQ(value.getType(), c.expected.getType());
        EXPECT_EQ(value, c.expected);
        if (c.object != nullptr) {
            env->DeleteLocalRef(c.object);
        }
    }
}

TEST_F(JniUtilsTest, NestedJsonReadsWithItsKeysAndOrder) {
    jobject object = jsonObject(R"({"name": "Kirov", "level": 3, "ratio": 0.5, "ok": true,
                                    "guns": [1, 2, {"caliber": 180}], "crew": {"captain": "Ада"}, "empty": {}})");
    ASSERT_NE(object, nullptr);
    const VariantMap map = JniUtils::jsonObjectToValueMap(object);
    env->DeleteLocalRef(object);
    // Whole numbers are expected as ints and 0.5 as a double, at each depth. An empty object must
    // remain an empty map and not turn into a null value.
    const VariantMap expected{
        {"name", "Kirov"},
        {"level", 3},
        {"ratio", 0.5},
        {"ok", true},
        {"guns", VariantVector{1, 2, VariantMap{{"caliber", 180}}}},
        {"crew", VariantMap{{"captain", "Ада"}}},
        {"empty", VariantMap()},
    };
    EXPECT_EQ(map, expected);

    // A null reference reads as an empty container, so a caller cannot tell it from an empty JSON
    // object or array.
    EXPECT_TRUE(JniUtils::jsonObjectToValueMap(nullptr).empty());
    EXPECT_TRUE(JniUtils::jsonArrayToValueVector(nullptr).empty());
}

TEST_F(JniUtilsTest, MapsAndVectorsRoundTripThroughJson) {
    // Both directions run here, so two mistakes that cancel out would pass; the tests above, which
    // check one direction at a time, are there to catch those.
    const VariantMap map{
        {"a", 1},
        {"b", VariantVector{"x", 2.5, VariantMap{{"deep", VariantVector{true, false}}}}},
        {"c", VariantMap{{"d", "😀"}}},
    };
    jobject object = JniUtils::valueMapToJsonObject(map);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(JniUtils::jsonObjectToValueMap(object), map);
    env->DeleteLocalRef(object);

    // The empty vector and the empty map sit side by side because each must come back as its own
    // kind.
    const VariantVector vector{1, VariantVector{}, VariantMap{}, "z"};
    jobject array = JniUtils::valueVectorToJsonArray(vector);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(JniUtils::jsonArrayToValueVector(array), vector);
    env->DeleteLocalRef(array);
}

TEST_F(JniUtilsTest, ANumberJsonCannotHoldIsLeftOutWithALogLine) {
    LogCapture log;
    // JSONObject.put() throws for NaN, which JSON cannot express. The exception has to be cleared
    // at that entry, so that the remaining ones can still be stored: "ok" survives whichever of
    // the two is written first.
    jobject object =
        JniUtils::valueMapToJsonObject(VariantMap{{"nan", std::numeric_limits<double>::quiet_NaN()}, {"ok", 1}});
    ASSERT_NE(object, nullptr);
    // The parentheses around the map keep the preprocessor from splitting the macro's arguments at
    // the commas inside the braces.
    EXPECT_EQ(JniUtils::jsonObjectToValueMap(object), (VariantMap{{"ok", 1}}));
    env->DeleteLocalRef(object);
    // Only the start of the line is compared, as the rest is the exception's own text. A result of
    // 0 or more is the place where the line was found.
    EXPECT_GE(log.indexOfPrefix("JniUtils::valueMapToJsonObject() -> Java exception [org.json.JSONException"), 0);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniUtilsTest, BundlesHoldStrings) {
    jobject bundle = JniUtils::valueMapToBundle(VariantMap{{"id", 12}, {"name", "Ада 😀"}, {"flag", true}});
    ASSERT_NE(bundle, nullptr);
    // Types do not survive a bundle: the int 12 returns as "12" and true as "true", so this is no
    // round trip, unlike JSON.
    EXPECT_EQ(JniUtils::bundleToValueMap(bundle), (VariantMap{{"id", "12"}, {"name", "Ада 😀"}, {"flag", "true"}}));
    env->DeleteLocalRef(bundle);
    EXPECT_TRUE(JniUtils::bundleToValueMap(nullptr).empty());
}

TEST_F(JniUtilsTest, TextOutsideTheBasicPlaneArrivesIntact) {
    // U+1F600: F0 9F 98 80 in UTF-8, the pair D83D DE00 in Java.
    const std::string emoji = "a\xF0\x9F\x98\x80";
    jstring text = JniUtils::safeCreateJavaUTFString(emoji);
    ASSERT_NE(text, nullptr);
    // Java counts UTF-16 units: one for the letter and two for the pair make 3, while the UTF-8
    // text has 5 bytes.
    EXPECT_EQ(env->GetStringLength(text), 3);
    const jchar* chars = env->GetStringChars(text, nullptr);
    EXPECT_EQ(chars[1], 0xD83D);
    EXPECT_EQ(chars[2], 0xDE00);
    // Each GetStringChars() needs its release, and chars must not be read after it, so the checks
    // come before.
    env->ReleaseStringChars(text, chars);
    EXPECT_EQ(JniUtils::toStdString(text), emoji);
    env->DeleteLocalRef(text);

    // Bytes that are no UTF-8 become the replacement character, not garbage in Java.
    jstring broken = JniUtils::safeCreateJavaUTFString("\xFF");
    ASSERT_NE(broken, nullptr);
    // EF BF BD is U+FFFD in UTF-8: the one bad byte gives exactly one replacement character.
    EXPECT_EQ(JniUtils::toStdString(broken), "\xEF\xBF\xBD");
    env->DeleteLocalRef(broken);
}

TEST_F(JniUtilsTest, AMissingClassIsLoggedAndNoExceptionIsLeft) {
    LogCapture::expect("JniHelper::findClass() -> class not found [ru/dremolin/kvr/NoSuchBridge]");
    LogCapture log;
    EXPECT_EQ(JniUtils::loadClass("ru/dremolin/kvr/NoSuchBridge"), nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    // A second line, from the loading side, besides the one JniHelper writes for the same miss;
    // contains() lets the two stand together.
    EXPECT_TRUE(log.contains("getClassID() -> Classloader failed to find class of ru/dremolin/kvr/NoSuchBridge"));
}

TEST_F(JniUtilsTest, AnObjectThatHoldsItselfStopsAtTheNestingCap) {
    // new JSONArray().put(itself): reading it must end.
    jobject array = newObject("org/json/JSONArray", "()V");
    jclass arrayClass = env->GetObjectClass(array);
    // put() returns the array it was called on, so self is a second local reference to the same
    // object and needs a delete of its own.
    jobject self = env->CallObjectMethod(
        array, env->GetMethodID(arrayClass, "put", "(Ljava/lang/Object;)Lorg/json/JSONArray;"), array);
    ASSERT_TRUE(JvmEnvironment::noException("put"));
    env->DeleteLocalRef(self);
    env->DeleteLocalRef(arrayClass);
    LogCapture log;
    const VariantVector vector = JniUtils::jsonArrayToValueVector(array);
    env->DeleteLocalRef(array);
    // The cut is made at the deep end only: the outermost array still has its one element, a chain
    // of nested vectors. Without a limit the reading would recurse until the stack ran out.
    EXPECT_EQ(vector.size(), 1u);
    EXPECT_TRUE(log.contains("JniUtils::jsonArrayToValueVector() -> nesting deeper than 128, left out"));
}

} // namespace
