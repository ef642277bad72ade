// The host's handle on the JVM, as the test process's one JVM: Java strings made
// from and read back to UTF-8, characters outside the BMP included (a writable
// folder's name may hold an emoji).
#include "JavaVirtualMachine.h"

#include "JvmEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string javaChars(jstring text) {
    JNIEnv* env = JvmEnvironment::env();
    const jsize length = env->GetStringLength(text);
    std::u16string chars(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&chars[0]));
    return chars;
}

TEST(JavaVirtualMachineTest, StringsCarryRealUtf8BothWays) {
    struct Case {
        std::string utf8;
        std::u16string java;
    };
    const Case cases[] = {
        {"/data/kvr", u"/data/kvr"},
        {"", u""},
        {"/tmp/\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0", u"/tmp/\u0438\u0433\u0440\u0430"},
        {"/tmp/\xf0\x9f\x9a\xa2/kvr", u"/tmp/\xd83d\xdea2/kvr"}, // U+1F6A2, a ship
        {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80", u"\xd83d\xde00\xd83d\xde00"},
    };
    JavaVirtualMachine& jvm = JvmEnvironment::jvm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        jstring text = jvm.newString(c.utf8);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(javaChars(text), c.java);
        EXPECT_EQ(jvm.toUtf8(text), c.utf8);
        JvmEnvironment::env()->DeleteLocalRef(text);
    }
}

} // namespace
