// PlatformHelper against the app's activity in the JVM: what the native side asks
// arrives at the Java methods with the right signatures, and what they answer (or
// record) comes back intact.
#include "JavaVirtualMachine.h"
#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"

#include "community/ChatInput.h"
#include "community/ChatInputPublic.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/PlatformHelper.h"
#include "foundation/android/JniUtils.h"
#include "foundation/android/PlatformHelperImp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
// 32 bytes, Base64: the store's key as a host would give it.
constexpr const char* kKey = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
constexpr const char* kOtherKey = "ZmVkY2JhOTg3NjU0MzIxMGZlZGNiYTk4NzY1NDMyMTA=";

class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        useActivity();
        PlatformHelper::init();
    }

    void TearDown() override {
        useKey(nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        if (activity != nullptr) {
            env->DeleteGlobalRef(activity);
        }
        JvmEnvironment::resetJniHelper();
    }

    void useActivity() {
        jobject local = JvmEnvironment::newObject(kActivity);
        activity = env->NewGlobalRef(local);
        env->DeleteLocalRef(local);
        engine::JniHelper::setActivity(activity);
    }

    void callStatic(const char* method, const char* signature, const std::vector<std::string>& texts) {
        std::vector<jstring> args;
        for (const std::string& text : texts) {
            args.push_back(JniUtils::safeCreateJavaUTFString(text));
        }
        if (args.size() == 1) {
            JvmEnvironment::callStaticVoid(kActivity, method, signature, args[0]);
        } else if (args.size() == 2) {
            JvmEnvironment::callStaticVoid(kActivity, method, signature, args[0], args[1]);
        }
        for (jstring arg : args) {
            env->DeleteLocalRef(arg);
        }
    }

    void useKey(const char* base64) {
        jstring key = base64 != nullptr ? env->NewStringUTF(base64) : nullptr;
        JvmEnvironment::callStaticVoid(kActivity, "useKeychainKey", "(Ljava/lang/String;)V", key);
        if (key != nullptr) {
            env->DeleteLocalRef(key);
        }
    }

    void useKeychainFolder(const std::string& folder) {
        callStatic("useKeychainFolder", "(Ljava/lang/String;)V", {folder});
    }

    // A new run of the app on the same folder, with an empty Java log.
    void startAgain(const std::string& folder) {
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        JvmEnvironment::clearJavaLogLines();
        useKeychainFolder(folder);
    }

    // A method of the activity the user or the system calls.
    void callActivity(const char* method, const char* signature, ...) {
        jclass type = env->GetObjectClass(activity);
        jmethodID id = env->GetMethodID(type, method, signature);
        ASSERT_NE(id, nullptr) << method;
        va_list args;
        va_start(args, signature);
        env->CallVoidMethodV(activity, id, args);
        va_end(args);
        env->DeleteLocalRef(type);
        ASSERT_FALSE(JvmEnvironment::jvm().reportException(method));
    }

    JNIEnv* env = nullptr;
    jobject activity = nullptr;
};

TEST_F(PlatformHelperTest, IdentityAndVersionComeFromTheActivity) {
    callStatic("setDevice", "(Ljava/lang/String;Ljava/lang/String;)V", {"a1b2c3", "Pixel 9 (Android 15)"});
    jstring name = env->NewStringUTF("2.3.1");
    JvmEnvironment::callStaticVoid(kActivity, "setVersion", "(Ljava/lang/String;I)V", name, static_cast<jint>(231));
    env->DeleteLocalRef(name);
    callStatic("setDeviceTokenValue", "(Ljava/lang/String;)V", {"token-😀"});
    callStatic("setPackageName", "(Ljava/lang/String;)V", {"ru.dremolin.kvr.test"});

    EXPECT_EQ(PlatformHelper::getUniqueDeviceIdentifier(), "a1b2c3");
    EXPECT_EQ(PlatformHelper::getDeviceInfo(), "Pixel 9 (Android 15)");
    EXPECT_EQ(PlatformHelper::getVersionName(), "2.3.1");
    EXPECT_EQ(PlatformHelper::getBuildNumber(), 231);
    EXPECT_EQ(PlatformHelper::getDeviceToken(), "token-😀");
    EXPECT_EQ(PlatformHelper::getBundleID(), "ru.dremolin.kvr.test");
}

TEST_F(PlatformHelperTest, WithoutAnActivityInstanceCallsGiveDefaultsAndStaticOnesStillWork) {
    JvmEnvironment::resetJniHelper();
    PlatformHelper::setBuildNumber(42);
    LogCapture log;
    EXPECT_EQ(PlatformHelper::getVersionName(), "");
    EXPECT_EQ(PlatformHelper::getKeychainValue("k", "fallback"), "fallback");
    EXPECT_EQ(PlatformHelper::getBuildNumber(), 42) << "a run without the app uses the set number";
    EXPECT_EQ(PlatformHelper::getDeviceInfo(), "desktop");
    EXPECT_EQ(log.lines(),
              (Lines{"PlatformHelper::getVersionName() -> no activity of class [ru/dremolin/kvr/AppActivity]",
                     "PlatformHelper::getKeychainValue() -> no activity of class [ru/dremolin/kvr/AppActivity]"}));
    PlatformHelper::setBuildNumber(1);
}

TEST_F(PlatformHelperTest, KeychainGivesTheDefaultForMissingAndEmptyEntries) {
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1terminalID", "none"), "none");
    PlatformHelper::setKeychainValue("srv1terminalID", "term-7 😀");
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1terminalID", "none"), "term-7 😀");
    PlatformHelper::setKeychainValue("srv1terminalID", "");
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1terminalID", "none"), "none");
    // The record names the entry, never the secret.
    EXPECT_EQ(JvmEnvironment::recordedCalls(),
              (Lines{"setKeychainValue:srv1terminalID", "setKeychainValue:srv1terminalID"}));
}

TEST_F(PlatformHelperTest, KeychainIsEncryptedAtRestAndReadableOnlyWithItsKey) {
    TempDir writable;
    useKey(kKey);
    useKeychainFolder(writable.path());
    PlatformHelper::setKeychainValue("srv1password", "s3cret-pass");
    ASSERT_TRUE(writable.exists("protected_store.dat"));
    const std::string stored = writable.read("protected_store.dat");
    EXPECT_EQ(stored.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(stored.find("czNjcmV0LXBhc3M"), std::string::npos) << "not merely Base64";
    EXPECT_FALSE(writable.exists("protected_store.dat.tmp"));

    // A new run with the same key reads it back; with another key it is absent.
    JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
    useKeychainFolder(writable.path());
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1password", "none"), "s3cret-pass");
    useKey(kOtherKey);
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1password", "none"), "none");
}

// A store file that is not wholly of the store's shape is moved aside untouched, with
// a line; what could be read of it stays in use and the next change writes a new file.
TEST_F(PlatformHelperTest, ADamagedProtectedStoreIsKeptAsideWithALogLine) {
    TempDir first;
    useKey(kKey);
    useKeychainFolder(first.path());
    PlatformHelper::setKeychainValue("srv1terminalID", "term-7");
    PlatformHelper::setKeychainValue("srv1password", "s3cret-pass");
    const std::string whole = first.read("protected_store.dat");
    ASSERT_EQ(whole.rfind("kvr-protected-store 1\n", 0), 0u) << whole;
    const std::string cut = whole.substr(0, whole.size() - 10);

    struct Case {
        const char* name;
        std::string bytes;
        const char* readable; // the password still read from it, or null
    };
    const Case cases[] = {
        {"truncated", cut, "s3cret-pass"}, // the last entry, the terminal id, is cut
        {"empty", "", nullptr},
        {"zero-filled", std::string(whole.size(), '\0'), nullptr},
        {"wrong shape", "<plist><dict/></plist>\n", nullptr},
        {"bad line", whole + "not an entry\n", "s3cret-pass"},
    };
    for (const Case& c : cases) {
        TempDir writable;
        writable.write("protected_store.dat", c.bytes);
        startAgain(writable.path());
        EXPECT_EQ(PlatformHelper::getKeychainValue("srv1password", "none"), c.readable ? c.readable : "none") << c.name;
        EXPECT_EQ(JvmEnvironment::javaLogLines(), Lines{"KeychainStore::load() -> damaged store kept aside [" +
                                                        writable.file("protected_store.dat") + ".broken]"})
            << c.name;
        EXPECT_FALSE(writable.exists("protected_store.dat")) << c.name;
        EXPECT_EQ(writable.read("protected_store.dat.broken"), c.bytes) << c.name;

        PlatformHelper::setKeychainValue("srv2terminalID", "term-8");
        EXPECT_EQ(writable.read("protected_store.dat.broken"), c.bytes) << c.name << ": never written over";
        startAgain(writable.path());
        EXPECT_EQ(PlatformHelper::getKeychainValue("srv2terminalID", "none"), "term-8") << c.name;
        EXPECT_TRUE(JvmEnvironment::javaLogLines().empty()) << c.name << ": the new file is whole";
    }
}

TEST_F(PlatformHelperTest, AStoreWhoseNameIsTakenByADirectoryLeavesNoTemporaryBehind) {
    TempDir writable;
    std::filesystem::create_directories(writable.file("protected_store.dat") + "/inside");
    useKey(kKey);
    startAgain(writable.path());
    PlatformHelper::setKeychainValue("srv1password", "s3cret-pass");
    const std::string store = writable.file("protected_store.dat");
    EXPECT_EQ(JvmEnvironment::javaLogLines(), (Lines{"KeychainStore::load() -> cannot read [" + store + "]",
                                                     "KeychainStore::save() -> cannot write [" + store + "]"}));
    EXPECT_FALSE(writable.exists("protected_store.dat.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(store)) << "what holds the name is left alone";
}

TEST_F(PlatformHelperTest, AnEntryThatCannotBeOpenedIsLoggedByItsNameOnce) {
    TempDir writable;
    useKey(kKey);
    useKeychainFolder(writable.path());
    PlatformHelper::setKeychainValue("srv1password", "s3cret-pass");
    PlatformHelper::setKeychainValue("srv1terminalID", "term-7");
    // Another key opens nothing of what the first sealed.
    useKey(kOtherKey);
    startAgain(writable.path());
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1password", "none"), "none");
    EXPECT_EQ(PlatformHelper::getKeychainValue("srv1password", "none"), "none");
    EXPECT_EQ(JvmEnvironment::javaLogLines(), Lines{"KeychainStore::get() -> cannot open entry [srv1password]"});
    EXPECT_FALSE(writable.exists("protected_store.dat.broken")) << "a store that reads is not damaged";
}

TEST_F(PlatformHelperTest, SealedValuesOpenOnlyWithTheStoresKey) {
    useKey(kKey);
    const std::string sealed = PlatformHelper::sealValue("pässword");
    EXPECT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("pässword"), std::string::npos);
    EXPECT_NE(PlatformHelper::sealValue("pässword"), sealed) << "each sealing is fresh";
    EXPECT_EQ(PlatformHelper::unsealValue(sealed), "pässword");
    EXPECT_EQ(PlatformHelper::unsealValue("not sealed"), "");
    EXPECT_EQ(PlatformHelper::unsealValue(""), "");
    useKey(kOtherKey);
    EXPECT_EQ(PlatformHelper::unsealValue(sealed), "");
}

TEST_F(PlatformHelperTest, CaseMappingCoversEveryScript) {
    EXPECT_EQ(PlatformHelper::toUpperCase("привет, élan"), "ПРИВЕТ, ÉLAN");
    EXPECT_EQ(PlatformHelper::toUpperCase("straße"), "STRASSE");
    EXPECT_EQ(PlatformHelper::toLowerCase("ÄÖÜ ΚΑΛΗΜΕΡΑ Ship"), "äöü καλημερα ship");
    EXPECT_EQ(PlatformHelper::toLowerCase("😀"), "😀");
}

TEST_F(PlatformHelperTest, RegularExpressionsAndTextChecks) {
    struct Case {
        bool matches;
        const char* text;
        const char* pattern;
        bool flag;
        bool expected;
    };
    const Case cases[] = {
        {false, "a Bad  Word here", "bad\\s+word", true, true},
        {false, "a Bad  Word here", "bad\\s+word", false, false},
        {false, "ПРИВЕТ", "привет", true, true},
        {false, "anything", "bad([", true, false},
        {true, "abc123", "[a-z]+\\d+", false, true},
        {true, "abc123 ", "[a-z]+\\d+", false, false},
        {true, "Kirov", "kirov", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.matches ? "matches " : "contains ") + c.text + " / " + c.pattern);
        const bool result = c.matches ? PlatformHelper::regexMatches(c.text, c.pattern, c.flag)
                                      : PlatformHelper::regexContains(c.text, c.pattern, c.flag);
        EXPECT_EQ(result, c.expected);
    }
    EXPECT_FALSE(PlatformHelper::stringContainsNonAlphaNumeric("Kirov1"));
    EXPECT_FALSE(PlatformHelper::stringContainsNonAlphaNumeric("Ада"));
    EXPECT_TRUE(PlatformHelper::stringContainsNonAlphaNumeric("Kirov 1"));
    EXPECT_TRUE(PlatformHelper::stringContainsNonAlphaNumeric("Kirov!"));
    EXPECT_TRUE(PlatformHelper::stringContainsEmoji("ship😀"));
    EXPECT_TRUE(PlatformHelper::stringContainsEmoji("sun ☀"));
    EXPECT_FALSE(PlatformHelper::stringContainsEmoji("ship Ада"));
}

TEST_F(PlatformHelperTest, DatesAndWeekdaysInTheInterfaceLanguage) {
    callStatic("setTimeZone", "(Ljava/lang/String;)V", {"UTC"});
    EXPECT_EQ(PlatformHelper::dateToString(0, "en"), "January 1, 1970");
    EXPECT_EQ(PlatformHelper::dateToString(0, "de"), "1. Januar 1970");
    EXPECT_EQ(PlatformHelper::dayOfWeekToString(0, "en"), "Thursday");
    EXPECT_EQ(PlatformHelper::dayOfWeekToString(3 * 86400, "en"), "Sunday");
    EXPECT_EQ(PlatformHelper::dayOfWeekToString(0, "ru"), "четверг");
}

TEST_F(PlatformHelperTest, TheDialogsButtonRunsTheStoredHandlerAndTheSessionIsKept) {
    GameLogic::getInstance()->_keepSessionOnResume = false;
    int presses = 0;
    PlatformHelper::showDialog("Ahoy", "Ready? 😀", [&presses] { ++presses; });
    EXPECT_EQ(JvmEnvironment::recordedCalls(), Lines{"showDialog:Ahoy|Ready? 😀"});
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume);
    EXPECT_EQ(presses, 0);
    callActivity("pressDialogButton", "()V");
    EXPECT_EQ(presses, 1) << "on the calling thread, at once";

    // A handler may show the next dialog, which replaces it while it runs.
    int second = 0;
    PlatformHelper::showDialog("One", "1", [&second] {
        PlatformHelper::showDialog("Two", "2", [&second] { second += 10; });
        second += 1;
    });
    callActivity("pressDialogButton", "()V");
    callActivity("pressDialogButton", "()V");
    EXPECT_EQ(second, 11);
    GameLogic::getInstance()->_keepSessionOnResume = false;
}

TEST_F(PlatformHelperTest, TheEnginesMessageBoxNeedsNoHandlerAndKeepsNoSession) {
    GameLogic::getInstance()->_keepSessionOnResume = false;
    PlatformHelperImp::showEngineMessageBox("World server changed", "switched to [TEST]");
    EXPECT_EQ(JvmEnvironment::recordedCalls(), Lines{"showMessageBox:World server changed|switched to [TEST]"});
    EXPECT_FALSE(GameLogic::getInstance()->_keepSessionOnResume);
}

TEST_F(PlatformHelperTest, ClipboardKeepsItsText) {
    PlatformHelper::setClipboardText("support id 42 😀");
    EXPECT_EQ(PlatformHelper::getClipboardText(), "support id 42 😀");
    EXPECT_EQ(JvmEnvironment::recordedCalls(), Lines{"setClipboardText:support id 42 😀"});
}

TEST_F(PlatformHelperTest, PortProbeReportsOpenAndClosedPorts) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    const std::string where = "127.0.0.1:" + std::to_string(port);

    EXPECT_EQ(PlatformHelper::checkPortOpen("127.0.0.1", port, 10), "");
    close(listener);
    EXPECT_EQ(PlatformHelper::checkPortOpen("127.0.0.1", port, 10).rfind("closed " + where + " (", 0), 0u);
}

// Swaps in a 1920 x 1080 pixel view showing 1280 x 720 design units (1.5 pixels a unit)
// and puts the previous one back.
class KeyboardView {
public:
    KeyboardView() {
        engine::Director* director = engine::Director::getInstance();
        _previous = director->getOpenGLView();
        if (_previous != nullptr) {
            _previous->retain();
        }
        view = engine::GLView::create("keyboard view");
        view->setFrameSize(1920, 1080);
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
    }
    ~KeyboardView() {
        engine::Director::getInstance()->setOpenGLView(_previous);
        if (_previous != nullptr) {
            _previous->release();
        }
    }
    KeyboardView(const KeyboardView&) = delete;
    KeyboardView& operator=(const KeyboardView&) = delete;

    engine::GLView* view = nullptr;

private:
    engine::GLView* _previous = nullptr;
};

TEST_F(PlatformHelperTest, AKeyboardLowerThanFiftyDesignUnitsIsNoKeyboard) {
    KeyboardView screen;
    PackageLines::expectNoPackage();
    PackageLines::expectNoChatResources();
    GameLogic::getInstance()->replaceScene(engine::Scene::create());
    struct Case {
        int bottom;
        float height;
        bool shown;
    };
    const Case cases[] = {
        {1080 - 60, 40.0f, false}, // 40 units covered: no keyboard
        {1080 - 90, 60.0f, true},  // 60 units: a keyboard that high
        {1080 - 75, 50.0f, true},  // the threshold itself counts as a keyboard
        {1080 + 30, 0.0f, false},  // a visible area taller than the view is no negative keyboard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        const engine::Rect rect = PlatformHelperImp::keyboardRect(*screen.view, 30, 0, 1890, c.bottom);
        EXPECT_FLOAT_EQ(rect.size.height, c.height);
        EXPECT_FLOAT_EQ(rect.origin.x, 20.0f);
        EXPECT_FLOAT_EQ(rect.origin.y, 0.0f);
        EXPECT_FLOAT_EQ(rect.size.width, 1240.0f);
        // The chat line learns of it through the application controller; a hidden
        // keyboard puts it away.
        ChatInput* input =
            ChatInput::_instance ? ChatInput::_instance : ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
        ASSERT_NE(input, nullptr);
        input->retain();
        PlatformHelperImp::getInstance()->visibleRectChanged(30, 0, 1890, c.bottom);
        EXPECT_EQ(input->isKeyboardShown(), c.shown);
        EXPECT_EQ(ChatInput::_instance == input, c.shown);
        input->release();
    }
    ChatInput::closeIfExist();
}

TEST_F(PlatformHelperTest, TheActivitysCallbacksRunOnTheEngineThreadsNextFrame) {
    engine::Director* director = engine::Director::getInstance();
    {
        KeyboardView screen;
        LogCapture log;
        callActivity("setVisibleRect", "(IIII)V", static_cast<jint>(0), static_cast<jint>(0), static_cast<jint>(1920),
                     static_cast<jint>(990));
        EXPECT_EQ(log.indexOfPrefix("visibleRectChanged()"), -1) << "queued, not run on the Java thread";
        director->mainLoop(1.0f / 30.0f);
        EXPECT_TRUE(log.contains("visibleRectChanged() -> uiLeft[0] uiTop[0] uiRight[1920] uiBottom[990]"));
    }

    callActivity("onDestroy", "()V");
    EXPECT_FALSE(director->isEnding());
    director->mainLoop(1.0f / 30.0f);
    EXPECT_TRUE(director->isEnding()) << "the destroyed activity ends the director";
    engine::Director::destroyInstance();
}

} // namespace
