/*
 * Records drawing for an off-screen picture and turns it into pixels late. begin() puts the target
 * on the renderer's stack, so what is queued until end() is addressed to it; Renderer::render()
 * later passes each command to keepCommand(), which appends it to _kept. Reads go through
 * rasteriseKept(), which runs the kept commands in order into _pixels and empties the list. A read
 * made before render() therefore misses what still waits in the renderer's queue.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Rasterizer.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

// Clamps before scaling, so a component outside 0 to 1 cannot wrap in the byte: 1.2 gives 255, and
// 0.5 becomes 127.5, which lround takes to 128.
uint8_t toByte(float component) {
    const float clamped = component < 0.0f ? 0.0f : (component > 1.0f ? 1.0f : component);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new (std::nothrow) RenderTexture();
    if (texture && texture->initWithSize(width, height)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    // The side limit also bounds the later allocation: 8192 by 8192 at four bytes a pixel is
    // 268,435,456 bytes.
    if (!Node::init() || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    _width = width;
    _height = height;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    _sprite = Sprite::create();
    if (!_sprite) {
        return false;
    }
    _sprite->setContentSize(getContentSize());
    addProtectedChild(_sprite);
    return true;
}

AffineTransform RenderTexture::getDrawTransform() const {
    const Size window = Director::getInstance()->getWinSize();
    if (!_keepMatrix || window.width <= 0.0f || window.height <= 0.0f) {
        return AffineTransform::identity();
    }
    // Scales window points to target pixels: a target 512 wide under a window 1024 wide gives 0.5
    // across, so x = 1024 lands on 512.
    return AffineTransform(static_cast<float>(_width) / window.width, 0.0f, 0.0f,
                           static_cast<float>(_height) / window.height, 0.0f, 0.0f);
}

std::string RenderTexture::getDescription() const { return "RenderTexture"; }

RenderTexture::~RenderTexture() { releaseKept(_kept); }

void RenderTexture::releaseKept(std::vector<TargetCommand>& commands) {
    for (TargetCommand& command : commands) {
        if (command.quad.texture) {
            command.quad.texture->release();
            command.quad.texture = nullptr;
        }
    }
    commands.clear();
}

void RenderTexture::keepCommand(TargetCommand&& command) {
    if (command.kind == TargetCommand::Kind::CLEAR) {
        releaseKept(_kept);
    }
    _kept.push_back(std::move(command));
    // Moving a raw pointer only copies it, so the source is nulled; otherwise two commands would
    // claim the same texture reference.
    command.quad.texture = nullptr;
}

std::vector<uint8_t>& RenderTexture::targetPixels() {
    if (_pixels.empty()) {
        _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4u, 0);
    }
    return _pixels;
}

void RenderTexture::rasteriseKept() const {
    auto* self = const_cast<RenderTexture*>(this);
    // Allocates even when nothing is kept, so reading an undrawn target gives a full-size buffer
    // of zeros, not an empty one.
    self->targetPixels();
    // Rasterising never keeps more, but a swap keeps the loop safe if it did.
    std::vector<TargetCommand> commands;
    commands.swap(_kept);
    for (const TargetCommand& command : commands) {
        switch (command.kind) {
        case TargetCommand::Kind::CLEAR:
            Rasterizer::clear(*self, command.clearColor);
            break;
        case TargetCommand::Kind::QUAD:
            Rasterizer::drawQuad(*self, command.quad);
            break;
        case TargetCommand::Kind::MASK:
            Rasterizer::drawMask(*self, command.mask);
            break;
        case TargetCommand::Kind::TRIANGLE:
            Rasterizer::drawTriangle(*self, command.triangle);
            break;
        case TargetCommand::Kind::BOX:
            Rasterizer::drawBox(*self, command.box);
            break;
        }
    }
    releaseKept(commands);
}

std::vector<uint8_t>& RenderTexture::pixels() {
    rasteriseKept();
    return _pixels;
}

const std::vector<uint8_t>& RenderTexture::pixels() const {
    rasteriseKept();
    return _pixels;
}

void RenderTexture::begin() {
    // A repeated begin() does nothing, so the target is pushed once until end() pops it.
    if (!_begun) {
        _begun = true;
        Renderer::getInstance()->pushTarget(this);
    }
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Must come first: addClear() addresses whichever target is innermost on the stack.
    begin();
    Renderer::getInstance()->addClear(Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::end() {
    if (_begun) {
        _begun = false;
        // popTarget() removes the innermost target whichever it is, so nested targets must end in
        // the reverse order of their begins.
        Renderer::getInstance()->popTarget();
    }
}

Image* RenderTexture::newImage(bool flipImage) const {
    const std::vector<uint8_t>& drawn = pixels();
    std::vector<unsigned char> rgba;
    if (flipImage) {
        const size_t row = static_cast<size_t>(_width) * 4u;
        rgba.resize(drawn.size());
        for (int y = 0; y < _height; ++y) {
            // Image row y comes from stored row _height - 1 - y: with three rows, the image's
            // first row is stored row 2, the top of the picture.
            std::copy(drawn.begin() + static_cast<std::ptrdiff_t>(row * (_height - 1 - y)),
                      drawn.begin() + static_cast<std::ptrdiff_t>(row * (_height - y)),
                      rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
        }
    } else {
        rgba = drawn;
    }
    auto* image = new (std::nothrow) Image();
    if (!image || !image->initWithRawData(std::move(rgba), _width, _height)) {
        delete image;
        return nullptr;
    }
    return image;
}

} // namespace engine
