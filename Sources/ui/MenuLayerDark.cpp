/*
 * Covers the window with a dark, half-transparent picture and opens holes in it by drawing into a
 * render texture. init builds the texture, its shader program and one reusable mask sprite; the
 * mask-based addHole forms place and size that mask and then stamp it, and holes add up until
 * clear wipes the texture. Touches are judged separately from the holes: onTouchBegan looks only
 * at the excluded widgets, so a hole alone lets nothing through. addText adds the hint band and
 * portrait as ordinary children.
 */
#include "ui/MenuLayerDark.h"

#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"

#include <new>

namespace {

constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
// The hint band: its resting height before the text sizes it, the room it keeps
// around the text and from the target, and how it swings in.
constexpr float kBandStartHeight = 60.0f;
constexpr float kBandPadding = 20.0f;
constexpr float kBandGap = 50.0f;
constexpr float kTextMargin = 10.0f;
constexpr float kBandSeconds = 1.0f;
constexpr float kBandElasticPeriod = 4.0f;
constexpr float kPortraitFadeSeconds = 1.0f;

} // namespace

MenuLayerDark* MenuLayerDark::create() {
    auto* layer = new (std::nothrow) MenuLayerDark();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuLayerDark::~MenuLayerDark() {
    for (engine::ui::Widget* widget : _excludeWidgets) {
        widget->release();
    }
    // The mask is not a child of the veil, so its reference is held by hand; it is null when its
    // frame was not found or init failed early.
    if (_mask) {
        _mask->release();
    }
}

std::string MenuLayerDark::getDescription() const { return "MenuLayerDark"; }

bool MenuLayerDark::init() {
    if (!Widget::init()) {
        return false;
    }
    _screenSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    setContentSize(_screenSize);
    setAnchorPoint(engine::Vec2());

    _renderTexture = engine::RenderTexture::create(kTextureSide, kTextureSide);
    _renderTexture->setPosition(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    // The square texture is stretched over the window: at 1024 by 768 the scales are 2 and 1.5.
    _renderTexture->setScale(_screenSize.width / kTextureSide, _screenSize.height / kTextureSide);
    _renderTexture->setKeepMatrix(true);
    addChild(_renderTexture);
    // OpenGL ES 2 supports repeat wrapping only for power-of-two textures, which the side of 512
    // satisfies; another side must keep to that.
    engine::TexParams params;
    params.wrapS = engine::TextureWrap::REPEAT;
    params.wrapT = engine::TextureWrap::REPEAT;
    _renderTexture->setTexParameters(params);
    engine::Sprite* sprite = _renderTexture->getSprite();
    sprite->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA});
    setUpProgram();
    clear();
    sprite->setColor(engine::Color3B(0, 0, 0));
    sprite->setOpacity(kVeilOpacity);

    // The atlas has to be loaded before the mask is looked up by frame name. Without the mask init
    // still succeeds, and the mask-based holes do nothing.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    _mask = engine::ui::Scale9Sprite::createWithSpriteFrameName(kMaskFrame);
    if (_mask) {
        _mask->retain();
        _mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _maskSize = _mask->getSpriteFrame() ? _mask->getSpriteFrame()->getOriginalSize() : _mask->getOriginalSize();
    }
    setTouchEnabled(true);
    return true;
}

// One program for every veil; made from the built-in vertex stage and our fragment file.
void MenuLayerDark::setUpProgram() {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    engine::GLProgram* program = cache->getGLProgram(kProgramKey);
    if (!program) {
        const std::string fragment = engine::FileUtils::getInstance()->getStringFromFile(kFragmentShaderFile);
        program = engine::GLProgram::createWithByteArrays(engine::GLProgram::kPositionTextureColorNoMvpVert, fragment);
        if (!program) {
            // On failure nothing is cached, so the next veil tries again; this one keeps the
            // program its sprite already had, and init carries on.
            KVLog("MenuLayerDark::init() -> cannot read shader [%s]", kFragmentShaderFile);
            return;
        }
        cache->addGLProgram(program, kProgramKey);
    }
    _renderTexture->getSprite()->setGLProgram(program);
}

void MenuLayerDark::clear() {
    _renderTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    _renderTexture->end();
    engine::Director::getInstance()->renderNow();
}

void MenuLayerDark::stamp() {
    if (!_mask) {
        return;
    }
    _renderTexture->begin();
    _mask->visit(engine::Renderer::getInstance(), _renderTexture->getDrawTransform(), 0);
    _renderTexture->end();
    // One mask serves all stamped holes, so the stamp is rendered at once, before another call
    // moves or resizes it.
    engine::Director::getInstance()->renderNow();
}

void MenuLayerDark::addHole(const engine::Vec2& centre, float radius) {
    if (!_mask || _maskSize.width <= 0.0f) {
        return;
    }
    _mask->setPosition(centre);
    // At scale 1 the mask's radius is half its width: for a mask 64 wide, a radius of 96 gives
    // scale 3. A width of zero was refused above because it would divide by zero.
    _mask->setScale(radius / (_maskSize.width * 0.5f));
    setGradientContentSize(_maskSize);
    stamp();
}

void MenuLayerDark::addHole(const engine::Vec2& centre, const engine::Size& size) {
    if (!_mask) {
        return;
    }
    _mask->setPosition(centre);
    // A round hole may have left another scale behind. Here the content size does the growing:
    // with a 64 by 64 mask, a 100 by 40 target gives a stamp of 164 by 104, 32 more on each side.
    _mask->setScale(1.0f);
    setGradientContentSize(engine::Size(size.width + _maskSize.width, size.height + _maskSize.height));
    stamp();
}

void MenuLayerDark::addHole(engine::Node* node) {
    if (node) {
        addHole(Helper::getNodePosOnScene(node), node->getContentSize());
    }
}

void MenuLayerDark::addHoleBySilhouette(engine::Node* node) {
    if (!node) {
        return;
    }
    _renderTexture->begin();
    node->visit(engine::Renderer::getInstance(), _renderTexture->getDrawTransform(), 0);
    _renderTexture->end();
    engine::Director::getInstance()->renderNow();
}

// A stamp no larger than the mask in a direction is drawn unsliced in it; a larger
// one keeps its soft rim and grows its centre.
void MenuLayerDark::setGradientContentSize(const engine::Size& size) {
    if (!_mask) {
        return;
    }
    // The caps stop just short of half the mask so that a centre strip is left to stretch: a mask
    // 64 wide stamped at 164 gets caps of 31 (31.75 cut down) and a centre of 2. Each direction is
    // decided on its own.
    const float sides =
        _maskSize.width >= size.width ? 0.0f : static_cast<float>(static_cast<int>(_maskSize.width * 0.5f - 0.25f));
    const float ends =
        size.height < _maskSize.height ? 0.0f : static_cast<float>(static_cast<int>(_maskSize.height * 0.5f - 0.25f));
    if (sides > 0.0f || ends > 0.0f) {
        _mask->setCapInsets(engine::Rect(sides, ends, _maskSize.width - 2.0f * sides, _maskSize.height - 2.0f * ends));
    } else {
        _mask->setCapInsets(engine::Rect());
    }
    _mask->setContentSize(size);
}

void MenuLayerDark::addExcludeWidget(engine::ui::Widget* widget) {
    if (!widget) {
        return;
    }
    // Retained so the pointer stays valid even if the widget leaves the screen; a widget added
    // twice holds two references, and the destructor releases both.
    widget->retain();
    _excludeWidgets.push_back(widget);
}

bool MenuLayerDark::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible()) {
        return false;
    }
    const engine::Camera* camera = engine::Camera::getVisitingCamera();
    for (const engine::ui::Widget* widget : _excludeWidgets) {
        if (widget->hitTest(touch->getLocation(), camera, nullptr)) {
            // False leaves the touch to whatever lies beneath; a hidden veil does the same
            // everywhere.
            return false;
        }
    }
    return true;
}

void MenuLayerDark::addText(const std::string& key, engine::Node* node) {
    if (!node) {
        return;
    }
    engine::LayerColor* band =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), _screenSize.width, kBandStartHeight);
    // A layer ignores its anchor by default; here the position must mean the band's centre, as the
    // target below is worked out for it.
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(band);

    const engine::Vec2 half(_screenSize.width * 0.5f, _screenSize.height * 0.5f);
    const engine::Vec2 p = Helper::getNodePosOnScene(node);
    const bool onLeft = p.x < half.x;
    const bool upper = p.y > half.y;

    float portraitWidth = 0.0f;
    const GamePlayer* player = GamePlayer::getInstanceIfExists();
    const int nation = player ? player->getNation() : 0;
    // A nation the game data has no admiral for shows the hint without a portrait.
    const std::string admiral = nation != 0 ? Zarezaduv::getInstance()->getNationAdmiralFileName(nation) : "";
    if (!admiral.empty()) {
        engine::Sprite* portrait = engine::Sprite::create(admiral);
        if (portrait) {
            portrait->setOpacity(0);
            portrait->runAction(engine::FadeIn::create(kPortraitFadeSeconds));
            portrait->setAnchorPoint(onLeft ? engine::Vec2(1.0f, 0.0f) : engine::Vec2());
            portrait->setPosition(onLeft ? _workArea.getMaxX() : _workArea.getMinX(), 0.0f);
            addChild(portrait);
            portraitWidth = portrait->getContentSize().width;
        }
    }

    const float maxWidth = _workArea.size.width - portraitWidth - kBandPadding;
    const std::string text = LocalizationSystem::getInstance()->getLocalizedString(key);
    // First measured without wrapping; only a text wider than the room is made again with a line
    // width, where height 0 lets it grow downwards. A work area 1000 wide with a portrait of 300
    // leaves 680.
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Regular", 30.0f);
    if (label->getContentSize().width > maxWidth) {
        label = engine::Label::createWithSystemFont(text, "Roboto-Regular", 30.0f, engine::Size(maxWidth, 0.0f));
    }
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setAnchorPoint(onLeft ? engine::Vec2(0.0f, 0.5f) : engine::Vec2(1.0f, 0.5f));
    band->addChild(label);

    band->setContentSize(
        engine::Size(_screenSize.width, _workArea.getMinY() + label->getContentSize().height + kBandPadding));
    const float bandHeight = band->getContentSize().height;
    label->setPosition(onLeft ? _workArea.getMinX() + kTextMargin : _workArea.getMaxX() - kTextMargin,
                       bandHeight * 0.5f);

    // The band swings in from off the screen to settle below a node in the upper half
    // and above one in the lower half.
    band->setPosition(half.x, upper ? -_screenSize.height : 2.0f * _screenSize.height);
    // A band 56 high has its centre 28 + 50 = 78 away from the node's position, so for a node at y
    // 600 in the upper half it settles at 522, its top edge at 550.
    const float offset = bandHeight * 0.5f + kBandGap;
    const engine::Vec2 target(half.x, upper ? p.y - offset : p.y + offset);
    band->runAction(engine::EaseElasticOut::create(engine::MoveTo::create(kBandSeconds, target), kBandElasticPeriod));
}
