#include "HostInputScript.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <limits>

namespace {

using Value = rapidjson::Value;

// Reads one step, failing with a text that the caller prefixes with the step's name.
class StepReader {
public:
    explicit StepReader(const Value& json) : _json(json) {}

    bool read(HostInputStep& step);
    const std::string& error() const { return _error; }

private:
    bool fail(const std::string& text) {
        _error = text;
        return false;
    }
    bool readKind(HostInputStep& step);
    bool onlyKeys(std::initializer_list<const char*> allowed, const char* kind);
    bool readTarget(const Value& json, const char* where, HostInputTarget& target);
    bool readTime(const Value& json, const char* key, double& seconds);
    bool readPair(const Value& json, const char* key, float& x, float& y);
    bool readEnd(HostInputStep& step);
    bool readText(HostInputStep& step);

    const Value& _json;
    std::string _error;
};

bool StepReader::readKind(HostInputStep& step) {
    auto kind = _json.FindMember("kind");
    if (kind == _json.MemberEnd() || !kind->value.IsString()) {
        return fail("a step without a kind");
    }
    const std::string name = kind->value.GetString();
    for (auto candidate : {HostInputStep::Kind::TAP, HostInputStep::Kind::HOLD, HostInputStep::Kind::DRAG,
                           HostInputStep::Kind::WAIT, HostInputStep::Kind::TYPE, HostInputStep::Kind::BACK}) {
        if (name == HostInputStep::kindName(candidate)) {
            step.kind = candidate;
            return true;
        }
    }
    return fail("unknown kind [" + name + "]");
}

bool StepReader::onlyKeys(std::initializer_list<const char*> allowed, const char* kind) {
    for (auto member = _json.MemberBegin(); member != _json.MemberEnd(); ++member) {
        const std::string key = member->name.GetString();
        bool known = false;
        for (const char* name : allowed) {
            known = known || key == name;
        }
        if (!known) {
            return fail(std::string("unknown key [") + key + "] for a " + kind);
        }
    }
    return true;
}

bool StepReader::readPair(const Value& json, const char* key, float& x, float& y) {
    const Value& pair = json[key];
    if (!pair.IsArray() || pair.Size() != 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) {
        return fail(std::string(key) + " is not a pair of numbers");
    }
    const double values[2] = {pair[0].GetDouble(), pair[1].GetDouble()};
    for (double value : values) {
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            return fail(std::string(key) + " is out of range");
        }
    }
    x = static_cast<float>(values[0]);
    y = static_cast<float>(values[1]);
    return true;
}

bool StepReader::readTarget(const Value& json, const char* where, HostInputTarget& target) {
    if (json.HasMember("node")) {
        const Value& node = json["node"];
        if (node.IsString()) {
            target.path.push_back(node.GetString());
        } else if (node.IsArray() && node.Size() > 0 && node.Size() <= HostInputScript::kMaxPathNames) {
            for (const Value& name : node.GetArray()) {
                if (!name.IsString()) {
                    return fail(std::string(where) + ".node holds something other than names");
                }
                target.path.push_back(name.GetString());
            }
        } else {
            return fail(std::string(where) + ".node is not a name or a list of 1 to " +
                        std::to_string(HostInputScript::kMaxPathNames) + " names");
        }
        for (const std::string& name : target.path) {
            if (name.empty()) {
                return fail(std::string(where) + ".node has an empty name");
            }
        }
    }
    if (json.HasMember("tag")) {
        if (!json["tag"].IsInt()) {
            return fail(std::string(where) + ".tag is not a whole number");
        }
        target.hasTag = true;
        target.tag = json["tag"].GetInt();
    }
    if (json.HasMember("point")) {
        if (!readPair(json, "point", target.x, target.y)) {
            return false;
        }
        target.hasPoint = true;
    }
    return true;
}

bool StepReader::readTime(const Value& json, const char* key, double& seconds) {
    if (!json.HasMember(key)) {
        return true;
    }
    const Value& value = json[key];
    if (!value.IsNumber() || !std::isfinite(value.GetDouble())) {
        return fail(std::string(key) + " is not a number");
    }
    if (value.GetDouble() < 0.0) {
        return fail(std::string("a negative time [") + key + "]");
    }
    seconds = value.GetDouble();
    return true;
}

bool StepReader::readEnd(HostInputStep& step) {
    const bool by = _json.HasMember("by");
    const bool to = _json.HasMember("to");
    if (by == to) {
        return fail(by ? "a drag with two ends (by and to)" : "a drag without an end (by or to)");
    }
    if (by) {
        return readPair(_json, "by", step.byX, step.byY);
    }
    const Value& end = _json["to"];
    if (!end.IsObject()) {
        return fail("to is not an object");
    }
    for (auto member = end.MemberBegin(); member != end.MemberEnd(); ++member) {
        const std::string key = member->name.GetString();
        if (key != "node" && key != "tag" && key != "point") {
            return fail("unknown key [" + key + "] in to");
        }
    }
    step.dragToNode = true;
    if (!readTarget(end, "to", step.to)) {
        return false;
    }
    return step.to.isEmpty() ? fail("to names no node") : true;
}

bool StepReader::readText(HostInputStep& step) {
    auto text = _json.FindMember("text");
    if (text == _json.MemberEnd() || !text->value.IsString()) {
        return fail("a type without a text");
    }
    if (text->value.GetStringLength() > HostInputScript::kMaxTextBytes) {
        return fail("text is longer than " + std::to_string(HostInputScript::kMaxTextBytes) + " bytes");
    }
    step.text.assign(text->value.GetString(), text->value.GetStringLength());
    return true;
}

bool StepReader::read(HostInputStep& step) {
    if (!readKind(step)) {
        return false;
    }
    const char* kind = HostInputStep::kindName(step.kind);
    bool shaped = false;
    switch (step.kind) {
    case HostInputStep::Kind::TAP:
        shaped = onlyKeys({"kind", "node", "tag", "point", "timeout"}, kind);
        break;
    case HostInputStep::Kind::HOLD:
        step.seconds = HostInputStep::kDefaultHoldSeconds;
        shaped = onlyKeys({"kind", "node", "tag", "point", "timeout", "seconds"}, kind);
        break;
    case HostInputStep::Kind::DRAG:
        step.seconds = HostInputStep::kDefaultDragSeconds;
        shaped = onlyKeys({"kind", "node", "tag", "point", "timeout", "seconds", "by", "to"}, kind) && readEnd(step);
        break;
    case HostInputStep::Kind::WAIT:
        shaped = onlyKeys({"kind", "node", "tag", "point", "timeout", "seconds"}, kind);
        break;
    // The keyboard's steps touch no node: the text goes to the entry that has the
    // keyboard, the key to the screens.
    case HostInputStep::Kind::TYPE:
        return onlyKeys({"kind", "text"}, kind) && readText(step);
    case HostInputStep::Kind::BACK:
        return onlyKeys({"kind"}, kind);
    }
    if (!shaped || !readTarget(_json, "step", step.node) || !readTime(_json, "seconds", step.seconds) ||
        !readTime(_json, "timeout", step.timeout)) {
        return false;
    }
    if (step.kind != HostInputStep::Kind::WAIT) {
        return step.node.isEmpty() ? fail(std::string("a ") + kind + " without a node") : true;
    }
    if (step.node.path.empty() && !step.node.hasTag && step.node.hasPoint) {
        return fail("a wait for a point without a node");
    }
    const bool forNode = !step.node.isEmpty();
    if (forNode == _json.HasMember("seconds")) {
        return fail(forNode ? "a wait for a node and for game time" : "a wait for neither a node nor game time");
    }
    return !forNode && _json.HasMember("timeout") ? fail("a wait for game time has no timeout") : true;
}

// The step as the file has it, for naming a step that could not be read: its kind
// and its node's names.
std::string rawName(const Value& json) {
    std::string name;
    auto kind = json.FindMember("kind");
    if (kind != json.MemberEnd() && kind->value.IsString()) {
        name = kind->value.GetString();
    }
    auto node = json.FindMember("node");
    if (node != json.MemberEnd() && node->value.IsString()) {
        name += std::string(name.empty() ? "" : " ") + node->value.GetString();
    } else if (node != json.MemberEnd() && node->value.IsArray()) {
        std::string path;
        for (const Value& part : node->value.GetArray()) {
            path += (path.empty() ? "" : "/") + std::string(part.IsString() ? part.GetString() : "?");
        }
        name += (name.empty() ? "" : " ") + path;
    }
    return name.empty() ? "" : " (" + name + ")";
}

} // namespace

bool HostInputScript::read(const std::string& json) {
    _steps.clear();
    _error.clear();
    rapidjson::Document document;
    // Iterative: a file nested thousands deep does not run the stack out.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        _error = document.HasParseError()
                     ? std::string("the scenario is no JSON: ") + rapidjson::GetParseError_En(document.GetParseError())
                     : "the scenario is not a JSON object";
        return false;
    }
    auto input = document.FindMember("input");
    if (input == document.MemberEnd()) {
        return true;
    }
    if (!input->value.IsArray() || input->value.Size() > kMaxSteps) {
        _error = "input is not a list of at most " + std::to_string(kMaxSteps) + " steps";
        return false;
    }
    std::vector<HostInputStep> steps;
    for (rapidjson::SizeType i = 0; i < input->value.Size(); ++i) {
        const Value& entry = input->value[i];
        HostInputStep step;
        StepReader reader(entry);
        if (!entry.IsObject()) {
            _error = "input[" + std::to_string(i) + "]: a step is not an object";
            return false;
        }
        if (!reader.read(step)) {
            _error = "input[" + std::to_string(i) + "]" + rawName(entry) + ": " + reader.error();
            return false;
        }
        steps.push_back(step);
    }
    _steps = std::move(steps);
    return true;
}
