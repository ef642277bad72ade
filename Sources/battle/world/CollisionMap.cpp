#include "battle/world/CollisionMap.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the part of the segment p0 -> p1 that lies in [0, width] x [0, height]
// (grid units), so a far end point costs no more cells than the grid has. The
// cells outside read 0, so the walk finds what it would have found unclipped.
// False when the segment misses the rectangle.
bool clipToGrid(engine::Vec2& p0, engine::Vec2& p1, float width, float height) {
    const double x0 = p0.x;
    const double y0 = p0.y;
    const double dx = static_cast<double>(p1.x) - x0;
    const double dy = static_cast<double>(p1.y) - y0;
    // Edges in the order x = 0, x = width, y = 0, y = height.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, width - x0, y0, height - y0};
    const double edge[4] = {0.0, width, 0.0, height};
    double t0 = 0.0;
    double t1 = 1.0;
    int edge0 = -1;
    int edge1 = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0 && t > t0) {
            t0 = t;
            edge0 = i;
        } else if (p[i] > 0.0 && t < t1) {
            t1 = t;
            edge1 = i;
        }
    }
    if (t0 > t1) {
        return false;
    }
    // The coordinate of the edge crossed is set exactly: from a far start, t alone
    // has too few digits to land on it.
    auto at = [&](double t, int crossed) {
        double x = std::clamp(x0 + t * dx, 0.0, static_cast<double>(width));
        double y = std::clamp(y0 + t * dy, 0.0, static_cast<double>(height));
        (crossed < 2 ? x : y) = edge[crossed];
        return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    };
    // An end inside the grid stays exactly as given.
    if (edge1 >= 0) {
        p1 = at(t1, edge1);
    }
    if (edge0 >= 0) {
        p0 = at(t0, edge0);
    }
    return true;
}

bool insideGrid(const engine::Vec2& grid, int width, int height) {
    // Written so that NaN fails too.
    return grid.x >= 0.0f && grid.x < static_cast<float>(width) && grid.y >= 0.0f &&
           grid.y < static_cast<float>(height);
}

} // namespace

CollisionMap::CollisionMap(const std::string& imagePath, const engine::Size& worldSize) : _worldSize(worldSize) {
    engine::Image* image = Helper::createImage(imagePath);
    if (image) {
        _width = image->getWidth();
        _height = image->getHeight();
    } else {
        KVLog("CollisionMap::CollisionMap() -> no collision image, nothing blocks [%s]", imagePath.c_str());
    }
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0);
    _pixelWidth = worldSize.width / static_cast<float>(_width);
    _pixelHeight = worldSize.height / static_cast<float>(_height);
    _invPixelWidth = 1.0f / _pixelWidth;
    _invPixelHeight = 1.0f / _pixelHeight;
    if (!image) {
        return;
    }
    createDebugSprite(imagePath);
    // A pixel blocks where its red bits also appear in another channel, so black,
    // transparent and pure red are free and white blocks fully.
    const unsigned char* rgba = image->getData();
    for (size_t i = 0; i < _pixels.size(); ++i, rgba += 4) {
        _pixels[i] = static_cast<uint8_t>(rgba[0] & (rgba[1] | rgba[2] | rgba[3]));
    }
    image->release();
    buildLandSums();
}

// _landSums[(y) * (width + 1) + x] counts the blocked cells of columns below x and
// grid rows below y.
void CollisionMap::buildLandSums() {
    const size_t stride = static_cast<size_t>(_width) + 1;
    _landSums.assign(stride * (static_cast<size_t>(_height) + 1), 0);
    for (int y = 0; y < _height; ++y) {
        uint32_t row = 0;
        for (int x = 0; x < _width; ++x) {
            row += checkPixelValue(x, y) > 0 ? 1u : 0u;
            const size_t at = (static_cast<size_t>(y) + 1) * stride + static_cast<size_t>(x) + 1;
            _landSums[at] = _landSums[at - stride] + row;
        }
    }
}

bool CollisionMap::hasLandIn(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width - 1);
    y1 = std::min(y1, _height - 1);
    if (_landSums.empty() || x0 > x1 || y0 > y1) {
        return false;
    }
    const size_t stride = static_cast<size_t>(_width) + 1;
    auto sum = [&](int x, int y) { return _landSums[static_cast<size_t>(y) * stride + static_cast<size_t>(x)]; };
    return sum(x1 + 1, y1 + 1) - sum(x0, y1 + 1) - sum(x1 + 1, y0) + sum(x0, y0) > 0;
}

CollisionMap::~CollisionMap() {
    if (_debugSprite) {
        _debugSprite->removeFromParent();
        _debugSprite->release();
    }
}

void CollisionMap::createDebugSprite(const std::string& imagePath) {
    _debugSprite = engine::Sprite::create(imagePath);
    if (!_debugSprite) {
        return;
    }
    _debugSprite->retain();
    _debugSprite->setScale(_pixelWidth, _pixelHeight);
    _debugSprite->setPosition(engine::Vec2());
    _debugSprite->setVisible(_mapVisible);
    _debugSprite->setOpacity(kDebugOpacity);
    if (engine::Texture2D* texture = _debugSprite->getTexture()) {
        // Each collision pixel shows as a hard-edged block.
        texture->setAliasTexParameters();
    }
}

engine::Vec2 CollisionMap::worldToMap(const engine::Vec2& world) const {
    return engine::Vec2(static_cast<float>(_width) * 0.5f + world.x * _invPixelWidth,
                        static_cast<float>(_height) * 0.5f + world.y * _invPixelHeight);
}

engine::Vec2 CollisionMap::mapToWorld(int x, int y) const {
    return engine::Vec2(_pixelWidth * (static_cast<float>(x) - static_cast<float>(_width) * 0.5f + 0.5f),
                        _pixelHeight * (static_cast<float>(y) - static_cast<float>(_height) * 0.5f + 0.5f));
}

int CollisionMap::checkPixelValue(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    // The buffer runs from the image's top row; grid rows count from the bottom.
    return _pixels[static_cast<size_t>(x) + static_cast<size_t>(_height - y - 1) * static_cast<size_t>(_width)];
}

int CollisionMap::getValueByWorldPosition(const engine::Vec2& world) const {
    const engine::Vec2 grid = worldToMap(world);
    // Checked before the cell is taken: a far or non-finite point has no cell.
    if (!insideGrid(grid, _width, _height)) {
        return 0;
    }
    return checkPixelValue(Helper::FloorInt(grid.x), Helper::FloorInt(grid.y));
}

void CollisionMap::fillHitPoint(int x, int y, engine::Vec2& out) const { out = mapToWorld(x, y); }

void CollisionMap::setMapVisible(bool visible) {
    _mapVisible = visible;
    if (_debugSprite) {
        _debugSprite->setVisible(visible);
    }
}

template <typename Test> bool CollisionMap::walkCells(float u0, float v0, float u1, float v1, const Test& test) {
    const int uStart = Helper::FloorInt(u0);
    const int vStart = Helper::FloorInt(v0);
    const int su = u1 - u0 >= 0.0f ? 1 : -1;
    const int sv = v1 - v0 >= 0.0f ? 1 : -1;
    const int uBound = Helper::FloorInt(u1) + su;
    const int vBound = Helper::FloorInt(v1) + sv;
    const int vLow = std::min(vStart, vBound);
    const int vHigh = std::max(vStart, vBound);
    const float slope = (v1 - v0) / (u1 - u0);
    int v = vStart;
    for (int u = uStart; u != uBound; u += su) {
        // Where the segment leaves this column (or row); kept near the walked range
        // before it becomes a cell, since a steep slope can overshoot any int.
        const float leave = v0 + slope * (static_cast<float>(u) + 0.5f + 0.5f * static_cast<float>(su) - u0);
        const float bounded = std::fmin(std::fmax(leave, static_cast<float>(vLow - 1)), static_cast<float>(vHigh + 1));
        const int exit = std::clamp(Helper::FloorInt(bounded) + sv, vLow, vHigh);
        for (; (exit - v) * sv > 0; v += sv) {
            if (test(u, v)) {
                return true;
            }
        }
        v = exit - sv;
    }
    return false;
}

bool CollisionMap::findIntersect(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const {
    engine::Vec2 start = worldToMap(from);
    engine::Vec2 end = worldToMap(to);
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) || !std::isfinite(end.y)) {
        return false;
    }
    if (!clipToGrid(start, end, static_cast<float>(_width), static_cast<float>(_height))) {
        return false;
    }
    auto blocked = [&](int x, int y) {
        if (checkPixelValue(x, y) < 1) {
            return false;
        }
        fillHitPoint(x, y, out);
        return true;
    };
    const int ix = Helper::FloorInt(start.x);
    const int iy = Helper::FloorInt(start.y);
    const int ex = Helper::FloorInt(end.x);
    const int ey = Helper::FloorInt(end.y);
    // The walk never leaves the cells' bounding rectangle grown by one cell: where it
    // holds no land, there is nothing to find.
    if (!hasLandIn(std::min(ix, ex) - 1, std::min(iy, ey) - 1, std::max(ix, ex) + 1, std::max(iy, ey) + 1)) {
        return false;
    }
    const int sx = end.x - start.x >= 0.0f ? 1 : -1;
    const int sy = end.y - start.y >= 0.0f ? 1 : -1;
    if (ix == ex) {
        for (int y = iy; y != ey + sy; y += sy) {
            if (blocked(ix, y)) {
                return true;
            }
        }
        return false;
    }
    if (iy == ey) {
        for (int x = ix; x != ex + sx; x += sx) {
            if (blocked(x, iy)) {
                return true;
            }
        }
        return false;
    }
    if (std::abs(ex - ix) < std::abs(ey - iy)) {
        return walkCells(start.x, start.y, end.x, end.y, blocked);
    }
    return walkCells(start.y, start.x, end.y, end.x, [&](int y, int x) { return blocked(x, y); });
}
