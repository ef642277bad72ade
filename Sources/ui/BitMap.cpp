/*
 * Draws a node into an off-screen picture, reads the picture back and reduces each pixel to one
 * bit by its alpha. create() hands a mask out only after init() has filled it, so getPixel() and
 * print() work on finished bits. The mask is a snapshot: later changes to the node do not reach
 * it.
 */
#include "ui/BitMap.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "foundation/KVLog.h"

#include <new>
#include <string>

BitMap* BitMap::create(engine::Node* node, uint8_t alphaThreshold) {
    auto* map = new (std::nothrow) BitMap();
    if (map && map->init(node, alphaThreshold)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool BitMap::init(engine::Node* node, uint8_t alphaThreshold) {
    if (!node) {
        return false;
    }
    const engine::Size& size = node->getContentSize();
    // Fractions are cut off, so a width of 100.7 gives 100 columns and one of 0.6 gives none,
    // which fails below.
    _width = static_cast<int32_t>(size.width);
    _height = static_cast<int32_t>(size.height);
    if (_width <= 0 || _height <= 0) {
        return false;
    }
    engine::RenderTexture* target = engine::RenderTexture::create(_width, _height);
    if (!target) {
        return false;
    }
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The node draws at the picture's origin in its own content coordinates,
    // wherever and however it sits in its parent, and even when it is hidden.
    const bool wasVisible = node->isVisible();
    node->setVisible(true);
    // For an unscaled node whose bottom left corner sits at (300, 200) in its parent, this
    // transform shifts by (-300, -200).
    const engine::AffineTransform cancel = node->getParentToNodeTransform();
    node->setAdditionalTransform(&cancel);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    node->visit(renderer, engine::AffineTransform::identity(), 0);
    node->setAdditionalTransform(nullptr);
    node->setVisible(wasVisible);
    target->end();
    // Now, not at the next frame: the bits are wanted at once.
    renderer->render();
    engine::Image* image = target->newImage(false);
    if (!image) {
        return false;
    }
    const unsigned char* pixels = image->getData();
    const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    _bits.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        // Four bytes make a pixel and alpha is the last: in a mask 10 wide, (2, 1) is pixel 12 and
        // its alpha byte 51. The comparison is strict, so a threshold of 255 sets no bit.
        _bits[i] = pixels[i * 4u + 3u] > alphaThreshold;
    }
    image->release();
    return true;
}

int BitMap::getPixel(int x, int y) const {
    // Checked first because operator[] does not test its index, and x = _width would otherwise
    // read the start of the next row.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    return _bits[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(_width)] ? 1 : 0;
}

void BitMap::print() const {
    KVLog("%s", "");
    for (int y = 0; y < _height; ++y) {
        std::string row(static_cast<size_t>(_width), ' ');
        for (int x = 0; x < _width; ++x) {
            if (getPixel(x, y)) {
                row[static_cast<size_t>(x)] = '0';
            }
        }
        KVLog("%s", row.c_str());
    }
    KVLog("%s", "");
}
