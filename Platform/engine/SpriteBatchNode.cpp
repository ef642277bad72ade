#include "engine/SpriteBatchNode.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <new>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageFile, int capacity) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(imageFile), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    if (!texture) {
        return nullptr;
    }
    auto* batch = new (std::nothrow) SpriteBatchNode();
    if (batch && batch->initWithTexture(texture, capacity)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (_texture) {
        _texture->release();
    }
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!Node::init()) {
        return false;
    }
    texture->retain();
    _texture = texture;
    _capacity = std::max(0, capacity);
    return true;
}

std::string SpriteBatchNode::getDescription() const { return "SpriteBatchNode"; }

} // namespace engine
