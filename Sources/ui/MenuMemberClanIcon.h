// A fleet's emblem on the round avatar background, kept as given at creation; half
// size unless a size is given. Engine thread; reference-counted node.
#pragma once

#include "engine/Node.h"

class ButtonSimple;

class MenuMemberClanIcon : public engine::Node {
public:
    static constexpr int kEmblemZ = 2;
    static constexpr float kDefaultScale = 0.5f;
    // Emblem pictures are drawn at half the avatar's resolution.
    static constexpr float kEmblemScale = 2.0f;

    // Autoreleased, or null. A size of 0 shows it at half the background's size.
    static MenuMemberClanIcon* create(int emblemID, float size);

    using engine::Node::init;
    virtual bool init(int emblemID, float size);
    std::string getDescription() const override;
    // Autoreleased: the emblem picture, or the "?" when it has none.
    virtual engine::Node* createIcon(int id);

    int getEmblemID() const { return _emblemID; }
    float getIconScale() const { return _scale; }
    engine::Node* getEmblemNode() const { return _emblem; }
    ButtonSimple* getBackground() const { return _background; }

protected:
    MenuMemberClanIcon() = default;

private:
    int _emblemID = 0;
    float _scale = kDefaultScale;
    engine::Node* _emblem = nullptr;
    ButtonSimple* _background = nullptr;
};
