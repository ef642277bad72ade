// Why a ship may not go into battle, as the readiness check of the application
// controller answers it; ship pickers show the matching text. A plain value.
#pragma once

#include <cstdint>

struct ShipValidationState {
    enum Code : int32_t {
        Ready = 0,
        NotBuilt = 1,
        Repairing = 2,
        LowCondition = 3,
        LowFuel = 4,
    };

    int32_t code = Ready;

    bool isReady() const { return code == Ready; }
    bool operator==(const ShipValidationState& other) const { return code == other.code; }
    bool operator!=(const ShipValidationState& other) const { return code != other.code; }
};
