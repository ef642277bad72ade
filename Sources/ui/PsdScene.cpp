#include "ui/PsdScene.h"

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PolygonNode.h"

#include <cmath>
#include <new>

namespace {

constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
// Text layers: the label's own line spacing in the editor's export.
constexpr float kLabelLineSpacing = 3.0f;
constexpr float kDebugLabelSize = 16.0f;
constexpr int kDebugZOrder = 100;

const VariantMap& mapOf(const VariantMap& map, const char* key) { return Helper::getMapMap(map, key, engine::ValueMapNull); }

// The dictionary behind an entry of a child list; null for an entry of another kind.
const PsdScene::Layer* layerOf(const Variant& entry) {
    return entry.getType() == Variant::Type::MAP ? &entry.asValueMap() : nullptr;
}

std::string fontNameOf(const VariantMap& font) {
    const bool bold = Helper::getMapBool(font, "bold", false);
    const bool italic = Helper::getMapBool(font, "italic", false);
    if (bold && italic) {
        return "Roboto-BoldItalic";
    }
    if (bold) {
        return "Roboto-Bold";
    }
    return italic ? "Roboto-Italic" : "Roboto-Regular";
}

engine::Color4B colourOf(const VariantMap& map) {
    return Helper::toColor4B(static_cast<uint32_t>(Helper::getMapInt(map, "color", 0)));
}

} // namespace

PsdScene* PsdScene::create(const std::string& path) {
    auto* scene = new (std::nothrow) PsdScene();
    if (scene && scene->init(path)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

PsdScene::~PsdScene() {
    releaseButtons();
    if (!_rootName.empty()) {
        if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
            logic->releaseAtlas(getAtlasPath());
        }
    }
}

bool PsdScene::init(const std::string& path) {
    return initFromFile(path, true, "PsdScene::init() -> cannot load '%s'");
}

bool PsdScene::initFromFile(const std::string& path, bool withButtonAtlas, const char* failureLine) {
    if (!Node::init()) {
        return false;
    }
    _layers = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    if (_layers.empty()) {
        KVLog(failureLine, path.c_str());
        return false;
    }
    if (withButtonAtlas) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    }
    const size_t slash = path.find_last_of('/');
    _dirName = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string rootName = getLayerName(_layers);
    _size = engine::Size(Helper::getMapFloat(_layers, "width", 0.0f), Helper::getMapFloat(_layers, "height", 0.0f));
    _visibleRect = engine::Rect(engine::Vec2(), _size);
    _safeAreaRect = _visibleRect;
    _layerParents.clear();
    indexLayerParents(_layers, 0);
    // A document without a root name names no atlas and holds none.
    if (!rootName.empty()) {
        _rootName = rootName;
        GameLogic::getInstance()->retainAtlas(getAtlasPath());
    }
    setName(_rootName);
    setContentSize(_size);
    _processedLayers.clear();
    buildLayerChildren(_layers, this, 0);
    collectButtons();
    return true;
}

std::string PsdScene::getDescription() const { return "PsdScene"; }

// A document read from a path without a folder keeps its atlas beside it rather
// than at the file system's root.
std::string PsdScene::getAtlasPath() const {
    return (_dirName.empty() ? std::string() : _dirName + "/") + _rootName + ".plist";
}

void PsdScene::indexLayerParents(const Layer& group, int depth) {
    if (depth >= kMaxLayerDepth) {
        return;
    }
    for (const Variant& entry : getGroupLayers(group)) {
        const Layer* child = layerOf(entry);
        if (!child) {
            continue;
        }
        _layerParents[child] = &group;
        if (getLayerType(*child) == LayerGroup) {
            indexLayerParents(*child, depth + 1);
        }
    }
}

// ---- The tree build.

void PsdScene::buildLayerChildren(const Layer& group, engine::Node* parent, int depth) {
    const VariantVector& children = getGroupLayers(group);
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        // Each entry is looked up again: a builder may reorder the list in place.
        const Layer* child = i < static_cast<int>(children.size()) ? layerOf(children[static_cast<size_t>(i)]) : nullptr;
        if (child) {
            processLayer(*child, parent, count - i, depth + 1);
        }
    }
    // Children are kept in z-order as they are added; nothing further to sort.
}

engine::Node* PsdScene::processLayer(const Layer& layer, engine::Node* parent, int zOrder, int depth) {
    if (!_processedLayers.insert(&layer).second) {
        return nullptr;
    }
    if (depth > kMaxLayerDepth) {
        KVLog("PsdScene::processLayer() -> layers nested too deep [%s]", getLayerPath(&layer).c_str());
        return nullptr;
    }
    const int type = getLayerType(layer);
    engine::Node* node = createNodeForLayer(type, getLayerName(layer), layer);
    if (!node) {
        KVLog("processLayer() -> cannot create node for layer:%s", getLayerPath(&layer).c_str());
        return nullptr;
    }
    if (type == LayerGroup) {
        buildLayerChildren(layer, node, depth);
    }
    parent->addChild(node, zOrder);
    return node;
}

engine::Node* PsdScene::createNodeForLayer(int type, const std::string& name, const Layer& layer) {
    using Builder = engine::Node* (PsdScene::*)(int, const std::string&, const Layer&);
    static const Builder kBuilders[] = {&PsdScene::processLabel, &PsdScene::processPolygon, &PsdScene::processSprite,
                                        &PsdScene::processNode};
    for (Builder builder : kBuilders) {
        if (engine::Node* node = (this->*builder)(type, name, layer)) {
            return node;
        }
    }
    return nullptr;
}

engine::Node* PsdScene::processLabel(int type, const std::string& name, const Layer& layer) {
    const bool tagged = name.find("#text") != std::string::npos;
    if (type != LayerText && !tagged) {
        return nullptr;
    }
    engine::Label* label = engine::Label::create();
    setupLayerNode(layer, label);
    if (type == LayerText) {
        setupLayerLabel(layer, label, engine::Rect());
    } else if (type == LayerGroup) {
        // The group gives the frame, its first text layer the text wrapped inside it.
        if (const Layer* text = findLayerByType(getGroupLayers(layer), LayerText, _processedLayers)) {
            markLayerProcessed(text);
            setupLayerLabel(*text, label, getLayerBounds(layer));
        }
    }
    return label;
}

engine::Node* PsdScene::processPolygon(int type, const std::string&, const Layer& layer) {
    if (type != LayerShape || !Helper::getMapMap(layer, "shape", engine::ValueMapNull).count("points")) {
        return nullptr;
    }
    return createLayerPolygon(layer);
}

engine::Node* PsdScene::processSprite(int type, const std::string&, const Layer& layer) {
    return type == LayerImage ? createLayerSprite(layer) : nullptr;
}

engine::Node* PsdScene::processNode(int, const std::string&, const Layer& layer) { return createLayerNode(layer); }

void PsdScene::collectButtons() {
    releaseButtons();
    Helper::traverseNodeTree(this, [this](engine::Node* node) {
        auto* button = dynamic_cast<ButtonSimple*>(node);
        if (button && !dynamic_cast<ButtonToggle*>(node) && !dynamic_cast<ButtonPrice*>(node)) {
            button->retain();
            _buttons.push_back(button);
        }
    });
}

void PsdScene::releaseButtons() {
    for (ButtonSimple* button : _buttons) {
        button->release();
    }
    _buttons.clear();
}

VariantVector* PsdScene::editGroupLayers(const Layer* group) {
    if (group != &_layers && !_layerParents.count(group)) {
        return nullptr;
    }
    // The scene owns the document; the layer pointers only lent it out read-only.
    auto* editable = const_cast<Layer*>(group);
    auto found = editable->find("layers");
    if (found == editable->end() || found->second.getType() != Variant::Type::VECTOR) {
        return nullptr;
    }
    return &found->second.asValueVector();
}

// ---- Lookups.

engine::Node* PsdScene::getChildByPath(const std::string& path) { return Helper::getChildByPath(this, path); }

engine::Node* PsdScene::getChildByNameRecursive(const std::string& name) {
    return Helper::getChildByNameRecursive(this, name);
}

bool PsdScene::childrenContains(const engine::Vec2& worldPoint) const {
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    for (const engine::Node* child : getChildren()) {
        if (child->getBoundingBox().containsPoint(point)) {
            return true;
        }
    }
    return false;
}

const PsdScene::Layer* PsdScene::findLayersSubTree(const std::string& path) const {
    const Layer* layer = &_layers;
    size_t start = 0;
    while (layer && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string component = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!component.empty()) {
            layer = findLayerByNameMatches(getGroupLayers(*layer), component, LayerSet());
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return layer;
}

const PsdScene::Layer* PsdScene::findLayersSubTreeByNameRecursive(const std::string& name, const Layer* layer) const {
    const Layer* start = layer ? layer : &_layers;
    // An explicit stack: the walk must not recurse once per nested level.
    std::vector<const Layer*> pending{start};
    while (!pending.empty()) {
        const Layer* current = pending.back();
        pending.pop_back();
        if (getLayerName(*current) == name) {
            return current;
        }
        const VariantVector& children = getGroupLayers(*current);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (const Layer* child = layerOf(*it)) {
                pending.push_back(child);
            }
        }
    }
    return nullptr;
}

std::string PsdScene::getPathOfFirstFoundElement(const std::string& name) const {
    const Layer* layer = findLayersSubTreeByNameRecursive(name);
    return layer ? getLayerPath(layer) : std::string();
}

std::string PsdScene::getLayerPath(const Layer* layer) const {
    if (!layer) {
        return std::string();
    }
    std::string path = layer == &_layers ? _rootName : getLayerName(*layer);
    for (auto parent = _layerParents.find(layer); parent != _layerParents.end();
         parent = _layerParents.find(parent->second)) {
        const std::string name = parent->second == &_layers ? _rootName : getLayerName(*parent->second);
        path = name + "/" + path;
    }
    return path;
}

engine::Rect PsdScene::getWorldBoundingBox(engine::Node* node) const {
    if (!node) {
        return engine::Rect();
    }
    const engine::AffineTransform toScene = getWorldToNodeTransform() * node->getNodeToWorldTransform();
    return toScene.apply(engine::Rect(engine::Vec2(), node->getContentSize()));
}

// ---- Templates.

engine::Node* PsdScene::createNodeTreeByTemplate(const std::string& path) {
    const Layer* layer = findLayersSubTree(path);
    if (!layer) {
        return nullptr;
    }
    _processedLayers.clear();
    engine::Node* holder = engine::Node::create();
    int depth = 0;
    for (auto parent = _layerParents.find(layer); parent != _layerParents.end();
         parent = _layerParents.find(parent->second)) {
        ++depth;
    }
    engine::Node* built = processLayer(*layer, holder, 0, depth);
    if (!built) {
        return nullptr;
    }
    built->retain();
    built->removeFromParent();
    built->autorelease();
    return built;
}

engine::Node* PsdScene::createNodeTreeByTemplateName(const std::string& name) {
    const std::string path = getPathOfFirstFoundElement(name);
    const size_t slash = path.find('/');
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    return rest.empty() ? nullptr : createNodeTreeByTemplate(rest);
}

// ---- Layer accessors.

std::string PsdScene::getLayerName(const Layer& layer) { return Helper::getMapString(layer, "name", ""); }

int PsdScene::getLayerType(const Layer& layer) { return Helper::getMapInt(layer, "type", LayerGroup); }

engine::Vec2 PsdScene::getLayerPos(const Layer& layer) {
    return engine::Vec2(Helper::getMapFloat(layer, "left", 0.0f), Helper::getMapFloat(layer, "bottom", 0.0f));
}

engine::Size PsdScene::getLayerSize(const Layer& layer) {
    return engine::Size(Helper::getMapFloat(layer, "width", 0.0f), Helper::getMapFloat(layer, "height", 0.0f));
}

engine::Rect PsdScene::getLayerBounds(const Layer& layer) { return engine::Rect(getLayerPos(layer), getLayerSize(layer)); }

const VariantVector& PsdScene::getGroupLayers(const Layer& layer) {
    return Helper::getMapVector(layer, "layers", engine::ValueVectorNull);
}

std::string PsdScene::getLayerText(const Layer& layer) {
    const VariantMap& text = mapOf(layer, "text");
    const std::string string = Helper::getMapString(text, "string", "");
    return Helper::getMapBool(text, "allCaps", false) ? PlatformHelper::toUpperCase(string) : string;
}

std::string PsdScene::getLayerLocText(const Layer& layer) {
    const std::string name = getLayerName(layer);
    const size_t key = name.find("LS_");
    if (key == std::string::npos) {
        return getLayerText(layer);
    }
    return LocalizationSystem::getInstance()->getLocalizedString(name.substr(key));
}

template <typename Match>
const PsdScene::Layer* PsdScene::findLayerIf(const VariantVector& layers, const LayerSet& excluded, Match match) {
    for (const Variant& entry : layers) {
        const Layer* layer = layerOf(entry);
        if (layer && match(*layer) && !excluded.count(layer)) {
            return layer;
        }
    }
    return nullptr;
}

const PsdScene::Layer* PsdScene::findLayerByType(const VariantVector& layers, int type, const LayerSet& excluded) {
    return findLayerIf(layers, excluded, [type](const Layer& layer) { return getLayerType(layer) == type; });
}

const PsdScene::Layer* PsdScene::findLayerByNameMatches(const VariantVector& layers, const std::string& name,
                                                        const LayerSet& excluded) {
    return findLayerIf(layers, excluded, [&name](const Layer& layer) { return getLayerName(layer) == name; });
}

const PsdScene::Layer* PsdScene::findLayerByNameContains(const VariantVector& layers, const std::string& text,
                                                         const LayerSet& excluded) {
    return findLayerIf(layers, excluded,
                       [&text](const Layer& layer) { return getLayerName(layer).find(text) != std::string::npos; });
}

void PsdScene::checkLayer(bool condition, const Layer& layer, const char* message) const {
    if (condition) {
        return;
    }
    KVLog("[checkLayer] FAILED");
    KVLog("[checkLayer] layerPath:%s", getLayerPath(&layer).c_str());
    if (message) {
        KVLog("[checkLayer] message:%s", message);
    }
}

engine::BlendFunc PsdScene::toBlendFunc(int mode, const engine::BlendFunc& current) {
    engine::BlendFunc blend;
    if (mode == BlendDestColorOne) {
        blend.src = engine::BlendFunc::DST_COLOR;
        blend.dst = engine::BlendFunc::ONE;
        return blend;
    }
    if (mode == BlendAdditive) {
        blend.src = engine::BlendFunc::SRC_ALPHA;
        blend.dst = engine::BlendFunc::ONE;
        return blend;
    }
    return current;
}

void PsdScene::setLayerSize(engine::Node* node, const engine::Size& size) {
    if (!node) {
        return;
    }
    node->setContentSize(size);
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && !sprite->getSpriteFrame()) {
        sprite->setTextureRect(engine::Rect(engine::Vec2(), size));
    }
}

// ---- Builders of generic nodes.

void PsdScene::setupLayerNode(const Layer& layer, engine::Node* node) const {
    const std::string name = getLayerName(layer);
    engine::Vec2 anchor(0.5f, 0.5f);
    if (name.find("_left") != std::string::npos) {
        anchor.x = 0.0f;
    } else if (name.find("_right") != std::string::npos) {
        anchor.x = 1.0f;
    }
    if (name.find("_bottom") != std::string::npos) {
        anchor.y = 0.0f;
    } else if (name.find("_top") != std::string::npos) {
        anchor.y = 1.0f;
    }
    const engine::Vec2 origin = getLayerPos(layer);
    const engine::Size size = getLayerSize(layer);
    node->setAnchorPoint(anchor);
    node->setPosition(origin.x + anchor.x * size.width, origin.y + anchor.y * size.height);
    node->setContentSize(size);
    node->setName(name);
    node->setVisible(Helper::getMapBool(layer, "visible", false));
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(static_cast<uint8_t>(Helper::getMapInt(layer, "opacity", 0) & 0xFF));
}

engine::Node* PsdScene::createLayerNode(const Layer& layer) const {
    engine::Node* node = engine::Node::create();
    if (node) {
        setupLayerNode(layer, node);
    }
    return node;
}

std::string PsdScene::frameNameOf(const Layer& layer) const { return getLayerPath(&layer) + ".png"; }

engine::Sprite* PsdScene::createLayerSprite(const Layer& layer) const {
    const std::string frameName = frameNameOf(layer);
    engine::Sprite* sprite = nullptr;
    if (Helper::getMapBool(layer, "pattern", false)) {
        const std::string file = _dirName + "/patterns/" + frameName;
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
        if (!texture) {
            return nullptr;
        }
        texture->setTexParameters(engine::TexParams{engine::TextureFilter::LINEAR, engine::TextureFilter::LINEAR,
                                                    engine::TextureWrap::REPEAT, engine::TextureWrap::REPEAT});
        const engine::Size size = getLayerSize(layer);
        sprite = engine::Sprite::createWithTexture(texture, engine::Rect(engine::Vec2(), size), false);
    } else {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
        if (!frame) {
            return nullptr;
        }
        sprite = engine::Sprite::createWithSpriteFrame(frame);
    }
    if (sprite) {
        setupLayerSprite(layer, sprite);
    }
    return sprite;
}

void PsdScene::setupLayerSprite(const Layer& layer, engine::Sprite* sprite) const {
    setupLayerNode(layer, sprite);
    if (!sprite->getSpriteFrame()) {
        sprite->setTextureRect(engine::Rect(engine::Vec2(), sprite->getContentSize()));
    }
    sprite->setBlendFunc(toBlendFunc(Helper::getMapInt(layer, "blendMode", BlendNormal), sprite->getBlendFunc()));
    const auto scale9 = layer.find("scale9");
    if (scale9 != layer.end() && scale9->second.getType() == Variant::Type::MAP) {
        const VariantMap& insets = scale9->second.asValueMap();
        sprite->setCenterRect(engine::Rect(static_cast<float>(Helper::getMapInt(insets, "x", 0)),
                                           static_cast<float>(Helper::getMapInt(insets, "y", 0)),
                                           static_cast<float>(Helper::getMapInt(insets, "width", 0)),
                                           static_cast<float>(Helper::getMapInt(insets, "height", 0))));
    }
}

void PsdScene::setupLayerLabel(const Layer& layer, engine::Label* label, const engine::Rect& rect) const {
    const VariantMap& text = mapOf(layer, "text");
    const VariantMap& font = mapOf(layer, "font");
    label->setSystemFontName(fontNameOf(font));
    label->setSystemFontSize(Helper::getMapFloat(font, "size", 0.0f));
    label->setString(getLayerText(layer));
    label->setBlendFunc(toBlendFunc(Helper::getMapInt(layer, "blendMode", BlendNormal), label->getBlendFunc()));
    const engine::Color4B colour = colourOf(font);
    label->setTextColor(colour);
    const int alignment = Helper::getMapInt(text, "alignment", 0);
    if (alignment >= 0 && alignment <= 2) {
        label->setAlignment(static_cast<engine::TextHAlignment>(alignment), engine::TextVAlignment::CENTER);
    } else {
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    }
    label->setLineSpacing(kLabelLineSpacing);
    engine::Rect area = rect;
    if (area == engine::Rect()) {
        area = getLayerBounds(layer);
        // The design text fills the layer's width; a localised text keeps that scale.
        const float width = label->getContentSize().width;
        label->setScale(width > 0.0f && area.size.width > 0.0f ? area.size.width / width : 1.0f);
    } else {
        label->setDimensions(area.size.width, area.size.height);
    }
    const float y = area.getMinY() + area.size.height * 0.5f;
    if (alignment == 0) {
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(area.getMinX(), y);
    } else if (alignment == 1) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(area.getMinX() + area.size.width * 0.5f, y);
    } else if (alignment == 2) {
        label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        label->setPosition(area.getMaxX(), y);
    }
    label->setString(getLayerLocText(layer));
    if (Helper::getMapBool(font, "underline", false)) {
        label->enableUnderline();
    }
    if (Helper::getMapBool(font, "strikethrough", false)) {
        label->enableStrikethrough();
    }
    const auto stroke = layer.find("stroke");
    if (stroke != layer.end()) {
        const VariantMap& values = stroke->second.asValueMap();
        label->enableOutline(colourOf(values), Helper::getMapInt(values, "size", 0));
    }
    const auto shadow = layer.find("shadow");
    if (shadow != layer.end()) {
        const VariantMap& values = shadow->second.asValueMap();
        const float angle = static_cast<float>(Helper::getMapInt(values, "angle", 0)) * 3.14159265358979f / 180.0f;
        const float distance = static_cast<float>(Helper::getMapInt(values, "distance", 0));
        label->enableShadow(colourOf(values),
                            engine::Size(-std::cos(angle) * distance, -std::sin(angle) * distance),
                            Helper::getMapInt(values, "blur", 0));
    }
}

PolygonNode* PsdScene::createLayerPolygon(const Layer& layer) const {
    const VariantMap& shape = mapOf(layer, "shape");
    if (!shape.count("points")) {
        return nullptr;
    }
    std::vector<engine::Vec2> points;
    for (const Variant& entry : Helper::getMapVector(shape, "points", engine::ValueVectorNull)) {
        const VariantMap& point = entry.asValueMap();
        points.emplace_back(static_cast<float>(Helper::getMapInt(point, "x", 0)),
                            static_cast<float>(Helper::getMapInt(point, "y", 0)));
    }
    PolygonNode* polygon = PolygonNode::create(points, engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    if (polygon) {
        setupLayerNode(layer, polygon);
    }
    return polygon;
}

// ---- Debugging.

void PsdScene::createNodeDebugData(engine::Node* node) {
    if (!node || dynamic_cast<MenuLayoutBox*>(node)) {
        return;
    }
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        createNodeDebugData(child);
    }
    engine::Random& random = engine::Random::presentation();
    const engine::Color4F colour(0.5f + random.nextFloat01() * 0.5f, 0.5f + random.nextFloat01() * 0.5f,
                                 0.5f + random.nextFloat01() * 0.5f, 1.0f);
    const engine::Size& size = node->getContentSize();
    engine::DrawNode* outline = engine::DrawNode::create();
    outline->drawRect(engine::Vec2(), engine::Vec2(size.width, size.height), colour);
    node->addChild(outline, kDebugZOrder);
    engine::Label* label = engine::Label::createWithSystemFont(node->getName(), "Roboto-Bold", kDebugLabelSize);
    label->setTextColor(engine::Color4B(static_cast<uint8_t>(colour.r * 255.0f), static_cast<uint8_t>(colour.g * 255.0f),
                                        static_cast<uint8_t>(colour.b * 255.0f), 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    node->addChild(label, kDebugZOrder);
}
