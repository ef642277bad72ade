#include "fleets/WofManagerDelegate.h"

#include "fleets/WofManager.h"

WofManagerDelegate::WofManagerDelegate() { WofManager::getInstance()->registerDelegate(this); }

// A copy is an observer of its own.
WofManagerDelegate::WofManagerDelegate(const WofManagerDelegate& /*other*/) : WofManagerDelegate() {}

// The manager may already be gone when the tests reset it; then nothing holds us.
WofManagerDelegate::~WofManagerDelegate() {
    if (WofManager* manager = WofManager::getInstanceIfExists()) {
        manager->unregisterDelegate(this);
    }
}

void WofManagerDelegate::wofSeasonChanged(const std::string& /*reason*/, int /*senderID*/) {}

void WofManagerDelegate::wofWarChanged(const VariantMap& /*war*/, const std::string& /*reason*/, int /*senderID*/) {}

void WofManagerDelegate::wofStartedMastersRound(int /*senderID*/, int /*round*/) {}
