// The native side's handle on the scripted game server of the JVM (the Java class
// gameserver.ScriptedGameServer, which the SmartFox client stand-in talks to): script
// it, move its clock, read what it received. A script can also come from a scenario
// file, JSON read with the product's own DataConverter:
//
//   {
//     "acceptConnections": true,
//     "refuseHosts": ["10.0.0.9"],
//     "login": {"userId": 7, "data": {...}, "pushes": [{"command": "login", "params": {...}}],
//               "room": {"id": 5, "name": "Lobby", "isGame": false}},
//     "loginError": {"code": 3, "message": "refused"},
//     "answers": [{"command": "ping", "response": "ping", "params": {...}, "delay": 0.5}],
//     "ignore": ["slowCommand"],
//     "pushes": [{"time": 5.0, "command": "serverMaintenance", "params": {...}}],
//     "connectionLost": [{"time": 30.0, "reason": "kick"}]
//   }
//
// Every key is optional; an unknown one is an error (a typo would otherwise script
// nothing). In parameters, JSON numbers become SmartFox ints (whole) or doubles; the
// kinds JSON cannot tell apart are marked by a one-key object: {"$byte": 7},
// {"$short": 300}, {"$long": "4294967301"} (a string or a number), {"$float": 1.5},
// {"$double": 2}, {"$bytes": "abc"} (the text's UTF-8 bytes) and {"$null": 0}.
//
// Static only; the thread that runs the JVM's tests (or the host's loop).
#pragma once

#include "foundation/Variant.h"

#include <jni.h>

#include <string>
#include <vector>

class ScriptedGameServer {
public:
    static constexpr const char* kClass = "gameserver/ScriptedGameServer";

    static void reset();
    static void advance(double seconds);
    static double getTime();
    static std::vector<std::string> recordedRequests();
    static void clearRecordedRequests();

    static void setAcceptConnections(bool accept);
    static void refuseHost(const std::string& host);
    static void answerLogin(int userId, const VariantMap& data);
    static void refuseLogin(int code, const std::string& message);
    static void pushAfterLogin(const std::string& command, const VariantMap& params);
    static void joinRoomAfterLogin(int id, const std::string& name, bool isGame);
    static void answer(const std::string& command, const std::string& response, const VariantMap& params,
                       double delay);
    static void ignore(const std::string& command);
    // Requests on `extension` ("cmd_profile") whose "cmd" parameter is `command` get the
    // response `response`, as the game server answers one profile command among many.
    static void answerCommand(const std::string& extension, const std::string& command,
                              const std::string& response, const VariantMap& params, double delay);
    static void pushAt(double time, const std::string& command, const VariantMap& params);
    static void loseConnectionAt(double time, const std::string& reason);

    // False, with lastError() saying why, for an unreadable file or a bad script; what
    // came before the fault is scripted already.
    static bool loadScenario(const std::string& path);
    static bool loadScenarioText(const std::string& json);
    static const std::string& lastError();

    // A Java SFSObject (local reference) from a map whose marked values keep their
    // SmartFox type; null, with lastError(), for a bad mark.
    static jobject toSFSObject(const VariantMap& map);
    // The object's text, keys sorted and every value with its type ("{a: INT 1}").
    static std::string describe(jobject object);
};
