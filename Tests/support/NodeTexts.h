// What a node tree says: whether a label somewhere under a node reads a text, for the
// tests of screens and dialogs that check what the player is shown.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

#include <string>
#include <vector>

// Whether `node` or a node under it is a label reading exactly `text`.
inline bool showsText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        if (label->getString() == text) {
            return true;
        }
    }
    for (engine::Node* child : node->getChildren()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

// Every label text under `node` (itself included), depth first.
inline std::vector<std::string> labelTexts(engine::Node* node) {
    std::vector<std::string> found;
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        found.push_back(label->getString());
    }
    for (engine::Node* child : node->getChildren()) {
        const std::vector<std::string> below = labelTexts(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
