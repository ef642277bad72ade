// A fleet role's badge (ensign to chief), scaled to a given width. Engine thread;
// reference-counted node.
#pragma once

#include "engine/Sprite.h"
#include "player/EClanRole.h"

class MenuMemberClanRole : public engine::Sprite {
public:
    // Autoreleased, or null when the role's frame is missing. A size of 0 keeps the
    // frame's own size.
    static MenuMemberClanRole* create(EClanRole role, float size);

    using engine::Sprite::init;
    virtual bool init(EClanRole role, float size);
    std::string getDescription() const override;

    float getIconScale() const { return _scale; }

protected:
    MenuMemberClanRole() = default;

private:
    float _scale = 1.0f;
};
