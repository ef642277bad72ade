// The native handle on the scenario loader of the Java side (gameserver.ScenarioLoader,
// which documents the JSON format): a scenario file scripts the JVM's scripted game
// server, its connection rules, login, answers, pushes and connection losses. The host
// loads its --scenario file through it before the product starts, and the JVM tests
// load their scripts and build SmartFox parameters through it, so both read one format
// with one reader.
// The file's input script is read here too (HostInputScript), so a host run and a
// flow test play the same steps.
// Used on the thread that created the JVM, after it has started.
#pragma once

#include "HostInputScript.h"

#include <jni.h>

#include <string>
#include <vector>

class JavaVirtualMachine;

class HostScenario {
public:
    explicit HostScenario(const JavaVirtualMachine& jvm) : _jvm(jvm) {}

    // False with error() saying why; what came before the fault is scripted already.
    // The input script is read only from a scenario the server took.
    bool load(const std::string& path);
    bool loadText(const std::string& json);
    // The steps of the scenario's "input" list; empty before a load or without one.
    const std::vector<HostInputStep>& inputSteps() const { return _input.steps(); }

    // A Java SFSObject (local reference) from JSON parameters, read as a scenario's are
    // (marked values keep their SmartFox type); null with error() saying why.
    jobject toSFSObject(const std::string& json);

    const std::string& error() const { return _error; }

private:
    // The loader's static `method` taking the text's UTF-8 bytes; a local reference or null.
    jobject callWithText(const char* method, const char* signature, const std::string& text);
    // The Java string's text; the reference is deleted.
    std::string take(jobject text) const;

    const JavaVirtualMachine& _jvm;
    HostInputScript _input;
    std::string _error;
};
