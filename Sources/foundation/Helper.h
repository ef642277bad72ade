// The program's shared utilities: reading server maps with defaults, small value
// conversions and the debug dump of value trees; number, duration and date text, string
// splitting and cleaning, the device clock and time zone, folder listing, image loading
// and web downloads. Static members only; the one piece of state is the cached time-zone
// offset. Engine thread only (the download callbacks arrive there too).
#pragma once

#include "engine/Data.h"
#include "foundation/Variant.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Image;
}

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
    // key<separator>value lines; see the .cpp for the quoting rule.
    static std::unordered_map<std::string, std::string>
    parseKeyValueText(const std::string& text, const std::string& separator, const std::string& lineDelimiter);

    // ---- Files and downloads.
    // Full paths of the folder's entries, folders with a trailing "/".
    static std::vector<std::string> listFiles(const std::string& folder);
    // A new image the caller owns (one reference), or null.
    static engine::Image* createImage(const std::string& path);
    // One GET through the engine's HTTP client; the callback runs once, on the engine
    // thread, with the body on success and an empty one otherwise.
    static void loadStringFromUrl(const std::string& url,
                                  const std::function<void(bool success, const std::string& body)>& callback);
    static void loadDataFromUrl(const std::string& url,
                                const std::function<void(bool success, engine::Data&& body)>& callback);

private:
    // The URL without credentials, port, query and fragment, for log lines: query
    // strings can carry access tokens.
    static std::string urlForLog(const std::string& url);
    static const Variant* findValue(const VariantMap& map, const std::string& key);

    static int _timeZone;
};
