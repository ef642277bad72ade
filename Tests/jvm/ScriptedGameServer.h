// The native side's handle on the scripted game server of the JVM (the Java class
// gameserver.ScriptedGameServer, which the SmartFox client stand-in talks to): script
// it, move its clock, read what it received. A script can also come from a scenario
// file, read by the loader the host uses (HostScenario.h). Value maps given here reach
// the server as that loader reads a scenario's parameters, so the same one-key marks
// keep the kinds a map cannot tell apart: {"$byte": 7}, {"$short": 300},
// {"$long": "4294967301"}, {"$float": 1.5}, {"$double": 2}, {"$bytes": "abc"} and
// {"$null": 0}. The maps travel as JSON text: a kind JSON has no place for (unsigned,
// int-keyed maps) arrives as null.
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
    static void answer(const std::string& command, const std::string& response, const VariantMap& params, double delay);
    static void ignore(const std::string& command);
    // Requests on `extension` ("cmd_profile") whose "cmd" parameter is `command` get the
    // response `response`, as the game server answers one profile command among many.
    static void answerCommand(const std::string& extension, const std::string& command, const std::string& response,
                              const VariantMap& params, double delay);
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
    // The parameters of recorded request `index`, described so ("null" without any).
    static std::string describeRequestParams(int index);
};
