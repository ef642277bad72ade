// The program's shared utilities: reading server maps with defaults, small value
// conversions and the debug dump of value trees; number, duration and date text, string
// splitting and cleaning, the device clock and time zone, folder listing, image loading
// and web downloads; finding and changing scene nodes by name, measuring and placing
// them and playing editor effects; 2D and 3D geometry and colour conversions. Static
// members only; the one piece of state is the cached time-zone offset. Engine thread
// only (the download callbacks arrive there too).
#pragma once

#include "engine/Data.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioComponent;
class EffectFrame;
class Image;
class ProgressTimer;
class Random;
namespace ui {
class ScrollView;
}
} // namespace engine

class Helper {
public:
    Helper() = delete;

    // ---- Map accessors: the default when the key is missing, else the value converted
    // by the Variant rules. One hash lookup, no copies of containers.
    static int getMapInt(const VariantMap& map, const std::string& key, int defaultValue = 0);
    static float getMapFloat(const VariantMap& map, const std::string& key, float defaultValue = 0.0f);
    static bool getMapBool(const VariantMap& map, const std::string& key, bool defaultValue = false);
    static std::string getMapString(const VariantMap& map, const std::string& key,
                                    const std::string& defaultValue = std::string());
    // A reference into `map`, or `defaultValue` when the key holds no map: copy it before
    // changing `map`.
    static const VariantMap& getMapMap(const VariantMap& map, const std::string& key,
                                       const VariantMap& defaultValue = engine::ValueMapNull);
    static const VariantVector& getMapVector(const VariantMap& map, const std::string& key,
                                             const VariantVector& defaultValue = engine::ValueVectorNull);

    // ---- Vector conversions.
    static VariantVector toValueVector(const std::vector<int>& values);
    static std::vector<int> toIntVector(const VariantVector& values);
    static std::vector<std::string> toStringVector(const VariantVector& values);

    // ---- Debug output, through the engine's log.
    static std::string toString(Variant::Type type);
    static void printValueMap(const VariantMap& map);
    static void printValue(const Variant& value, int level, const std::string& key);

    // ---- Time.
    // The device clock in whole seconds since 1970 (the engine's injectable clock).
    static int GetCurrentTime();
    // The local offset from UTC in whole hours, truncated toward zero; kept after the
    // first non-zero result.
    static int getTimeZone();
    // Test only: forgets the kept offset, so a test can change the zone.
    static void resetTimeZone();
    static int normalizeHours(int hours);
    // A local hour of the day as a UTC hour.
    static int hoursToGmt(int hours);

    // ---- Number and duration text.
    static std::string SecondsToTimeString(int seconds);
    static std::string toStringShort(int n);
    static std::string IntToThousandString(int n);

    // ---- Strings.
    static std::string trimString(const std::string& s);
    // The first n code points of UTF-8 text.
    static std::string truncateString(const std::string& s, int n);
    static std::string toLowerCaseString(const std::string& s);
    static std::string toUpperCaseString(const std::string& s);
    // The non-empty pieces between occurrences of the delimiter.
    static std::vector<std::string> Tokenize(const std::string& text, const std::string& delimiter);
    static std::vector<std::u32string> tokenize(const std::u32string& text, const std::u32string& delimiter);
    // One entry per line: the text before the first separator is the key, the rest the
    // value, nothing trimmed; a key or value holding a double quote becomes the text
    // between its first quote and the next (or the end). Later lines win.
    static std::unordered_map<std::string, std::string>
    parseKeyValueText(const std::string& text, const std::string& separator, const std::string& lineDelimiter);

    // ---- Files and downloads.
    // A file name from outside (the server, a replay) that stays inside the folder it
    // is joined to: not empty, not absolute (no leading separator, no drive letter),
    // no NUL and no ".." component between '/' or '\\' separators.
    static bool isNameInsideFolder(const std::string& name);
    // Full paths of the folder's entries, folders with a trailing "/".
    static std::vector<std::string> listFiles(const std::string& folder);
    // A property-list dictionary found through the resource search paths (the product's
    // settings files); false, with `settings` empty, when it is missing or unreadable.
    static bool readSettingsFile(const std::string& fileName, VariantMap& settings);
    // An address that opens a web page: it begins with "http://" or "https://". Texts
    // from data packs and pages could name any other scheme (a script, a local file,
    // another app), which nothing we open may follow.
    static bool isWebAddress(const std::string& url);
    // A new image the caller owns (one reference), or null.
    static engine::Image* createImage(const std::string& path);
    // One GET through the engine's HTTP client; the callback runs once, on the engine
    // thread, with the body on success and an empty one otherwise.
    static void loadStringFromUrl(const std::string& url,
                                  const std::function<void(bool success, const std::string& body)>& callback);
    static void loadDataFromUrl(const std::string& url,
                                const std::function<void(bool success, engine::Data&& body)>& callback);

    // ==== Scene-node trees, UI lookups and editor effects (HelperNodes.cpp) ====
    // Widgets are found by node name. Walks are depth-first and pre-order: the node
    // itself, then its children in their stored order. Lookups give null (and the
    // setters do nothing) when the node is missing or of another kind.

    // The first node named `name`, `root` itself included; null for a null root.
    static engine::Node* findNodeByName(engine::Node* root, const std::string& name);
    // The first node of that name, and only when it is a T (or derived from one): a
    // first match of another kind gives null even when a later one would fit.
    template <typename T> static T* findNodeByName(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(findNodeByName(root, name));
    }
    // The same walk; `node` must not be null.
    static engine::Node* getChildByNameRecursive(engine::Node* node, const std::string& name);
    // Follows the names of a "/"-separated path through direct children (empty names
    // are skipped); `node` itself for an empty path, null for a missing step.
    static engine::Node* getChildByPath(engine::Node* node, const std::string& path);
    template <typename T> static T* getChildByPath(engine::Node* node, const std::string& path) {
        return dynamic_cast<T*>(getChildByPath(node, path));
    }
    // The nearest ancestor (not the node itself) that is a T, or null.
    template <typename T> static T* findParentNodeWithType(engine::Node* node) {
        for (engine::Node* parent = node ? node->getParent() : nullptr; parent; parent = parent->getParent()) {
            if (T* found = dynamic_cast<T*>(parent)) {
                return found;
            }
        }
        return nullptr;
    }

    // Find and change. The text, texture and frame setters lay a MenuLayoutBox
    // parent out again, so the box follows the new size.
    static void findNodeByNameSetText(engine::Node* root, const std::string& name, const std::string& text);
    static void findNodeByNameSetTexture(engine::Node* root, const std::string& name, const std::string& file);
    static void findNodeByNameSetFrameName(engine::Node* root, const std::string& name, const std::string& frame);
    static void findNodeByNameSetVisible(engine::Node* root, const std::string& name, bool visible);
    static void findButtonByNameSetTouchFunction(engine::Node* root, const std::string& name,
                                                 const std::function<void(engine::Ref*)>& function);
    static void findButtonByNameSetEnabled(engine::Node* root, const std::string& name, bool enabled);
    // Makes `child` the only child of the named node, centred, with cascading opacity.
    static void fineNodeByNameReplaceChild(engine::Node* root, const std::string& name, engine::Node* child);
    // Every text widget of the subtree gets "Roboto-Bold" and the localised text of
    // the key it holds.
    static void findAndChangeLabelTextToLocalized(engine::Node* node);

    // Subtree operations (the node and all its descendants).
    static void traverseNodeTree(engine::Node* node, const std::function<void(engine::Node*)>& function);
    static void setNodeGlobalZOrderRecursive(engine::Node* node, float z);
    static void disableButtonRecursive(engine::Node* node);
    // Children fade with their parents all the way down (or no longer do).
    static void setCascadeOpacityEnabledRecursive(engine::Node* node, bool enabled);
    // Re-registers the touch listener of every touch-enabled widget (above the
    // listeners registered since), keeping its swallow setting.
    static void resetTouchEventsRecursively(engine::Node* node);
    static void printNodeTree(engine::Node* node, int level);

    // Measure and place.
    static engine::Vec2 getNodeWorldPos(engine::Node* node);
    // The node's position in the space of its nearest scene or full-screen ancestor.
    static engine::Vec2 getNodePosOnScene(engine::Node* node);
    // The node covers the rectangle whatever its anchor.
    static void setNodeBounds(engine::Node* node, const engine::Rect& rect);
    // The content size widened by the (scaled) sizes of the children, recursively.
    static engine::Size calculateContentSize(engine::Node* node);
    // Fits the inner container around its visible children (at least `minSize`) and
    // moves every child by the change, which is returned.
    static engine::Size updateScrollViewInnerContentSize(engine::ui::ScrollView* scrollView,
                                                         const engine::Size& minSize);

    // Widgets and editor effects.
    static engine::ProgressTimer* createProgress128(float percent, const engine::Color3B& colour);
    // The effect's node tree playing its timeline from frame 0, to be added to a
    // parent by the caller; null (with a log line) when the file cannot be loaded.
    static engine::Node* createAndRunEffectCSB(const std::string& file, bool loop, bool removeAtEnd);
    // The effect over a dark full-screen layer that a tap fades away.
    static engine::Node* createAndRunEffectCSBFullScreenWithDarkLayer(const std::string& file);
    // Frame events of effects: particle systems restart, sounds play.
    static void effectAnimationCallback(engine::EffectFrame* frame);
    static engine::AudioComponent* getAudioComponent(engine::Node* node);

    // ==== Geometry and colour (HelperGeometry.cpp) ====
    // Pure functions of their arguments, except the random points (the engine's
    // presentation stream).

    // Where a ray from `origin` along `direction` leaves the rectangle.
    static engine::Vec2 RectIntersectWithRay(const engine::Rect& rect, const engine::Vec2& origin,
                                             const engine::Vec2& direction);
    // Winding-angle test; a point on a vertex is inside, fewer than 3 vertices never.
    static bool polygonContains(const std::vector<engine::Vec2>& points, const engine::Vec2& point);
    // Strictly inside.
    static bool InBox2D(const engine::Vec2& point, const engine::Vec2& min, const engine::Vec2& max);
    // The crossing of a segment whose ends lie at signed distances d1 and d2 from a
    // line; false (and `out` untouched) when both ends lie on one side.
    static bool GetIntersection2D(float d1, float d2, const engine::Vec2& p1, const engine::Vec2& p2,
                                  engine::Vec2& out);
    // Radians into [-pi, pi].
    static float NormalizeAngle(float angle);
    // Drawn from the presentation stream; the forms with a stream serve the battle's
    // own draws, which must come from the simulation stream.
    static engine::Vec2 GetRandomPointOnCircle(const engine::Vec2& centre, float radius);
    static engine::Vec2 GetRandomPointOnCircle(const engine::Vec2& centre, float radius, engine::Random& random);
    // The radius is drawn uniformly, so points gather toward the centre.
    static engine::Vec2 GetRandomPointOnDisk(const engine::Vec2& centre, float radius);
    static engine::Vec2 GetRandomPointOnDisk(const engine::Vec2& centre, float radius, engine::Random& random);
    static int FloorInt(float x);

    // Degrees; pitch is measured from the +z axis.
    static engine::Vec3 yawPitchToDir(float yaw, float pitch);
    static bool GetIntersection(float d1, float d2, const engine::Vec3& p1, const engine::Vec3& p2, engine::Vec3& out);
    // Face test: axis 1 checks y and z, 2 checks x and z, 3 checks x and y.
    static bool InBox(const engine::Vec3& point, const engine::Vec3& min, const engine::Vec3& max, int axis);
    // The first face (in a fixed order, not the nearest) the segment crosses, or `l1`
    // when it starts inside.
    static bool GetIntersectionLineWithBox(const engine::Vec3& min, const engine::Vec3& max, const engine::Vec3& l1,
                                           const engine::Vec3& l2, engine::Vec3& out);

    static engine::Color4F normalizeColor(const engine::Color4F& colour);
    // Red in the lowest byte, alpha in the highest.
    static engine::Color4B toColor4B(uint32_t rgba);
    static engine::Vec3 toVec3(const engine::Color3B& colour);

private:
    // The URL without credentials, port, query and fragment, for log lines: query
    // strings can carry access tokens.
    static std::string urlForLog(const std::string& url);
    static const Variant* findValue(const VariantMap& map, const std::string& key);

    static int _timeZone;
};
