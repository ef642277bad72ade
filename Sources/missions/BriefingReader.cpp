#include "missions/BriefingReader.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBox.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace {

// Font sizes, outline widths and blur radii beyond these are no picture's own: the
// text would be measured at a size no screen shows.
constexpr float kMaxFontSize = 512.0f;
constexpr float kMaxEffectSize = 64.0f;
// Colour channels and opacity are fractions of this.
constexpr float kChannelScale = 255.0f;

bool isNumber(const Variant& value) {
    switch (value.getType()) {
    case Variant::Type::BYTE:
    case Variant::Type::INTEGER:
    case Variant::Type::UNSIGNED:
    case Variant::Type::FLOAT:
    case Variant::Type::DOUBLE:
        return true;
    default:
        return false;
    }
}

// The first `count` elements of a list value, each a finite number; false when the
// value is no list, is shorter, or holds anything else there.
bool readNumbers(const Variant& value, size_t count, float* out) {
    if (value.getType() != Variant::Type::VECTOR) {
        return false;
    }
    const VariantVector& list = value.asValueVector();
    if (list.size() < count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!isNumber(list[i])) {
            return false;
        }
        const double number = list[i].asDouble();
        if (!std::isfinite(number)) {
            return false;
        }
        out[i] = static_cast<float>(number);
    }
    return true;
}

bool readNumber(const Variant& value, float* out) {
    if (!isNumber(value) || !std::isfinite(value.asDouble())) {
        return false;
    }
    *out = static_cast<float>(value.asDouble());
    return true;
}

// The string at `index` of a list value; false when there is none.
bool readListString(const Variant& value, size_t index, std::string* out) {
    if (value.getType() != Variant::Type::VECTOR) {
        return false;
    }
    const VariantVector& list = value.asValueVector();
    if (list.size() <= index || list[index].getType() != Variant::Type::STRING) {
        return false;
    }
    *out = list[index].getString();
    return true;
}

// A fraction of 0 to 1 as a channel, the fraction cut off.
uint8_t channel(float fraction) {
    const float clamped = fraction > 1.0f ? 1.0f : (fraction > 0.0f ? fraction : 0.0f);
    return static_cast<uint8_t>(clamped * kChannelScale);
}

bool readColour4(const Variant& value, engine::Color4B* out) {
    float rgba[4];
    if (!readNumbers(value, 4, rgba)) {
        return false;
    }
    *out = engine::Color4B(channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3]));
    return true;
}

// The first element of a list value as a whole number of 0 to `limit`.
bool readWhole(const Variant& value, float limit, int* out) {
    float number = 0.0f;
    if (!readNumbers(value, 1, &number) || number < 0.0f || number > limit) {
        return false;
    }
    *out = static_cast<int>(number);
    return true;
}

const Variant& propertyValue(const VariantVector& properties, int index) {
    if (index < 0) {
        return Variant::Null;
    }
    const VariantMap& property = properties[static_cast<size_t>(index)].asValueMap();
    auto value = property.find("value");
    return value == property.end() ? Variant::Null : value->second;
}

const Variant& companion(const VariantVector& properties, const std::string& name) {
    return propertyValue(properties, BriefingReader::finePropertyIndex(properties, name));
}

// A property's effect on the node; false when its value does not fit.
using Apply = std::function<bool(const Variant& value, const VariantVector& properties, engine::Node* node)>;

bool applyName(const Variant& value, const VariantVector&, engine::Node* node) {
    if (value.getType() != Variant::Type::STRING) {
        return false;
    }
    node->setName(value.getString());
    return true;
}

bool applyPosition(const Variant& value, const VariantVector&, engine::Node* node) {
    float xy[2];
    if (!readNumbers(value, 2, xy)) {
        return false;
    }
    node->setPosition(xy[0], xy[1]);
    return true;
}

bool applyAnchorPoint(const Variant& value, const VariantVector&, engine::Node* node) {
    float xy[2];
    if (!readNumbers(value, 2, xy)) {
        return false;
    }
    node->setAnchorPoint(engine::Vec2(xy[0], xy[1]));
    return true;
}

bool applyScale(const Variant& value, const VariantVector&, engine::Node* node) {
    float xy[2];
    if (!readNumbers(value, 2, xy)) {
        return false;
    }
    node->setScaleX(xy[0]);
    node->setScaleY(xy[1]);
    return true;
}

bool applyString(const Variant& value, const VariantVector&, engine::Node* node) {
    std::string key;
    if (!readListString(value, 0, &key)) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(LocalizationSystem::getInstance()->getLocalizedString(key));
    }
    return true;
}

// A font is named, never reached by a path.
bool applyFontName(const Variant& value, const VariantVector&, engine::Node* node) {
    if (value.getType() != Variant::Type::STRING || value.getString().empty() ||
        value.getString().find_first_of("/\\") != std::string::npos) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setSystemFontName(value.getString());
    }
    return true;
}

bool applyFontSize(const Variant& value, const VariantVector&, engine::Node* node) {
    int size = 0;
    if (!readWhole(value, kMaxFontSize, &size)) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setSystemFontSize(static_cast<float>(size));
    }
    return true;
}

bool applyFontColour(const Variant& value, const VariantVector&, engine::Node* node) {
    engine::Color4B colour;
    if (!readColour4(value, &colour)) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setTextColor(colour);
    }
    return true;
}

// No outline without its width; a width that does not fit spoils the pair.
bool applyOutline(const Variant& value, const VariantVector& properties, engine::Node* node) {
    engine::Color4B colour;
    if (!readColour4(value, &colour)) {
        return false;
    }
    const Variant& widthValue = companion(properties, "outlineWidth");
    if (widthValue.isNull()) {
        return true;
    }
    int width = 0;
    if (!readWhole(widthValue, kMaxEffectSize, &width)) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->enableOutline(colour, width);
    }
    return true;
}

// The offset is required; the blur is 0 when absent.
bool applyShadow(const Variant& value, const VariantVector& properties, engine::Node* node) {
    engine::Color4B colour;
    float offset[2];
    if (!readColour4(value, &colour) || !readNumbers(companion(properties, "shadowOffset"), 2, offset)) {
        return false;
    }
    int blur = 0;
    const Variant& blurValue = companion(properties, "shadowBlurRadius");
    if (!blurValue.isNull() && !readWhole(blurValue, kMaxEffectSize, &blur)) {
        return false;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->enableShadow(colour, engine::Size(offset[0], offset[1]), blur);
    }
    return true;
}

// Read with their colour property.
bool applyCompanion(const Variant&, const VariantVector&, engine::Node*) { return true; }

// A layout box is always laid out as a row; the value is read and has no effect.
bool applyDirection(const Variant& value, const VariantVector&, engine::Node*) {
    float direction = 0.0f;
    return readNumber(value, &direction);
}

bool applySpriteFrame(const Variant& value, const VariantVector&, engine::Node* node) {
    std::string frameName;
    if (!readListString(value, 1, &frameName)) {
        return false;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
            sprite->setSpriteFrame(frame);
        }
    }
    return true;
}

bool applyColour(const Variant& value, const VariantVector&, engine::Node* node) {
    float rgb[3];
    if (!readNumbers(value, 3, rgb)) {
        return false;
    }
    node->setColor(engine::Color3B(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
    return true;
}

bool applyContentSize(const Variant& value, const VariantVector&, engine::Node* node) {
    float size[2];
    if (!readNumbers(value, 2, size) || size[0] < 0.0f || size[1] < 0.0f) {
        return false;
    }
    node->setContentSize(engine::Size(size[0], size[1]));
    return true;
}

bool applyOpacity(const Variant& value, const VariantVector&, engine::Node* node) {
    float opacity = 0.0f;
    if (!readNumber(value, &opacity)) {
        return false;
    }
    node->setOpacity(channel(opacity));
    return true;
}

bool applySpacing(const Variant& value, const VariantVector&, engine::Node* node) {
    float spacing = 0.0f;
    if (!readNumbers(value, 1, &spacing)) {
        return false;
    }
    if (auto* box = dynamic_cast<MenuLayoutBox*>(node)) {
        box->setSpacing(spacing);
    }
    return true;
}

bool applyRotation(const Variant& value, const VariantVector&, engine::Node* node) {
    float degrees = 0.0f;
    if (!readNumber(value, &degrees)) {
        return false;
    }
    node->setRotation(degrees);
    return true;
}

const std::unordered_map<std::string, Apply>& effects() {
    static const std::unordered_map<std::string, Apply> table = {
        {"name", applyName},
        {"position", applyPosition},
        {"anchorPoint", applyAnchorPoint},
        {"scale", applyScale},
        {"string", applyString},
        {"fontName", applyFontName},
        {"fontSize", applyFontSize},
        {"fontColor", applyFontColour},
        {"outlineColor", applyOutline},
        {"outlineWidth", applyCompanion},
        {"shadowColor", applyShadow},
        {"shadowOffset", applyCompanion},
        {"shadowBlurRadius", applyCompanion},
        {"direction", applyDirection},
        {"spriteFrame", applySpriteFrame},
        {"color", applyColour},
        {"contentSize", applyContentSize},
        {"opacity", applyOpacity},
        {"spacing", applySpacing},
        {"rotation", applyRotation},
    };
    return table;
}

void warnUnknown(const std::string& name, const std::string& type) {
    KVLog("Warning: Unknown node parameter name [%s]", name.c_str());
    KVLog("value type %s", type.c_str());
}

engine::Node* makeNode(const std::string& baseClass) {
    if (baseClass == BriefingReader::kNodeClass) {
        return engine::Node::create();
    }
    if (baseClass == BriefingReader::kSpriteClass) {
        return engine::Sprite::create();
    }
    if (baseClass == BriefingReader::kLabelClass) {
        return engine::Label::create();
    }
    if (baseClass == BriefingReader::kLayoutBoxClass) {
        return MenuLayoutBox::create(MenuLayoutBox::Horizontal, 0.0f);
    }
    if (baseClass == BriefingReader::kColorLayerClass) {
        return engine::LayerColor::create();
    }
    return nullptr;
}

} // namespace

engine::Node* BriefingReader::createFromData(const char* bytes, size_t size) {
    VariantMap document;
    if (!engine::PropertyList::parseMap(bytes, size, &document)) {
        KVLog("BriefingReader::createFromData() -> not a property list [%zu bytes]", size);
        return nullptr;
    }
    return createFromDocument(document);
}

engine::Node* BriefingReader::createFromDocument(const VariantMap& document) {
    auto graph = document.find(kGraphKey);
    if (graph == document.end() || graph->second.getType() != Variant::Type::MAP) {
        KVLog("BriefingReader::createFromDocument() -> no node graph [%s]", kGraphKey);
        return nullptr;
    }
    return createNode(graph->second.asValueMap(), 0);
}

engine::Node* BriefingReader::createNode(const VariantMap& node, int depth) {
    const std::string baseClass = Helper::getMapString(node, "baseClass");
    engine::Node* made = makeNode(baseClass);
    if (made == nullptr) {
        KVLog("BriefingReader::createNode() -> unknown baseClass, node left out [%s]", baseClass.c_str());
        return nullptr;
    }
    loadProperties(node, made);
    for (const Variant& child : Helper::getMapVector(node, "children")) {
        if (child.getType() != Variant::Type::MAP) {
            KVLog("BriefingReader::createNode() -> child is not a node map [depth %d]", depth + 1);
            continue;
        }
        if (engine::Node* built = createNode(child.asValueMap(), depth + 1)) {
            made->addChild(built);
        }
    }
    return made;
}

void BriefingReader::loadProperties(const VariantMap& node, engine::Node* target) {
    const VariantVector& properties = Helper::getMapVector(node, "properties");
    for (size_t i = 0; i < properties.size(); ++i) {
        const VariantMap& property = properties[i].asValueMap();
        const std::string name = Helper::getMapString(property, "name");
        auto effect = effects().find(name);
        const int index = static_cast<int>(i);
        if (effect == effects().end() || !effect->second(propertyValue(properties, index), properties, target)) {
            warnUnknown(name, Helper::getMapString(property, "type"));
        }
    }
}

int BriefingReader::finePropertyIndex(const VariantVector& properties, const std::string& name) {
    for (size_t i = 0; i < properties.size(); ++i) {
        const VariantMap& property = properties[i].asValueMap();
        auto found = property.find("name");
        if (found != property.end() && found->second.getType() == Variant::Type::STRING &&
            found->second.getString() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
