// What a node tree says: whether a label somewhere under a node reads a text, for the
// tests of screens and dialogs that check what the player is shown.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

#include <string>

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
