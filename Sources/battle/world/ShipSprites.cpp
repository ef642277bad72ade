// The ship's hull on screen: four sprite layers (shadow, body, middle, top) with one
// frame per ten degrees of heading, drawn from the registry's batches, or a 3D model
// in their place.
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"

#include <cmath>

namespace {

// The part is added to the ship's folder to name the atlas, z is passed on when the batch is
// fetched, and the scale is set on each sprite.
struct DeckLayer {
    const char* part;
    int z;
    float scale;
};

// The shadow is drawn four times larger and darkens the water under the hull.
const DeckLayer kShadow{"qvqvw", 2, 4.0f};
// The z values rise from the body to the top, so the higher parts of the ship cover the lower
// ones.
const DeckLayer kBody{"qvbody", 10, 1.0f};
const DeckLayer kMiddle{"qvmiddle", 40, 1.0f};
const DeckLayer kTop{"qvtop", 70, 1.0f};
// At this step a full turn takes 36 frames.
constexpr float kDegreesPerFrame = 10.0f;
// A submarine at periscope depth or deeper shows through the water at half opacity.
constexpr float kSubmergedAlpha = 0.5f;
// getShipLayer returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::vector<engine::Sprite*> kNoLayer;

// The shadow multiplies the water's colour; sprites in the wake layer add light.
const engine::BlendFunc kShadowBlend{engine::BlendFunc::DST_COLOR, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
const engine::BlendFunc kAdditiveBlend{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE};

// A frame number taken into a layer of that many frames, never negative.
int wrapFrame(long frame, int frames) {
    // The remainder takes the sign of the dividend in C++: -1 % 36 is -1, which the next line
    // turns into 35. The layer size must be above zero.
    const long wrapped = frame % frames;
    return static_cast<int>(wrapped < 0 ? wrapped + frames : wrapped);
}

// Clamped first, because converting a float outside the range of uint8_t is undefined. The
// fraction is cut off, so 0.5 gives 127.
uint8_t toOpacity(float alpha) {
    const float clamped = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    return static_cast<uint8_t>(clamped * 255.0f);
}

} // namespace

// Rounds to the nearest frame, then wraps twice: into the full circle, then into the frames the
// layer really has. With 36 heading frames, 357 degrees rounds to 36 and wraps to 0; 200 degrees
// is frame 20, which in a layer of 18 becomes 2.
int Ship::getHeadingFrame(float degrees, int frames) {
    if (frames <= 0) {
        return 0;
    }
    return wrapFrame(wrapFrame(std::lround(degrees / kDegreesPerFrame), kHeadingFrames), frames);
}

// The searchlights are created before the folder is checked, so a ship without pictures still gets
// them. The sprites made here stay hidden until updateGraphics2D picks one for each layer.
void Ship::loadGraphics2D() {
    Zarezaduv* data = Zarezaduv::getInstance();
    const std::string folder = data->getAssetShipQVFolder(_serial);
    createSearchlights();
    if (folder.empty()) {
        KVLog("NO QVFolder for TRVQ [%d]", _serial);
        return;
    }
    const std::string basic = data->getAssetShipQVBasicFolder(_serial);
    // Ties each layer's vector to its atlas, so that the fallback to the basic hull is decided
    // layer by layer.
    struct Build {
        std::vector<engine::Sprite*>* layer;
        const DeckLayer* kind;
        bool shadow;
    };
    const Build builds[] = {
        {&_shadowLayer, &kShadow, true},
        {&_bodyLayer, &kBody, false},
        {&_middleLayer, &kMiddle, false},
        {&_topLayer, &kTop, false},
    };
    for (const Build& build : builds) {
        *build.layer = createShipLevel(folder, build.kind->part, build.kind->scale, build.kind->z, build.shadow, false);
        // Variants share the pictures their basic hull lacks.
        if (build.layer->empty() && !basic.empty()) {
            *build.layer =
                createShipLevel(basic, build.kind->part, build.kind->scale, build.kind->z, build.shadow, false);
        }
    }
    loadSinkAnimations();
}

// Makes one hidden sprite for each frame of the atlas. An empty result means that there was no
// scene, folder or frame list, and loadGraphics2D takes it as the sign to try the basic hull.
std::vector<engine::Sprite*> Ship::createShipLevel(const std::string& folder, const std::string& part, float scale,
                                                   int z, bool shadowBlend, bool toWake) {
    std::vector<engine::Sprite*> sprites;
    ShipCache* registry = _scene ? _scene->shipCache : nullptr;
    engine::SpriteBatchNode* batch = registry && !folder.empty() ? registry->getBatch(folder + part, z) : nullptr;
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    if (!frames) {
        return sprites;
    }
    // The shadow's blend is set on the batch that draws its sprites. Sprites bound for the wake
    // are not added to the batch and carry their own blend.
    if (shadowBlend && !toWake) {
        batch->setBlendFunc(kShadowBlend);
    }
    for (engine::SpriteFrame* frame : *frames) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        if (!sprite) {
            continue;
        }
        // The layer holds its own reference, given back in removeSpritesFromDeck.
        sprite->retain();
        sprite->setVisible(false);
        sprite->setScale(scale);
        sprite->setAnchorPoint(engine::Vec2(0.5f, kDeckAnchorY));
        // _scene cannot be null here, since the frames were reached through its registry.
        if (toWake) {
            sprite->setBlendFunc(kAdditiveBlend);
            _scene->addToWake(sprite, 1);
        } else {
            batch->addChild(sprite);
        }
        sprites.push_back(sprite);
    }
    return sprites;
}

const std::vector<engine::Sprite*>& Ship::getShipLayer(ShipDeckType type) const {
    switch (type) {
    case DECK_SHADOW:
        return _shadowLayer;
    case DECK_BODY:
        return _bodyLayer;
    case DECK_MIDDLE:
        return _middleLayer;
    case DECK_TOP:
        return _topLayer;
    }
    return kNoLayer;
}

// Depth is taken off the world y before the projection: a submarine at y 500 and depth 30 is
// placed at 470. Without a camera the result is the unprojected world point.
engine::Vec2 Ship::getScreenPosition() const {
    const engine::Vec2 point(_position.x, _isSubmarine ? _position.y - _depth : _position.y);
    return _scene && _scene->camera ? _scene->camera->worldToIsometry(point) : point;
}

// _frameIndex is written last because updateDeckSprite compares the new frame with it to find the
// sprite to hide. Set any earlier, it would leave the old sprite of every layer on screen.
void Ship::updateGraphics2D() {
    const engine::Vec2 position = getScreenPosition();
    const int frame = getHeadingFrame(_angle, kHeadingFrames);
    // Below the surface the fade and the water multiply: a fade of 0.8 is drawn at 0.4.
    const float alpha = _subState > SUBMARINE_SURFACED ? _fade * kSubmergedAlpha : _fade;
    updateDeckSprite(DECK_SHADOW, _shadowLayer, frame, position, alpha);
    updateDeckSprite(DECK_BODY, _bodyLayer, frame, position, alpha);
    updateDeckSprite(DECK_MIDDLE, _middleLayer, frame, position, alpha);
    updateDeckSprite(DECK_TOP, _topLayer, frame, position, alpha);
    if (_fireControl) {
        const engine::Vec3 hull(_position.x, _position.y, -_depth);
        for (ComponentTurret* turret : _fireControl->getTurrets()) {
            turret->updateSprites(hull, toOpacity(alpha));
        }
    }
    _frameIndex = frame;
}

void Ship::updateGraphics3D() {
    if (_model3D) {
        _model3D->setPosition3D(engine::Vec3(_position.x, _position.y, 0.0f));
        // The model turns the opposite way to the heading and is offset by a quarter turn: heading
        // 0 gives -90, heading 90 gives -180.
        _model3D->setRotation3D(engine::Vec3(0.0f, 0.0f, -(_angle + 90.0f)));
    }
}

void Ship::updateDeckSprite(ShipDeckType type, const std::vector<engine::Sprite*>& layer, int frame,
                            const engine::Vec2& position, float alpha) {
    if (layer.empty()) {
        return;
    }
    const int size = static_cast<int>(layer.size());
    const int shown = wrapFrame(frame, size);
    // A negative index means that nothing has been drawn yet, so there is no old sprite to hide.
    if (_frameIndex < 0) {
        layer[static_cast<size_t>(shown)]->setVisible(true);
    } else {
        // Both frames wrap by the same layer size. In a layer of 18, going from frame 2 to frame
        // 20 lands on the same sprite, which must not be switched off.
        const int previous = wrapFrame(_frameIndex, size);
        if (previous != shown) {
            layer[static_cast<size_t>(previous)]->setVisible(false);
            layer[static_cast<size_t>(shown)]->setVisible(true);
        }
    }
    engine::Sprite* sprite = layer[static_cast<size_t>(shown)];
    sprite->setPosition(position);
    sprite->setOpacity(toOpacity(alpha));
    if (type != DECK_SHADOW) {
        sprite->setColor(_deckColor);
    }
}

// Redraws at once only when a 2D hull is already on screen. Otherwise the colour is kept for the
// next updateGraphics2D.
void Ship::setDeckColor(const engine::Color3B& color) {
    _deckColor = color;
    if (_frameIndex >= 0 && !_model3D) {
        updateGraphics2D();
    }
}

// Switches just the sprite now shown, as the others of the layer are hidden already. The next
// change of heading frame makes its new sprite visible regardless of this call.
void Ship::setModelLayerEnable(const std::vector<engine::Sprite*>& layer, bool enabled) {
    if (layer.empty() || _frameIndex < 0) {
        return;
    }
    layer[static_cast<size_t>(wrapFrame(_frameIndex, static_cast<int>(layer.size())))]->setVisible(enabled);
}

// The layer's reference keeps a sprite alive while it leaves its parent, so the release comes
// second. Clearing the vector drops the pointers, which may be dangling by then.
void Ship::removeSpritesFromDeck(std::vector<engine::Sprite*>& layer) {
    for (engine::Sprite* sprite : layer) {
        sprite->removeFromParent();
        sprite->release();
    }
    layer.clear();
}

void Ship::deleteShipFrames() {
    removeSpritesFromDeck(_shadowLayer);
    removeSpritesFromDeck(_bodyLayer);
    removeSpritesFromDeck(_middleLayer);
    removeSpritesFromDeck(_topLayer);
}

// The new model is retained before the old one is released, so passing the model already held does
// not destroy it, though it is taken off its parent. Null just drops the current model.
void Ship::setModel3D(engine::Sprite3D* model) {
    if (model) {
        model->retain();
    }
    if (_model3D) {
        _model3D->removeFromParent();
        _model3D->release();
    }
    _model3D = model;
}
