/*
 * Runs the start of the game as a small state machine: it asks the update server for its status,
 * brings the data packs up to date one after another, then hands over to GameLogic. runScene
 * builds the widgets and the pack list and sends the first request; from then on update() decides
 * each frame what comes next, from the busy, maintenance and gave-up flags and from the current
 * pack's done and success flags. The updater's callbacks set those pack flags and refresh the
 * display, and leave the next step to update(). Status failures and pack failures share one
 * counter, and when it reaches its limit a dialog offers a report or a restart.
 */
#include "screens/start/MenuLoading.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "foundation/AssetsManager.h"
#include "foundation/AudioManager.h"
#include "foundation/GameApplication.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "foundation/android/CrashlyticsProxy.h"
#include "server/GameServer.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kYellow(255, 255, 0);
const engine::Color4B kWhite4(255, 255, 255, 255);
const engine::Color4B kBlack4(0, 0, 0, 255);
const engine::Color3B kBarColour(20, 255, 0);
const engine::Color3B kBarBackColour(150, 150, 150);
const engine::Color4B kInfoBackColour(0, 0, 0, 180);
const engine::Color4B kDialogBackColour(230, 227, 219, 255);
constexpr float kInfoSpacing = 4.0f;
constexpr float kNumbersSpacing = 5.0f;
constexpr float kTextSize = 22.0f;
constexpr float kNumbersSize = 16.0f;
constexpr float kVersionSize = 16.0f;
constexpr float kHintMargin = 40.0f;
constexpr float kInfoBackMargin = 20.0f;
constexpr float kInfoRaise = 30.0f;
// Seen by nobody as long as the bar is hidden at the start: setProgress writes a real percentage
// before it shows the bar.
constexpr float kInitialPercent = 50.0f;
constexpr int kVersionZ = 10;
constexpr int kKilobyte = 1024;
const engine::Size kErrorDialogSize(520.0f, 200.0f);
constexpr float kErrorTextSize = 28.0f;
constexpr float kErrorTextWidth = 800.0f;
constexpr float kErrorDelimiterWidth = 700.0f;
constexpr float kErrorSpacing = 5.0f;
constexpr float kErrorBackMargin = 20.0f;
constexpr float kErrorButtonSpacing = 10.0f;
constexpr float kErrorButtonWidth = 180.0f;

// Any other value, a missing key included, means the server is open.
bool isMaintenanceValue(const std::string& value) {
    // The comparison is exact, so case and spaces count: "off" and "OFF" match, while "Off" or
    // "paused" leaves the server open.
    static const char* const kValues[] = {"0", "OFF", "off", "PAUSE", "PAUSED"};
    return std::find(std::begin(kValues), std::end(kValues), value) != std::end(kValues);
}

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* outlinedLabel(const std::string& text, const char* font, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(kWhite4);
    label->enableOutline(kBlack4, 1);
    return label;
}

// A sprite of the image, or an empty one when it is missing (the loader logs it).
engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

// The loading scene that receives status answers: init sets it and the destructor clears it.
MenuLoading* MenuLoading::_instance = nullptr;

MenuLoading* MenuLoading::create(bool forcedMaintenance) {
    auto* scene = new (std::nothrow) MenuLoading();
    if (scene && scene->init(forcedMaintenance)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MenuLoading::~MenuLoading() {
    KVLog("Release MenuLoading");
    // The updater's callbacks capture this scene, so it is destroyed first, while the members they
    // use still exist.
    _updater.reset();
    // A newer loading scene may have registered itself before this one is destroyed; its pointer
    // must survive.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool MenuLoading::init(bool forcedMaintenance) {
    if (!engine::Scene::init()) {
        return false;
    }
    // Registered before runScene, because that starts the request whose answer is delivered
    // through this pointer.
    _instance = this;
    _forcedMaintenance = forcedMaintenance;
    runScene();
    return true;
}

// One source for the pack's path, with a trailing slash; the existence check, the search path and
// the backup attribute all use it.
std::string MenuLoading::folderOf(const Asset& asset) {
    return engine::FileUtils::getInstance()->getWritablePath() + asset.name + "/";
}

// The order matters. The window size comes first because the backgrounds and the hint are measured
// by it; the info box comes before any status text or progress call, since those write into its
// labels; the pack list exists before the server is asked, because the answer starts the
// downloads.
void MenuLoading::runScene() {
    KVLog("Run MenuLoading");
    _windowSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    AudioManager* audio = AudioManager::getInstance();
    audio->setMusicVolume(kMusicVolume);
    audio->playMusic(kMusic);

    createBackgroundScreens();
    showNextBackground(0.0f);
    schedule([this](float dt) { showNextBackground(dt); }, kBackgroundSeconds, kBackgroundKey);

    MenuLayoutBox* infoBox = createInfoBox();
    showProgress(false);
    createAssets();
    if (engine::Application* application = engine::Application::getInstance()) {
        application->setKeepScreenOn(true);
    }

    // The box is laid out now so that its size is known: the band behind it is cut to that height
    // plus a margin. A box 100 high gives a band of 120, with 10 free above and below.
    infoBox->doLayout();
    const engine::Size boxSize = infoBox->getContentSize();
    engine::LayerColor* infoBack =
        engine::LayerColor::create(kInfoBackColour, _windowSize.width, boxSize.height + kInfoBackMargin);
    // Lets the anchor set on the next line count for the position: the middle of the band's lower
    // edge is placed, 30 above the bottom of the work area.
    infoBack->setIgnoreAnchorPointForPosition(false);
    infoBack->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    infoBack->setPosition(_windowSize.width * 0.5f, _workArea.getMinY() + kInfoRaise);
    infoBox->setPosition(infoBack->getContentSize().width * 0.5f, infoBack->getContentSize().height * 0.5f);
    infoBack->addChild(infoBox);
    addChild(infoBack);

    updateVersionLabel();
    _failureCounter = 0;
    // A forced start shows the maintenance text and waits before it asks the server at all. The
    // flag stays set meanwhile, so the first readable answer is also treated as maintenance; the
    // handler clears it then, and later answers are taken at their word.
    if (_forcedMaintenance) {
        _maintenance = true;
        _maintenanceTimer = kMaintenanceSeconds;
        setLoadingInfoStatus("LS_SERVER_MAINTENANCE", kYellow);
    } else {
        checkServerStatus();
    }
    // Frames are requested last, when the widgets and flags that update() reads are in place.
    scheduleUpdate();
}

// ---- Widgets.

void MenuLoading::createBackgroundScreens() {
    for (int i = 1; i <= kBackgroundCount; ++i) {
        char file[64];
        std::snprintf(file, sizeof(file), "loading/welcome_%02d.jpg", i);
        engine::Sprite* background = createBackgroundScaled(file);
        // All pictures start hidden and fully transparent; showNextBackground brings them in. The
        // vector holds plain pointers, which stay valid because the scene owns the sprites as
        // children.
        background->setVisible(false);
        background->setOpacity(0);
        addChild(background);
        _backgrounds.push_back(background);
    }
}

// Covers the window whatever its shape; a missing image stays unscaled.
engine::Sprite* MenuLoading::createBackgroundScaled(const std::string& file) {
    engine::Sprite* background = spriteOrEmpty(file);
    const engine::Size image = background->getContentSize();
    if (image.width > 0.0f && image.height > 0.0f) {
        // The larger ratio wins, so no edge stays bare. A 1024 by 768 image in a 1280 by 720
        // window has ratios 1.25 and 0.94; 1.25 makes it 1280 by 960, and 240 of its height falls
        // outside the window.
        background->setScale(std::max(_windowSize.width / image.width, _windowSize.height / image.height));
    }
    background->setPosition(_windowSize.width * 0.5f, _windowSize.height * 0.5f);
    return background;
}

// Picks at random, so the same picture can come up again; it then simply stays for another period.
// The first call shows its picture at once, without a fade, so that the scene does not open on an
// empty background.
void MenuLoading::showNextBackground(float /*dt*/) {
    if (_backgrounds.empty()) {
        return;
    }
    const int last = static_cast<int>(_backgrounds.size()) - 1;
    engine::Sprite* picked = _backgrounds[static_cast<size_t>(engine::Random::presentation().nextInt(0, last))];
    if (!_currentBackground) {
        picked->setVisible(true);
        picked->setOpacity(255);
        _currentBackground = picked;
        return;
    }
    if (picked == _currentBackground) {
        return;
    }
    // Stops a fade that may still be running, so that two fades do not work on the same opacity.
    _currentBackground->stopAllActions();
    _currentBackground->runAction(
        engine::Sequence::create({engine::FadeOut::create(kBackgroundFadeSeconds), engine::Hide::create()}));
    // The picked sprite may still be fading out from an earlier turn; without this its pending
    // Hide would make it vanish after it had been shown.
    picked->stopAllActions();
    picked->setOpacity(0);
    // The delay equals the fade-out of the old picture, so the new one begins to appear only when
    // the old one is gone.
    picked->runAction(
        engine::Sequence::create({engine::DelayTime::create(kBackgroundFadeSeconds), engine::Show::create(),
                                  engine::FadeIn::create(kBackgroundFadeSeconds)}));
    _currentBackground = picked;
}

// Creates the widgets the rest of the class writes to: the status label, the numbers row and the
// bar. The members are plain pointers into the node tree, so the box must be added to the scene by
// the caller, as runScene does.
MenuLayoutBox* MenuLoading::createInfoBox() {
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kInfoSpacing);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    engine::Label* hint = outlinedLabel(getHintString(), "Roboto-Regular", kTextSize);
    hint->setDimensions(_windowSize.width - kHintMargin, 0.0f);
    hint->setAlignment(engine::TextHAlignment::CENTER);
    box->addChild(hint);

    _statusLabel = outlinedLabel(localized("LS_CHECKING_FOR_UPDATES"), "Roboto-Regular", kTextSize);
    box->addChild(_statusLabel);

    _numbersRow = MenuLayoutBoxHorizontal::create(kNumbersSpacing);
    // The numbers here and in the total are placeholders; setProgress finds both labels by name
    // and replaces their texts before it counts them as shown.
    engine::Label* current = outlinedLabel("100000", "Roboto-Bold", kNumbersSize);
    current->setName(kCurrentName);
    _numbersRow->addChild(current);
    _separatorLabel = outlinedLabel("/", "Roboto-Bold", kNumbersSize);
    _numbersRow->addChild(_separatorLabel);
    engine::Label* total = outlinedLabel("100000 kb", "Roboto-Bold", kNumbersSize);
    total->setName(kTotalName);
    _numbersRow->addChild(total);
    box->addChild(_numbersRow);

    engine::Sprite* back = spriteOrEmpty(kBarImage);
    const engine::Size barSize = back->getContentSize();
    // The holder takes the bar image's size, and its three layers share one centre in drawing
    // order: grey back, green bar, cover on top.
    _progressNode = engine::Node::create();
    _progressNode->setContentSize(barSize);
    _progressNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 centre(barSize.width * 0.5f, barSize.height * 0.5f);
    back->setColor(kBarBackColour);
    back->setPosition(centre);
    _progressNode->addChild(back);
    _progressBar = engine::ProgressTimer::create(spriteOrEmpty(kBarImage));
    _progressBar->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x only make the bar grow from left to
    // right.
    _progressBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
    _progressBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    _progressBar->setColor(kBarColour);
    _progressBar->setPercentage(kInitialPercent);
    _progressBar->setPosition(centre);
    _progressNode->addChild(_progressBar);
    engine::Sprite* cover = spriteOrEmpty(kBarCoverImage);
    cover->setPosition(centre);
    _progressNode->addChild(cover);
    box->addChild(_progressNode);
    return box;
}

void MenuLoading::showProgress(bool show) {
    _numbersRow->setVisible(show);
    _progressNode->setVisible(show);
}

void MenuLoading::setLoadingInfoStatus(const std::string& key, const engine::Color3B& colour) {
    _statusLabel->setString(localized(key));
    _statusLabel->setTextColor(engine::Color4B(colour, 255));
}

std::string MenuLoading::getHintString() {
    char key[64];
    // Hint keys are numbered from 0 to kHintCount - 1, so each number in that range needs its text
    // in the localisation data.
    std::snprintf(key, sizeof(key), "LS_LOADING_HINT_%d", engine::Random::presentation().nextInt(0, kHintCount - 1));
    return localized(key);
}

// Builds the label anew each time, after removing the old one by name, so there is one at most. It
// is called again when a pack finishes, because the local versions in it may have changed. With
// build 34, a publisher starting with A, map 5 and base 7 it ends in "(34)A res:(map5 db7)".
void MenuLoading::updateVersionLabel() {
    removeChildByName(kVersionName);
    Options* options = Options::GetInstance();
    const std::string& publisher = GameServer::_publisher;
    char text[256];
    // The publisher appears as its first letter only, or as a space when the string is empty,
    // which also avoids reading a character that is not there.
    std::snprintf(text, sizeof(text), "ver: %s (%i)%c res:(map%d db%d)", PlatformHelper::getVersionName().c_str(),
                  PlatformHelper::getBuildNumber(), publisher.empty() ? ' ' : publisher[0],
                  options->GetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION).asInt(),
                  options->GetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION).asInt());
    engine::Label* label = outlinedLabel(text, "Roboto-Medium", kVersionSize);
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    label->setPosition(_workArea.getMinX(), _workArea.getMinY());
    addChild(label, kVersionZ, kVersionName);
}

// The bar and the numbers; an unknown total (0 or less) leaves the bar at 0 and shows
// no total. The per cent is taken in 64 bits: done x 100 leaves an int past 21 MB.
void MenuLoading::setProgress(int64_t done, int64_t total, int divisor, const char* totalFormat) {
    _progressBar->setPercentage(static_cast<float>(AssetsManager::downloadPercent(done, total)));
    showProgress(true);
    char text[64];
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(done / divisor));
    Helper::findNodeByNameSetText(_numbersRow, kCurrentName, text);
    const bool known = total > 0;
    std::snprintf(text, sizeof(text), totalFormat, static_cast<long long>(known ? total / divisor : 0));
    Helper::findNodeByNameSetText(_numbersRow, kTotalName, known ? text : "");
    Helper::findNodeByNameSetVisible(_numbersRow, kTotalName, known);
    _separatorLabel->setVisible(known);
    // The texts have changed width, and the total may have been hidden, so the row is arranged
    // again.
    _numbersRow->doLayout();
}

// ---- Server status.

void MenuLoading::checkServerStatus() {
    KVLog("checkServerStatus()");
    // Holds update() back until the answer arrives; the handler clears it on success and on
    // failure alike.
    _statusBusy = true;
    _maintenance = false;
    setLoadingInfoStatus("LS_CONNECTING_TO_SERVER", kWhite);
    GameServer* server = GameServer::getInstance();
    Helper::loadStringFromUrl(server->getUpdateUrl() + server->getUpdateStatusFileName(),
                              [](bool ok, const std::string& text) { checkServerStatusHandlerWrapper(ok, text); });
}

void MenuLoading::checkServerStatusHandlerWrapper(bool ok, const std::string& text) {
    // An answer that arrives when no loading scene exists is dropped.
    if (_instance) {
        _instance->checkServerStatusHandler(ok, text);
    }
}

// An empty text counts as a failure even if the request itself succeeded. A readable answer resets
// the counter and leads either to the maintenance wait or to the packs; a failure moves on to the
// next update address and asks again, until the counter reaches its limit.
void MenuLoading::checkServerStatusHandler(bool ok, const std::string& text) {
    _statusBusy = false;
    if (ok && !text.empty()) {
        _failureCounter = 0;
        const auto values = Helper::parseKeyValueText(text, "=", "\n");
        const auto status = values.find(kStatusKey);
        _maintenance = _forcedMaintenance || (status != values.end() && isMaintenanceValue(status->second));
        _forcedMaintenance = false;
        if (_maintenance) {
            _maintenanceTimer = kMaintenanceSeconds;
            setLoadingInfoStatus("LS_SERVER_MAINTENANCE", kYellow);
        } else {
            loadAssets();
        }
        return;
    }
    if (countFailure()) {
        createConnectionErrorMessage();
        return;
    }
    GameServer::getInstance()->setUpdateUrlNext();
    checkServerStatus();
}

// Returns true once the failures in a row reach the limit. A limit of 3 would allow two retries:
// the calls return false, false, true. A readable status answer or a finished pack sets the count
// back to 0.
bool MenuLoading::countFailure() {
    ++_failureCounter;
    return _failureCounter >= kMaxFailures;
}

// ---- Frame.

void MenuLoading::update(float dt) {
    if (_statusBusy) {
        return;
    }
    if (_maintenance) {
        _maintenanceTimer -= dt;
        // The wait is over, so the server is asked again; its answer decides between another wait
        // and the downloads.
        if (_maintenanceTimer <= 0.0f) {
            _maintenance = false;
            checkServerStatus();
        }
        return;
    }
    if (_updater && !_gaveUp) {
        if (!_currentAsset) {
            loadNextAsset();
        } else if (_currentAsset->done) {
            // Only here is a finished pack followed by the next step. The callbacks must not do it
            // themselves, as loading a pack destroys the updater that is calling them.
            updateVersionLabel();
            if (_currentAsset->success) {
                loadNextAsset();
            } else if (countFailure()) {
                // From now on the pack branch is skipped, so the failed pack is not counted again
                // each frame and the dialog is created once.
                _gaveUp = true;
                createConnectionErrorMessage();
                return;
            } else {
                GameServer::getInstance()->setUpdateUrlNext();
                // Retries the same pack from the new address: the index has not moved.
                loadCurrAsset();
            }
        }
        // The step above may have put a new updater in place, so the member is read again here.
        if (_updater) {
            _updater->update();
        }
    }
    // Frames are stopped before the game is started, so that loadGame runs once.
    if (isAssetsUpToDate()) {
        unscheduleUpdate();
        loadGame();
    }
}

// ---- Packs.

void MenuLoading::createAssets() {
    // The list's order is the order of download, and its last entry is the one after which the
    // status says that the version is updated.
    _assets = {
        {"kvr_dbase", Options::KEY_DATA_DBASE_LOCAL_VERSION, "LS_LOADING_DB_UPDATES"},
        {"data_online_map", Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION, "LS_LOADING_MAP_UPDATES"},
        {"data_localizable", Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION, "LS_LOADING_WORK_UPDATES"},
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const Asset& asset : _assets) {
        const std::string folder = folderOf(asset);
        if (asset.required && !files->isDirectoryExist(folder)) {
            KVLog("%s folder not exist [%s]", asset.name.c_str(), folder.c_str());
            // The files are gone, so the stored version no longer describes anything on disk; 0
            // replaces it before the updater is given this key.
            Options::GetInstance()->SetOption(asset.versionKey, 0);
        }
    }
    // AssetsManager refuses zip entries that would leave the pack's folder and linked
    // pack folders, so what lands in front of the search paths stays in its folder.
    for (const Asset& asset : _assets) {
        GameApplication::setSearchPath(folderOf(asset));
    }
}

void MenuLoading::loadAssets() {
    _updater.reset();
    _assetIndex = 0;
    loadCurrAsset();
}

void MenuLoading::loadCurrAsset() {
    if (_assetIndex < _assets.size()) {
        loadAsset(&_assets[_assetIndex]);
    }
}

void MenuLoading::loadNextAsset() {
    // After the last pack the index equals the list's size; loadCurrAsset then does nothing, and
    // _currentAsset keeps pointing at the last pack.
    ++_assetIndex;
    loadCurrAsset();
}

void MenuLoading::loadAsset(Asset* asset) {
    // Points into the _assets vector, so that vector must not grow or be reassigned while a pack
    // is in work.
    _currentAsset = asset;
    // Clears the result of an earlier attempt; a retry would otherwise look finished to update()
    // before it had begun.
    asset->done = false;
    asset->success = false;
    KVLog("MenuLoading::loadAsset() -> %s", asset->name.c_str());
    // The old updater is destroyed before the new one is created; with the next line alone, both
    // would exist for a moment and, on a retry, for the same pack.
    _updater.reset();
    _updater.reset(AssetsManager::create(
        GameServer::getInstance()->getUpdateUrl(), asset->name, engine::FileUtils::getInstance()->getWritablePath(),
        asset->required, asset->versionKey, [this](int code) { onDownloadError(code); },
        [this](int done, int total) { onDownloadProgress(done, total); },
        [this](int done, int total) { onUnzipProgress(done, total); }, [this] { onDownloadSuccess(); }));
    setLoadingInfoStatus(asset->statusKey, kWhite);
}

// Packs that are not required do not hold up the start. For an empty list the answer would be
// true, so createAssets has to come before the first frame.
bool MenuLoading::isAssetsUpToDate() const {
    return std::all_of(_assets.begin(), _assets.end(),
                       [](const Asset& asset) { return !asset.required || asset.success; });
}

void MenuLoading::onDownloadError(int code) {
    if (!_currentAsset) {
        return;
    }
    const char* name = _currentAsset->name.c_str();
    KVLog("onDownloadError() -> asset:%s code:%d", name, code);
    // Not a failure: the local pack is already the newest, so it counts as a success and ends the
    // run of failures.
    if (code == AssetsManager::kErrorNoNewVersion) {
        _failureCounter = 0;
        _currentAsset->success = true;
        if (_currentAsset == &_assets.back()) {
            setLoadingInfoStatus("LS_VERSION_UPDATED", kWhite);
        }
    } else if (code == AssetsManager::kErrorNetwork) {
        KVLog("Error: can't get %s asset file! Network problem", name);
    } else if (code == AssetsManager::kErrorUncompress) {
        KVLog("Error: can't unzip %s file!", name);
        char text[128];
        std::snprintf(text, sizeof(text), "Can't extract %s assets", name);
        // Only an unpacking error is shown to the player at once; a network error is just logged
        // here and is retried by update().
        GameLogic::getInstance()->showMenuMessage(text, "Update error", {}, {}, true);
    }
    // Set for every code, known or not, because update() waits for it. Success stays false for a
    // real error, which makes update() count a failure.
    _currentAsset->done = true;
}

void MenuLoading::onDownloadProgress(int done, int total) { setProgress(done, total, kKilobyte, "%lld kb"); }

void MenuLoading::onUnzipProgress(int done, int total) {
    setLoadingInfoStatus("LS_LOADING_EXTRACTING", kWhite);
    // Unpacking counts are shown undivided and without a unit, so 12 of 40 reads "12 / 40".
    setProgress(done, total, 1, "%lld");
}

void MenuLoading::onDownloadSuccess() {
    if (!_currentAsset) {
        return;
    }
    // The limit is for failures in a row, so each pack that arrives gives the next one the full
    // number of attempts.
    _failureCounter = 0;
    _currentAsset->done = true;
    _currentAsset->success = true;
    if (_currentAsset == &_assets.back()) {
        setLoadingInfoStatus("LS_VERSION_UPDATED", kWhite);
    }
    updateVersionLabel();
    PlatformHelper::addSkipBackupAttributeToItemAtPath(folderOf(*_currentAsset));
}

// ---- Handing over.

void MenuLoading::loadGame() {
    if (engine::Application* application = engine::Application::getInstance()) {
        // Undoes the setting made in runScene, which kept the screen lit during the downloads.
        application->setKeepScreenOn(false);
    }
    GameLogic* logic = GameLogic::getInstance();
    // With the game logic already running, its resources are loaded again and the scene layer is
    // reset; otherwise this is the first start, and runLogic connects to the server.
    if (logic->_isRunning) {
        GameLogic::initResources();
        logic->resetSceneLayer();
        return;
    }
    setLoadingInfoStatus("LS_CONNECTING_TO_SERVER", kWhite);
    logic->runLogic();
}

void MenuLoading::loadGameWrapper() { loadGame(); }

// ---- Connection-error dialog.

void MenuLoading::createConnectionErrorMessage() {
    // Removes an earlier dialog of that name, so that two never lie on top of each other.
    removeChildByName(kErrorDialogName);
    MenuSimple* dialog = MenuSimple::create(kErrorDialogSize);
    if (!dialog) {
        return;
    }
    dialog->setBlick("menu_button_blick.png");
    dialog->createHeaderWithText("LS_CONNECTION_ERROR");

    MenuLayoutBox* texts = MenuLayoutBoxVerticalReverse::create(kErrorSpacing);
    // The empty key stands for the dividing line between the two paragraphs and is tested before
    // any lookup.
    for (const char* key : {"LS_CONNECTION_ERROR_CHECK_CONNECT", "", "LS_CONNECTION_ERROR_SEND_REPORT"}) {
        if (*key == '\0') {
            texts->addChild(MenuSimple::createDelimiterLineHorizontal(kErrorDelimiterWidth));
            continue;
        }
        engine::Label* text = engine::Label::createWithSystemFont(localized(key), "Roboto-Regular", kErrorTextSize,
                                                                  engine::Size(kErrorTextWidth, 0.0f));
        text->setAlignment(engine::TextHAlignment::CENTER);
        text->setTextColor(kBlack4);
        texts->addChild(text);
    }
    // As with the info box, the layout must come before the size is read, because the background
    // is cut to it.
    texts->doLayout();
    const engine::Size textsSize = texts->getContentSize();
    engine::LayerColor* content = engine::LayerColor::create(kDialogBackColour, textsSize.width + kErrorBackMargin,
                                                             textsSize.height + kErrorBackMargin);
    texts->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    texts->setPosition(content->getContentSize().width * 0.5f, content->getContentSize().height * 0.5f);
    content->addChild(texts);
    dialog->addContent(content, false);

    MenuLayoutBox* buttons = MenuLayoutBoxHorizontal::create(kErrorButtonSpacing);
    buttons->addChild(ButtonTextWhite::create(
        "LS_SEND_REPORT", [this](engine::Ref* sender) { sendReport(sender); }, kErrorButtonWidth));
    buttons->addChild(ButtonTextWhite::create(
        "LS_OK", [this](engine::Ref* sender) { reloadScene(sender); }, kErrorButtonWidth));
    dialog->addBottom(buttons, MenuHAlignment::HCentre);
    // Closing the dialog does the same as its OK button, so every way out leads to a restart or,
    // through the report, to the end of the game. The handler ignores its sender, which is why
    // null will do.
    dialog->_closeCallback = [this](engine::Node*) { reloadScene(nullptr); };
    addChild(dialog, kErrorDialogZ, kErrorDialogName);
}

void MenuLoading::sendReport(engine::Ref* /*sender*/) {
    KVLog("MenuLoading() -> sending report");
    // The error is logged before exit is called, as the report has to be made while the game is
    // still running.
    CrashlyticsProxy::logError("Assets download error");
    GameLogic::getInstance()->exit();
}

void MenuLoading::reloadScene(engine::Ref* /*sender*/) {
    KVLog("reloading Loading scene");
    // Starts over through GameLogic instead of resetting the counter, the gave-up flag and the
    // updater by hand.
    GameLogic::getInstance()->restartLogic();
}
