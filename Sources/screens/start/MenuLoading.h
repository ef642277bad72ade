// The loading screen between the first connection and the first menu, also the
// "server stopped" screen: it asks the update location whether the game server is in
// maintenance (asking again every 15 s while it is), then brings the three data packs
// up to date one after another through AssetsManager, with progress, a rotating
// background, a hint and the version line, and hands over to GameLogic. Failed
// requests move to the next update location; five in a row show the connection-error
// dialog. Reference-counted scene owned by the director; engine thread. Owns the
// updater of the pack being loaded.
#pragma once

#include "engine/Scene.h"
#include "engine/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine
class AssetsManager;
class MenuLayoutBox;

class MenuLoading : public engine::Scene {
public:
    // One downloadable data pack.
    struct Asset {
        // The pack's folder in the writable folder and its file name on the server.
        std::string name;
        // The Options key of the installed build number.
        std::string versionKey;
        std::string statusKey;
        bool required = true;
        bool done = false;
        bool success = false;
    };

    static constexpr const char* kMusic = "music/glorius.ogg";
    static constexpr float kMusicVolume = 0.5f;
    // The status file's key and the values of a server in maintenance.
    static constexpr const char* kStatusKey = "KVServerStatus";
    static constexpr float kMaintenanceSeconds = 15.0f;
    // The fifth failed request in a row gives up on the update locations.
    static constexpr int kMaxFailures = 5;
    static constexpr int kBackgroundCount = 5;
    static constexpr float kBackgroundSeconds = 10.0f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr const char* kBackgroundKey = "showNextBackground";
    static constexpr int kHintCount = 10;
    static constexpr const char* kBarImage = "loading/loading_bar.png";
    static constexpr const char* kBarCoverImage = "loading/loading_bar_cover.png";
    static constexpr const char* kVersionName = "version";
    static constexpr const char* kCurrentName = "current";
    static constexpr const char* kTotalName = "total";
    static constexpr int kErrorDialogZ = 15;
    static constexpr const char* kErrorDialogName = "connectionError";

    static MenuLoading* create(bool forcedMaintenance);
    ~MenuLoading() override;

    // The live loading scene, or null.
    static MenuLoading* _instance;

    using engine::Scene::init;
    virtual bool init(bool forcedMaintenance);
    void update(float dt) override;

    void checkServerStatus();
    void checkServerStatusHandler(bool ok, const std::string& text);
    // Drops the reply when no loading scene exists any more.
    static void checkServerStatusHandlerWrapper(bool ok, const std::string& text);

    void loadAssets();
    void loadAsset(Asset* asset);
    void loadCurrAsset();
    void loadNextAsset();
    bool isAssetsUpToDate() const;
    void loadGame();
    void loadGameWrapper();

    // The updater's callbacks.
    void onDownloadError(int code);
    void onDownloadProgress(int done, int total);
    void onUnzipProgress(int done, int total);
    void onDownloadSuccess();

    void showProgress(bool show);
    void updateVersionLabel();
    void setLoadingInfoStatus(const std::string& key, const engine::Color3B& colour);
    static std::string getHintString();
    void showNextBackground(float dt);
    void createConnectionErrorMessage();
    void sendReport(engine::Ref* sender);
    void reloadScene(engine::Ref* sender);

    bool isMaintenance() const { return _maintenance; }
    float getMaintenanceTimer() const { return _maintenanceTimer; }
    bool isStatusBusy() const { return _statusBusy; }
    int getFailureCounter() const { return _failureCounter; }
    const std::vector<Asset>& getAssets() const { return _assets; }
    const Asset* getCurrentAsset() const { return _currentAsset; }
    AssetsManager* getUpdater() const { return _updater.get(); }
    engine::Label* getStatusLabel() const { return _statusLabel; }
    engine::ProgressTimer* getProgressBar() const { return _progressBar; }
    MenuLayoutBox* getNumbersRow() const { return _numbersRow; }
    const std::vector<engine::Sprite*>& getBackgrounds() const { return _backgrounds; }
    engine::Sprite* getCurrentBackground() const { return _currentBackground; }

protected:
    MenuLoading() = default;

private:
    void runScene();
    void createBackgroundScreens();
    engine::Sprite* createBackgroundScaled(const std::string& file);
    MenuLayoutBox* createInfoBox();
    void createAssets();
    // Counts a failed request; true when it was the last one allowed.
    bool countFailure();
    // The numbers show done and total divided by `divisor`.
    void setProgress(int64_t done, int64_t total, int divisor, const char* totalFormat);
    static std::string folderOf(const Asset& asset);

    engine::Size _windowSize;
    engine::Rect _workArea;
    std::vector<Asset> _assets;
    size_t _assetIndex = 0;
    Asset* _currentAsset = nullptr;
    std::unique_ptr<AssetsManager> _updater;
    int _failureCounter = 0;
    bool _maintenance = false;
    float _maintenanceTimer = 0.0f;
    bool _statusBusy = false;
    bool _forcedMaintenance = false;
    // The pack loads gave up: the dialog is shown and nothing is tried again.
    bool _gaveUp = false;
    engine::Label* _statusLabel = nullptr;
    MenuLayoutBox* _numbersRow = nullptr;
    engine::Label* _separatorLabel = nullptr;
    engine::Node* _progressNode = nullptr;
    engine::ProgressTimer* _progressBar = nullptr;
    std::vector<engine::Sprite*> _backgrounds;
    engine::Sprite* _currentBackground = nullptr;
};
