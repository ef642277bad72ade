// The options popup the options button opens on the topmost node. For now an empty
// node: the settings it shows (sound, music, language, notifications, account) come
// with the start screens. Engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "engine/Node.h"

class MenuOptions : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuOptions* create();

    std::string getDescription() const override;

protected:
    MenuOptions() = default;
};
