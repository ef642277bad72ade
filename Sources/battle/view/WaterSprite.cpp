/*
 * Draws a rectangle of water as two triangles, with a shader program and normal maps chosen by
 * mode. setMode() loads the maps first and then builds the program state, which takes the stored
 * view, sun, colour and scroll values as uniforms. Later setters change both the stored value and
 * the live uniform, update() advances the animation and passes on the current map, and draw()
 * queues the quad when it is in view. Without a program state the node stays alive but draws
 * nothing.
 */
#include "battle/view/WaterSprite.h"

#include "battle/view/Water3D.h"

#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <new>

namespace {

// Looking at the water from the south, 60 degrees above it; the sun as over the battle sea.
constexpr float kViewYaw = 90.0f;
constexpr float kViewPitch = -60.0f;
constexpr float kSunYaw = 130.0f;
constexpr float kSunPitch = 30.0f;
// The reference screen the pattern is sized for: the window's width at 4:3.
constexpr float kRefAspect = 1.3333334f;
constexpr int kUpdatePriority = 10;

// Indexed by WaterSprite::Mode, so the order here must follow that enum.
const char* const kShaderNames[] = {"waterMenu", "waterSimple", "waterAdvanced", "waterAnimNormal"};

engine::Vec3 toVec3(const engine::Color3B& color) {
    return engine::Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

// Exact comparison on purpose: the smallest movement counts as a change and makes isInView()
// compute again.
bool sameTransform(const engine::AffineTransform& l, const engine::AffineTransform& r) {
    return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
}

} // namespace

WaterSprite* WaterSprite::create(const engine::Size& size, int mode, int colour) {
    auto* water = new (std::nothrow) WaterSprite();
    if (water && water->init(size, mode, colour)) {
        water->autorelease();
        return water;
    }
    // A failed init() has not reached autorelease(), so the object is deleted directly; deleting
    // null is harmless.
    delete water;
    return nullptr;
}

WaterSprite::~WaterSprite() { releaseProgram(); }

bool WaterSprite::init(const engine::Size& size, int mode, int colour) {
    if (!Node::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Must be set before setContentSize() below, which divides by it and would give texture
    // coordinates of 0 otherwise. A window 1024 wide gives about 1024 x 768, whatever its real
    // height.
    _refScreenSize = engine::Size(window.width, window.width / kRefAspect);
    _viewDir = Helper::yawPitchToDir(kViewYaw, kViewPitch);
    _sunDir = Helper::yawPitchToDir(kSunYaw, kSunPitch);
    _waterColor = waterColorToColor3B(colour);
    // The first call loads even when the mode equals the default of _mode, because the normal maps
    // have not loaded anything yet. The directions and the colour are set above so that the new
    // program starts with them.
    setMode(mode);
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scheduleUpdateWithPriority(kUpdatePriority);
    _rendererListener = engine::EventListenerCustom::create(engine::EVENT_RENDERER_RECREATED,
                                                            [this](engine::EventCustom*) { onRendererRecreated(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_rendererListener,
                                                                                                  this);
    return true;
}

std::string WaterSprite::getDescription() const { return "WaterSprite"; }

// The battle water's choice, one up: the menu mode comes before the others.
int WaterSprite::getModeFromOptions() { return Water3D::getModeFromOptions() + 1; }

// A mode outside the enum gets the menu shader, which keeps the table index in range.
const char* WaterSprite::getShaderName(int mode) {
    return mode >= MODE_MENU && mode <= MODE_ANIMATED_NORMALS ? kShaderNames[mode] : kShaderNames[MODE_MENU];
}

void WaterSprite::setMode(int mode) {
    // Once per change: a load that failed is not tried again every frame.
    if (_normalMaps.select(mode, mode == MODE_ANIMATED_NORMALS)) {
        // Stored before reloadShader(), which picks the program by _mode.
        _mode = mode;
        reloadShader();
    }
}

void WaterSprite::onRendererRecreated() {
    // Must come before setMode(): the mode is unchanged, so without it select() would return false
    // and neither maps nor program would be rebuilt.
    _normalMaps.forget();
    setMode(_mode);
}

void WaterSprite::releaseProgram() {
    if (_programState) {
        _programState->release();
        _programState = nullptr;
    }
}

// Drops the old state first, so after a failure _programState is null and the setters, update()
// and draw() skip it. Every uniform is sent again from the fields, since a new state knows nothing
// of earlier setter calls.
void WaterSprite::reloadShader() {
    releaseProgram();
    const char* name = getShaderName(_mode);
    engine::GLProgram* program = engine::GLProgram::createWithName(name);
    _programState = program ? engine::GLProgramState::create(program) : nullptr;
    if (!_programState) {
        KVLog("WaterSprite::reloadShader() -> ERROR! Cannot create shader [%s]", name);
        return;
    }
    // Keeps the state alive between frames; releaseProgram() gives this reference back.
    _programState->retain();
    _programState->setUniformVec3("ViewDir", _viewDir);
    _programState->setUniformVec3("SunDir", _sunDir);
    _programState->setUniformVec3("SunColor", toVec3(_sunColor));
    _programState->setUniformVec3("WaterColor", toVec3(_waterColor));
    _programState->setUniformVec2("TexOffset", getTexOffset());
    _programState->setUniformTexture("NormalSampler", _normalMaps.current());
}

// As in the other setters, the value is kept even without a program, and reloadShader() sends it
// once there is one.
void WaterSprite::setViewDir(const engine::Vec3& direction) {
    _viewDir = direction;
    if (_programState) {
        _programState->setUniformVec3("ViewDir", _viewDir);
    }
}

void WaterSprite::setSunDir(const engine::Vec3& direction) {
    _sunDir = direction;
    if (_programState) {
        _programState->setUniformVec3("SunDir", _sunDir);
    }
}

void WaterSprite::setSunColor(const engine::Color3B& color) {
    _sunColor = color;
    if (_programState) {
        _programState->setUniformVec3("SunColor", toVec3(_sunColor));
    }
}

void WaterSprite::setWaterColor(const engine::Color3B& color) {
    _waterColor = color;
    if (_programState) {
        _programState->setUniformVec3("WaterColor", toVec3(_waterColor));
    }
}

// Turns the scroll from points into texture units: 512 points on a reference width of 1024 give
// 0.5. An empty reference size gives no scroll instead of a division by zero.
engine::Vec2 WaterSprite::getTexOffset() const {
    if (_refScreenSize.width <= 0.0f || _refScreenSize.height <= 0.0f) {
        return engine::Vec2(0.0f, 0.0f);
    }
    return engine::Vec2(_offset.x / _refScreenSize.width, _offset.y / _refScreenSize.height);
}

void WaterSprite::setOffset(const engine::Vec2& offset) {
    _offset = offset;
    if (_programState) {
        _programState->setUniformVec2("TexOffset", getTexOffset());
    }
}

// Texture coordinates grow with the size, so a larger sprite shows more of the pattern instead of
// stretching it. With a 1024 x 768 reference, 512 x 384 gives u = v = 0.5, and 2048 wide gives u =
// 2, two repeats through the maps' REPEAT wrap.
void WaterSprite::setContentSize(const engine::Size& size) {
    Node::setContentSize(size);
    const float u = _refScreenSize.width > 0.0f ? size.width / _refScreenSize.width : 0.0f;
    const float v = _refScreenSize.height > 0.0f ? size.height / _refScreenSize.height : 0.0f;
    const engine::Color4B white(255, 255, 255, 255);
    // The corner order matters to _indices: triangles 0, 1, 2 and 2, 1, 3 share the diagonal from
    // lower right to upper left.
    _quad[0] = engine::V3F_C4B_T2F{engine::Vec3(0.0f, 0.0f, 0.0f), white, engine::Tex2F{0.0f, 0.0f}};
    _quad[1] = engine::V3F_C4B_T2F{engine::Vec3(size.width, 0.0f, 0.0f), white, engine::Tex2F{u, 0.0f}};
    _quad[2] = engine::V3F_C4B_T2F{engine::Vec3(0.0f, size.height, 0.0f), white, engine::Tex2F{0.0f, v}};
    _quad[3] = engine::V3F_C4B_T2F{engine::Vec3(size.width, size.height, 0.0f), white, engine::Tex2F{u, v}};
    // A new size can change the visibility under the same transform, so the cached answer is
    // dropped.
    _visibilityKnown = false;
}

void WaterSprite::update(float dt) {
    _time += dt;
    if (_mode == MODE_ANIMATED_NORMALS) {
        // Comes before the sampler is set below, so that the uniform gets this frame's texture and
        // not the previous one.
        _normalMaps.updateFrame(_time);
    }
    if (_programState) {
        _programState->setUniformTexture("NormalSampler", _normalMaps.current());
    }
}

// Reuses the last answer while the transform stays the same, so water that does not move skips the
// rectangle test.
bool WaterSprite::isInView(const engine::AffineTransform& transform) {
    if (_visibilityKnown && sameTransform(transform, _visibilityTransform)) {
        return _wasVisible;
    }
    engine::Size view = engine::Director::getInstance()->getWinSize();
    // While drawing into a render texture, the bounds are that texture's size and not the
    // window's.
    if (const engine::RenderTexture* target = engine::Renderer::getInstance()->getCurrentTarget()) {
        view = engine::Size(static_cast<float>(target->getPixelsWide()), static_cast<float>(target->getPixelsHigh()));
    }
    const engine::Rect box = transform.apply(engine::Rect(engine::Vec2(0.0f, 0.0f), getContentSize()));
    _wasVisible = box.intersectsRect(engine::Rect(engine::Vec2(0.0f, 0.0f), view));
    _visibilityTransform = transform;
    _visibilityKnown = true;
    return _wasVisible;
}

void WaterSprite::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) {
    if (!renderer || !_programState || !isInView(transform)) {
        return;
    }
    // The vertices, indices and command are members, so the pointers handed over here stay valid
    // after draw() returns.
    engine::TrianglesCommand::Triangles triangles;
    triangles.verts = _quad;
    triangles.indices = _indices;
    triangles.vertCount = 4;
    triangles.indexCount = 6;
    const engine::BlendFunc nonPremultiplied{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    _command.init(getGlobalZOrder(), _normalMaps.current(), getShaderName(_mode), nonPremultiplied, triangles,
                  transform, flags);
    renderer->addTrianglesCommand(_command);
}
