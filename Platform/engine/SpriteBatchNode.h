// A node that draws all its sprite children from one texture in one batch. The
// children are plain sprites on that texture (each with its own position, scale
// and anchor); anything else is refused with a log line, since the batch could
// not draw it. The capacity is only the number of quads reserved up front. Headless: nothing is drawn, the texture,
// capacity, blend function and the user data stay readable. Reference counted like any node; engine thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // The image goes through the texture cache; null (the cache logs it) when it
    // does not load. Autoreleased.
    static SpriteBatchNode* create(const std::string& imageFile, int capacity = kDefaultCapacity);
    // Null when `texture` is null. Autoreleased.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return _texture; }
    int getCapacity() const { return _capacity; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }

    using Node::addChild;
    // Every other addChild comes through here.
    void addChild(Node* child, int localZOrder) override;

    std::string getDescription() const override;

protected:
    SpriteBatchNode() = default;

private:
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* _texture = nullptr;
    int _capacity = 0;
    BlendFunc _blendFunc;
};

} // namespace engine
