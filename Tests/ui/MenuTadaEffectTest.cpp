// The burst over a number that went up: it centres itself on its label and leaves
// once both of its emitters have finished.
#include "ui/MenuTadaEffect.h"

#include "AccountWidgetFixture.h"
#include "LogCapture.h"
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using MenuTadaEffectTest = AccountWidgetFixture;

TEST_F(MenuTadaEffectTest, RemovesItselfOnlyOnceBothEmittersHaveFinished) {
    engine::Label* label = show(engine::Label::createWithSystemFont("1 500", "Roboto-Bold", 20.0f));
    MenuTadaEffect::addTo(label);
    ASSERT_EQ(burstsOn(label), 1);
    auto* effect = static_cast<MenuTadaEffect*>(label->getChildren().back());
    EXPECT_EQ(effect->getLocalZOrder(), MenuTadaEffect::kZOrder);
    EXPECT_EQ(effect->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));
    ASSERT_EQ(effect->getSystems().size(), 2u);
    for (engine::ParticleSystem* system : effect->getSystems()) {
        EXPECT_EQ(system->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
        EXPECT_EQ(system->getPositionNormalized(), engine::Vec2(0.5f, 0.5f));
    }

    frames(10, 0.1f); // 1.0 s: the short emitter is done, the long one still runs
    EXPECT_EQ(effect->getSystems().size(), 1u);
    EXPECT_EQ(burstsOn(label), 1);
    frames(6, 0.1f); // 1.6 s: the check after the long one's end
    EXPECT_EQ(burstsOn(label), 0);
}

TEST_F(MenuTadaEffectTest, WithoutItsEmitterFilesItLeavesAtTheFirstCheck) {
    std::filesystem::remove_all(package.file("pd_particle"));
    LogCapture::expect(
        std::regex(R"(ParticleSystem::initWithFile\(\) -> file not found \[pd_particle/tada_resources[12]\.plist\])"));
    engine::Label* label = show(engine::Label::createWithSystemFont("7", "Roboto-Bold", 20.0f));
    MenuTadaEffect::addTo(label);
    ASSERT_EQ(burstsOn(label), 1);
    EXPECT_TRUE(static_cast<MenuTadaEffect*>(label->getChildren().back())->getSystems().empty());
    frames(6, 0.1f);
    EXPECT_EQ(burstsOn(label), 0);
    MenuTadaEffect::addTo(nullptr);
}

} // namespace
