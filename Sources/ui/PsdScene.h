// The node built from a layout document ("menu_psd/<name>.xml", a property list
// exported from an image editor whose layer tree it describes) with the images of
// its visible layers in one sprite atlas beside it. Every layer becomes a node of
// its kind, placed, sized, anchored and faded as in the editor; screens find their
// widgets by name or path and clone row templates out of the document, which stays
// loaded for the scene's whole life. The scene counts one user of its atlas while
// it lives. Engine thread; reference-counted node owned by the scene graph.
//
// Layers are the document's dictionaries, referred to by their address: a child
// list holds each dictionary through a handle that moves with it, so reordering a
// list or removing an entry leaves every other layer where it is.
//
// Designers mark a layer's kind with tags in its name ("#button", "#scroll",
// "#table" ...) and a widget's parts with tags on its child layers ("#normal",
// "#title", "#touchBounds" ...); the kinds are tried in a fixed order and parts a
// widget consumes are not built again as plain children. Once built, the tree
// adapts to the device's visible rectangle and safe area: full-width and
// full-height nodes stretch, pinned ones follow their edge, and the rest keep
// their place in the scene.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/Variant.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Label;
namespace ui {
class EditBox;
class ScrollView;
class Slider;
} // namespace ui
} // namespace engine
class ButtonSimple;
class PolygonNode;

class PsdScene : public engine::Node {
public:
    enum LayerType { LayerGroup = 0, LayerImage = 1, LayerText = 2, LayerShape = 3 };
    enum BlendMode { BlendNormal = 0, BlendAdditive = 1, BlendDestColorOne = 2 };
    enum ButtonLayer { ButtonLayerNormal = 0, ButtonLayerSelected = 1, ButtonLayerDisabled = 2 };
    enum SliderLayer {
        SliderLayerBar = 0,
        SliderLayerProgress = 1,
        SliderLayerThumbNormal = 2,
        SliderLayerThumbPressed = 3,
        SliderLayerThumbDisabled = 4
    };

    // Deeper layer trees are cut off (with a log line) rather than built: a document
    // may come from a downloaded pack, and every level costs stack.
    static constexpr int kMaxLayerDepth = 128;

    // One layer dictionary of the document.
    using Layer = VariantMap;
    using LayerSet = std::set<const Layer*>;

    // Autoreleased, or null when the document cannot be read.
    static PsdScene* create(const std::string& path);
    ~PsdScene() override;

    using engine::Node::init;
    virtual bool init(const std::string& path);
    std::string getDescription() const override;

    // The folder of the document, "/", its root name and ".plist".
    std::string getAtlasPath() const;
    const std::string& getRootName() const { return _rootName; }
    const engine::Size& getDocumentSize() const { return _size; }
    const engine::Rect& getVisibleRect() const { return _visibleRect; }
    const engine::Rect& getSafeAreaRect() const { return _safeAreaRect; }
    // The plain buttons of the tree (not toggles, not price buttons), in tree order.
    const std::vector<ButtonSimple*>& getButtons() const { return _buttons; }

    // ---- Lookups; null (or empty) when nothing matches.
    engine::Node* getChildByPath(const std::string& path);
    template <typename T> T* getChildByPath(const std::string& path) { return dynamic_cast<T*>(getChildByPath(path)); }
    // Depth first, the scene itself first.
    engine::Node* getChildByNameRecursive(const std::string& name);
    // The world point lies in the bounding box of one of the scene's direct children.
    bool childrenContains(const engine::Vec2& worldPoint) const;
    // The components of `path` name children from below the root; the first child of
    // that name is taken at each step. The root for an empty path.
    const Layer* findLayersSubTree(const std::string& path) const;
    // Pre-order from `layer` (the root when null), the start layer itself first.
    const Layer* findLayersSubTreeByNameRecursive(const std::string& name, const Layer* layer = nullptr) const;
    // The layer path (root name first) of that first layer.
    std::string getPathOfFirstFoundElement(const std::string& name) const;
    // The names from the root down to the layer, joined by "/".
    std::string getLayerPath(const Layer* layer) const;
    // The node's content rectangle in the scene's space.
    engine::Rect getWorldBoundingBox(engine::Node* node) const;

    // ---- Templates: a fresh, detached tree (autoreleased) on every call; its buttons
    // are not collected. Placed from the template layer's own position.
    engine::Node* createNodeTreeByTemplate(const std::string& path);
    // By the name of the first layer so called.
    engine::Node* createNodeTreeByTemplateName(const std::string& name);

    // ---- Layer accessors.
    static std::string getLayerName(const Layer& layer);
    static int getLayerType(const Layer& layer);
    static engine::Vec2 getLayerPos(const Layer& layer);
    static engine::Size getLayerSize(const Layer& layer);
    static engine::Rect getLayerBounds(const Layer& layer);
    static const VariantVector& getGroupLayers(const Layer& layer);
    // The design text, upper-cased when the layer asks for capitals.
    static std::string getLayerText(const Layer& layer);
    // The localised text of the "LS_" key at the end of the name, else the design text.
    static std::string getLayerLocText(const Layer& layer);
    // The first layer of the list, in list order, of that type / name / with that
    // text in its name, and not in `excluded`.
    static const Layer* findLayerByType(const VariantVector& layers, int type, const LayerSet& excluded);
    static const Layer* findLayerByNameMatches(const VariantVector& layers, const std::string& name,
                                               const LayerSet& excluded);
    static const Layer* findLayerByNameContains(const VariantVector& layers, const std::string& text,
                                                const LayerSet& excluded);
    // A design-time assertion: logs the layer's path when the condition fails; the
    // build goes on either way.
    void checkLayer(bool condition, const Layer& layer, const char* message = nullptr) const;
    static engine::BlendFunc toBlendFunc(int mode, const engine::BlendFunc& current);
    // The content size; a sprite without a frame (a pattern) tiles over the new size.
    static void setLayerSize(engine::Node* node, const engine::Size& size);

    // ---- Builders of generic nodes, shared by every layer kind.
    void setupLayerNode(const Layer& layer, engine::Node* node) const;
    engine::Node* createLayerNode(const Layer& layer) const;
    // Null when the frame or the pattern file is missing.
    engine::Sprite* createLayerSprite(const Layer& layer) const;
    void setupLayerSprite(const Layer& layer, engine::Sprite* sprite) const;
    // `rect` is where the text goes; the zero rectangle means the layer's own.
    void setupLayerLabel(const Layer& layer, engine::Label* label, const engine::Rect& rect) const;
    // Null without "shape"."points".
    PolygonNode* createLayerPolygon(const Layer& layer) const;

    // ---- Adapting to the device. Both rectangles in design coordinates.
    void setVisibleRect(const engine::Rect& visibleRect, const engine::Rect& safeAreaRect);
    // Fits a layout-built scroll view's inner container to its "#content" child and
    // shows its top; nothing without such a child.
    static void normalizeScrollContent(engine::ui::ScrollView* scrollView);

    // ---- Widget parts.
    // Images, hit area and the remaining children of a button group; `refit` makes
    // the "#normal" image the button's frame.
    void setupButtonLayers(ButtonSimple* button, const Layer& group, bool refit);
    void setupLayerButton(const Layer& layer, ButtonSimple* button, ButtonLayer state) const;
    void setupLayerSlider(const Layer& layer, engine::ui::Slider* slider, SliderLayer part) const;
    void setupLayerEditBox(const Layer& textLayer, engine::ui::EditBox* editBox, const engine::Rect& rect) const;
    // The resource type named right after "#buttonPrice" in a layer name, else 0.
    static int priceResourceTypeOf(const std::string& name);

    // Outlines and names every node below `node` (not inside layout boxes).
    void createNodeDebugData(engine::Node* node);

protected:
    PsdScene() = default;

    // Loads the document; `withButtonAtlas` also loads the shared button atlas.
    bool initFromFile(const std::string& path, bool withButtonAtlas, const char* failureLine);

    // Builds the children of `group` into `parent`, the first (topmost) with the
    // highest z-order.
    void buildLayerChildren(const Layer& group, engine::Node* parent, int depth);
    // Builds one layer (once per build) and adds it to `parent`; the new node, or null.
    engine::Node* processLayer(const Layer& layer, engine::Node* parent, int zOrder, int depth);
    // The layer-kind builders in order of precedence; the first node wins.
    virtual engine::Node* createNodeForLayer(int type, const std::string& name, const Layer& layer);
    engine::Node* processButtonPrice(int type, const std::string& name, const Layer& layer);
    engine::Node* processButton(int type, const std::string& name, const Layer& layer);
    engine::Node* processToggle(int type, const std::string& name, const Layer& layer);
    engine::Node* processProgressHorizontal(int type, const std::string& name, const Layer& layer);
    engine::Node* processProgressRadial(int type, const std::string& name, const Layer& layer);
    engine::Node* processSlider(int type, const std::string& name, const Layer& layer);
    engine::Node* processLayout(int type, const std::string& name, const Layer& layer);
    engine::Node* processScroll(int type, const std::string& name, const Layer& layer);
    engine::Node* processTable(int type, const std::string& name, const Layer& layer);
    engine::Node* processEditBox(int type, const std::string& name, const Layer& layer);
    engine::Node* processLabel(int type, const std::string& name, const Layer& layer);
    engine::Node* processPolygon(int type, const std::string& name, const Layer& layer);
    engine::Node* processSprite(int type, const std::string& name, const Layer& layer);
    engine::Node* processWater(int type, const std::string& name, const Layer& layer);
    engine::Node* processBounds(int type, const std::string& name, const Layer& layer);
    engine::Node* processNode(int type, const std::string& name, const Layer& layer);

    // The child list of a group of this document, for builders that reorder it in
    // place or drop entries; null for a layer of another document.
    VariantVector* editGroupLayers(const Layer* group);
    // Marks a layer that a widget consumed as its part.
    void markLayerProcessed(const Layer* layer) { _processedLayers.insert(layer); }
    bool isLayerProcessed(const Layer* layer) const { return _processedLayers.count(layer) != 0; }

private:
    // How far each edge of a parent's rectangle moved during one adaptation, in
    // scene coordinates.
    struct EdgeShift {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    void adaptNode(engine::Node* node, bool parentStretchedX, bool parentStretchedY, const engine::Rect& visible,
                   const engine::Rect& safeArea);
    // Puts the children of a layout box or table in reading order.
    void sortLayersByCentre(const Layer& group, bool horizontal, bool descending);
    // The first direct child containing `tag`, consumed; null when none.
    const Layer* consumePart(const Layer& group, const std::string& tag, const LayerSet& excluded = LayerSet());
    engine::Label* createPartLabel(const Layer& layer) const;
    template <typename Match>
    static const Layer* findLayerIf(const VariantVector& layers, const LayerSet& excluded, Match match);
    void indexLayerParents(const Layer& group, int depth);
    void collectButtons();
    void releaseButtons();
    std::string frameNameOf(const Layer& layer) const;

    std::string _dirName;
    std::string _rootName;
    engine::Size _size;
    engine::Rect _visibleRect;
    engine::Rect _safeAreaRect;
    VariantMap _layers;
    std::map<const Layer*, const Layer*> _layerParents;
    LayerSet _processedLayers;
    std::vector<ButtonSimple*> _buttons;
    std::vector<EdgeShift> _marginStack;
    // The depth of the layer being built, for builders that build its children.
    int _layerDepth = 0;
};
