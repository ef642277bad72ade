/*
 * Draws the sea as a grid of vertices laid over the screen. init builds the buffers, the wake
 * texture and the shader; each update advances the wave, refills the vertices from the camera and
 * picks the normal map; draw renders the wakes into their texture and queues the mesh between a
 * save and a restore of the depth state. The setters keep their value in a field and send it on if
 * there is a program, so sendUniforms can give a rebuilt program everything again. Without a
 * program, draw does nothing.
 */
#include "battle/view/Water3D.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The sun stands south-west, 30 degrees from the zenith.
constexpr float kSunYaw = 130.0f;
constexpr float kSunPitch = 30.0f;
// The wavy grid: enough cells that the wave's shape shows, few enough to upload every frame.
constexpr int kWavyCellsX = 20;
constexpr int kWavyCellsY = 15;
// The reference screen the water's patterns are sized for: the window's width at 4:3.
constexpr float kRefAspect = 1.3333334f;
// The wave map of the wavy grid: 2 world units per texel, gentle and standing.
constexpr float kWaveCellSize = 2.0f;
constexpr const char* kHeightMap = "water/heightMap5.png";
constexpr const char* kNormalMap = "water/normalMap5.png";
constexpr const char* kGridShader = "water3DGrid";
// After the HUD and camera, before what reads the water.
constexpr int kUpdatePriority = 10;

// Indexed by the mode, so the order here must match the MODE values.
const char* const kShaderNames[] = {"water3DSimple", "water3DAdvanced", "water3DAnimNormal", "water3DTest"};

engine::Vec3 toVec3(const engine::Color3B& color) {
    return engine::Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

// A zero vector has no direction, so it becomes straight up instead of a division by zero.
engine::Vec3 normalised(const engine::Vec3& v) {
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : engine::Vec3(0.0f, 0.0f, 1.0f);
}

// A map coordinate wrapped into 0..size - 1; far-off or broken coordinates give 0.
long long wrapTexel(double value, int size) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // fmod keeps the sign of its input, so negative remainders are moved up by one size: -1 on a
    // map 256 wide becomes 255.
    double wrapped = std::fmod(value, static_cast<double>(size));
    if (wrapped < 0.0) {
        wrapped += size;
    }
    const long long texel = static_cast<long long>(wrapped);
    // A tiny negative remainder plus size can round to size itself, which would read past the row;
    // it becomes 0.
    return texel >= 0 && texel < size ? texel : 0;
}

} // namespace

// --- Water3D::Wave ---

std::unique_ptr<Water3D::Wave> Water3D::Wave::create(float cellSize, const std::string& heightMapFile,
                                                     const std::string& normalMapFile) {
    engine::Image heightMap;
    engine::Image normalMap;
    if (!heightMap.initWithImageFile(heightMapFile) || !normalMap.initWithImageFile(normalMapFile)) {
        return nullptr;
    }
    // One texel index serves both maps, so their sizes must be equal.
    if (heightMap.getWidth() != normalMap.getWidth() || heightMap.getHeight() != normalMap.getHeight()) {
        KVLog("Wave::Wave() -> heightMap size != normalMap size");
        return nullptr;
    }
    std::unique_ptr<Wave> wave(new (std::nothrow) Wave());
    if (!wave) {
        return nullptr;
    }
    wave->cellSize = cellSize;
    wave->width = heightMap.getWidth();
    wave->height = heightMap.getHeight();
    const size_t texels = static_cast<size_t>(wave->width) * static_cast<size_t>(wave->height);
    wave->heights.resize(texels);
    wave->normals.resize(texels);
    const unsigned char* heightBytes = heightMap.getData();
    const unsigned char* normalBytes = normalMap.getData();
    for (size_t i = 0; i < texels; ++i) {
        // Both maps are read at four bytes a pixel. The height is the third byte, scaled to 0..1.
        // Normal bytes map 0..255 to -1..1, with x and y negated: 128, 128, 255 gives nearly (0,
        // 0, 1), straight up.
        wave->heights[i] = heightBytes[i * 4 + 2] / 255.0f;
        const unsigned char* n = normalBytes + i * 4;
        wave->normals[i] =
            normalised(engine::Vec3(-(n[0] / 127.5f - 1.0f), -(n[1] / 127.5f - 1.0f), n[2] / 127.5f - 1.0f));
    }
    return wave;
}

void Water3D::Wave::setDirection(const engine::Vec2& value) {
    const float length = std::sqrt(value.x * value.x + value.y * value.y);
    // A zero vector keeps the old direction; otherwise the length is taken out, so (3, 4) becomes
    // (0.6, 0.8) and only offset sets how far the pattern has moved.
    if (length > 0.0f) {
        direction = engine::Vec2(value.x / length, value.y / length);
    }
}

engine::Vec2 Water3D::Wave::worldToMap(const engine::Vec2& p) const {
    // Subtracting the offset makes the pattern travel along direction. With offset 0 and a cell
    // size of 2, the world point (10, 4) is map point (5, 2).
    return engine::Vec2((p.x - offset * direction.x) / cellSize, (p.y - offset * direction.y) / cellSize);
}

size_t Water3D::Wave::texel(long long x, long long y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// Blends four texels of the maps, which repeat endlessly in both directions. An empty wave gives a
// flat, upright sample.
std::pair<engine::Vec3, float> Water3D::Wave::getNormalAndHeight(const engine::Vec2& world) const {
    if (width < 1 || height < 1) {
        return {engine::Vec3(0.0f, 0.0f, 1.0f), 0.0f};
    }
    const engine::Vec2 m = worldToMap(world);
    const double cellX = std::floor(static_cast<double>(m.x));
    const double cellY = std::floor(static_cast<double>(m.y));
    const float fx = static_cast<float>(m.x - cellX);
    const float fy = static_cast<float>(m.y - cellY);
    // The nearer neighbour on each axis, weighted by how far the point is from the texel's centre.
    const long long x0 = wrapTexel(cellX, width);
    const long long y0 = wrapTexel(cellY, height);
    // With fx at 0.25 the left neighbour gets a weight of 0.25; at 0.9 the right one gets 0.4. At
    // a border between texels the weight is 0.5 from either side, so the surface has no step
    // there.
    const long long x1 = wrapTexel(fx < 0.5f ? cellX - 1.0 : cellX + 1.0, width);
    const long long y1 = wrapTexel(fy < 0.5f ? cellY - 1.0 : cellY + 1.0, height);
    const float wx = std::fabs(fx - 0.5f);
    const float wy = std::fabs(fy - 0.5f);
    auto lerpHeight = [](float a, float b, float w) { return a + (b - a) * w; };
    auto lerpNormal = [](const engine::Vec3& a, const engine::Vec3& b, float w) { return a + (b - a) * w; };
    const float h0 = lerpHeight(heights[texel(x0, y0)], heights[texel(x1, y0)], wx);
    const float h1 = lerpHeight(heights[texel(x0, y1)], heights[texel(x1, y1)], wx);
    const engine::Vec3 n0 = lerpNormal(normals[texel(x0, y0)], normals[texel(x1, y0)], wx);
    const engine::Vec3 n1 = lerpNormal(normals[texel(x0, y1)], normals[texel(x1, y1)], wx);
    return {lerpNormal(n0, n1, wy), lerpHeight(h0, h1, wy)};
}

// --- Water3D ---

Water3D* Water3D::create(BattleScene* scene, const engine::Size& size, bool isWavy, int mode) {
    auto* water = new (std::nothrow) Water3D();
    if (water && water->init(scene, size, isWavy, mode)) {
        water->autorelease();
        return water;
    }
    // Also reached when init fails halfway; the destructor copes because releasePrograms checks
    // each pointer.
    delete water;
    return nullptr;
}

// The program states are retained by hand in reloadShader, so they are released by hand too.
Water3D::~Water3D() { releasePrograms(); }

bool Water3D::init(BattleScene* scene, const engine::Size& size, bool isWavy, int mode) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _isWavy = isWavy;
    // Flat water needs a single cell with four corners, since the shader does the rest; only the
    // wavy grid has vertices to lift.
    _cellsX = isWavy ? kWavyCellsX : 1;
    _cellsY = isWavy ? kWavyCellsY : 1;
    _vertsX = _cellsX + 1;
    _vertsY = _cellsY + 1;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _refScreenSize = engine::Size(window.width, window.width / kRefAspect);
    _screenRect = engine::Rect(engine::Vec2(0.0f, 0.0f), window);
    buildBuffers();

    _waterState.cullFace = false;
    _waterState.depthTest = true;
    _waterState.depthFunc = engine::RenderState::DEPTH_LEQUAL;
    _waterState.depthWrite = true;
    _waterState.blend = false;
    _wireframeState.depthTest = false;
    _wireframeState.depthWrite = false;
    _wireframeState.blend = false;

    if (isWavy) {
        _wave = Wave::create(kWaveCellSize, kHeightMap, kNormalMap);
        // If the maps do not load, _wave stays null and updateVertices lays the wavy grid out
        // flat.
        if (_wave) {
            _wave->amplitude = 1.0f;
            // At speed 0 the wave stands still on the map; the shape changes on screen only as the
            // camera moves.
            _wave->speed = 0.0f;
            _wave->direction = engine::Vec2(0.0f, 1.0f);
        }
    }
    _wakeNode = engine::Node::create();
    // Kept hidden so that the normal scene pass skips the wakes; draw shows the node just while it
    // fills the texture.
    _wakeNode->setVisible(false);
    addChild(_wakeNode);
    setWakeTexture(window);

    // The sun, the water colour and the wake texture are set before setMode, because it builds the
    // program and sends these values at once.
    _sunDir = Helper::yawPitchToDir(kSunYaw, kSunPitch);
    _waterColor = waterColorToColor3B(getRandomWaterColor());
    setMode(mode);
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    scheduleUpdateWithPriority(kUpdatePriority);
    _rendererListener = engine::EventListenerCustom::create(engine::EVENT_RENDERER_RECREATED,
                                                            [this](engine::EventCustom*) { onRendererRecreated(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_rendererListener,
                                                                                                  this);
    return true;
}

// The indices never change after this, so they are uploaded once; the vertices are uploaded again
// by updateVertices. The wavy grid has 21 by 16, or 336, vertices, well within 16-bit indices.
void Water3D::buildBuffers() {
    _vertices.assign(static_cast<size_t>(_vertsX) * static_cast<size_t>(_vertsY),
                     Vertex{engine::Vec3(), engine::Vec3(0.0f, 0.0f, 1.0f)});
    _vertexBuffer = std::make_unique<engine::VertexBuffer>(static_cast<int>(sizeof(Vertex)), _vertsX * _vertsY);
    std::vector<uint16_t> triangles;
    std::vector<uint16_t> lines;
    fillIndices(triangles, lines);
    _triangleIndices = std::make_unique<engine::IndexBuffer>(static_cast<int>(triangles.size()));
    _triangleIndices->updateIndices(triangles.data(), static_cast<int>(triangles.size()), 0);
    _lineIndices = std::make_unique<engine::IndexBuffer>(static_cast<int>(lines.size()));
    _lineIndices->updateIndices(lines.data(), static_cast<int>(lines.size()), 0);
}

// Each cell gives two triangles (6 indices) and five lines (10 indices): its four sides and the
// diagonal. In the wavy grid the first cell of row 0 has u = 0 and v = 21, giving 0, 1, 22 and 0,
// 22, 21; in row 1, u = 21 and v = 42 give 21, 22, 42 and 22, 43, 42, split the other way.
void Water3D::fillIndices(std::vector<uint16_t>& triangles, std::vector<uint16_t>& lines) const {
    triangles.reserve(static_cast<size_t>(_cellsX * _cellsY * 6));
    lines.reserve(static_cast<size_t>(_cellsX * _cellsY * 10));
    for (int r = 0; r < _cellsY; ++r) {
        // The diagonal alternates from row to row, matching the shifted odd rows.
        const int odd = r % 2;
        for (int i = 0; i < _cellsX; ++i) {
            const int u = i + _vertsX * r;
            const int v = u + _vertsX;
            const int cell[] = {u, u + 1, v + (1 - odd), u + odd, v + 1, v};
            const int edges[] = {u, u + 1, u + 1, v + 1, v + 1, v, v, u, u + odd, v + 1 - odd};
            for (int index : cell) {
                triangles.push_back(static_cast<uint16_t>(index));
            }
            for (int index : edges) {
                lines.push_back(static_cast<uint16_t>(index));
            }
        }
    }
}

int Water3D::getModeFromOptions() {
    Options* options = Options::GetInstance();
    // Animated normals win when both options are on.
    if (options->GetOption(Options::STORE_ANIM_NORMAL_WATER).asBool()) {
        return MODE_ANIMATED_NORMALS;
    }
    return options->GetOption(Options::STORE_ADVANCED_WATER).asBool() ? MODE_ADVANCED : MODE_SIMPLE;
}

const char* Water3D::getShaderName(int mode) {
    // A mode out of range falls back to the simple shader, so the array is not read outside its
    // bounds.
    return mode >= MODE_SIMPLE && mode <= MODE_ANIMATED_NORMALS ? kShaderNames[mode] : kShaderNames[MODE_SIMPLE];
}

void Water3D::setMode(int mode) {
    // Once per change: a load that failed is not tried again every frame.
    if (_normalMaps.select(mode, mode == MODE_ANIMATED_NORMALS)) {
        _mode = mode;
        reloadShader();
    }
}

void Water3D::onRendererRecreated() {
    // setMode reloads only when select reports a change, and the mode itself is the same here, so
    // the maps have to be forgotten first.
    _normalMaps.forget();
    setMode(_mode);
}

void Water3D::releasePrograms() {
    if (_programState) {
        _programState->release();
        _programState = nullptr;
    }
    if (_gridProgramState) {
        _gridProgramState->release();
        _gridProgramState = nullptr;
    }
}

void Water3D::reloadShader() {
    // The old programs go first, so any early return below leaves both pointers null and draw
    // skips the sea.
    releasePrograms();
    const char* name = getShaderName(_mode);
    engine::GLProgram* program = engine::GLProgram::createWithName(name);
    if (!program) {
        KVLog("Water3D::reloadShader() -> ERROR! Cannot create shader [%s]", name);
        return;
    }
    engine::GLProgram* grid = engine::GLProgram::createWithName(kGridShader);
    if (!grid) {
        KVLog("Water3D::reloadShader() -> ERROR! Cannot create shader [%s]", kGridShader);
        return;
    }
    _programState = engine::GLProgramState::create(program);
    _gridProgramState = engine::GLProgramState::create(grid);
    // The two states are kept or dropped together. Neither has been retained yet, so clearing the
    // pointers is enough.
    if (!_programState || !_gridProgramState) {
        _programState = nullptr;
        _gridProgramState = nullptr;
        return;
    }
    _programState->retain();
    _gridProgramState->retain();
    const int stride = static_cast<int>(sizeof(Vertex));
    // The offsets must follow the layout of Vertex: the position first, then the normal one Vec3
    // further on. The wireframe reads only the position.
    _programState->setVertexAttribPointer("a_position", 3, stride, 0);
    _programState->setVertexAttribPointer("a_normal", 3, stride, static_cast<int>(sizeof(engine::Vec3)));
    _gridProgramState->setVertexAttribPointer("a_position", 3, stride, 0);
    sendUniforms();
}

// A new program state knows nothing of values set earlier, so all of them are sent again.
// _programState must not be null.
void Water3D::sendUniforms() {
    _programState->setUniformVec3("ViewDir", _viewDir);
    _programState->setUniformVec3("SunDir", _sunDir);
    _programState->setUniformVec3("SunColor", toVec3(_sunColor));
    _programState->setUniformFloat("SunSpecularScale", _sunSpecularScale);
    _programState->setUniformFloat("FoamFactor", _foamFactor);
    _programState->setUniformVec3("WaterColor", toVec3(_waterColor));
    _programState->setUniformVec2("RefScreenSize", engine::Vec2(_refScreenSize.width, _refScreenSize.height));
    _programState->setUniformTexture("NormalSampler", _normalMaps.current());
    _programState->setUniformTexture("WakeSampler", _wakeTexture);
}

void Water3D::setSunDir(const engine::Vec3& direction) {
    _sunDir = direction;
    if (_programState) {
        _programState->setUniformVec3("SunDir", _sunDir);
    }
}

void Water3D::setSunColor(const engine::Color3B& color) {
    _sunColor = color;
    if (_programState) {
        _programState->setUniformVec3("SunColor", toVec3(_sunColor));
    }
}

void Water3D::setSunSpecularScale(float scale) {
    _sunSpecularScale = scale;
    if (_programState) {
        _programState->setUniformFloat("SunSpecularScale", _sunSpecularScale);
    }
}

void Water3D::setFoamFactor(float factor) {
    _foamFactor = factor;
    if (_programState) {
        _programState->setUniformFloat("FoamFactor", _foamFactor);
    }
}

void Water3D::setWaterColor(const engine::Color3B& color) {
    _waterColor = color;
    if (_programState) {
        _programState->setUniformVec3("WaterColor", toVec3(_waterColor));
    }
}

void Water3D::setViewDir(const engine::Vec3& direction) {
    _viewDir = direction;
    // Stretches the wakes against the tilt of the view: a z of 0.5 doubles their height. A z of 0
    // would divide by zero, so the old scale stays.
    if (_wakeNode && direction.z != 0.0f) {
        _wakeNode->setScaleY(1.0f / direction.z);
    }
    if (_programState) {
        _programState->setUniformVec3("ViewDir", _viewDir);
    }
}

void Water3D::addToWake(engine::Node* node, int z) {
    if (!node) {
        return;
    }
    // The node and its children take the water's camera mask and global order, so that they are
    // drawn in the same pass as the water's wake node.
    node->setCameraMask(getCameraMask(), true);
    Helper::setNodeGlobalZOrderRecursive(node, getGlobalZOrder());
    _wakeNode->addChild(node, z);
}

void Water3D::clearWake() { _wakeNode->removeAllChildren(); }

void Water3D::setWakeTexture(const engine::Size& size) {
    // Rounds to whole pixels and keeps the size at 1 or more: 1023.6 becomes 1024, and 0 becomes
    // 1. The upper limit is applied before the cast, so a huge size cannot overflow int.
    const int width = std::max(1, static_cast<int>(std::min(size.width + 0.5f, 1.0e6f)));
    const int height = std::max(1, static_cast<int>(std::min(size.height + 0.5f, 1.0e6f)));
    if (_wakeTexture && _wakeTexture->getPixelsWide() == width && _wakeTexture->getPixelsHigh() == height) {
        return;
    }
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!texture) {
        KVLog("Water3D::setWakeTexture() -> cannot create the wake texture [%d x %d]", width, height);
        return;
    }
    // The old texture is removed only once the new one exists, so a failed creation leaves the
    // wakes working at the old size.
    if (_wakeTexture) {
        removeChild(_wakeTexture);
    }
    _wakeTexture = texture;
    _wakeTexture->setKeepMatrix(true);
    _wakeTexture->setVisible(false);
    // Cleared at once, so the sea does not sample undefined pixels before the first draw.
    _wakeTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    _wakeTexture->end();
    addChild(_wakeTexture);
    if (_programState) {
        // The program still refers to the texture just removed and must be pointed at the new one.
        _programState->setUniformTexture("WakeSampler", _wakeTexture);
    }
}

void Water3D::update(float dt) {
    _time += dt;
    if (_wave) {
        // The wave moves before updateVertices samples it, so the grid shows this frame's shape.
        _wave->update(dt);
    }
    updateVertices();
    if (_mode == MODE_ANIMATED_NORMALS) {
        _normalMaps.updateFrame(_time);
    }
    if (_programState) {
        // Sent every frame, as the current map can change with the animation.
        _programState->setUniformTexture("NormalSampler", _normalMaps.current());
    }
}

void Water3D::updateVertices() {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!camera) {
        return;
    }
    // Odd wavy rows start half a cell to the left, so the step is width / 19.5 rather than width /
    // 20. For a width of 1950 it is 100: even rows run from 0 to 2000, odd ones from -50 to 1950,
    // and both reach the right edge.
    const float columns = _isWavy ? static_cast<float>(_cellsX) - 0.5f : static_cast<float>(_cellsX);
    const engine::Vec2 step(_screenRect.size.width / columns * camera->getScale(),
                            _screenRect.size.height / static_cast<float>(_cellsY) * camera->getScale());
    // The step is scaled by the camera and turned into world units, so the grid covers the screen
    // at any zoom.
    const engine::Vec2 d = camera->isometryToWorld(step);
    const engine::Vec2 start = camera->screenToWorld(_screenRect.origin);
    float y = start.y;
    Vertex* vertex = _vertices.data();
    for (int r = 0; r < _vertsY; ++r) {
        float x = start.x - (_isWavy && r % 2 == 1 ? d.x / 2.0f : 0.0f);
        for (int c = 0; c < _vertsX; ++c, ++vertex) {
            if (_isWavy && _wave) {
                const std::pair<engine::Vec3, float> sample = _wave->getNormalAndHeight(engine::Vec2(x, y));
                vertex->position = engine::Vec3(x, y, sample.second * _wave->amplitude);
                vertex->normal = sample.first;
            } else {
                vertex->position = engine::Vec3(x, y, 0.0f);
                vertex->normal = engine::Vec3(0.0f, 0.0f, 1.0f);
            }
            x += d.x;
        }
        y += d.y;
    }
    // The whole grid is uploaded again, since its corners follow the camera.
    _vertexBuffer->updateVertices(_vertices.data(), static_cast<int>(_vertices.size()), 0);
}

// Runs as a queued command just before the mesh, so it records the state in force at that moment
// and not the one when draw was called.
void Water3D::saveDepthState() {
    const engine::RenderState& state = engine::Renderer::getInstance()->getGraphicsState();
    _savedDepthTest = state.depthTest;
    _savedDepthFunc = state.depthFunc;
    _savedDepthWrite = state.depthWrite;
}

void Water3D::restoreDepthState() {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    // Written to the current and the default state alike, so what is drawn after the sea finds the
    // saved depth settings in both.
    for (engine::RenderState* state : {&renderer->getGraphicsState(), &renderer->getDefaultRenderState()}) {
        state->depthTest = _savedDepthTest;
        state->depthFunc = _savedDepthFunc;
        state->depthWrite = _savedDepthWrite;
    }
}

void Water3D::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) {
    if (!renderer || !_programState) {
        return;
    }
    // This frame's wakes are in the texture before the sea samples it.
    if (_wakeTexture) {
        _wakeTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        _wakeNode->setVisible(true);
        // Visited with the texture's own transform, so the wakes land in its space and not on the
        // screen.
        _wakeNode->visit(renderer, _wakeTexture->getDrawTransform(), flags);
        _wakeNode->setVisible(false);
        _wakeTexture->end();
        // Runs what is queued so far, so the wake texture is finished before the mesh command that
        // samples it is added.
        renderer->render();
    }
    const float z = getGlobalZOrder();
    // The commands share one global order and count on running as added: save, mesh, wireframe if
    // shown, restore.
    _saveDepthCommand.init(z, [this]() { saveDepthState(); });
    renderer->addCustomCommand(_saveDepthCommand);
    _meshCommand.init(z, _programState, _waterState, _vertexBuffer.get(), _triangleIndices.get(),
                      engine::MeshCommand::Primitive::TRIANGLES, transform);
    renderer->addMeshCommand(_meshCommand);
    if (_showWireframe && _gridProgramState) {
        // Reuses the sea's vertices with the line indices; its state has no depth test, so the
        // lines are not hidden by the water.
        _wireframeCommand.init(z, _gridProgramState, _wireframeState, _vertexBuffer.get(), _lineIndices.get(),
                               engine::MeshCommand::Primitive::LINES, transform);
        renderer->addMeshCommand(_wireframeCommand);
    }
    _restoreDepthCommand.init(z, [this]() { restoreDepthState(); });
    renderer->addCustomCommand(_restoreDepthCommand);
}
