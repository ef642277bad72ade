#include "screens/fleet_development/ShipParameterTable.h"

void ShipParameterTable::calculate(const VariantMap&, const VariantMap&) { clear(); }

void ShipParameterTable::clear() {
    _values.clear();
    _differences.clear();
}

int ShipParameterTable::getValue(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? 0 : it->second;
}

int ShipParameterTable::getDifference(const std::string& key) const {
    auto it = _differences.find(key);
    return it == _differences.end() ? 0 : it->second;
}

int ShipParameterTable::dps(const VariantMap&) { return 0; }

const std::vector<ShipParameterTable::Row>& ShipParameterTable::getLayout(EShipClass) {
    static const std::vector<Row> kNone;
    return kNone;
}

bool ShipParameterTable::isImprovement(float difference, bool higherIsBetter) {
    return higherIsBetter ? difference > 0.0f : difference < 0.0f;
}

std::string ShipParameterTable::formatValue(int value) { return value == 0 ? "-" : std::to_string(value); }
std::string ShipParameterTable::formatValue(float value) { return value == 0.0f ? "-" : std::to_string(value); }
std::string ShipParameterTable::formatDifference(int difference) { return std::to_string(difference); }
std::string ShipParameterTable::formatDifference(float difference) { return std::to_string(difference); }

void ShipParameterTable::addValue(const VariantMap&, const VariantMap&, const std::string&) {}
void ShipParameterTable::addValueGun(const VariantMap&, const VariantMap&, const std::string&) {}
void ShipParameterTable::addValueDps(const VariantMap&, const VariantMap&) {}
