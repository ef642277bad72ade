// The SmartFox facade with its JNI side, the app's Java handler and the client stand-in,
// driven by the scripted game server: requests go out through the real Java calls and
// the events come back through the handler's exported callbacks.
#include "JavaVirtualMachine.h"
#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "RecordingDelegate.h"
#include "ScriptedGameServer.h"

#include "engine/JniHelper.h"
#include "foundation/android/JniUtils.h"
#include "server/GameServer.h"
#include "server/SmartFox.h"
#include "server/android/SmartFoxImp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Events = std::vector<std::string>;

// JNI class names use slashes instead of dots, and the three class constants here are passed on
// unchanged, so they must match the Java classes exactly. In kListener the `$` marks a class
// nested in SmartFox.
constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
constexpr const char* kHandler = "ru/dremolin/kvr/SmartFoxHandler";
constexpr const char* kListener = "sfs2x/client/SmartFox$Listener";
constexpr const char* kZone = "KelvarraZone580";

SmartFox::Config config(const std::string& host) {
    SmartFox::Config c;
    c.host = host;
    c.port = 9933;
    c.zone = kZone;
    return c;
}

SmartFox::Room room(int id, const std::string& name) {
    SmartFox::Room r;
    r.id = id;
    r.name = name;
    return r;
}

class SmartFoxTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, which is why env is
    // assigned before anything that can fail.
    void SetUp() override {
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        // A launched app's session holds a facade of its own; numbering starts afresh without it.
        GameServer::end();
        // The reset is refused while a facade is alive, so it has to follow GameServer::end(). The
        // tests rely on it: they expect the literal ids 1, 2 and 3.
        ASSERT_TRUE(SmartFoxImp::resetIdCounter());
        ScriptedGameServer::reset();
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        jobject activity = JvmEnvironment::newObject(kActivity);
        engine::JniHelper::setActivity(activity);
        // Local references made from native code are not released when a test function returns, so
        // each one is deleted by hand once it is done with.
        env->DeleteLocalRef(activity);
    }

    void TearDown() override {
        // Checked before the helper is reset, because most JNI calls are not allowed while an
        // exception is pending.
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // The live Java handler with this id (a local reference), or null.
    jobject handler(int id) {
        return JvmEnvironment::callStaticObject(kHandler, "findById", "(I)Lru/dremolin/kvr/SmartFoxHandler;",
                                                static_cast<jint>(id));
    }

    // Raises an event on a handler as its client would.
    void raise(jobject handlerObject, const char* event, const char* signature, ...) {
        // The event takes the real route: the handler hands out its listener through events(), and
        // the method is then called on that listener, as a client would do it.
        jclass handlerClass = env->GetObjectClass(handlerObject);
        jobject listener = env->CallObjectMethod(
            handlerObject, env->GetMethodID(handlerClass, "events", "()Lsfs2x/client/SmartFox$Listener;"));
        ASSERT_TRUE(JvmEnvironment::noException("events"));
        jclass listenerClass = env->FindClass(kListener);
        // The method is looked up on the listener type, not on the object's own class. Dispatch is
        // still virtual, so the handler's implementation runs.
        jmethodID method = env->GetMethodID(listenerClass, event, signature);
        // A fatal assertion in a helper returns only from the helper; the calling test goes on
        // with its next line.
        ASSERT_NE(method, nullptr) << event << signature;
        va_list args;
        // Nothing checks the variable arguments against `signature`: their number, order and JNI
        // types must agree with it. Callers therefore cast explicitly, for example to jint,
        // jboolean or jobject.
        va_start(args, signature);
        env->CallVoidMethodV(listener, method, args);
        va_end(args);
        // An exception thrown inside the callback is reported under the event's name and fails
        // here, rather than disturbing the next JNI call.
        ASSERT_FALSE(JvmEnvironment::jvm().reportException(event));
        env->DeleteLocalRef(listenerClass);
        env->DeleteLocalRef(listener);
        env->DeleteLocalRef(handlerClass);
    }

    // User and Room share the constructor shape (int, String, boolean), so one helper builds both.
    // The flag means "is it me" for a user and "is a game room" for a room.
    jobject newEntity(const char* className, int id, const std::string& name, bool flag) {
        jclass type = env->FindClass(className);
        jstring text = JniUtils::safeCreateJavaUTFString(name);
        jobject entity = env->NewObject(type, env->GetMethodID(type, "<init>", "(ILjava/lang/String;Z)V"),
                                        static_cast<jint>(id), text, static_cast<jboolean>(flag));
        JvmEnvironment::noException(className);
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(type);
        return entity;
    }
    // The flag shows in the recorded text: user 7 with it reads "7 term-1 me", user 12 without it
    // reads "12 Ада".
    jobject newUser(int id, const std::string& name, bool isItMe) {
        return newEntity("sfs2x/client/entities/User", id, name, isItMe);
    }
    jobject newRoom(int id, const std::string& name, bool isGame) {
        return newEntity("sfs2x/client/entities/Room", id, name, isGame);
    }
    jobject newList(const std::vector<std::string>& names) {
        jclass type = env->FindClass("java/util/ArrayList");
        jobject list = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
        JvmEnvironment::noException("ArrayList");
        // Generics are erased at run time, so add() is found with an Object parameter even though
        // only strings go in.
        jmethodID add = env->GetMethodID(type, "add", "(Ljava/lang/Object;)Z");
        for (const std::string& name : names) {
            jstring text = JniUtils::safeCreateJavaUTFString(name);
            env->CallBooleanMethod(list, add, text);
            JvmEnvironment::noException("add");
            // Released inside the loop so that the number of live local references does not grow
            // with the length of the list.
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(type);
        return list;
    }

    // A JNIEnv belongs to one thread, so the helpers must run on the thread that ran SetUp.
    JNIEnv* env = nullptr;
};

TEST_F(SmartFoxTest, InstancesAreNumberedFromOneAndACallbackForAGoneIdReachesNothing) {
    RecordingDelegate first;
    RecordingDelegate second;
    auto fox1 = std::make_unique<SmartFox>(&first);
    auto fox2 = std::make_unique<SmartFox>(&second);
    EXPECT_EQ(fox1->getID(), 1);
    EXPECT_EQ(fox2->getID(), 2);
    EXPECT_EQ(SmartFoxImp::getOwnerByID(1), fox1.get());
    EXPECT_EQ(SmartFoxImp::getOwnerByID(2), fox2.get());
    // Numbering starts at 1, so 0 never names an instance; 3 has simply not been handed out yet.
    EXPECT_EQ(SmartFoxImp::getOwnerByID(0), nullptr);
    EXPECT_EQ(SmartFoxImp::getOwnerByID(3), nullptr);
    EXPECT_FALSE(SmartFoxImp::resetIdCounter()) << "numbering cannot restart under live instances";

    // The Java handler of the first one, kept as an old handler that fires late.
    jobject local = handler(1);
    ASSERT_NE(local, nullptr);
    // The global reference keeps the Java object usable after its facade is gone, independent of
    // the local one deleted next. It needs its own DeleteGlobalRef at the end.
    jobject oldHandler = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);

    // Only the facade dies here. Its delegate `first` lives on, so an empty event list later
    // proves that nothing was delivered, not that the receiver was missing.
    fox1.reset();
    EXPECT_EQ(SmartFoxImp::getOwnerByID(1), nullptr);
    EXPECT_EQ(handler(1), nullptr) << "the Java handler was told to go (destory)";
    raise(oldHandler, "onConnection", "(Z)V", static_cast<jboolean>(JNI_TRUE));
    raise(oldHandler, "onExtensionResponse", "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/SFSObject;)V",
          static_cast<jobject>(nullptr), static_cast<jobject>(nullptr));
    EXPECT_TRUE(first.events.empty());
    EXPECT_TRUE(second.events.empty());

    jobject secondHandler = handler(2);
    ASSERT_NE(secondHandler, nullptr);
    // The counter-check: the same event on a live handler does arrive, so the silence above comes
    // from the missing owner and not from raise() itself.
    raise(secondHandler, "onConnection", "(Z)V", static_cast<jboolean>(JNI_TRUE));
    EXPECT_EQ(second.events, Events{"onConnection true"});
    EXPECT_EQ(second.lastFox, fox2.get());
    env->DeleteLocalRef(secondHandler);
    env->DeleteGlobalRef(oldHandler);

    // A third facade made after the first went gets the next number, never a reused one.
    SmartFox fox3(nullptr);
    // Ids 1 and 2 were handed out and 1 was freed, yet the next is 3. Reusing 1 would let the old
    // handler's late callbacks reach the new facade.
    EXPECT_EQ(fox3.getID(), 3);
}

TEST_F(SmartFoxTest, ConnectsLogsInJoinsAndTalksThroughTheScriptedServer) {
    // The whole script is laid down before connecting; the answers are then released only by
    // advance().
    ScriptedGameServer::answerLogin(7, VariantMap{{"profile", VariantMap{{"Gold", 50}}}});
    ScriptedGameServer::pushAfterLogin("login", VariantMap{{"result", 0}});
    ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
    ScriptedGameServer::answer("cmd_profile", "ping", VariantMap{{"ok", true}}, 0.0);
    RecordingDelegate delegate;
    SmartFox fox(&delegate);

    fox.connect(config("10.0.0.1"));
    EXPECT_TRUE(fox.isConnecting());
    EXPECT_FALSE(fox.isConnected());
    EXPECT_TRUE(delegate.events.empty()) << "nothing is answered inside the call that asks";
    // Advancing by zero leaves the clock where it is but delivers whatever is already due.
    ScriptedGameServer::advance(0.0);
    EXPECT_EQ(delegate.events, Events{"onConnection true"});
    EXPECT_EQ(delegate.lastFox, &fox);
    EXPECT_TRUE(fox.isConnected());
    EXPECT_FALSE(fox.isConnecting());

    delegate.clear();
    fox.sendLoginRequest("term-1", "secret", kZone, VariantMap{{"platform", 2}});
    ScriptedGameServer::advance(0.0);
    // One advance delivers all three in this order: the login answer, then the pushed response,
    // then the room join.
    EXPECT_EQ(delegate.events,
              (Events{"onLogin 7 term-1 me zone=KelvarraZone580", "onExtensionResponse login", "onRoomJoin 5 Lobby"}));
    // The room join carries no data, so three events leave only two maps: the login's own and the
    // pushed one.
    ASSERT_EQ(delegate.maps.size(), 2u);
    EXPECT_EQ(delegate.maps[0], (VariantMap{{"profile", VariantMap{{"Gold", 50}}}}));
    EXPECT_EQ(delegate.maps[1], (VariantMap{{"result", 0}}));

    const SmartFox::User me = fox.getMySelf();
    EXPECT_EQ(RecordingDelegate::user(me), "7 term-1 me");
    EXPECT_EQ(RecordingDelegate::room(fox.getLastJoinedRoom()), "5 Lobby");
    EXPECT_EQ(RecordingDelegate::user(fox.getUserByIDFromLastJoinedRoom(7)), "7 term-1 me");
    // The default record has id 0 and an empty name, which prints as "0" followed by the
    // separating space.
    EXPECT_EQ(RecordingDelegate::user(fox.getUserByIDFromLastJoinedRoom(8)), "0 ") << "no such user: a default record";

    delegate.clear();
    // A default Room stands for "no room" and is recorded as room=none.
    fox.sendExtensionRequest("cmd_profile", VariantMap{{"cmd", "ping"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_room.ready", VariantMap(), room(5, "Lobby"));
    ScriptedGameServer::advance(0.0);
    // The room request has no scripted answer, so only the ping is replied to.
    EXPECT_EQ(delegate.events, Events{"onExtensionResponse ping"});
    // Nothing has cleared the record since SetUp, so it runs from the connect to the last request,
    // in sending order.
    EXPECT_EQ(
        ScriptedGameServer::recordedRequests(),
        (Events{"connect 10.0.0.1:9933 zone=KelvarraZone580 flag=true",
                "login user=term-1 password=secret zone=KelvarraZone580 {platform: INT 2}",
                "extension cmd_profile room=none {cmd: UTF_STRING \"ping\"}", "extension cmd_room.ready room=5 {}"}));
}

TEST_F(SmartFoxTest, ARoomWithIdZeroAndNoNameSendsWithoutARoom) {
    LogCapture::expect("SmartFoxImp::sendExtensionRequest() -> room not found [0], sent without it");
    LogCapture::expect("SmartFoxImp::sendExtensionRequest() -> room not found [9], sent without it");
    ScriptedGameServer::joinRoomAfterLogin(5, "Battle", true);
    SmartFox fox(nullptr);
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    fox.sendLoginRequest("term-1", "", kZone, VariantMap());
    ScriptedGameServer::advance(0.0);
    // Drops the connect and login entries so that the comparison below holds just the four
    // extension requests.
    ScriptedGameServer::clearRecordedRequests();

    LogCapture log;
    // With neither id nor name no lookup takes place, so this request goes out without a room and
    // without a log line.
    fox.sendExtensionRequest("a", VariantMap(), room(0, ""));
    // Either field makes it a room: the id is looked up with the client.
    fox.sendExtensionRequest("b", VariantMap(), room(5, ""));
    // The name makes this count as a room, but the lookup goes by id. Id 0 is not found, although
    // a room called "Battle" exists under id 5.
    fox.sendExtensionRequest("c", VariantMap(), room(0, "Battle"));
    fox.sendExtensionRequest("d", VariantMap(), room(9, "Gone"));
    EXPECT_EQ(ScriptedGameServer::recordedRequests(), (Events{"extension a room=none {}", "extension b room=5 {}",
                                                              "extension c room=none {}", "extension d room=none {}"}));
    // Four requests give two lines: "a" asks for no room and "b" finds room 5, while "c" and "d"
    // fail their lookups.
    EXPECT_EQ(log.lines(), (Events{"SmartFoxImp::sendExtensionRequest() -> room not found [0], sent without it",
                                   "SmartFoxImp::sendExtensionRequest() -> room not found [9], sent without it"}));
}

TEST_F(SmartFoxTest, AnswersComeAtOnceLaterOrNeverAndPushesAndLossesAtTheirTimes) {
    ScriptedGameServer::answer("fast", "fastReply", VariantMap(), 0.0);
    ScriptedGameServer::answer("slow", "slowReply", VariantMap(), 2.0);
    ScriptedGameServer::ignore("never");
    // Pushes and losses are set at absolute server times, while the delay given to answer() counts
    // from the request. Both coincide here because the requests are sent at time 0.
    ScriptedGameServer::pushAt(5.0, "serverMaintenance", VariantMap{{"serverStopped", false}});
    ScriptedGameServer::loseConnectionAt(8.0, "kick");
    RecordingDelegate delegate;
    SmartFox fox(&delegate);
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    delegate.clear();

    // Sent first but due last: replies arrive by due time, not in the order of the requests.
    fox.sendExtensionRequest("slow", VariantMap(), SmartFox::Room());
    fox.sendExtensionRequest("fast", VariantMap(), SmartFox::Room());
    fox.sendExtensionRequest("never", VariantMap(), SmartFox::Room());
    struct Step {
        double dt;
        Events expected;
    };
    // The steps add up to server times 0, 1.5, 2, 4.9, 5, 8 and 18. The empty ones show that
    // nothing arrives early, and that nothing follows the loss.
    const Step steps[] = {
        {0.0, {"onExtensionResponse fastReply"}},
        {1.5, {}},
        {0.5, {"onExtensionResponse slowReply"}},
        {2.9, {}},
        {0.1, {"onExtensionResponse serverMaintenance"}},
        {3.0, {"onConnectionLost 2"}},
        {10.0, {}},
    };
    for (const Step& step : steps) {
        ScriptedGameServer::advance(step.dt);
        SCOPED_TRACE("at server time " + std::to_string(ScriptedGameServer::getTime()));
        EXPECT_EQ(delegate.events, step.expected);
        // Cleared after each step, so every comparison sees only what that step delivered.
        delegate.clear();
    }
    EXPECT_FALSE(fox.isConnected());
}

TEST_F(SmartFoxTest, RefusalsDisconnectsAndAReplacedClient) {
    ScriptedGameServer::refuseHost("10.0.0.9");
    ScriptedGameServer::refuseLogin(28, "Zone full");
    RecordingDelegate delegate;
    SmartFox fox(&delegate);

    fox.connect(config("10.0.0.9"));
    ScriptedGameServer::advance(0.0);
    // The refused host leaves the facade usable: it can connect again without a reInit().
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    fox.sendLoginRequest("term-1", "", kZone, VariantMap());
    ScriptedGameServer::advance(0.0);
    // A refused login does not close the connection, so there is still one to lose here. The
    // reason arrives as a number: 1 for this call, 2 for "kick" and 3 for "ban" in the other
    // tests.
    fox.disconnect();
    ScriptedGameServer::advance(0.0);
    EXPECT_EQ(delegate.events,
              (Events{"onConnection false", "onConnection true", "onLoginError 28 Zone full", "onConnectionLost 1"}));

    // A new client replaces the old one: what the old one had coming is not reported.
    delegate.clear();
    fox.connect(config("10.0.0.1"));
    // The connect has been asked for but not yet answered, so its answer belongs to the client
    // being replaced.
    fox.reInit();
    ScriptedGameServer::advance(0.0);
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_FALSE(fox.isConnected());
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    EXPECT_EQ(delegate.events, Events{"onConnection true"});
    EXPECT_TRUE(fox.isConnected());
}

TEST_F(SmartFoxTest, EveryCallbackReachesTheDelegateWithItsArgumentsConverted) {
    RecordingDelegate delegate;
    SmartFox fox(&delegate);
    jobject h = handler(fox.getID());
    ASSERT_NE(h, nullptr);
    jobject user = newUser(12, "Ада", false);
    jobject gameRoom = newRoom(5, "Battle", true);
    jobject data = ScriptedGameServer::toSFSObject(VariantMap{{"text", "hi"}});
    jobject names = newList({"score", "wind"});
    // The emoji lies outside the basic plane, where JNI's modified UTF-8 differs from standard
    // UTF-8, so the text exercises the conversion in both directions.
    jstring text = JniUtils::safeCreateJavaUTFString("ahoy 😀");
    jstring reason = JniUtils::safeCreateJavaUTFString("ban");
    const char* u = "Lsfs2x/client/entities/User;";
    const char* r = "Lsfs2x/client/entities/Room;";
    const char* s = "Ljava/lang/String;";
    const char* o = "Lcom/smartfoxserver/v2/entities/data/SFSObject;";
    const char* l = "Ljava/util/List;";
    // Joins parameter types into a void method signature: sig({"I", s}) gives
    // "(ILjava/lang/String;)V".
    auto sig = [](std::initializer_list<const char*> parts) {
        std::string out = "(";
        for (const char* part : parts) {
            out += part;
        }
        return out + ")V";
    };

    // The temporary string behind c_str() lives until the end of the full statement, so it
    // outlasts the call.
    raise(h, "onConnectionLost", sig({s}).c_str(), reason);
    raise(h, "onConnectionRetry", "()V");
    raise(h, "onConnectionResume", "()V");
    raise(h, "onLogin", sig({u, s, o}).c_str(), user, text, data);
    raise(h, "onLoginError", sig({"I", s}).c_str(), static_cast<jint>(3), text);
    raise(h, "onLogout", "()V");
    raise(h, "onRoomJoin", sig({r}).c_str(), gameRoom);
    raise(h, "onRoomJoinError", sig({s}).c_str(), text);
    raise(h, "onUserEnterRoom", sig({u, r}).c_str(), user, gameRoom);
    raise(h, "onUserExitRoom", sig({u, r}).c_str(), user, gameRoom);
    raise(h, "onPublicMessage", sig({r, u, s, o}).c_str(), gameRoom, user, text, data);
    raise(h, "onPrivateMessage", sig({u, s, o}).c_str(), user, text, data);
    raise(h, "onExtensionResponse", sig({s, o}).c_str(), text, data);
    raise(h, "onRoomVariablesUpdate", sig({r, l}).c_str(), gameRoom, names);
    raise(h, "onUserVariablesUpdate", sig({u, l}).c_str(), user, names);
    // Nulls from Java become default records and empty containers.
    const jobject none = nullptr;
    // The expected text "onLogin 0  zone=" has two spaces: one ends the default user "0 ", the
    // other comes before "zone=".
    raise(h, "onLogin", sig({u, s, o}).c_str(), none, none, none);
    raise(h, "onUserVariablesUpdate", sig({u, l}).c_str(), none, none);

    EXPECT_EQ(delegate.events, (Events{
                                   "onConnectionLost 3",
                                   "onConnectionRetry",
                                   "onConnectionResume",
                                   "onLogin 12 Ада zone=ahoy 😀",
                                   "onLoginError 3 ahoy 😀",
                                   "onLogout",
                                   "onRoomJoin 5 Battle game",
                                   "onRoomJoinError ahoy 😀",
                                   "onUserEnterRoom 12 Ада / 5 Battle game",
                                   "onUserExitRoom 12 Ада / 5 Battle game",
                                   "onPublicMessage 5 Battle game / 12 Ада / ahoy 😀",
                                   "onPrivateMessage 12 Ада / ahoy 😀",
                                   "onExtensionResponse ahoy 😀",
                                   "onRoomVariablesUpdate 5 Battle game",
                                   "onUserVariablesUpdate 12 Ада",
                                   "onLogin 0  zone=",
                                   "onUserVariablesUpdate 0 ",
                               }));
    const VariantMap hi{{"text", "hi"}};
    // Five maps in call order: login, public message, private message and extension response carry
    // the data, and the login with nulls adds the empty one.
    EXPECT_EQ(delegate.maps, (std::vector<VariantMap>{hi, hi, hi, hi, VariantMap()}));
    const std::vector<std::string> changed{"score", "wind"};
    EXPECT_EQ(delegate.nameLists, (std::vector<std::vector<std::string>>{changed, changed, {}}));

    // A braced list in a range-for needs a single element type, hence the casts of the two
    // jstrings to jobject.
    for (jobject ref : {h, user, gameRoom, data, names, static_cast<jobject>(text), static_cast<jobject>(reason)}) {
        env->DeleteLocalRef(ref);
    }
}

TEST_F(SmartFoxTest, AFacadeWithoutADelegateIgnoresItsCallbacks) {
    SmartFox fox(nullptr);
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    // The connection state is kept by the facade side and changes even when there is no delegate
    // to tell.
    EXPECT_TRUE(fox.isConnected());
    RecordingDelegate late;
    fox.setDelegate(&late);
    fox.disconnect();
    ScriptedGameServer::advance(0.0);
    // Only the loss is recorded: the earlier onConnection is not replayed to a delegate set later.
    EXPECT_EQ(late.events, Events{"onConnectionLost 1"});
}

TEST_F(SmartFoxTest, LogLevelLetters) {
    EXPECT_EQ(SmartFox::logLevelToChar(0), 'D');
    EXPECT_EQ(SmartFox::logLevelToChar(1), 'I');
    EXPECT_EQ(SmartFox::logLevelToChar(2), 'W');
    EXPECT_EQ(SmartFox::logLevelToChar(3), 'E');
    // Values on either side of the range 0 to 3 fall back to 'X'.
    EXPECT_EQ(SmartFox::logLevelToChar(4), 'X');
    EXPECT_EQ(SmartFox::logLevelToChar(-1), 'X');
}

} // namespace
