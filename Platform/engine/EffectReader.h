// Loads editor effect files: a node tree with a timeline. The editor's own export
// is binary; ours is a readable property list that carries the same information:
//
//   "node": the root node, a dictionary with "type" (Node, Sprite, Label, Text,
//     Particle), "name", "tag", "position", "anchor", "size", "scale" (text forms
//     "{x,y}"), "rotation", "opacity", "visible", "zOrder", per kind "image" (an
//     atlas frame name or a file), "text", "font", "fontSize", "duration"
//     (particles), "components" (each with "type" "audio", "name", "file",
//     "loop") and "children" (an array of such dictionaries);
//   "timeline": "duration" (the end frame), "speed" (the time speed, 1 by
//     default) and "events", each with "frame", "node" (the name of the node it
//     belongs to, searched depth first from the root) and "event".
//
// Stateless; engine thread only.
#pragma once

#include "engine/Value.h"

#include <string>

namespace engine {

class ActionTimeline;
class Node;

class EffectReader {
public:
    // The autoreleased tree, or null (with a log line) when the file is missing or
    // has no node.
    static Node* createNode(const std::string& file);
    // A new timeline for that tree, paused at frame 0, or null. Event frames refer to
    // the nodes of `root` (the tree made from the same file).
    static ActionTimeline* createTimeline(const std::string& file, Node* root);

    static Node* createNodeFromDictionary(const ValueMap& dictionary);
    static ActionTimeline* createTimelineFromDictionary(const ValueMap& dictionary, Node* root);
};

} // namespace engine
