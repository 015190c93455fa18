#pragma once
// A simulated store in memory whose deliveries are signed with a key pair made
// now, its public half set as the store's key the game checks: a purchase on it
// is granted as a real store's would be. Remove puts the store and the settings back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedStoreService.h"

namespace testing_support {

// Null (with a test failure) when no key pair can be made.
inline SimulatedStoreService* InstallSignedSimulatedStore() {
    const auto pair = engine::Ed25519::Generate();
    EXPECT_TRUE(pair) << "no key pair";
    if (!pair) return nullptr;
    OS_SupportSettings settings;
    settings.storePublicKey = engine::Base64::Encode(pair->publicKey);
    OS_Support::SetSettings(settings);
    auto made = std::make_unique<SimulatedStoreService>(SimulatedStoreService::Options{{}, pair->privateKey});
    SimulatedStoreService* store = made.get();
    PlatformServices::SetStore(std::move(made));
    return store;
}

inline void RemoveSignedSimulatedStore() {
    OS_Support::Ins().myIAPManager.reset();
    PlatformServices::SetStore(nullptr);
    OS_Support::SetSettings({});
}

}  // namespace testing_support
