/*
 * Plays a timed logo sequence, then either starts the game logic or stops at an error message.
 * init() builds everything through runScene(), which starts the music, adds the background, the
 * skip button and the logos, and runs one action sequence on the scene. The end of that sequence
 * and a tap on the skip button both lead to startGameCheck(), which cancels what is left of the
 * sequence before the resource check. The logo pointers are set before the sequence starts,
 * because its callbacks use them without a check.
 */
#include "screens/start/MenuLogo.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"

#include <new>

namespace {

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// The scene is handed to the autorelease pool only after init() succeeds; on failure it is still
// owned here and deleted, so the caller gets either a ready scene or null.
MenuLogo* MenuLogo::create() {
    auto* scene = new (std::nothrow) MenuLogo();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLogo::~MenuLogo() { KVLog("Release MenuLogo"); }

bool MenuLogo::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    runScene();
    return true;
}

engine::Sprite* MenuLogo::addLogo(const char* file) {
    engine::Sprite* logo = engine::Sprite::create(file);
    // The empty sprite stands in so that runScene() can position and fade every logo without a
    // null check; the timing stays the same when an image is missing.
    if (!logo) {
        logo = engine::Sprite::create();
    }
    logo->setOpacity(0);
    addChild(logo);
    return logo;
}

void MenuLogo::runScene() {
    KVLog("Run MenuLogo");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect workArea = GameLogic::getScreenWorkArea();

    AudioManager* audio = AudioManager::getInstance();
    audio->setMusicVolume(kMusicVolume);
    audio->playMusic(kMusic);

    _backgroundLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height);
    addChild(_backgroundLayer);

    // The button has no image and spans the window from its origin, so it takes taps wherever they
    // land.
    engine::ui::Button* skip = engine::ui::Button::create();
    skip->setScale9Enabled(true);
    skip->setContentSize(window);
    skip->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    skip->addClickEventListener([this](engine::Ref* sender) { startGameCheck(sender); });
    addChild(skip);

    _developerLogo = addLogo(kDeveloperLogo);
    _developerLogo->setPosition(window.width * 0.5f, window.height * 0.5f);
    _productLogo = addLogo(kProductLogo);
    _productLogo->setPosition(window.width * 0.5f, window.height * 0.5f + kProductLogoRaise);
    _middlewareLogo = addLogo(kMiddlewareLogo);
    _middlewareLogo->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _middlewareLogo->setPosition(workArea.getMaxX() - kCornerMargin, workArea.getMinY() + kCornerMargin);

    // The fades run on the logos while the sequence goes on: only the waits take time.
    runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { _developerLogo->runAction(engine::FadeIn::create(kFadeSeconds)); }),
        engine::DelayTime::create(kFirstLogoSeconds),
        engine::CallFunc::create([this] { _developerLogo->runAction(engine::FadeOut::create(kFadeSeconds)); }),
        engine::DelayTime::create(kBetweenLogosSeconds),
        engine::CallFunc::create([this] {
            // Counted from the start, the first logo begins to fade out at 2.0 s and needs until
            // 2.5 s, while these two begin at 2.25 s, so the fades overlap for a quarter of a
            // second. The check follows at 3.25 s.
            _productLogo->runAction(engine::FadeIn::create(kFadeSeconds));
            _middlewareLogo->runAction(engine::FadeIn::create(kFadeSeconds));
        }),
        engine::DelayTime::create(kLastLogosSeconds),
        engine::CallFunc::create([this] { startGameCheck(this); }),
    }));
}

void MenuLogo::startGameCheck(engine::Ref* /*sender*/) {
    // After a tap the sequence is still running; left alone, its last step would call this method
    // again and start the logic a second time.
    stopAllActions();
    checkGameBundleResource();
}

// An exists check is enough: the file is only a witness of a complete package.
void MenuLogo::checkGameBundleResource() {
    KVLog("MenuLogo::checkGameBundleResource()");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    GameLogic* logic = GameLogic::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(kBundleResource))) {
        KVLog("MenuLogo::checkGameBundleResource() -> file not found [%s]", kBundleResource);
        // runLogic() is not reached on this path, so closing the message ends the application
        // instead of going on.
        logic->showMenuMessage(
            localized("LS_APP_INSTALLED_INCORRECTLY"), localized("LS_ERROR"),
            [](engine::Node*) { GameLogic::getInstance()->exit(); }, {}, true);
        return;
    }
    logic->runLogic();
}
