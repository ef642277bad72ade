// Helper: scene-node trees, UI lookups and editor effects.
#include "foundation/Helper.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionTimeline.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/EffectReader.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIScrollView.h"
#include "engine/UIText.h"
#include "foundation/AudioManager.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>

namespace {

// Both are sprite frame names and not file paths, so their frames must be available by name before
// createProgress128 is called.
constexpr const char* kProgressBarFrame = "menu_progress_bar_128.png";
constexpr const char* kProgressFrameFrame = "menu_progress_colb_128.png";
// Serves twice in getAudioComponent: as the name a node must have and as one of the component
// names tried on it.
constexpr const char* kAudioNodeName = "Audio";
// Fade times in seconds: for a plain effect at its end, a full-screen effect at its end, and a
// full-screen effect that is tapped away.
constexpr float kEffectFadeOut = 0.5f;
constexpr float kFullScreenEffectFadeOut = 1.0f;
constexpr float kFullScreenTapFadeOut = 0.5f;
// Out of 255, so the layer covers the scene at about 59 percent.
constexpr uint8_t kDarkLayerAlpha = 150;

// Used both as an anchor point and as a normalised position. Together they put a node's middle on
// its parent's middle.
const engine::Vec2 kCentre(0.5f, 0.5f);

// A changed child of a box changes the box's layout.
void relayoutParentBox(engine::Node* node) {
    // Only the direct parent is asked; a box further up is not laid out from here. A node without
    // a parent gives a null cast and nothing happens.
    if (auto* box = dynamic_cast<MenuLayoutBox*>(node->getParent())) {
        box->forceDoLayout();
    }
}

// Pre-order over the regular children; the function may not change the tree.
void visitTree(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    function(node);
    for (engine::Node* child : node->getChildren()) {
        visitTree(child, function);
    }
}

// The same over a copy of each child list, with the nodes kept alive, for
// operations that may change the tree (touch listeners re-registering).
void visitTreeSafely(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    // The function may remove this node from its parent, which could drop the last reference while
    // the walk still needs it.
    node->retain();
    function(node);
    // Copied after the function has run, so children it added to or removed from this node are
    // already accounted for.
    const std::vector<engine::Node*> children = node->getChildren();
    // All children are retained before the first one is visited, because a visit may also remove a
    // sibling that is still waiting. A child removed that way is visited all the same. Each retain
    // is paired with the release after that child's own visit.
    for (engine::Node* child : children) {
        child->retain();
    }
    for (engine::Node* child : children) {
        visitTreeSafely(child, function);
        child->release();
    }
    node->release();
}

// Applies the node's own scale only, which gives its size in the space of its parent.
engine::Size scaledSize(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

} // namespace

// ---- Lookup.

engine::Node* Helper::findNodeByName(engine::Node* root, const std::string& name) {
    return root ? getChildByNameRecursive(root, name) : nullptr;
}

// Looks at regular children only, so a widget's protected children are not found by name. The
// search stops at the first match, which makes the stored order decide between nodes of equal
// name.
engine::Node* Helper::getChildByNameRecursive(engine::Node* node, const std::string& name) {
    if (node->getName() == name) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = getChildByNameRecursive(child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::Node* Helper::getChildByPath(engine::Node* node, const std::string& path) {
    size_t start = 0;
    // `start` may equal the path's length, after a trailing slash or for an empty path; substr
    // then gives an empty step, which is skipped. "panel//title" runs through "panel", an empty
    // step and "title". A missing step makes `node` null and ends the loop.
    while (node && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!step.empty()) {
            node = node->getChildByName(step);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return node;
}

// ---- Find and change.

void Helper::findNodeByNameSetText(engine::Node* root, const std::string& name, const std::string& text) {
    // Both lookups stop at the same first node of this name and differ only in the type they
    // accept. A later node of that name is not tried when the first is neither a Label nor a Text.
    if (engine::Label* label = findNodeByName<engine::Label>(root, name)) {
        label->setString(text);
        // Must follow the change, because the box has to measure the new text.
        relayoutParentBox(label);
    } else if (auto* widget = findNodeByName<engine::ui::Text>(root, name)) {
        // Effect files bring their texts as text widgets.
        widget->setString(text);
        relayoutParentBox(widget);
    }
}

void Helper::findNodeByNameSetTexture(engine::Node* root, const std::string& name, const std::string& file) {
    if (engine::Sprite* sprite = findNodeByName<engine::Sprite>(root, name)) {
        // Takes an image file, while findNodeByNameSetFrameName takes the name of a sprite frame.
        // The two kinds of name are not interchangeable.
        sprite->setTexture(file);
        relayoutParentBox(sprite);
    }
}

void Helper::findNodeByNameSetFrameName(engine::Node* root, const std::string& name, const std::string& frame) {
    if (engine::Sprite* sprite = findNodeByName<engine::Sprite>(root, name)) {
        sprite->setSpriteFrame(frame);
        relayoutParentBox(sprite);
    }
}

void Helper::findNodeByNameSetVisible(engine::Node* root, const std::string& name, bool visible) {
    if (engine::Node* node = findNodeByName(root, name)) {
        node->setVisible(visible);
    }
}

void Helper::findButtonByNameSetTouchFunction(engine::Node* root, const std::string& name,
                                              const std::function<void(engine::Ref*)>& function) {
    // Reaches ButtonSimple nodes only; any other kind of node with this name is left without the
    // listener.
    if (ButtonSimple* button = findNodeByName<ButtonSimple>(root, name)) {
        button->addClickEventListener(function);
    }
}

void Helper::findButtonByNameSetEnabled(engine::Node* root, const std::string& name, bool enabled) {
    if (ButtonSimple* button = findNodeByName<ButtonSimple>(root, name)) {
        button->setEnabled(enabled);
    }
}

void Helper::fineNodeByNameReplaceChild(engine::Node* root, const std::string& name, engine::Node* child) {
    engine::Node* node = findNodeByName(root, name);
    if (!node || !child) {
        return;
    }
    // The child may already sit under this node, and removing all children could then drop its
    // last reference. The extra reference carries it across until addChild has taken it, and is
    // given back at the end.
    child->retain();
    node->removeAllChildren();
    // A child that still sits elsewhere moves here.
    child->removeFromParentAndCleanup(false);
    // A normalised position keeps the child centred even if the node's size changes later.
    child->setPositionNormalized(kCentre);
    child->setCascadeOpacityEnabled(true);
    node->addChild(child);
    child->release();
}

// The text a widget shows is itself the key, and the translation overwrites it. A second run on
// the same tree would look up translated text as keys, so run it once per freshly loaded tree.
// Only engine::ui::Text widgets are touched, not engine::Label nodes.
void Helper::findAndChangeLabelTextToLocalized(engine::Node* node) {
    if (!node) {
        return;
    }
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    // The plain walk is enough here, since the function sets fonts and texts and leaves the child
    // lists alone.
    visitTree(node, [localization](engine::Node* each) {
        if (auto* text = dynamic_cast<engine::ui::Text*>(each)) {
            text->setFontName("Roboto-Bold");
            text->setString(localization->getLocalizedString(text->getString()));
        }
    });
}

// ---- Subtree operations.

void Helper::traverseNodeTree(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    // An empty function is refused here because calling it would throw. The copying walk is used
    // since a caller's function may add or remove nodes.
    if (node && function) {
        visitTreeSafely(node, function);
    }
}

// Protected children too: a widget's images are drawn with it.
void Helper::setNodeGlobalZOrderRecursive(engine::Node* node, float z) {
    if (!node) {
        return;
    }
    // Every node gets the same value, not an offset from its old one, so differences in global
    // order inside the subtree are lost.
    node->setGlobalZOrder(z);
    for (engine::Node* child : node->getProtectedChildren()) {
        setNodeGlobalZOrderRecursive(child, z);
    }
    for (engine::Node* child : node->getChildren()) {
        setNodeGlobalZOrderRecursive(child, z);
    }
}

void Helper::disableButtonRecursive(engine::Node* node) {
    if (!node) {
        return;
    }
    // Acts on engine::ui::Button, while the setters by name look for ButtonSimple. Earlier states
    // are not recorded, so a caller that wants to restore them must remember which buttons were
    // already disabled.
    visitTreeSafely(node, [](engine::Node* each) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(each)) {
            button->setEnabled(false);
        }
    });
}

void Helper::setCascadeOpacityEnabledRecursive(engine::Node* node, bool enabled) {
    if (!node) {
        return;
    }
    // The setting is written to each node present now. Children added later keep their own
    // setting, so call this again after adding some.
    visitTreeSafely(node, [enabled](engine::Node* each) { each->setCascadeOpacityEnabled(enabled); });
}

void Helper::resetTouchEventsRecursively(engine::Node* node) {
    if (!node) {
        return;
    }
    visitTreeSafely(node, [](engine::Node* each) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(each);
        // Widgets with touch switched off are passed over, otherwise the toggle below would switch
        // them on.
        if (!widget || !widget->isTouchEnabled()) {
            return;
        }
        // Read before the toggle and written back after it, so that switching touch off and on
        // cannot lose the setting. Parents come before their children in this walk, so their
        // listeners are also registered first.
        const bool swallow = widget->isSwallowTouches();
        widget->setTouchEnabled(false);
        widget->setTouchEnabled(true);
        widget->setSwallowTouches(swallow);
    });
}

void Helper::printNodeTree(engine::Node* node, int level) {
    if (!node) {
        return;
    }
    // A negative level would turn into a huge unsigned length, so it is cut to 0. Each level adds
    // one space, which makes the log show the tree's shape.
    const std::string indent(static_cast<size_t>(std::max(0, level)), ' ');
    const engine::Vec2& position = node->getPosition();
    const engine::Size& size = node->getContentSize();
    engine::log("%s %02d : [%s] (%s) pos[%.1f %.1f] size[%.1f %.1f]", indent.c_str(), level, node->getName().c_str(),
                node->getDescription().c_str(), static_cast<double>(position.x), static_cast<double>(position.y),
                static_cast<double>(size.width), static_cast<double>(size.height));
    for (engine::Node* child : node->getChildren()) {
        printNodeTree(child, level + 1);
    }
}

// ---- Measure and place.

engine::Vec2 Helper::getNodeWorldPos(engine::Node* node) {
    if (!node) {
        return engine::Vec2();
    }
    // A position is given in the parent's space, so the parent does the conversion. The result is
    // where the node's anchor point lies, not its lower-left corner. Without a parent the position
    // is returned unchanged.
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 Helper::getNodePosOnScene(engine::Node* node) {
    if (!node) {
        return engine::Vec2();
    }
    engine::Node* parent = node->getParent();
    if (!parent) {
        return node->getPosition();
    }
    const engine::Vec2 world = parent->convertToWorldSpace(node->getPosition());
    // The search starts at the parent, so a scene or full-screen layer passed in is measured
    // against its own ancestors and not against itself. When no such ancestor exists, the world
    // position is the answer.
    for (engine::Node* ancestor = parent; ancestor; ancestor = ancestor->getParent()) {
        if (dynamic_cast<engine::Scene*>(ancestor) || dynamic_cast<MenuSceneLayer*>(ancestor)) {
            return ancestor->convertToNodeSpace(world);
        }
    }
    return world;
}

void Helper::setNodeBounds(engine::Node* node, const engine::Rect& rect) {
    if (!node) {
        return;
    }
    node->setContentSize(rect.size);
    const engine::Vec2& anchor = node->getAnchorPoint();
    // Moves the position from the rectangle's corner to the anchor. Origin (10, 20), size 100 x 50
    // and anchor (0.5, 0.5) give (60, 45). Scale is not considered, so the node covers the
    // rectangle exactly only at scale 1.
    node->setPosition(rect.origin.x + rect.size.width * anchor.x, rect.origin.y + rect.size.height * anchor.y);
}

engine::Size Helper::calculateContentSize(engine::Node* node) {
    if (!node) {
        return engine::Size();
    }
    // Width and height are each the largest found, and positions play no part, so children side by
    // side are not added up. A 100 x 50 node with an 80 x 40 child at scale 2 gives 160 x 80. The
    // node's own scale is left to the caller, and hidden children count too.
    engine::Size size = node->getContentSize();
    for (engine::Node* child : node->getChildren()) {
        const engine::Size inner = calculateContentSize(child);
        size.width = std::max(size.width, inner.width * child->getScaleX());
        size.height = std::max(size.height, inner.height * child->getScaleY());
    }
    return size;
}

engine::Size Helper::updateScrollViewInnerContentSize(engine::ui::ScrollView* scrollView, const engine::Size& minSize) {
    if (!scrollView) {
        return engine::Size();
    }
    engine::Node* container = scrollView->getInnerContainer();
    const engine::Size old = container->getContentSize();
    // The bounds start inside out, left and bottom at the old size and right and top at 0, so that
    // children can only widen them. With no visible child both differences come out at or below 0
    // and `minSize` decides.
    float left = old.width;
    float bottom = old.height;
    float right = 0.0f;
    float top = 0.0f;
    const std::vector<engine::Node*> children = container->getChildren();
    for (const engine::Node* child : children) {
        // Hidden children do not count for the size, but the loop at the end moves them as well,
        // so they are in the right place when shown again.
        if (!child->isVisible()) {
            continue;
        }
        const engine::Size size = scaledSize(child);
        const engine::Vec2& position = child->getPosition();
        const engine::Vec2& anchor = child->getAnchorPoint();
        // The edges follow from position, anchor and scaled size: a child at x = 50 with anchor
        // 0.5 and width 40 reaches from 30 to 70.
        left = std::min(left, position.x - anchor.x * size.width);
        right = std::max(right, position.x + size.width * (1.0f - anchor.x));
        bottom = std::min(bottom, position.y - anchor.y * size.height);
        top = std::max(top, position.y + size.height * (1.0f - anchor.y));
    }
    const engine::Size fitted(std::max(minSize.width, right - left), std::max(minSize.height, top - bottom));
    scrollView->setInnerContainerSize(fitted);
    // Read back from the container, since the scroll view may settle on another size than the one
    // requested. The shift must match the size really in force.
    const engine::Size now = container->getContentSize();
    const engine::Size delta(now.width - old.width, now.height - old.height);
    // Content anchored at the top stays in place while the container changes.
    for (engine::Node* child : children) {
        // With an old height of 600 and children reaching from -200 to 600, the fitted height is
        // 800 and everything moves up by 200, so the children then fill 0 to 800. The width change
        // shifts them along x in the same way.
        child->setPosition(child->getPosition() + engine::Vec2(delta.width, delta.height));
    }
    return delta;
}

// ---- Widgets and editor effects.

engine::ProgressTimer* Helper::createProgress128(float percent, const engine::Color3B& colour) {
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(kProgressBarFrame);
    engine::ProgressTimer* progress = engine::ProgressTimer::create(bar);
    // Nothing has been configured yet, so the caller simply gets null and must check for it.
    if (!progress) {
        return nullptr;
    }
    progress->setType(engine::ProgressTimer::Type::BAR);
    progress->setAnchorPoint(kCentre);
    progress->setColor(colour);
    // The midpoint on the left edge together with a change rate in x only makes the bar grow from
    // left to right at full height.
    progress->setMidpoint(engine::Vec2(0.0f, 0.5f));
    progress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    progress->setReverseDirection(false);
    // The frame is decoration: when its sprite cannot be made, the bar is still returned without
    // it. As a child it moves with the bar.
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kProgressFrameFrame)) {
        frame->setPositionNormalized(kCentre);
        progress->addChild(frame);
    }
    progress->setPercentage(percent);
    return progress;
}

engine::Node* Helper::createAndRunEffectCSB(const std::string& file, bool loop, bool removeAtEnd) {
    engine::Node* node = engine::EffectReader::createNode(file);
    if (!node) {
        KVLog("createAndRunEffectCSB() -> effect [%s] not found", file.c_str());
        return nullptr;
    }
    node->setAnchorPoint(kCentre);
    node->setPositionNormalized(kCentre);
    // An effect file without a timeline still yields its node, which then stands still. In that
    // case `removeAtEnd` has no effect and the caller has to remove the node.
    if (engine::ActionTimeline* timeline = engine::EffectReader::createTimeline(file, node)) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, loop);
        timeline->setFrameEventCallFunc(&Helper::effectAnimationCallback);
        if (removeAtEnd) {
            // The callback holds a plain pointer to the node. The node itself runs the timeline,
            // so the callback is tied to an action of the very node it uses. The sequence removes
            // the node only after the fade has finished.
            timeline->setLastFrameCallFunc([node]() {
                node->runAction(
                    engine::Sequence::create({engine::FadeOut::create(kEffectFadeOut), engine::RemoveSelf::create()}));
            });
        }
    }
    return node;
}

engine::Node* Helper::createAndRunEffectCSBFullScreenWithDarkLayer(const std::string& file) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Node* container = engine::Node::create();
    container->setContentSize(window);
    container->setAnchorPoint(kCentre);
    container->setPositionNormalized(kCentre);
    // The fades below run on the container alone. Cascading is what carries them to the dark layer
    // and the effect.
    container->setCascadeOpacityEnabled(true);

    engine::LayerColor* dark =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkLayerAlpha), window.width, window.height);
    // A layer would otherwise ignore its anchor when placed, and the centred position would put
    // its corner in the middle of the window.
    dark->setIgnoreAnchorPointForPosition(false);
    dark->setAnchorPoint(kCentre);
    dark->setPositionNormalized(kCentre);
    container->addChild(dark);

    // Catches every touch; a tap fades the whole effect away.
    engine::ui::Button* catcher = engine::ui::Button::create();
    // The button gets no image, so its touch area comes from the content size set next, which is
    // the whole window.
    catcher->setScale9Enabled(true);
    catcher->setContentSize(window);
    catcher->setPositionNormalized(kCentre);
    // The listener belongs to a child of the container it captures, so the plain pointer does not
    // have to keep the container alive.
    catcher->addClickEventListener([container](engine::Ref*) {
        container->runAction(
            engine::Sequence::create({engine::FadeTo::create(kFullScreenTapFadeOut, 0), engine::RemoveSelf::create()}));
    });
    // Added between the dark layer and the effect, which gives the drawing order: dark at the
    // back, the effect in front.
    container->addChild(catcher);

    engine::Node* effect = engine::EffectReader::createNode(file);
    // Nothing has been attached to the scene yet, so returning null leaves no dark layer on the
    // screen.
    if (!effect) {
        KVLog("createAndRunEffectCSB() -> effect [%s] not found", file.c_str());
        return nullptr;
    }
    effect->setCascadeOpacityEnabled(true);
    effect->setAnchorPoint(kCentre);
    effect->setPositionNormalized(kCentre);
    if (engine::ActionTimeline* timeline = engine::EffectReader::createTimeline(file, effect)) {
        effect->runAction(timeline);
        // Plays once, because its last frame is what starts the removal of the whole container.
        timeline->gotoFrameAndPlay(0, false);
        timeline->setFrameEventCallFunc(&Helper::effectAnimationCallback);
        KVLog("end %d duration %d timespeed %f", timeline->getEndFrame(), timeline->getDuration(),
              static_cast<double>(timeline->getTimeSpeed()));
        // Unlike createAndRunEffectCSB, this fades and removes the container, so the dark layer
        // and the touch catcher go together with the effect.
        timeline->setLastFrameCallFunc([container]() {
            container->runAction(engine::Sequence::create(
                {engine::FadeTo::create(kFullScreenEffectFadeOut, 0), engine::RemoveSelf::create()}));
        });
    }
    container->addChild(effect);
    return container;
}

void Helper::effectAnimationCallback(engine::EffectFrame* frame) {
    // Only event frames trigger anything; other frames are ignored.
    if (!frame || !frame->isEventFrame()) {
        return;
    }
    engine::Node* node = frame->getNode();
    // The position type and cascading opacity are set before the restart, so the new run of
    // particles begins with them.
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) {
        particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        particles->setCascadeOpacityEnabled(true);
        particles->resetSystem();
    }
    // Checked independently of the particle test. A null node is fine in both, as the cast gives
    // null and getAudioComponent handles it.
    if (engine::AudioComponent* audio = getAudioComponent(node)) {
        AudioManager::getInstance()->playEffect(audio->getFile());
    }
}

engine::AudioComponent* Helper::getAudioComponent(engine::Node* node) {
    // A component is looked for only on nodes with the agreed name, so a sound attached to a node
    // of any other name does not play through effect events.
    if (!node || node->getName() != kAudioNodeName) {
        return nullptr;
    }
    // The names are tried in this order and the first component of the right type wins. A
    // component of another type under one name does not end the search.
    for (const char* name : {"playable_extension", kAudioNodeName, engine::AudioComponent::kDefaultName}) {
        if (auto* audio = dynamic_cast<engine::AudioComponent*>(node->getComponent(name))) {
            return audio;
        }
    }
    return nullptr;
}
