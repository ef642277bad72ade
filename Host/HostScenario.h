// Scripts the JVM's scripted game server from a scenario file before the product
// starts, so the host can play a whole start against it. The file is JSON:
//
//   {
//     "acceptConnections": true,
//     "login": {"userId": 7, "data": {...}, "pushes": [{"command": "login", "params": {...}}],
//               "room": {"id": 5, "name": "Lobby", "isGame": false}},
//     "answers": [{"command": "ping", "response": "ping", "params": {...}, "delay": 0.5}],
//     "ignore": ["slowCommand"],
//     "pushes": [{"time": 5.0, "command": "serverMaintenance", "params": {...}}],
//     "connectionLost": [{"time": 30.0, "reason": "kick"}]
//   }
//
// Every key is optional; an unknown one is an error, since a typo would otherwise
// script nothing. In parameters, whole JSON numbers become SmartFox ints, others
// doubles; strings, booleans, null, arrays and objects keep their kind.
// Used once, on the host's main thread, after the JVM has started.
#pragma once

#include <string>

class JavaVirtualMachine;

class HostScenario {
public:
    explicit HostScenario(const JavaVirtualMachine& jvm) : _jvm(jvm) {}

    // False with error() saying why; what came before the fault is scripted already.
    bool load(const std::string& path);
    bool loadText(const std::string& json);
    const std::string& error() const { return _error; }

private:
    const JavaVirtualMachine& _jvm;
    std::string _error;
};
