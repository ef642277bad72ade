#include "fleets/ConquerManagerDelegate.h"

#include "fleets/ConquerManager.h"

ConquerManagerDelegate::ConquerManagerDelegate() { ConquerManager::getInstance()->registerDelegate(this); }

// A copy is an observer of its own.
ConquerManagerDelegate::ConquerManagerDelegate(const ConquerManagerDelegate& /*other*/) : ConquerManagerDelegate() {}

// The manager may already be gone when the tests reset it; then nothing holds us.
ConquerManagerDelegate::~ConquerManagerDelegate() {
    if (ConquerManager* manager = ConquerManager::getInstanceIfExists()) {
        manager->unregisterDelegate(this);
    }
}

void ConquerManagerDelegate::cwCountryChanged(int /*countryID*/, const std::string& /*reason*/, int /*senderID*/) {}

void ConquerManagerDelegate::cwCityChanged(int /*countryID*/, int /*cityID*/, const std::string& /*reason*/,
                                           int /*senderID*/) {}

void ConquerManagerDelegate::cwCityDefenderShipChanged(int /*countryID*/, int /*cityID*/, int /*playerID*/,
                                                       const VariantMap& /*defenderShip*/,
                                                       const std::string& /*reason*/, int /*senderID*/) {}

void ConquerManagerDelegate::cwCityDefenderShipsChanged(int /*countryID*/, int /*cityID*/,
                                                        const VariantVector& /*defenderShips*/,
                                                        const std::string& /*reason*/, int /*senderID*/) {}

void ConquerManagerDelegate::cwWarChanged(const VariantMap& /*war*/, const std::string& /*reason*/, int /*senderID*/) {}

void ConquerManagerDelegate::cwPillageChanged(const VariantMap& /*pillage*/, const std::string& /*reason*/,
                                              int /*senderID*/) {}
