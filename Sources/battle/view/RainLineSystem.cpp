/*
 * Draws short-lived streaks and drives one looping sound, both from the same rain strength. Each
 * update first moves the volume towards its goal, then makes as many streaks as the elapsed time
 * and the cap allow. A streak hangs in a holder that carries the tilt and the count, and both go
 * together when its time is over.
 */
#include "battle/view/RainLineSystem.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/AudioManager.h"
#include "foundation/Options.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kStreakInterval = 0.015f;
constexpr float kHolderRotation = -10.0f;
constexpr uint8_t kStreakOpacity = 100;
constexpr uint8_t kStreakGrey = 130;
constexpr float kSoundRise = 0.25f;
constexpr float kSoundFall = 0.5f;
constexpr float kSoundThreshold = 0.5f;

float draw01() { return engine::Random::presentation().nextFloat01(); }

} // namespace

RainLineSystem* RainLineSystem::create() {
    auto* system = new (std::nothrow) RainLineSystem();
    if (system && system->init()) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

RainLineSystem::~RainLineSystem() {
    // Zero stands for no running loop, as when init failed before the sound was started.
    if (soundID != 0) {
        AudioManager::getInstance()->stopEffect(soundID);
    }
}

std::string RainLineSystem::getDescription() const { return "RainLineSystem"; }

bool RainLineSystem::init() {
    if (!initSheet(kAtlas, "RainLineSystem")) {
        return false;
    }
    AudioManager* audio = AudioManager::getInstance();
    soundID = audio->playEffectLoop(kSound);
    if (soundID != 0) {
        // The loop plays silently from the start; smoothChangeSoundVolume only unmutes it and
        // moves its volume.
        audio->setEffectMuted(soundID, true);
        audio->setEffectVolume(soundID, 0.0f);
    }
    scheduleUpdate();
    return true;
}

void RainLineSystem::update(float dt) {
    // Comes before the early return, so the sound can still fade out once the rain has stopped.
    smoothChangeSoundVolume(dt);
    if (speedFactor <= 0.0f || !Options::GetInstance()->GetOption(Options::STORE_ADVANCED_WATER).asBool()) {
        return;
    }
    spawnTimer -= dt;
    // Rounded down: half strength allows 15 streaks, and a strength below one thirtieth allows
    // none.
    const int most = static_cast<int>(speedFactor * static_cast<float>(kMaxStreaks));
    // One frame may owe several streaks, as the interval is shorter than a frame at 60 per second.
    // The timer grows on each pass, so the loop ends even when createStreak makes nothing.
    while (spawnTimer <= 0.0f && liveCount < most) {
        spawnTimer += kStreakInterval;
        createStreak();
    }
}

void RainLineSystem::smoothChangeSoundVolume(float dt) {
    AudioManager* audio = AudioManager::getInstance();
    const float goal = speedFactor > kSoundThreshold ? 1.0f : 0.0f;
    if (goal > soundVolume) {
        if (soundVolume <= 0.0f && soundID != 0) {
            audio->setEffectMuted(soundID, false);
        }
        // A full rise takes 4 seconds and a full fall 2; the limit keeps the volume from passing
        // its goal.
        soundVolume = std::min(goal, soundVolume + kSoundRise * dt);
    } else if (goal < soundVolume) {
        soundVolume -= kSoundFall * dt;
        if (soundVolume < 0.0f) {
            soundVolume = 0.0f;
            if (soundID != 0) {
                audio->setEffectMuted(soundID, true);
            }
        }
    } else {
        return;
    }
    if (soundID != 0) {
        audio->setEffectVolume(soundID, soundVolume);
    }
}

void RainLineSystem::createStreak() {
    engine::SpriteBatchNode* sheet = getBatch();
    engine::Sprite* streak = createRandomSprite();
    // The holder is an empty sprite of the sheet, so that it may sit in the batch.
    engine::Sprite* holder = engine::Sprite::createWithTexture(sheet->getTexture(), engine::Rect());
    // Left before countIn, so a failed streak takes no place under the cap.
    if (!streak || !holder) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    holder->setPosition(engine::Vec2(window.width * draw01(), window.height));
    holder->setRotation(kHolderRotation);
    const float scale = 2.5f + 0.5f * draw01();
    streak->setOpacity(kStreakOpacity);
    streak->setColor(engine::Color3B(kStreakGrey, kStreakGrey, kStreakGrey));
    streak->setScale(scale);
    // Lifted by half its scaled height, the streak starts above the holder, which sits on the top
    // edge.
    streak->setPosition(engine::Vec2(0.0f, scale * streak->getContentSize().height / 2.0f));
    const float seconds = 0.25f + 0.1f * draw01();
    // The fall runs along the holder's tilted axis, while the length shrinks from 2.5 to 3 times
    // down to 1 and the width stays.
    streak->runAction(engine::Spawn::create({engine::FadeTo::create(seconds, 0),
                                             engine::MoveBy::create(seconds, engine::Vec2(0.0f, -window.height / 2.0f)),
                                             engine::ScaleTo::create(seconds, scale, 1.0f)}));
    holder->addChild(streak);
    countIn();
    holder->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create([this] { countOut(); }),
                                  engine::RemoveSelf::create()}));
    sheet->addChild(holder);
}
