/*
 * Builds batch nodes that share one retained texture and admits only sprites already showing that
 * texture. Creation from a file loads the image through the texture cache and then follows the
 * same path as creation from a texture.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <new>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageFile, int capacity) {
    // A failed load arrives as null, which `createWithTexture` turns into a null result.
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
    // Balanced by the release in the destructor, which tests for null because a failed
    // `Node::init()` leaves `_texture` unset.
    texture->retain();
    _texture = texture;
    _capacity = std::max(0, capacity);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // A null child skips this test and goes on to `Node::addChild`.
    if (child && (!sprite || sprite->getTexture() != _texture)) {
        log("SpriteBatchNode::addChild() -> not a sprite of the batch's texture [%s]", child->getDescription().c_str());
        return;
    }
    Node::addChild(child, localZOrder);
}

std::string SpriteBatchNode::getDescription() const { return "SpriteBatchNode"; }

} // namespace engine
