// The logo screen, the application's first scene: the title music and three logos in a
// timed fade, then the check that the package holds the game's resources, which hands
// over to the start logic (or tells the player the installation is broken). A tap
// anywhere skips the rest of the sequence. Reference-counted scene owned by the
// director; engine thread.
#pragma once

#include "engine/Scene.h"

namespace engine {
class LayerColor;
class Sprite;
} // namespace engine

class MenuLogo : public engine::Scene {
public:
    // A file every complete package holds; its absence means a broken install.
    static constexpr const char* kBundleResource = "QVHarbour/Harbor_Animation_Idle.csb";
    static constexpr const char* kMusic = "music/glorius.ogg";
    static constexpr float kMusicVolume = 0.5f;
    static constexpr const char* kDeveloperLogo = "logos/logo_dev.png";
    static constexpr const char* kProductLogo = "logos/logo_KV.png";
    static constexpr const char* kMiddlewareLogo = "logos/logo_smartfox.png";
    // The sequence: the first logo fades in, shows, fades out; the other two fade in
    // a little later and show until the check.
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFirstLogoSeconds = 2.0f;
    static constexpr float kBetweenLogosSeconds = 0.25f;
    static constexpr float kLastLogosSeconds = 1.0f;
    static constexpr float kProductLogoRaise = 20.0f;
    // The middleware logo keeps this far from the work area's bottom-right corner.
    static constexpr float kCornerMargin = 10.0f;

    static MenuLogo* create();
    ~MenuLogo() override;

    bool init() override;

    // Stops the sequence and checks the package at once.
    void startGameCheck(engine::Ref* sender);
    // Runs the start logic when the package is complete; otherwise an error message
    // whose OK ends the application.
    static void checkGameBundleResource();

    engine::LayerColor* getBackgroundLayer() const { return _backgroundLayer; }
    engine::Sprite* getDeveloperLogo() const { return _developerLogo; }
    engine::Sprite* getProductLogo() const { return _productLogo; }
    engine::Sprite* getMiddlewareLogo() const { return _middlewareLogo; }

protected:
    MenuLogo() = default;

private:
    void runScene();
    // A logo sprite added fully transparent; an empty sprite when the image is missing.
    engine::Sprite* addLogo(const char* file);

    engine::LayerColor* _backgroundLayer = nullptr;
    engine::Sprite* _developerLogo = nullptr;
    engine::Sprite* _productLogo = nullptr;
    engine::Sprite* _middlewareLogo = nullptr;
};
