/*
 * Builds node trees and timelines from a property list, given as a file or as a dictionary already
 * read. The file methods go through readFile() and pass the result to the dictionary methods.
 * build() then makes each node with createOfType(), applies its properties and recurses into its
 * children. A timeline is made separately and finds its event nodes by name in a tree the caller
 * supplies, so that tree must be built first. No state is kept between calls.
 */
#include "engine/EffectReader.h"

#include "engine/ActionTimeline.h"
#include "engine/Component.h"
#include "engine/FileUtils.h"
#include "engine/GeometryText.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIText.h"

namespace engine {

namespace {

// Deep enough for any effect; shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;
// A timeline runs at most this many times the editor's rate; a faster (or backward, or
// not finite) speed is a damaged file, and its frame counts would leave the int range.
constexpr float kMaxTimeSpeed = 100.0f;

// Returns a reference into the map, or the shared null value when the key is absent. The map must
// therefore outlive the result.
const Value& entry(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

// Tells a missing key from one whose value is zero or empty, so that defaults apply only when the
// file says nothing.
bool has(const ValueMap& map, const char* key) { return map.find(key) != map.end(); }

// A missing or unrecognised type gives a plain node, so its children and properties are still
// loaded.
Node* createOfType(const std::string& type, const ValueMap& d) {
    if (type == "Sprite") {
        const std::string image = entry(d, "image").asString();
        Sprite* sprite = nullptr;
        if (!image.empty()) {
            // A known atlas frame takes precedence over a file of the same name.
            sprite = SpriteFrameCache::getInstance()->findSpriteFrame(image) ? Sprite::createWithSpriteFrameName(image)
                                                                             : Sprite::create(image);
        }
        // An image that cannot be made still leaves an empty sprite in the tree, which keeps its
        // name, children and place for the timeline to refer to.
        return sprite ? sprite : Sprite::create();
    }
    if (type == "Label") {
        return Label::createWithSystemFont(entry(d, "text").asString(),
                                           has(d, "font") ? entry(d, "font").asString() : "Roboto-Regular",
                                           has(d, "fontSize") ? entry(d, "fontSize").asFloat() : 20.0f);
    }
    if (type == "Text") {
        return ui::Text::create(entry(d, "text").asString(),
                                has(d, "font") ? entry(d, "font").asString() : "Roboto-Regular",
                                has(d, "fontSize") ? entry(d, "fontSize").asFloat() : 20.0f);
    }
    if (type == "Particle") {
        ParticleSystem* system = ParticleSystem::create();
        if (system && has(d, "duration")) {
            system->setDuration(entry(d, "duration").asFloat());
        }
        return system;
    }
    return Node::create();
}

// Apart from the name, which is set regardless, a property absent from the dictionary leaves the
// value the node was created with.
void applyProperties(Node* node, const ValueMap& d) {
    node->setName(entry(d, "name").asString());
    if (has(d, "tag")) {
        node->setTag(entry(d, "tag").asInt());
    }
    if (has(d, "size")) {
        node->setContentSize(sizeFromString(entry(d, "size").asString()));
    }
    if (has(d, "anchor")) {
        node->setAnchorPoint(pointFromString(entry(d, "anchor").asString()));
    }
    if (has(d, "position")) {
        node->setPosition(pointFromString(entry(d, "position").asString()));
    }
    if (has(d, "scale")) {
        const Vec2 scale = pointFromString(entry(d, "scale").asString());
        node->setScale(scale.x, scale.y);
    }
    if (has(d, "rotation")) {
        node->setRotation(entry(d, "rotation").asFloat());
    }
    if (has(d, "opacity")) {
        node->setOpacity(static_cast<uint8_t>(entry(d, "opacity").asInt()));
    }
    if (has(d, "visible")) {
        node->setVisible(entry(d, "visible").asBool());
    }
    if (has(d, "zOrder")) {
        node->setLocalZOrder(entry(d, "zOrder").asInt());
    }
    for (const Value& item : entry(d, "components").asValueVector()) {
        const ValueMap& component = item.asValueMap();
        // Audio is the only component type read here; others are skipped without failing the node.
        if (entry(component, "type").asString() != "audio") {
            continue;
        }
        const std::string name = entry(component, "name").asString();
        AudioComponent* audio = AudioComponent::create(name.empty() ? AudioComponent::kDefaultName : name);
        audio->setFile(entry(component, "file").asString());
        audio->setLoop(entry(component, "loop").asBool());
        node->addComponent(audio);
    }
}

// Returns null when the node is too deep or cannot be created, and the caller then leaves out that
// branch alone. The root has depth 0 and depth 64 is still accepted, so a chain may hold 65 nodes.
Node* build(const ValueMap& d, int depth) {
    if (depth > kMaxDepth) {
        log("EffectReader -> nodes nested too deep [%d]", depth);
        return nullptr;
    }
    Node* node = createOfType(entry(d, "type").asString(), d);
    if (!node) {
        return nullptr;
    }
    applyProperties(node, d);
    for (const Value& child : entry(d, "children").asValueVector()) {
        // An entry that is not a dictionary is passed over; its siblings are still built.
        if (child.getType() != Value::Type::MAP) {
            continue;
        }
        if (Node* built = build(child.asValueMap(), depth + 1)) {
            node->addChild(built);
        }
    }
    return node;
}

// Checks the node itself before its children, so with duplicate names the first in depth-first
// order wins. Children are visited in list order, not drawing order.
Node* findByName(Node* node, const std::string& name) {
    if (node->getName() == name) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// An empty map stands for failure, whether the file was not found or could not be parsed. Callers
// test for it, so a valid but empty dictionary also ends in null.
ValueMap readFile(const std::string& file, const char* method) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        return ValueMap();
    }
    bool ok = false;
    ValueMap map = files->getValueMapFromFile(path, &ok);
    if (!ok) {
        log("EffectReader::%s() -> not an effect file [%s]", method, file.c_str());
        return ValueMap();
    }
    return map;
}

} // namespace

Node* EffectReader::createNodeFromDictionary(const ValueMap& dictionary) {
    const Value& root = entry(dictionary, "node");
    if (root.getType() != Value::Type::MAP) {
        return nullptr;
    }
    return build(root.asValueMap(), 0);
}

ActionTimeline* EffectReader::createTimelineFromDictionary(const ValueMap& dictionary, Node* root) {
    const Value& value = entry(dictionary, "timeline");
    const ValueMap& timeline = value.asValueMap();
    ActionTimeline* action = ActionTimeline::create(entry(timeline, "duration").asInt());
    if (!action) {
        return nullptr;
    }
    if (has(timeline, "speed")) {
        const double speed = entry(timeline, "speed").asDouble();
        // Compared as a double before narrowing to float, so a huge value is rejected before the
        // cast. NaN fails both comparisons and lands in the else branch. A speed of 100 is
        // accepted; 150 or -1 leaves the timeline's own speed in place.
        if (speed >= 0.0 && speed <= static_cast<double>(kMaxTimeSpeed)) {
            action->setTimeSpeed(static_cast<float>(speed));
        } else {
            log("EffectReader::createTimelineFromDictionary() -> speed out of range, kept %g [%g]",
                static_cast<double>(action->getTimeSpeed()), speed);
        }
    }
    for (const Value& item : entry(timeline, "events").asValueVector()) {
        const ValueMap& event = item.asValueMap();
        const std::string nodeName = entry(event, "node").asString();
        // An event without a node name belongs to the root. A name that is not found gives a null
        // node, and the frame is added all the same; a null root also gives null.
        Node* node = root && !nodeName.empty() ? findByName(root, nodeName) : root;
        action->addFrame(
            EffectEventFrame::create(entry(event, "frame").asInt(), node, entry(event, "event").asString()));
    }
    return action;
}

Node* EffectReader::createNode(const std::string& file) {
    const ValueMap dictionary = readFile(file, "createNode");
    return dictionary.empty() ? nullptr : createNodeFromDictionary(dictionary);
}

// Reads the file again, independently of createNode(), so the two calls share nothing but the tree
// passed as root.
ActionTimeline* EffectReader::createTimeline(const std::string& file, Node* root) {
    const ValueMap dictionary = readFile(file, "createTimeline");
    return dictionary.empty() ? nullptr : createTimelineFromDictionary(dictionary, root);
}

} // namespace engine
