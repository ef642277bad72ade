// What a plane shows after each drawn frame: whether the player's side sees it and
// how far it has faded, its body and shadow for its heading and pitch, its marks and
// bars, the move and anti-aircraft lines, and its smoke trails.
#include "battle/scene/Aircraft.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/BulletPath.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/ShipBatchCache.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Degrees in one radian, 180 / pi: headings are kept in degrees, while the trigonometry works in
// radians.
constexpr float kDegrees = 57.29578f;
// Far outside every map: where a plane nobody sees is kept.
constexpr float kParkedCoordinate = 100000.0f;
// The fade per second towards seen and towards hidden.
constexpr float kFadeInRate = 0.2f;
// A whole fade-in takes 1 / 0.2 = 5 s, a whole fade-out 1 / 0.5 = 2 s.
constexpr float kFadeOutRate = 0.5f;
// The team mark floats this far above the body.
constexpr float kTeamMarkLift = 30.0f;
// The height line reaches the plane's drawn height: heights show at 0.86 on screen.
constexpr float kHeightOnScreen = 0.86f;
constexpr float kLineThickness = 8.0f;
// A length to start with; updateMoveMarks and updateAAWMarks set the real one when they show their
// line.
constexpr float kLineStartLength = 100.0f;
constexpr uint8_t kLineOpacity = 200;
// Below this share of its health the bar turns red.
constexpr float kLowHealthShare = 0.3f;

const engine::Color3B kMarkColour(116, 255, 250);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kFuelColour(20, 150, 255);
const engine::Color3B kHeightLineColour(200, 200, 200);
const engine::Vec2 kSlotAnchor(0.176f, 0.4f);
const char* const kLineTexture = "menu/menu_air_line_texture.png";
const char* const kFallbackShadow = "AircraftShadow/qvbody";
// z orders in the 2D world.
constexpr int kZShadow = 2;
constexpr int kZMoveLine = 2;
constexpr int kZTarget = 9;
constexpr int kZTeamMark = 70;
constexpr int kZTop = 100;
constexpr int kZTrail = 99; // under the body, as a shell's tracer lies under its shell
// The two batch orders serve to look up the frame lists in the registry. The plane's own body and
// shadow sprites lie at kZTop and kZShadow.
constexpr int kZBodyBatch = 20;
constexpr int kZShadowBatch = 0;

// Where a trail leaves the plane: `offset` across and along the heading.
engine::Vec3 trailRoot(const engine::Vec3& position, float heading, const engine::Vec2& offset) {
    // At heading 0 "along" is +y, and headings turn counter-clockwise. The offset (0, -20) lies 20
    // below the plane at heading 0 and 20 towards +x at heading 90, so it stays behind the tail.
    const float a = heading / kDegrees;
    return engine::Vec3(position.x + offset.x * std::cos(a) - offset.y * std::sin(a),
                        position.y + offset.x * std::sin(a) + offset.y * std::cos(a), position.z);
}

// Grey smoke that widens and fades in 2 s; built once, every trail reads the same one.
const VariantMap& trailParameters() {
    static const VariantMap kParameters{
        {"Lines", Variant(0)},        {"InWater", Variant(0)},       {"EmissionRate", Variant(4.0f)},
        {"Life", Variant(2.0f)},      {"StartSize", Variant(10.0f)}, {"EndSize", Variant(30.0f)},
        {"ColorR", Variant(0.0f)},    {"ColorG", Variant(0.0f)},     {"ColorB", Variant(0.0f)},
        {"ColorA", Variant(0.5f)},    {"EndColorR", Variant(1.0f)},  {"EndColorG", Variant(1.0f)},
        {"EndColorB", Variant(1.0f)}, {"EndColorA", Variant(0.0f)},  {"Additive", Variant(true)}};
    return kParameters;
}

// A sprite showing an atlas frame when the atlas is loaded; a bare sprite otherwise,
// so a missing atlas costs the picture and nothing else.
engine::Sprite* frameSprite(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) {
        return nullptr;
    }
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName)) {
        sprite->setSpriteFrame(frame);
    }
    return sprite;
}

// A line of the repeating line texture, `kLineThickness` across.
engine::Sprite* lineSprite() {
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) {
        return nullptr;
    }
    if (engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(kLineTexture)) {
        // The wrap along the line must repeat, since its rectangle grows longer than the picture
        // and would otherwise smear the edge pixels. Starting from the present parameters keeps
        // the fields not set here.
        engine::TexParams params = texture->getTexParams();
        params.minFilter = engine::TextureFilter::LINEAR;
        params.magFilter = engine::TextureFilter::LINEAR;
        params.wrapS = engine::TextureWrap::REPEAT;
        params.wrapT = engine::TextureWrap::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
        sprite->setTexture(texture);
    }
    sprite->setTextureRect(engine::Rect(0.0f, 0.0f, kLineStartLength, kLineThickness));
    return sprite;
}

const ShipBatchCache::FrameList* batchFrames(ShipCache* registry, const std::string& name, int z) {
    engine::SpriteBatchNode* batch = registry ? registry->getBatch(name, z) : nullptr;
    // User data is an untyped pointer, so this cast holds only as long as the registry's batches
    // carry a FrameList there. A missing registry, batch or list and an empty list all come out as
    // null, which leaves callers one test.
    const auto* frames = batch ? static_cast<const ShipBatchCache::FrameList*>(batch->getUserData()) : nullptr;
    return frames && !frames->empty() ? frames : nullptr;
}

int wrapIndex(int value, int count) {
    // The remainder takes the sign of `value` in C++: -1 % 18 is -1, which becomes 17. `count`
    // must be above 0.
    const int r = value % count;
    return r < 0 ? r + count : r;
}

engine::SpriteFrame* frameAt(const std::vector<engine::SpriteFrame*>& frames, float heading, float pitch) {
    // A null result means "no fitting picture"; placeSprites then leaves the sprite with the one
    // it has.
    const int index = Aircraft::getFrameIndex(heading, pitch, static_cast<int>(frames.size()));
    return index < 0 ? nullptr : frames[static_cast<size_t>(index)];
}

} // namespace

// ---- Sprites.

void Aircraft::loadSprites() {
    // Any sprite made here can end up null, which is why later code tests them before use.
    _teamMark = addWorldSprite(frameSprite("ui_air_mark_check.png"), kZTeamMark);
    if (_teamMark) {
        // Stands until setTeam is called with the mark in place and paints it green or red.
        _teamMark->setColor(kMarkColour);
    }
    // Other planes get no slot marker, panel, bars or target mark; those members stay null and the
    // code that places them passes over them.
    if (_ownPlane) {
        // The slot does not change here; the call builds its marker.
        setSlot(_slot);
        _slotPanel = addWorldSprite(frameSprite("ui_air_line.png"), kZTop);
        if (_slotPanel) {
            _slotPanel->setAnchorPoint(kSlotAnchor);
            engine::Label* fuel = engine::Label::createWithSystemFont(
                LocalizationSystem::getInstance()->getLocalizedString("LS_AIR_FUEL_WARNING"), "Roboto-Bold", 18.0f);
            if (fuel) {
                fuel->setTextColor(engine::Color4B(255, 0, 0, 255));
                fuel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
                fuel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                fuel->setPosition(engine::Vec2(45.0f, 30.0f));
                // placeSprites finds the label by this name, so the two strings must match.
                fuel->setName("fuel");
                _slotPanel->addChild(fuel);
            }
            // Builds a bar that empties towards its left end. The panel owns it as a child and the
            // member is a plain pointer, so releaseSprites has just to clear it. Both bars start
            // with the health share; placeSprites gives the fuel bar its own value.
            auto bar = [this](const engine::Vec2& at) {
                engine::ProgressTimer* timer = engine::ProgressTimer::create(frameSprite("ui_air_progress.png"));
                if (timer) {
                    timer->setType(engine::ProgressTimer::Type::BAR);
                    timer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                    timer->setColor(kGreen);
                    timer->setMidpoint(engine::Vec2(0.0f, 0.5f));
                    timer->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
                    timer->setPercentage(_maxHealth > 0.0f ? _health / _maxHealth * 100.0f : 0.0f);
                    timer->setPosition(at);
                    _slotPanel->addChild(timer);
                }
                return timer;
            };
            _healthBar = bar(engine::Vec2(44.0f, 26.0f));
            _fuelBar = bar(engine::Vec2(44.0f, 30.0f));
        }
        _targetMark = addWorldSprite(frameSprite("ui_air_target.png"), kZTarget);
        if (_targetMark) {
            _targetMark->setColor(kMarkColour);
        }
    }
    loadBodySprites();
    _moveLine = addWorldSprite(lineSprite(), kZMoveLine);
    if (_moveLine) {
        // Anchored at the middle of its left end, so the line turns about its starting point and
        // grows away from it.
        _moveLine->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        _moveLine->setOpacity(kLineOpacity);
        _moveLine->setColor(kMarkColour);
    }
    _aawMark = addWorldSprite(frameSprite("ui_air_target.png"), kZTarget);
    if (_aawMark) {
        _aawMark->setColor(kMarkColour);
    }
    _aawHeightLine = addWorldSprite(lineSprite(), kZTop);
    if (_aawHeightLine) {
        _aawHeightLine->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        _aawHeightLine->setColor(kGreen);
    }
}

// Takes a reference of its own for the member that stores the result, to be given back in
// releaseSprites. The sprite starts hidden, so nothing shows at the world's origin before it is
// first placed. Without a scene it is still kept, just not drawn.
engine::Sprite* Aircraft::addWorldSprite(engine::Sprite* sprite, int z) {
    if (!sprite) {
        return nullptr;
    }
    sprite->retain();
    sprite->setVisible(false);
    if (_scene) {
        _scene->addToWorld2d(sprite, z);
    }
    return sprite;
}

void Aircraft::loadBodySprites() {
    const std::string folder = Zarezaduv::getInstance()->getAssetAirQVFolder(_trvq);
    // Without a folder the plane has neither body nor shadow, but its marks, lines and trails
    // still work.
    if (folder.empty() || folder == "/") {
        KVLog("Not found graphics for TRVQ [%d]", _trvq);
        return;
    }
    ShipCache* registry = getRegistry();
    if (const ShipBatchCache::FrameList* frames = batchFrames(registry, folder + "qvbody", kZBodyBatch)) {
        // The list holds bare frame pointers that are not retained here.
        _bodyFrames = *frames;
    }
    // Created without a picture; placeSprites picks one for the heading and pitch.
    _body = addWorldSprite(engine::Sprite::create(), kZTop);
    if (_body) {
        _body->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    const ShipBatchCache::FrameList* shadows = batchFrames(registry, folder + "qvqvw", kZShadowBatch);
    // A plane kind without shadow pictures borrows the common ones. If those are missing too,
    // `_shadow` stays null and the plane casts none.
    if (!shadows) {
        shadows = batchFrames(registry, kFallbackShadow, kZShadowBatch);
    }
    if (!shadows) {
        return;
    }
    _shadowFrames = *shadows;
    _shadow = addWorldSprite(engine::Sprite::create(), kZShadow);
    if (_shadow) {
        // Darkens what lies under it.
        _shadow->setBlendFunc(engine::BlendFunc{engine::BlendFunc::DST_COLOR, engine::BlendFunc::ONE_MINUS_SRC_ALPHA});
        _shadow->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _shadow->setScale(2.0f);
    }
}

void Aircraft::releaseSprites() {
    // Undoes addWorldSprite: off the scene, then the plane's own reference back. Setting null
    // makes a second call harmless. Trails are not in this list; removeAllTrails handles them.
    for (engine::Sprite** sprite : {&_body, &_shadow, &_moveLine, &_targetMark, &_slotMarker, &_slotPanel, &_teamMark,
                                    &_aawMark, &_aawHeightLine}) {
        if (*sprite) {
            (*sprite)->removeFromParent();
            (*sprite)->release();
            *sprite = nullptr;
        }
    }
    // The bars were children of the panel released above and must not be released themselves.
    _healthBar = nullptr;
    _fuelBar = nullptr;
}

void Aircraft::setTeam(int team) {
    _team = team;
    if (_teamMark && _scene) {
        _teamMark->setColor(_team == _scene->playerTeam ? kGreen : kRed);
    }
}

void Aircraft::setSlot(int slot) {
    // The number is stored for any plane, but only the player's own planes carry a marker.
    _slot = slot;
    if (!_ownPlane) {
        return;
    }
    if (_slotMarker) {
        _slotMarker->removeFromParent();
        _slotMarker->release();
        _slotMarker = nullptr;
    }
    // Slots count from 0 and the pictures from 1: slot 0 shows ui_air_slot1.png.
    _slotMarker = addWorldSprite(frameSprite("ui_air_slot" + std::to_string(slot + 1) + ".png"), kZTop);
    if (!_slotMarker) {
        return;
    }
    // Adds the marker's light to what lies behind it instead of covering it.
    _slotMarker->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    _slotMarker->setAnchorPoint(kSlotAnchor);
    engine::Label* label = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(getShortTypeName()), "Roboto-Bold", 18.0f);
    if (label) {
        label->setTextColor(engine::Color4B(0, 255, 0, 255));
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(engine::Vec2(26.0f, 36.0f));
        _slotMarker->addChild(label);
    }
}

void Aircraft::updateHealthBar() {
    // placeSprites refreshes the fuel bar but not this one, so a change of health shows once this
    // method has run.
    if (!_healthBar) {
        return;
    }
    const float share = _maxHealth > 0.0f ? _health / _maxHealth : 0.0f;
    _healthBar->setPercentage(share * 100.0f);
    // The bound itself is still green: 30 of 100 is green, 29 is red.
    _healthBar->setColor(share < kLowHealthShare ? kRed : kGreen);
}

// ---- Frames.

int Aircraft::getFrameIndex(float heading, float pitch, int frameCount) {
    // Turning a NaN or infinite value into an int is undefined, so such angles are refused before
    // the casts below.
    if (frameCount <= 0 || !std::isfinite(heading) || !std::isfinite(pitch)) {
        return -1;
    }
    int index = 0;
    if (frameCount == 18) {
        // Eighteen pictures stand 20 degrees apart, and the 0.5 rounds to the nearest: heading 355
        // gives 18.25, cut to 18, which wraps round to picture 0.
        index = wrapIndex(static_cast<int>(std::fmod(heading, 360.0f) / 20.0f + 0.5f), 18);
    } else if (frameCount == 36) {
        index = wrapIndex(static_cast<int>(std::fmod(heading, 360.0f) / 10.0f + 0.5f), 36);
    } else {
        // Other counts are read as five pitches for each of 18 headings. Pitch -90 gives 0, level
        // flight 2 and +90 gives 4; heading 40 in level flight is 2 * 5 + 2 = 12.
        const int pitchIndex =
            std::clamp(static_cast<int>((std::clamp(pitch, -90.0f, 90.0f) + 90.0f) / 45.0f + 0.5f), 0, 4);
        index = wrapIndex(static_cast<int>(std::fmod(heading, 360.0f) / 20.0f + 0.5f), 18) * 5 + pitchIndex;
    }
    // Guards against a list shorter than 90: with 50 pictures, heading 340 in level flight would
    // ask for number 87 and gets -1.
    return index < frameCount ? index : -1;
}

engine::SpriteFrame* Aircraft::getBodyFrame() const { return frameAt(_bodyFrames, _angle, _pitch); }

engine::SpriteFrame* Aircraft::getShadowFrame() const { return frameAt(_shadowFrames, _angle, _pitch); }

// ---- After the frame.

void Aircraft::updateSprites(float dt) {
    // A plane being armed is left wholly untouched: no fading, no trails, no marks.
    if (_state == AIR_STATE_ARMING) {
        return;
    }
    const ShipCache* registry = getRegistry();
    const bool replay = _scene && _scene->observerMode;
    if (_clientSimulated || replay) {
        // Worked out here only for planes simulated on this side or in observer mode; otherwise
        // the flag is left as it was set elsewhere.
        _visible = (_scene && _team == _scene->playerTeam) ||
                   (registry && registry->isPointVisibleByPlayerTeam(engine::Vec2(_position.x, _position.y)));
    } else if (!_visible && _alpha <= 0.0f) {
        // Parked only once the fade has run out, so the plane does not jump away while still
        // fading. Simulated planes never get here, as their position belongs to the simulation.
        setWorldPosition(engine::Vec3(kParkedCoordinate, kParkedCoordinate, getMaxHeight()));
    }
    // While the delay lasts the fade stands still, though showSprites below still follows
    // `_visible` at once.
    if (_fadeDelay > 0.0f) {
        _fadeDelay -= dt;
    } else {
        _alpha = std::clamp(_alpha + (_visible ? kFadeInRate : -kFadeOutRate) * dt, 0.0f, 1.0f);
    }
    showSprites();
    // Relies on the order of the states: those before Move leave no smoke. The flag, once set,
    // stays set, so the engine trails do not come back after startDownSmoke has cleared them.
    if (_state >= AIR_STATE_MOVE && !_engineTrailCreated) {
        createEngineTrail();
        _engineTrailCreated = true;
    }
    for (SAirTrail& trail : _trails) {
        trail.path->setVisible(_visible);
        trail.path->setAlphaScale(_alpha);
        // The root is moved along with the plane and turned with its heading, using the offset
        // stored when the trail began.
        trail.path->updatePathRootPosition(trailRoot(_position, _angle, trail.offset));
    }
    // The fire burns on a plane out of sight too, so it never lags behind when it shows.
    if (_fireEffect && _scene && _scene->camera) {
        _fireEffect->setPosition(_scene->camera->worldToIsometry(_position));
    }
    // Both run for an unseen plane too, because they hide their own sprites; showSprites does not
    // touch those.
    updateAAWMarks();
    updateMoveMarks();
    if (_visible) {
        placeSprites();
    }
}

void Aircraft::showSprites() {
    const bool circling = _state == AIR_STATE_ROUTING_SHIP || _state == AIR_STATE_ROUTING_POINT;
    auto show = [](engine::Node* node, bool visible) {
        if (node) {
            node->setVisible(visible);
        }
    };
    // The player's own planes are told apart by their slot marker, so they go without the team
    // mark.
    show(_teamMark, _visible && !_ownPlane);
    show(_slotMarker, _visible);
    show(_shadow, _visible);
    show(_slotPanel, _visible && _selected);
    show(_body, _visible);
    show(_targetMark, _visible && !circling);
}

void Aircraft::placeSprites() {
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!camera) {
        return;
    }
    const engine::Vec2 at = camera->worldToIsometry(_position);
    if (_body) {
        _body->setPosition(at);
        // With no picture for this angle the last one stays, rather than the body vanishing.
        if (engine::SpriteFrame* frame = getBodyFrame()) {
            _body->setSpriteFrame(frame);
        }
    }
    if (_shadow) {
        // Placed at height 0 below the plane, so the gap between body and shadow shows how high it
        // flies.
        _shadow->setPosition(camera->worldToIsometry(engine::Vec3(_position.x, _position.y, 0.0f)));
        if (engine::SpriteFrame* frame = getShadowFrame()) {
            _shadow->setSpriteFrame(frame);
        }
    }
    if (_slotMarker) {
        _slotMarker->setPosition(at);
    }
    if (_slotPanel) {
        _slotPanel->setPosition(at);
        if (engine::Node* fuel = _slotPanel->getChildByName("fuel")) {
            fuel->setVisible(_lowFuel);
        }
    }
    if (_teamMark) {
        // The lift is added after the projection, so it is the same on screen at any height or
        // heading.
        _teamMark->setPosition(at + engine::Vec2(0.0f, kTeamMarkLift));
    }
    if (_targetMark) {
        _targetMark->setPosition(camera->worldToIsometry(getVisualTargetPoint()));
    }
    if (_fuelBar) {
        _fuelBar->setPercentage(getFuelPercent());
        _fuelBar->setColor(_lowFuel ? kYellow : kFuelColour);
    }
}

void Aircraft::updateMoveMarks() {
    if (!_moveLine) {
        return;
    }
    const bool shown =
        _selected && (_state == AIR_STATE_MOVE || _state == AIR_STATE_RETURN || _state == AIR_STATE_TARGET);
    // Set before the camera is tested, so the line is hidden even when it cannot be placed.
    _moveLine->setVisible(shown);
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!shown || !camera) {
        return;
    }
    // `shown` lets just three states through, so the last colour is the one for Target.
    _moveLine->setColor(_state == AIR_STATE_MOVE ? kWhite : _state == AIR_STATE_RETURN ? kYellow : kRed);
    const engine::Vec2 from = camera->worldToIsometry(getVisualTargetPoint());
    const engine::Vec2 to = camera->worldToIsometry(engine::Vec3(_position.x, _position.y, 0.0f));
    const engine::Vec2 v = to - from;
    _moveLine->setPosition(from);
    // The engine turns clockwise for positive angles while atan2 counts the other way, hence the
    // minus: a line straight up, v = (0, 100), needs -90.
    _moveLine->setRotation(-std::atan2(v.y, v.x) * kDegrees);
    // The rectangle is as long as the line, so the texture repeats along it instead of being
    // stretched: v = (30, 40) gives a length of 50.
    _moveLine->setTextureRect(engine::Rect(0.0f, 0.0f, std::hypot(v.x, v.y), kLineThickness));
}

void Aircraft::updateAAWMarks() {
    if (!_aawMark || !_aawHeightLine) {
        return;
    }
    const bool aawMode = _scene && _scene->guiLayer && _scene->guiLayer->isAAWMode();
    const bool shown = aawMode && _visible;
    _aawMark->setVisible(shown);
    _aawHeightLine->setVisible(shown);
    const GameCamera* camera = _scene ? _scene->camera : nullptr;
    if (!shown || !camera) {
        return;
    }
    const engine::Vec2 ground = camera->worldToIsometry(engine::Vec3(_position.x, _position.y, 0.0f));
    _aawMark->setPosition(ground);
    // `_scene` cannot be null here, because `shown` already needed it for the anti-aircraft mode.
    _aawMark->setColor(_team == _scene->playerTeam ? kGreen : kRed);
    const float scale = camera->getScale();
    _aawHeightLine->setPosition(ground);
    _aawHeightLine->setScale(scale);
    _aawHeightLine->setRotation(-90.0f);
    // The sprite itself is scaled by `scale`, so dividing here keeps the height true while the
    // thickness follows the scale. At height 100 and scale 2 the length is 43, drawn as 86. A
    // scale of 0 gives no length instead of a division by zero.
    const float length = scale > 0.0f ? _position.z * kHeightOnScreen / scale : 0.0f;
    _aawHeightLine->setTextureRect(engine::Rect(0.0f, 0.0f, length, kLineThickness));
    _aawHeightLine->setOpacity(kLineOpacity);
    _aawHeightLine->setColor(kHeightLineColour);
}

// ---- Trails.

void Aircraft::createEngineTrail() { addTrail(engine::Vec2(0.0f, -20.0f)); }

void Aircraft::addTrail(const engine::Vec2& offset) { startTrail(offset, trailParameters()); }

void Aircraft::startTrail(const engine::Vec2& offset, const VariantMap& parameters) {
    BulletPath* path = BulletPath::createTracePath(_scene);
    if (!path) {
        return;
    }
    // This reference belongs to the entry in `_trails` and is given back in removeAllTrails,
    // whether or not there is a scene to hold the path as well.
    path->retain();
    // A trail ages and draws only as part of the scene; once stopped it removes itself.
    if (_scene) {
        _scene->addToWorld2d(path, kZTrail);
    }
    path->startPath(trailRoot(_position, _angle, offset), parameters);
    _trails.push_back(SAirTrail{offset, path});
}

void Aircraft::removeAllTrails() {
    for (SAirTrail& trail : _trails) {
        // The path is stopped but not taken off the scene, so smoke already in the air can thin
        // out after the plane has let go of it.
        trail.path->stopPath();
        trail.path->release();
    }
    _trails.clear();
}

void Aircraft::startDownSmoke() {
    // The engine trails go first, so that a falling plane leaves only the dark smoke.
    removeAllTrails();
    // A copy, since the shared parameters serve the engine trails of all planes.
    VariantMap smoke = trailParameters();
    smoke["ColorR"] = Variant(0.1f);
    smoke["ColorG"] = Variant(0.1f);
    smoke["ColorB"] = Variant(0.0f);
    smoke["ColorA"] = Variant(1.0f);
    smoke["EndColorR"] = Variant(0.0f);
    smoke["EndColorG"] = Variant(0.0f);
    smoke["EndColorB"] = Variant(0.0f);
    smoke["EndColorA"] = Variant(0.0f);
    // Near-black smoke added to the picture would hardly show, so it is blended normally and
    // covers what lies behind.
    smoke["Additive"] = Variant(false);
    // The zero offset lets the smoke rise from the plane's own position, whatever its heading.
    startTrail(engine::Vec2(), smoke);
}
