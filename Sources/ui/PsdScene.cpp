/*
 * Turns a document of nested layer dictionaries into a tree of engine nodes and keeps the document
 * for lookups and further copies. initFromFile() indexes the parents, holds the atlas and starts
 * the walk: buildLayerChildren() hands layers to processLayer(), which tries a list of builders
 * and descends into groups. The address of a layer's dictionary serves as its identity:
 * _layerParents leads upwards from it, and _processedLayers records what has been built or used as
 * a widget's part. setVisibleRect() later moves and stretches the finished tree by the difference
 * between the old and new screen rectangles.
 */
#include "ui/PsdScene.h"

#include "battle/view/WaterSprite.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UIEditBox.h"
#include "engine/UILoadingBar.h"
#include "engine/UIScrollView.h"
#include "engine/UISlider.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTable.h"
#include "ui/PolygonNode.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
// Text layers: the label's own line spacing in the editor's export.
constexpr float kLabelLineSpacing = 3.0f;
constexpr float kDebugLabelSize = 16.0f;
// Layers get z values from the length of their list down to 1, so the debug marks lie on top in
// groups of fewer than 100 layers.
constexpr int kDebugZOrder = 100;
// Bars and radial timers show three quarters in the editor's preview.
constexpr float kDesignProgress = 75.0f;
constexpr float kTableSpacing = 10.0f;
// An edit box up to this many font sizes high holds one line.
constexpr float kSingleLineHeightFactor = 2.1f;

// A missing key yields the shared empty map, so callers can read their defaults from the result
// without testing for the key first.
const VariantMap& mapOf(const VariantMap& map, const char* key) {
    return Helper::getMapMap(map, key, engine::ValueMapNull);
}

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

// A layer's "scale9" insets, when it has them.
bool capInsetsOf(const PsdScene::Layer& layer, engine::Rect* insets) {
    const auto scale9 = layer.find("scale9");
    // On false the output keeps what the caller put there; setupLayerButton() then fills in a
    // default of its own.
    if (scale9 == layer.end() || scale9->second.getType() != Variant::Type::MAP) {
        return false;
    }
    const VariantMap& values = scale9->second.asValueMap();
    *insets = engine::Rect(static_cast<float>(Helper::getMapInt(values, "x", 0)),
                           static_cast<float>(Helper::getMapInt(values, "y", 0)),
                           static_cast<float>(Helper::getMapInt(values, "width", 0)),
                           static_cast<float>(Helper::getMapInt(values, "height", 0)));
    return true;
}

engine::Color4B colourOf(const VariantMap& map) {
    // The document stores the colour as a signed int. The cast keeps the 32 bits, so -1 becomes
    // 0xFFFFFFFF; a missing colour is 0.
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
    // The root name is set just before the atlas is retained, so an empty one means there is
    // nothing to give back, as after a failed load. The game logic may already be gone at
    // shutdown, hence the lookup that can return null.
    if (!_rootName.empty()) {
        if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
            logic->releaseAtlas(getAtlasPath());
        }
    }
}

bool PsdScene::init(const std::string& path) {
    return initFromFile(path, true, "PsdScene::init() -> cannot load '%s'");
}

// failureLine is a printf format that must take exactly one string, the path.
bool PsdScene::initFromFile(const std::string& path, bool withButtonAtlas, const char* failureLine) {
    if (!Node::init()) {
        return false;
    }
    _layers = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    // A load that yields no entries counts as a failure, whether the file was missing or merely
    // empty.
    if (_layers.empty()) {
        KVLog(failureLine, path.c_str());
        return false;
    }
    if (withButtonAtlas) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    }
    const size_t slash = path.find_last_of('/');
    // The path "ui/shop.json" gives the folder "ui"; with a root layer named "shop" the atlas is
    // then "ui/shop.plist".
    _dirName = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string rootName = getLayerName(_layers);
    _size = engine::Size(Helper::getMapFloat(_layers, "width", 0.0f), Helper::getMapFloat(_layers, "height", 0.0f));
    _visibleRect = engine::Rect(engine::Vec2(), _size);
    // Both rectangles start as the design size, so the first setVisibleRect() measures its
    // differences from the design.
    _safeAreaRect = _visibleRect;
    _layerParents.clear();
    // The index has to be complete before the build, because getLayerPath() climbs it and the
    // sprite frames are looked up by that path.
    indexLayerParents(_layers, 0);
    // A document without a root name names no atlas and holds none.
    if (!rootName.empty()) {
        // getAtlasPath() reads this member, so it is set before the atlas is retained; the atlas
        // in turn has to be there before the build asks for its frames.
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
    // Groups at depth 0 to kMaxLayerDepth - 1 are entered, so layers nested 1 to kMaxLayerDepth
    // levels deep get a parent. These are the same levels that processLayer() accepts.
    if (depth >= kMaxLayerDepth) {
        return;
    }
    for (const Variant& entry : getGroupLayers(group)) {
        const Layer* child = layerOf(entry);
        if (!child) {
            continue;
        }
        _layerParents[child] = &group;
        // A layer without a "type" entry counts as a group here, see getLayerType().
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
        const Layer* child =
            i < static_cast<int>(children.size()) ? layerOf(children[static_cast<size_t>(i)]) : nullptr;
        if (child) {
            // The first entry gets the highest z: three layers receive 3, 2 and 1, so the
            // document's first layer is drawn on top.
            processLayer(*child, parent, count - i, depth + 1);
        }
    }
    // Children are kept in z-order as they are added; nothing further to sort.
}

engine::Node* PsdScene::processLayer(const Layer& layer, engine::Node* parent, int zOrder, int depth) {
    // Layers that a widget has taken as a title, image or touch area are already in the set and
    // are passed over silently. The same check keeps a layer from being built twice when a builder
    // has made its children itself.
    if (!_processedLayers.insert(&layer).second) {
        return nullptr;
    }
    if (depth > kMaxLayerDepth) {
        KVLog("PsdScene::processLayer() -> layers nested too deep [%s]", getLayerPath(&layer).c_str());
        return nullptr;
    }
    const int type = getLayerType(layer);
    // Builders take no depth argument, so it reaches them through this member. Building a nested
    // layer overwrites it, which is why builders copy it before they build children.
    _layerDepth = depth;
    engine::Node* node = createNodeForLayer(type, getLayerName(layer), layer);
    if (!node) {
        KVLog("processLayer() -> cannot create node for layer:%s", getLayerPath(&layer).c_str());
        return nullptr;
    }
    // For buttons, layouts and tables this is a second pass over the same list: their builders
    // have already made the children, which the processed set now skips. For a plain group or a
    // scroll view it is the pass that makes them.
    if (type == LayerGroup) {
        buildLayerChildren(layer, node, depth);
    }
    // The node joins its parent after its own subtree is finished, so a builder must not count on
    // its node having a parent.
    parent->addChild(node, zOrder);
    return node;
}

engine::Node* PsdScene::createNodeForLayer(int type, const std::string& name, const Layer& layer) {
    using Builder = engine::Node* (PsdScene::*)(int, const std::string&, const Layer&);
    // The order matters because the first builder to return a node wins. "#buttonPrice" contains
    // "#button" and so has to be tried earlier, the tagged kinds come before the plain image type,
    // and processNode() stands last because it takes whatever is left.
    static const Builder kBuilders[] = {&PsdScene::processButtonPrice,    &PsdScene::processButton,
                                        &PsdScene::processToggle,         &PsdScene::processProgressHorizontal,
                                        &PsdScene::processProgressRadial, &PsdScene::processSlider,
                                        &PsdScene::processLayout,         &PsdScene::processScroll,
                                        &PsdScene::processTable,          &PsdScene::processEditBox,
                                        &PsdScene::processLabel,          &PsdScene::processWater,
                                        &PsdScene::processBounds,         &PsdScene::processPolygon,
                                        &PsdScene::processSprite,         &PsdScene::processNode};
    for (Builder builder : kBuilders) {
        // A builder that recognises the layer but fails also returns null, and the search goes on.
        // An image whose frame is missing therefore ends as an empty node with the right name and
        // place instead of vanishing.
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
    // This has to precede setupLayerLabel(), which replaces the anchor and position with ones that
    // suit the text alignment. Name, visibility and opacity stay as set here.
    setupLayerNode(layer, label);
    if (type == LayerText) {
        setupLayerLabel(layer, label, engine::Rect());
    } else if (type == LayerGroup) {
        // The group gives the frame, its first text layer the text wrapped inside it.
        if (const Layer* text = findLayerByType(getGroupLayers(layer), LayerText, _processedLayers)) {
            // Marked so that the text is not built a second time as a child of the label.
            markLayerProcessed(text);
            setupLayerLabel(*text, label, getLayerBounds(layer));
        }
    }
    return label;
}

engine::Node* PsdScene::processPolygon(int type, const std::string&, const Layer& layer) {
    // A shape without points is refused here and falls through to processNode(), which gives it a
    // plain node.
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
    // Dropping the former list first lets this run again after the tree has changed without
    // retaining a button twice.
    releaseButtons();
    Helper::traverseNodeTree(this, [this](engine::Node* node) {
        auto* button = dynamic_cast<ButtonSimple*>(node);
        // Toggles and price buttons would pass the first cast as well, so they are ruled out by
        // name of type.
        if (button && !dynamic_cast<ButtonToggle*>(node) && !dynamic_cast<ButtonPrice*>(node)) {
            // The list holds its own reference, so a button taken out of the tree stays valid
            // until releaseButtons().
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
    // The root and indexed layers are accepted, which proves that the pointer belongs to this
    // document before its const is dropped. Layers below the depth limit are not indexed and yield
    // null.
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
    // Looks at direct children and their bounding rectangles, without regard to visibility or to
    // grandchildren that stick out.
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
    // The path starts below the root, without the root's name. In "panel/title", "panel" is sought
    // among the root's layers and "title" among those of the panel. A start equal to the length is
    // allowed, so a trailing slash gives one last empty component.
    while (layer && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string component =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty components are skipped: "/panel//title" means the same as "panel/title", and an
        // empty path returns the root itself.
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
        // Pushed in reverse so that the first child is popped first. The search thus runs in
        // document order, parents before their children, and of several layers with the same name
        // the first one is returned.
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
    // The root has no entry in the index, which ends the climb. A layer "title" in "panel" under
    // the root "shop" gives "shop/panel/title". A layer that is not indexed gives its bare name.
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
    // Goes from the node to the world and from there into the scene's own space, so the scene's
    // position and scale cancel out. That makes the result comparable with _visibleRect in
    // adaptNode().
    const engine::AffineTransform toScene = getWorldToNodeTransform() * node->getNodeToWorldTransform();
    return toScene.apply(engine::Rect(engine::Vec2(), node->getContentSize()));
}

// ---- Templates.

engine::Node* PsdScene::createNodeTreeByTemplate(const std::string& path) {
    const Layer* layer = findLayersSubTree(path);
    if (!layer) {
        return nullptr;
    }
    // The marks of the earlier build would make processLayer() skip these layers, so they are
    // dropped and each call yields a fresh copy.
    _processedLayers.clear();
    engine::Node* holder = engine::Node::create();
    int depth = 0;
    // Counts the steps up to the root, so a layer directly below it starts at 1 as in the full
    // build and the depth limit falls at the same level.
    for (auto parent = _layerParents.find(layer); parent != _layerParents.end();
         parent = _layerParents.find(parent->second)) {
        ++depth;
    }
    engine::Node* built = processLayer(*layer, holder, 0, depth);
    if (!built) {
        return nullptr;
    }
    // Leaving the holder drops the holder's reference. The extra one keeps the node alive through
    // that and is then passed to the autorelease pool, so the caller gets a node without a parent
    // and must add or retain it.
    built->retain();
    built->removeFromParent();
    built->autorelease();
    return built;
}

engine::Node* PsdScene::createNodeTreeByTemplateName(const std::string& name) {
    const std::string path = getPathOfFirstFoundElement(name);
    const size_t slash = path.find('/');
    // The found path begins with the root's name, which createNodeTreeByTemplate() does not
    // expect: "shop/panel/title" becomes "panel/title". The root alone has no slash, leaves
    // nothing and gives null.
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    return rest.empty() ? nullptr : createNodeTreeByTemplate(rest);
}

// ---- Layer accessors.

std::string PsdScene::getLayerName(const Layer& layer) { return Helper::getMapString(layer, "name", ""); }

int PsdScene::getLayerType(const Layer& layer) { return Helper::getMapInt(layer, "type", LayerGroup); }

engine::Vec2 PsdScene::getLayerPos(const Layer& layer) {
    // The lower-left corner. It is used unchanged as a place in the parent node, so "left" and
    // "bottom" count from the parent layer's corner.
    return engine::Vec2(Helper::getMapFloat(layer, "left", 0.0f), Helper::getMapFloat(layer, "bottom", 0.0f));
}

engine::Size PsdScene::getLayerSize(const Layer& layer) {
    return engine::Size(Helper::getMapFloat(layer, "width", 0.0f), Helper::getMapFloat(layer, "height", 0.0f));
}

engine::Rect PsdScene::getLayerBounds(const Layer& layer) {
    return engine::Rect(getLayerPos(layer), getLayerSize(layer));
}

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
    // The key runs from "LS_" to the end of the name: "#text LS_SHOP_BUY" looks up "LS_SHOP_BUY".
    // Tags therefore have to stand before the key.
    return LocalizationSystem::getInstance()->getLocalizedString(name.substr(key));
}

template <typename Match>
const PsdScene::Layer* PsdScene::findLayerIf(const VariantVector& layers, const LayerSet& excluded, Match match) {
    for (const Variant& entry : layers) {
        const Layer* layer = layerOf(entry);
        // The first match in document order that is not excluded wins. Entries that are not
        // dictionaries are passed over.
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
    // Matches a part of the name, so "#title" also finds "#titleSelected". A caller that wants the
    // shorter tag has to exclude the longer one.
    return findLayerIf(layers, excluded,
                       [&text](const Layer& layer) { return getLayerName(layer).find(text) != std::string::npos; });
}

void PsdScene::checkLayer(bool condition, const Layer& layer, const char* message) const {
    // A failed check is logged and nothing more: the builder carries on with the layer as it is.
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
    // Source times destination plus destination: a black pixel leaves the background unchanged and
    // a white one doubles it.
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
    // Other modes, BlendNormal among them, keep the blend function that the node already has.
    return current;
}

void PsdScene::setLayerSize(engine::Node* node, const engine::Size& size) {
    if (!node) {
        return;
    }
    node->setContentSize(size);
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // A sprite without a frame shows a plain texture, as the patterns do. Its texture rectangle
    // has to grow with the node, so that a repeating pattern shows more tiles instead of larger
    // ones.
    if (sprite && !sprite->getSpriteFrame()) {
        sprite->setTextureRect(engine::Rect(engine::Vec2(), size));
    }
}

// ---- Builders of generic nodes.

void PsdScene::setupLayerNode(const Layer& layer, engine::Node* node) const {
    const std::string name = getLayerName(layer);
    // The anchor comes from markers in the name, with the centre as default. The two axes are
    // independent, so "_left_top" gives (0, 1).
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
    // The position follows the anchor, so the layer covers the same area whichever anchor it has.
    // With left 100, bottom 50, size 200 by 40 and "_right" in the name, the anchor (1, 0.5) lands
    // at (300, 70).
    node->setPosition(origin.x + anchor.x * size.width, origin.y + anchor.y * size.height);
    node->setContentSize(size);
    node->setName(name);
    // A layer has to state that it is visible and how opaque it is: without these entries the node
    // is hidden and fully transparent.
    node->setVisible(Helper::getMapBool(layer, "visible", false));
    node->setCascadeOpacityEnabled(true);
    // The mask keeps the low eight bits, so 255 stays 255 while 256 would turn into 0.
    node->setOpacity(static_cast<uint8_t>(Helper::getMapInt(layer, "opacity", 0) & 0xFF));
}

engine::Node* PsdScene::createLayerNode(const Layer& layer) const {
    engine::Node* node = engine::Node::create();
    if (node) {
        setupLayerNode(layer, node);
    }
    return node;
}

// The full path keeps equally named layers of different groups apart, for example
// "shop/panel/icon.png". It names the atlas frame and, for patterns, the file below the patterns
// folder.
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
        // The sprite's rectangle below is the layer's size, not the texture's. With repeat
        // wrapping a texture 64 wide then shows four times across a layer 256 wide.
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
        // Brings the texture rectangle back in line with the layer's size, which setupLayerNode()
        // has just made the content size.
        sprite->setTextureRect(engine::Rect(engine::Vec2(), sprite->getContentSize()));
    }
    sprite->setBlendFunc(toBlendFunc(Helper::getMapInt(layer, "blendMode", BlendNormal), sprite->getBlendFunc()));
    engine::Rect insets;
    if (capInsetsOf(layer, &insets)) {
        sprite->setCenterRect(insets);
    }
}

void PsdScene::setupLayerLabel(const Layer& layer, engine::Label* label, const engine::Rect& rect) const {
    const VariantMap& text = mapOf(layer, "text");
    const VariantMap& font = mapOf(layer, "font");
    label->setSystemFontName(fontNameOf(font));
    label->setSystemFontSize(Helper::getMapFloat(font, "size", 0.0f));
    // The design text goes in first, after font and size, because the scale below is measured from
    // its width. The localised text replaces it further down, once scale and position are fixed.
    label->setString(getLayerText(layer));
    label->setBlendFunc(toBlendFunc(Helper::getMapInt(layer, "blendMode", BlendNormal), label->getBlendFunc()));
    const engine::Color4B colour = colourOf(font);
    label->setTextColor(colour);
    const int alignment = Helper::getMapInt(text, "alignment", 0);
    // 0, 1 and 2 are passed on as the engine's horizontal alignments. Another value leaves the
    // horizontal alignment alone, and the label then also keeps its earlier anchor and position.
    if (alignment >= 0 && alignment <= 2) {
        label->setAlignment(static_cast<engine::TextHAlignment>(alignment), engine::TextVAlignment::CENTER);
    } else {
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    }
    label->setLineSpacing(kLabelLineSpacing);
    engine::Rect area = rect;
    // An empty rectangle asks for a label fitted to its own layer by scaling. A given one becomes
    // a fixed box in which the text wraps, with the scale left alone.
    if (area == engine::Rect()) {
        area = getLayerBounds(layer);
        // The design text fills the layer's width; a localised text keeps that scale.
        const float width = label->getContentSize().width;
        // A design text that measures 200 in a layer 180 wide gives a scale of 0.9, so a
        // translation measuring 300 is drawn 270 wide. If either width is zero the scale is 1,
        // which also avoids a division by zero.
        label->setScale(width > 0.0f && area.size.width > 0.0f ? area.size.width / width : 1.0f);
    } else {
        label->setDimensions(area.size.width, area.size.height);
    }
    const float y = area.getMinY() + area.size.height * 0.5f;
    // The anchor sits on the side the text is aligned to, so a longer translation grows away from
    // it: left-aligned text extends to the right, centred text to both sides.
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
        // The angle is in degrees and points towards the light, so the shadow falls the opposite
        // way, hence the minus signs below. An angle of 90 with distance 4 gives an offset of
        // about (0, -4), straight down.
        const float angle = static_cast<float>(Helper::getMapInt(values, "angle", 0)) * 3.14159265358979f / 180.0f;
        const float distance = static_cast<float>(Helper::getMapInt(values, "distance", 0));
        label->enableShadow(colourOf(values), engine::Size(-std::cos(angle) * distance, -std::sin(angle) * distance),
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
    // Fewer than three points give null, which callers have to expect.
    PolygonNode* polygon = PolygonNode::create(points, engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    if (polygon) {
        // This also sets the content size, and PolygonNode::contains() rejects points outside it.
        setupLayerNode(layer, polygon);
    }
    return polygon;
}

// ---- Debugging.

void PsdScene::createNodeDebugData(engine::Node* node) {
    // A layout box is left out together with its contents, because an outline added to it would
    // count as one more item of the row.
    if (!node || dynamic_cast<MenuLayoutBox*>(node)) {
        return;
    }
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        createNodeDebugData(child);
    }
    engine::Random& random = engine::Random::presentation();
    // Each component lies between 0.5 and 1, so the marks are bright, and the random mix helps to
    // tell nested frames apart.
    const engine::Color4F colour(0.5f + random.nextFloat01() * 0.5f, 0.5f + random.nextFloat01() * 0.5f,
                                 0.5f + random.nextFloat01() * 0.5f, 1.0f);
    const engine::Size& size = node->getContentSize();
    engine::DrawNode* outline = engine::DrawNode::create();
    outline->drawRect(engine::Vec2(), engine::Vec2(size.width, size.height), colour);
    node->addChild(outline, kDebugZOrder);
    engine::Label* label = engine::Label::createWithSystemFont(node->getName(), "Roboto-Bold", kDebugLabelSize);
    label->setTextColor(engine::Color4B(static_cast<uint8_t>(colour.r * 255.0f),
                                        static_cast<uint8_t>(colour.g * 255.0f),
                                        static_cast<uint8_t>(colour.b * 255.0f), 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    node->addChild(label, kDebugZOrder);
}

// ---- Tagged widget kinds.

namespace {

// Looks for the tag anywhere in the name. A short tag such as "#layout" is thus also found in
// "#layoutV": the short one opens the builder and the long one picks the variant.
bool hasTag(const std::string& name, const char* tag) { return name.find(tag) != std::string::npos; }

engine::Vec2 centreOf(const engine::Rect& rect) {
    return engine::Vec2(rect.getMinX() + rect.size.width * 0.5f, rect.getMinY() + rect.size.height * 0.5f);
}

// Everything after the tag without the underscores that separate it.
std::string textAfterTag(const std::string& name, const std::string& tag) {
    const size_t at = name.find(tag);
    if (at == std::string::npos) {
        return std::string();
    }
    // Leading underscores are dropped and later ones kept: "#title__Buy_now" gives "Buy_now". A
    // name that ends after the tag gives an empty string.
    const size_t start = name.find_first_not_of('_', at + tag.size());
    return start == std::string::npos ? std::string() : name.substr(start);
}

} // namespace

int PsdScene::priceResourceTypeOf(const std::string& name) {
    static const std::pair<const char*, int> kTypes[] = {
        {"Gold", 1},        {"Steel", 2},      {"Fuel", 3},   {"Debris", 4},    {"XP", 5},
        {"RangePoints", 6}, {"CrewPoints", 7}, {"CrewXP", 8}, {"EquipSlot", 9}, {"RandomBox", 10}};
    static const std::string kTag = "#buttonPrice";
    const size_t at = name.find(kTag);
    if (at == std::string::npos) {
        return 0;
    }
    const std::string rest = name.substr(at + kTag.size());
    for (const auto& type : kTypes) {
        // Compares the start of what follows the tag, so "#buttonPriceSteel_left" leaves
        // "Steel_left" and gives 2. No name in the table begins with another one, so their order
        // is free. Without a match the result is 0.
        if (rest.compare(0, std::char_traits<char>::length(type.first), type.first) == 0) {
            return type.second;
        }
    }
    return 0;
}

const PsdScene::Layer* PsdScene::consumePart(const Layer& group, const std::string& tag, const LayerSet& excluded) {
    const Layer* part = findLayerByNameContains(getGroupLayers(group), tag, excluded);
    if (part) {
        // Marking the part keeps it from appearing again as an ordinary child, so parts have to be
        // taken before the group's remaining layers are built.
        markLayerProcessed(part);
    }
    return part;
}

engine::Label* PsdScene::createPartLabel(const Layer& layer) const {
    checkLayer(getLayerType(layer) == LayerText, layer, "a title part is a text layer");
    engine::Label* label = engine::Label::create();
    setupLayerNode(layer, label);
    setupLayerLabel(layer, label, engine::Rect());
    return label;
}

engine::Node* PsdScene::processButtonPrice(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#buttonPrice")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup || type == LayerImage, layer, "#buttonPrice is a group or an image");
    ButtonPrice* button = ButtonPrice::create("", "", priceResourceTypeOf(name), 0);
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    setupLayerNode(layer, button);
    if (type == LayerGroup) {
        if (const Layer* title = consumePart(layer, "#title")) {
            // The title layer supplies just its name here: "#title_LS_BUY" passes "LS_BUY" to the
            // button. Unlike in processButton(), its font and position are not used.
            button->setText(textAfterTag(getLayerName(*title), "#title"));
        }
        // Without the refit the button keeps the frame of the whole group, even when the normal
        // image is smaller.
        setupButtonLayers(button, layer, false);
    } else if (type == LayerImage) {
        // A single image serves as the picture of all three states.
        for (ButtonLayer state : {ButtonLayerNormal, ButtonLayerSelected, ButtonLayerDisabled}) {
            setupLayerButton(layer, button, state);
        }
    }
    // A mask from a "#touchPixels" layer takes precedence; the tag in the button's own name is the
    // fallback that uses the button itself as the mask.
    if (!button->getTouchPixels() && hasTag(name, "#buttonPricePixels")) {
        button->setTouchPixels(button, 2);
    }
    return button;
}

engine::Node* PsdScene::processButton(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#button")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup || type == LayerImage, layer, "#button is a group or an image");
    ButtonSimple* button = ButtonSimple::create();
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    setupLayerNode(layer, button);
    if (type == LayerImage) {
        for (ButtonLayer state : {ButtonLayerNormal, ButtonLayerSelected, ButtonLayerDisabled}) {
            setupLayerButton(layer, button, state);
        }
    } else if (type == LayerGroup) {
        if (const Layer* title = consumePart(layer, "#title")) {
            // The title has to be set before setupButtonLayers(), which moves it together with the
            // children when it fits the button to the normal image.
            button->setTitleLabel(createPartLabel(*title));
        }
        setupButtonLayers(button, layer, true);
    }
    if (!button->getTouchPixels() && hasTag(name, "#buttonPixels")) {
        button->setTouchPixels(button, 2);
    }
    return button;
}

engine::Node* PsdScene::processToggle(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#toggle")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup, layer, "#toggle is a group");
    ButtonToggle* toggle = ButtonToggle::create("", "", "", "", engine::ui::TextureResType::PLIST);
    if (!toggle) {
        return nullptr;
    }
    toggle->setScale9Enabled(true);
    setupLayerNode(layer, toggle);
    // The longer tag is taken first and then excluded, because a search for "#title" would match
    // "#titleSelected" too.
    const Layer* selectedPart = consumePart(layer, "#titleSelected");
    LayerSet notSelected;
    if (selectedPart) {
        notSelected.insert(selectedPart);
    }
    const Layer* titlePart = consumePart(layer, "#title", notSelected);
    engine::Label* selected = selectedPart ? createPartLabel(*selectedPart) : nullptr;
    engine::Label* title = titlePart ? createPartLabel(*titlePart) : nullptr;
    // If one of the two titles is missing, the other serves both states; with neither, the toggle
    // stays without a title.
    engine::Label* off = title ? title : selected;
    engine::Label* on = selected ? selected : title;
    if (off) {
        // The off label is the one shown. From the on label just the text and colour are taken, so
        // its font and position have no effect when both exist.
        toggle->setTitleLabel(off);
        toggle->setToggleTitle(off->getString(), false);
        toggle->setToggleTitle(on->getString(), true);
        toggle->setToggleTitleColor(
            engine::Color3B(off->getTextColor().r, off->getTextColor().g, off->getTextColor().b), false);
        toggle->setToggleTitleColor(engine::Color3B(on->getTextColor().r, on->getTextColor().g, on->getTextColor().b),
                                    true);
    }
    setupButtonLayers(toggle, layer, true);
    if (!toggle->getTouchPixels() && hasTag(name, "#togglePixels")) {
        toggle->setTouchPixels(toggle, 2);
    }
    return toggle;
}

engine::Node* PsdScene::processProgressHorizontal(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#progressH")) {
        return nullptr;
    }
    checkLayer(type == LayerImage, layer, "#progressH is an image");
    engine::ui::LoadingBar* bar =
        engine::ui::LoadingBar::create(frameNameOf(layer), kDesignProgress, engine::ui::TextureResType::PLIST);
    if (!bar) {
        return nullptr;
    }
    engine::Rect insets;
    // Nine-part scaling is switched on just for layers with insets; other bars keep their plain
    // picture.
    if (capInsetsOf(layer, &insets)) {
        bar->setScale9Enabled(true);
        bar->setCapInsets(insets);
    }
    setupLayerNode(layer, bar);
    return bar;
}

engine::Node* PsdScene::processProgressRadial(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#progressR")) {
        return nullptr;
    }
    checkLayer(type == LayerImage, layer, "#progressR is an image");
    engine::Sprite* sprite = createLayerSprite(layer);
    if (!sprite) {
        return nullptr;
    }
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    if (!timer) {
        return nullptr;
    }
    timer->setType(engine::ProgressTimer::Type::RADIAL);
    timer->setPercentage(kDesignProgress);
    // createLayerSprite() has put the layer's name and place on the inner sprite, but the timer is
    // the node that joins the tree and so needs them itself.
    setupLayerNode(layer, timer);
    return timer;
}

engine::Node* PsdScene::processSlider(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#slider")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup, layer, "#slider is a group");
    engine::ui::Slider* slider = engine::ui::Slider::create();
    if (!slider) {
        return nullptr;
    }
    slider->setScale9Enabled(true);
    setupLayerNode(layer, slider);
    static const std::pair<const char*, SliderLayer> kParts[] = {{"#back", SliderLayerBar},
                                                                 {"#progress", SliderLayerProgress},
                                                                 {"#slidNormal", SliderLayerThumbNormal},
                                                                 {"#slidPressed", SliderLayerThumbPressed},
                                                                 {"#slidDisabled", SliderLayerThumbDisabled}};
    for (const auto& part : kParts) {
        // Each part is optional. Those found are marked, so processLayer() does not add them to
        // the slider as plain sprites afterwards.
        if (const Layer* found = consumePart(layer, part.first)) {
            checkLayer(getLayerType(*found) == LayerImage, *found, "a slider part is an image");
            setupLayerSlider(*found, slider, part.second);
        }
    }
    return slider;
}

engine::Node* PsdScene::processLayout(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#layout")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup, layer, "#layout is a group");
    const bool vertical = hasTag(name, "#layoutV");
    MenuLayoutBox* box = vertical ? static_cast<MenuLayoutBox*>(MenuLayoutBoxVerticalReverse::create(0.0f))
                                  : static_cast<MenuLayoutBox*>(MenuLayoutBoxHorizontal::create(0.0f));
    if (!box) {
        return nullptr;
    }
    setupLayerNode(layer, box);
    if (getGroupLayers(layer).size() >= 2) {
        // Rightmost first in a row, lowest first in a column.
        sortLayersByCentre(layer, !vertical, !vertical);
    }
    const int depth = _layerDepth;
    // The children are built here rather than left to processLayer(), because the length below
    // depends on their real sizes.
    buildLayerChildren(layer, box, depth);
    // The designed gaps survive children whose real size differs from the design.
    const char* extent = vertical ? "height" : "width";
    float designed = 0.0f;
    for (const Variant& entry : getGroupLayers(layer)) {
        if (const Layer* child = layerOf(entry)) {
            designed += Helper::getMapFloat(*child, extent, 0.0f);
        }
    }
    float built = 0.0f;
    for (const engine::Node* child : box->getChildren()) {
        built += vertical ? child->getContentSize().height : child->getContentSize().width;
    }
    const engine::Size size = getLayerSize(layer);
    // Take a row 300 wide with children designed at 60 and 100, which leaves 140 for gaps. If the
    // first turns out 50 wide, the length becomes 300 - (160 - 150) = 290 and the gaps still add
    // up to 140.
    box->setLength((vertical ? size.height : size.width) - (designed - built));
    return box;
}

engine::Node* PsdScene::processScroll(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#scroll")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup, layer, "#scroll is a group");
    engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
    if (!scroll) {
        return nullptr;
    }
    setupLayerNode(layer, scroll);
    // "#scrollV" scrolls vertically, other scroll tags horizontally. The contents are added after
    // this returns, when processLayer() builds the group's children into the node.
    scroll->setDirection(hasTag(name, "#scrollV") ? engine::ui::ScrollView::Direction::VERTICAL
                                                  : engine::ui::ScrollView::Direction::HORIZONTAL);
    scroll->setBounceEnabled(true);
    return scroll;
}

engine::Node* PsdScene::processTable(int /*type*/, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#table")) {
        return nullptr;
    }
    const bool vertical = hasTag(name, "#tableV");
    const engine::Size size = getLayerSize(layer);
    MenuLayoutTable* table = vertical ? MenuLayoutTable::create(MenuLayoutTable::Vertical, size.height, kTableSpacing)
                                      : MenuLayoutTable::create(MenuLayoutTable::Horizontal, size.width, kTableSpacing);
    if (!table) {
        return nullptr;
    }
    setupLayerNode(layer, table);
    // "#bounds" layers only show the table's extent in the editor.
    if (VariantVector* children = editGroupLayers(&layer)) {
        // This edits the scene's document itself, so the layers are gone for later lookups and
        // template copies as well.
        children->erase(std::remove_if(children->begin(), children->end(),
                                       [](const Variant& entry) {
                                           const Layer* child = layerOf(entry);
                                           return child && hasTag(getLayerName(*child), "#bounds");
                                       }),
                        children->end());
    }
    if (getGroupLayers(layer).size() >= 2) {
        // Top to bottom in a column, right to left in a row: the first gets the highest z.
        sortLayersByCentre(layer, !vertical, !vertical);
    }
    // Remembers what the table contains before the build, so that its own parts are not mistaken
    // for items below.
    const std::vector<engine::Node*> before = table->getChildren();
    const int depth = _layerDepth;
    // The layers are first built as ordinary children and then handed over one by one through
    // addItem(), which is how the table takes its items.
    buildLayerChildren(layer, table, depth);
    // Children are kept in z-order, so the last layer of the sorted list, having the lowest z,
    // becomes the first item: the leftmost one in a row, the highest one in a column.
    const std::vector<engine::Node*> children = table->getChildren();
    for (engine::Node* child : children) {
        if (std::find(before.begin(), before.end(), child) != before.end()) {
            continue;
        }
        // Keeps the child alive between leaving the table as a child and returning as an item.
        child->retain();
        child->removeFromParent();
        table->addItem(child);
        child->release();
    }
    return table;
}

engine::Node* PsdScene::processEditBox(int type, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#edit")) {
        return nullptr;
    }
    checkLayer(type == LayerGroup, layer, "#edit is a group");
    engine::ui::EditBox* box = engine::ui::EditBox::create(getLayerSize(layer));
    if (!box) {
        return nullptr;
    }
    setupLayerNode(layer, box);
    if (const Layer* text = findLayerByType(getGroupLayers(layer), LayerText, LayerSet())) {
        // The text layer lends the box its font and placeholder. Marking it prevents a label with
        // the same text from being drawn over the box.
        markLayerProcessed(text);
        setupLayerEditBox(*text, box, getLayerBounds(layer));
    }
    return box;
}

engine::Node* PsdScene::processWater(int /*type*/, const std::string& name, const Layer& layer) {
    if (!hasTag(name, "#water")) {
        return nullptr;
    }
    WaterSprite* water = WaterSprite::create(getLayerSize(layer), 0, 0);
    if (water) {
        setupLayerNode(layer, water);
    }
    return water;
}

engine::Node* PsdScene::processBounds(int /*type*/, const std::string& name, const Layer& layer) {
    // Tried before the sprite builder, so an image tagged "#bounds" gives a bare node with the
    // layer's name and frame and its picture is not drawn.
    return hasTag(name, "#bounds") ? createLayerNode(layer) : nullptr;
}

void PsdScene::sortLayersByCentre(const Layer& group, bool horizontal, bool descending) {
    VariantVector* children = editGroupLayers(&group);
    if (!children) {
        return;
    }
    // Half the sum of the two edges: left 20 and right 80 give 50. It reads "right" and "top"
    // rather than the width and height used elsewhere. Entries that are not layers count as 0.
    auto centre = [horizontal](const Variant& entry) {
        const Layer* layer = layerOf(entry);
        if (!layer) {
            return 0.0f;
        }
        return horizontal
                   ? (Helper::getMapFloat(*layer, "left", 0.0f) + Helper::getMapFloat(*layer, "right", 0.0f)) / 2
                   : (Helper::getMapFloat(*layer, "bottom", 0.0f) + Helper::getMapFloat(*layer, "top", 0.0f)) / 2;
    };
    // Reorders the list inside the document. The stable sort leaves layers with the same centre in
    // document order, so their z-order remains predictable.
    std::stable_sort(children->begin(), children->end(), [&](const Variant& a, const Variant& b) {
        return descending ? centre(a) > centre(b) : centre(a) < centre(b);
    });
}

// ---- Widget parts.

void PsdScene::setupButtonLayers(ButtonSimple* button, const Layer& group, bool refit) {
    static const std::pair<const char*, ButtonLayer> kImages[] = {
        {"#normal", ButtonLayerNormal}, {"#selected", ButtonLayerSelected}, {"#disabled", ButtonLayerDisabled}};
    const int depth = _layerDepth;
    const Layer* normal = nullptr;
    for (const auto& image : kImages) {
        if (const Layer* part = consumePart(group, image.first)) {
            checkLayer(getLayerType(*part) == LayerImage, *part, "a button image is an image layer");
            setupLayerButton(*part, button, image.second);
            if (image.second == ButtonLayerNormal) {
                normal = part;
            }
        }
    }
    // Both touch layers are taken even though one is enough, so neither is drawn as a child. If
    // both exist, the pixel mask wins.
    const Layer* pixels = consumePart(group, "#touchPixels");
    const Layer* bounds = consumePart(group, "#touchBounds");
    if (pixels) {
        if (engine::Sprite* mask = createLayerSprite(*pixels)) {
            // The mask joins the button so that it has a place in the button's space while it is
            // read. It is removed right afterwards and so does not show.
            button->addChild(mask);
            button->setTouchPixels(mask, 2);
            mask->removeFromParent();
        }
    } else if (bounds && getLayerType(*bounds) == LayerShape) {
        if (PolygonNode* polygon = createLayerPolygon(*bounds)) {
            button->addChild(polygon);
            button->setTouchPolygon(polygon);
            polygon->removeFromParent();
        }
    } else if (bounds && getLayerType(*bounds) == LayerImage) {
        engine::Node* area = createLayerNode(*bounds);
        button->addChild(area);
        // Of an image used as touch bounds just the rectangle matters, so a bare node stands in
        // for it and no picture is loaded.
        button->touchBounds = area->getBoundingBox();
        area->removeFromParent();
    }
    // By now the images, touch layers and title are marked, so what gets built here is the
    // button's remaining decoration.
    buildLayerChildren(group, button, depth);
    if (!refit || !normal) {
        return;
    }
    // The normal image becomes the button's frame; everything else keeps its place.
    const engine::Vec2 origin = getLayerPos(*normal);
    for (engine::Node* child : button->getChildren()) {
        child->setPosition(child->getPosition() - origin);
    }
    if (engine::Label* title = button->getTitleLabel()) {
        title->setPosition(title->getPosition() - origin);
    }
    button->shiftTouchAreas(engine::Vec2() - origin);
    // Read while the button still has the group's frame, since both uses below need the old frame.
    const engine::Rect box = button->getBoundingBox();
    if (button->touchBounds == engine::Rect()) {
        // Without touch bounds of its own the button stays touchable over the whole group. For a
        // group of 100 by 40 with the image at (10, 5) that is the rectangle from (-10, -5) with
        // the old size.
        button->touchBounds = engine::Rect(engine::Vec2() - origin, box.size);
    }
    // The image's offset is added to the old frame's corner: a group at (100, 200) with the image
    // at (10, 5) puts the button at (110, 205) in the image's size.
    Helper::setNodeBounds(button, engine::Rect(origin + box.origin, getLayerSize(*normal)));
}

void PsdScene::setupLayerButton(const Layer& layer, ButtonSimple* button, ButtonLayer state) const {
    const std::string frame = frameNameOf(layer);
    engine::ui::Scale9Sprite* renderer = nullptr;
    if (state == ButtonLayerNormal) {
        button->loadTextureNormal(frame, engine::ui::TextureResType::PLIST);
        renderer = button->getRendererNormal();
    } else if (state == ButtonLayerSelected) {
        button->loadTexturePressed(frame, engine::ui::TextureResType::PLIST);
        renderer = button->getRendererClicked();
    } else {
        button->loadTextureDisabled(frame, engine::ui::TextureResType::PLIST);
        renderer = button->getRendererDisabled();
    }
    engine::Rect insets;
    if (!capInsetsOf(layer, &insets) && renderer) {
        // Without insets the whole image is the stretchable centre, so it scales evenly and no
        // border keeps its size.
        insets = engine::Rect(engine::Vec2(), renderer->getOriginalSize());
    }
    if (state == ButtonLayerNormal) {
        button->setCapInsetsNormalRenderer(insets);
        button->setShadowOffset(engine::Vec2());
    } else if (state == ButtonLayerSelected) {
        button->setCapInsetsPressedRenderer(insets);
    } else {
        button->setCapInsetsDisabledRenderer(insets);
    }
    if (renderer) {
        renderer->setBlendFunc(
            toBlendFunc(Helper::getMapInt(layer, "blendMode", BlendNormal), renderer->getBlendFunc()));
    }
}

void PsdScene::setupLayerSlider(const Layer& layer, engine::ui::Slider* slider, SliderLayer part) const {
    using engine::ui::Slider;
    const std::string frame = frameNameOf(layer);
    engine::Rect insets;
    const bool hasInsets = capInsetsOf(layer, &insets);
    const auto plist = engine::ui::TextureResType::PLIST;
    switch (part) {
    case SliderLayerBar:
        slider->loadBarTexture(frame, plist);
        if (hasInsets) {
            slider->setCapInsetsBarRenderer(insets);
        }
        // The bar gives the slider its size and replaces the group's size set earlier. Bar and
        // progress have inset setters of their own and return here, while the three thumb images
        // share the code after the switch.
        slider->setContentSize(getLayerSize(layer));
        return;
    case SliderLayerProgress:
        slider->loadProgressBarTexture(frame, plist);
        if (hasInsets) {
            slider->setCapInsetProgressBarRenderer(insets);
        }
        return;
    case SliderLayerThumbNormal:
        slider->loadSlidBallTextureNormal(frame, plist);
        break;
    case SliderLayerThumbPressed:
        slider->loadSlidBallTexturePressed(frame, plist);
        break;
    case SliderLayerThumbDisabled:
        slider->loadSlidBallTextureDisabled(frame, plist);
        break;
    }
    // The subtraction turns the part into a thumb state, so the three thumb parts have to stay
    // consecutive and in the same order as Slider::ThumbState.
    const auto state = static_cast<Slider::ThumbState>(part - SliderLayerThumbNormal);
    if (hasInsets) {
        slider->setThumbCapInsets(state, insets);
    }
    slider->setThumbSize(state, getLayerSize(layer));
}

void PsdScene::setupLayerEditBox(const Layer& textLayer, engine::ui::EditBox* editBox, const engine::Rect& rect) const {
    using engine::ui::EditBox;
    const VariantMap& font = mapOf(textLayer, "font");
    const std::string fontName = fontNameOf(font);
    // Read as an int, which saturates: a size past the int range is no undefined cast.
    const int fontSize = Helper::getMapInt(font, "size", 0);
    editBox->setFontName(fontName);
    editBox->setFontSize(fontSize);
    editBox->setPlaceholderFontName(fontName);
    editBox->setPlaceholderFontSize(fontSize);
    editBox->setFontColor(colourOf(font));
    // An empty rectangle falls back to the text layer's own size. The height also decides the
    // input mode below: at font size 20 a box up to about 42 high takes a single line, a higher
    // one several.
    const engine::Size size = rect == engine::Rect() ? getLayerSize(textLayer) : rect.size;
    editBox->setContentSize(size);
    editBox->setReturnType(EditBox::KeyboardReturnType::DONE);
    // Room for two lines of text makes a multi-line box.
    editBox->setInputMode(size.height <= kSingleLineHeightFactor * static_cast<float>(fontSize)
                              ? EditBox::InputMode::SINGLE_LINE
                              : EditBox::InputMode::ANY);
    // The box starts empty, and the design text, localised where its name has a key, becomes the
    // hint shown in it.
    editBox->setText("");
    editBox->setPlaceHolder(getLayerLocText(textLayer));
}

// ---- Adapting to the device.

void PsdScene::setVisibleRect(const engine::Rect& visibleRect, const engine::Rect& safeAreaRect) {
    if (visibleRect == _visibleRect && safeAreaRect == _safeAreaRect) {
        return;
    }
    // The scene itself does not move, so its direct children start from a shift of zero.
    // adaptNode() reads the top of this stack and needs at least one entry.
    _marginStack.assign(1, EdgeShift());
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        adaptNode(child, true, true, visibleRect, safeAreaRect);
    }
    // Stored after the walk, because adaptNode() compares these members with the new rectangles;
    // stored earlier, the differences would be zero. The next call then continues from this state
    // instead of from the design.
    _visibleRect = visibleRect;
    _safeAreaRect = safeAreaRect;
}

void PsdScene::adaptNode(engine::Node* node, bool parentStretchedX, bool parentStretchedY, const engine::Rect& visible,
                         const engine::Rect& safeArea) {
    // Tells how far each edge of the parent has just moved in the scene. The members v and s still
    // hold the old rectangles at this point.
    const EdgeShift q = _marginStack.back();
    const engine::Rect& v = _visibleRect;
    const engine::Rect& s = _safeAreaRect;
    // Cancels the movement of the parent's lower-left corner.
    node->setPosition(node->getPosition() - engine::Vec2(q.left, q.bottom));
    // With the parent's movement cancelled, the node is measured at its old place in the scene,
    // which is what the old visible rectangle has to be compared with.
    const engine::Rect before = getWorldBoundingBox(node);
    const engine::Vec2 oldPosition = node->getPosition();
    const engine::Size oldSize = node->getContentSize();
    const std::string name = node->getName();
    constexpr float kTolerance = 0.5f;
    // A node that covered the old visible width, give or take half a unit of rounding, is
    // stretched without needing a tag. Full-screen backgrounds are caught this way.
    const bool spansWidth =
        before.getMinX() <= v.getMinX() + kTolerance && before.getMaxX() >= v.getMaxX() - kTolerance;
    const bool spansHeight =
        before.getMinY() <= v.getMinY() + kTolerance && before.getMaxY() >= v.getMaxY() - kTolerance;
    const bool stretchX = spansWidth || hasTag(name, "#fullWidth");
    const bool stretchY = spansHeight || hasTag(name, "#fullHeight");
    engine::Vec2 position = oldPosition;
    engine::Size size = oldSize;
    if (stretchX) {
        // Grows by the difference, not to the full width: when the visible width goes from 960 to
        // 1160, a node 1000 wide becomes 1200.
        size.width += visible.size.width - v.size.width;
    } else if (hasTag(name, "#fullLeft")) {
        position.x += visible.getMinX() - v.getMinX();
    } else if (hasTag(name, "#fullRight")) {
        position.x += visible.getMaxX() - v.getMaxX();
    } else if (!parentStretchedX) {
        // A parent that moved without stretching takes the child along, so the cancelled shift is
        // given back. Below a stretched parent it is not, and an untagged child keeps its place in
        // the scene while the parent's edges move outwards.
        position.x += q.left;
    }
    if (stretchY) {
        size.height += visible.size.height - v.size.height;
    } else if (hasTag(name, "#fullBottom")) {
        position.y += visible.getMinY() - v.getMinY();
    } else if (hasTag(name, "#fullTop")) {
        position.y += visible.getMaxY() - v.getMaxY();
    } else if (!parentStretchedY) {
        position.y += q.bottom;
    }
    // Scroll content follows the top edge.
    if (node->getParent() && dynamic_cast<engine::ui::ScrollView*>(node->getParent()->getParent())) {
        // The scroll view is sought two levels up, because its contents sit in an inner container.
        // q.top is how far that container's top edge has moved.
        position.y += q.top;
    }
    // This shift is added to the one above and follows the safe area: if its left edge goes from 0
    // to 44, a "#left" node moves 44 to the right. Just the first matching tag counts, so "#left"
    // together with "#top" moves sideways alone. "#fullLeft" does not contain "#left" and is not
    // caught here.
    if (hasTag(name, "#left")) {
        position.x += safeArea.getMinX() - s.getMinX();
    } else if (hasTag(name, "#right")) {
        position.x += safeArea.getMaxX() - s.getMaxX();
    } else if (hasTag(name, "#bottom")) {
        position.y += safeArea.getMinY() - s.getMinY();
    } else if (hasTag(name, "#top")) {
        position.y += safeArea.getMaxY() - s.getMaxY();
    }
    if (!(size == oldSize)) {
        // Resizing holds the anchor in place, so a node anchored at its left edge that grows from
        // 100 to 200 shifts its centre by 50. The correction below takes those 50 back.
        setLayerSize(node, size);
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && !(label->getDimensions() == engine::Size())) {
            label->setDimensions(size.width, size.height);
        }
        // A stretched node grows equally on both sides of its old centre.
        position += centreOf(before) - centreOf(getWorldBoundingBox(node));
    }
    if (!(position == oldPosition)) {
        node->setPosition(position);
    }
    if (node->getChildren().empty()) {
        return;
    }
    // Measured after the node has its final size and position, since the children need the full
    // movement of each edge.
    const engine::Rect after = getWorldBoundingBox(node);
    EdgeShift shift;
    shift.left = after.getMinX() - before.getMinX();
    shift.top = after.getMaxY() - before.getMaxY();
    shift.right = after.getMaxX() - before.getMaxX();
    shift.bottom = after.getMinY() - before.getMinY();
    // The shift is on the stack while the children are adapted and is taken off afterwards, so the
    // node's siblings find their own parent's shift on top again.
    _marginStack.push_back(shift);
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        adaptNode(child, stretchX, stretchY, visible, safeArea);
    }
    _marginStack.pop_back();
}

void PsdScene::normalizeScrollContent(engine::ui::ScrollView* scrollView) {
    if (!scrollView) {
        return;
    }
    engine::Node* content =
        scrollView->getInnerContainer() ? scrollView->getInnerContainer()->getChildByName("#content") : nullptr;
    // Content that was not moved into the inner container is looked for directly below the scroll
    // view.
    if (!content) {
        content = scrollView->getChildByName("#content");
    }
    if (!content) {
        return;
    }
    const engine::Size& view = scrollView->getContentSize();
    const engine::Size& own = content->getContentSize();
    // The inner area is at least as large as the view. Content 200 high in a view of 300 gives
    // 300, so it starts at the top instead of the bottom; content 800 high gives 800 and can be
    // scrolled.
    const engine::Size inner(std::max(view.width, own.width), std::max(view.height, own.height));
    scrollView->setInnerContainerSize(inner);
    // Anchored at its upper-left corner and placed at the inner height, the content lines up with
    // the top edge whatever its own height.
    content->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    content->setPosition(0.0f, inner.height);
    scrollView->jumpToTop();
}
