// The reader of briefing pictures (".ccb" documents): a node graph kept as a property
// list, whose top map holds the root node under "nodeGraph". Each node map names its
// kind ("baseClass"), the properties applied to it in order and its children. The
// documents may come from a downloaded pack, so every property value is checked for
// its kind and length before it is used; a property that does not fit is skipped with
// the unknown-property warning, and a node of a kind we do not know is left out with
// its whole subtree. Stateless; engine thread (the nodes it builds are autoreleased).
#pragma once

#include "foundation/Variant.h"

#include <cstddef>
#include <string>

namespace engine {
class Node;
}

class BriefingReader {
public:
    // The five kinds the briefing authoring tool writes.
    static constexpr const char* kNodeClass = "CCNode";
    static constexpr const char* kSpriteClass = "CCSprite";
    static constexpr const char* kLabelClass = "CCLabelTTF";
    static constexpr const char* kLayoutBoxClass = "CCLayoutBox";
    static constexpr const char* kColorLayerClass = "CCNodeColor";
    static constexpr const char* kGraphKey = "nodeGraph";

    BriefingReader() = delete;

    // The tree of a document's bytes, or null (logged) when they are not a property
    // list with a root node.
    static engine::Node* createFromData(const char* bytes, size_t size);
    // The tree under the document's "nodeGraph", or null (logged) without one.
    static engine::Node* createFromDocument(const VariantMap& document);
    // The node of a node map with its properties and children, or null (logged) for
    // a kind that is none of the five.
    static engine::Node* createNode(const VariantMap& node, int depth);
    static void loadProperties(const VariantMap& node, engine::Node* target);
    // The index of the first property map whose "name" is `name`, -1 when none.
    static int finePropertyIndex(const VariantVector& properties, const std::string& name);
};
