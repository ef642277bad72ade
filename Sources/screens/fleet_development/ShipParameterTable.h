// The numbers behind a ship parameter panel: for each parameter of one ship's full
// parameter map its value and its difference to a second map, and the row layouts of
// the three class families. Plain values, no nodes; built by whoever shows the panel
// on the engine thread.
#pragma once

#include "foundation/EShipClass.h"
#include "foundation/Variant.h"

#include <map>
#include <string>
#include <vector>

class ShipParameterTable {
public:
    // One row of a panel layout. A row with neither a name nor a data key is a blank
    // spacer; `columnBreak` ends the column being filled instead of adding a row.
    struct Row {
        const char* nameKey;
        const char* dataKey;
        bool higherIsBetter;
        // The data key holds hundredths, shown in units with two decimals.
        bool hundredths;
        bool columnBreak;
    };

    static constexpr const char* kPrimaryWeaponKey = "PRIMARY_WEAPON";
    static constexpr const char* kDpsKey = "DPS";

    // Fills both tables from `ship` and `compare` (full parameter maps), dropping what
    // an earlier call left.
    void calculate(const VariantMap& ship, const VariantMap& compare);
    void clear();

    // 0 for a key that is not set.
    int getValue(const std::string& key) const;
    int getDifference(const std::string& key) const;
    bool hasValue(const std::string& key) const { return _values.count(key) != 0; }

    // Shell damage of all barrels of all primary turrets per second of reload; 0 without
    // a primary weapon or without a positive reload time.
    static int dps(const VariantMap& data);

    // The rows for a ship class: battleship layout for DD, CL, CA, BB and their
    // variants, carrier layout for CV and its variant, submarine layout for SS and its
    // variant, none for the other classes.
    static const std::vector<Row>& getLayout(EShipClass shipClass);

    // A difference is an improvement when it points the way that is better.
    static bool isImprovement(float difference, bool higherIsBetter);
    // "%d" of the value, "-" for 0.
    static std::string formatValue(int value);
    static std::string formatValue(float value);
    // "%+d" / "%+.2f".
    static std::string formatDifference(int difference);
    static std::string formatDifference(float difference);

private:
    void addValue(const VariantMap& ship, const VariantMap& compare, const std::string& key);
    void addValueGun(const VariantMap& ship, const VariantMap& compare, const std::string& key);
    void addValueDps(const VariantMap& ship, const VariantMap& compare);

    std::map<std::string, int> _values;
    std::map<std::string, int> _differences;
};
