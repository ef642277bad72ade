/*
 * Keeps one button group of a four-group layout and turns taps on it into dialogs, site pages,
 * scene changes and battle commands. create() constructs the popup, which pauses a running battle,
 * then init() picks the group from the live singletons and showGroup() removes the others. Taps
 * arrive in buttonPsdTapped(), which tells the buttons apart by node name and closes the popup
 * unless the branch clears `closes`. Dialogs and the credits are attached to the topmost node and
 * not to the popup, so they do not go with it. The destructor lifts the pause.
 */
#include "screens/start/MenuOptions.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/MenuReplayBattle.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "missions/MissionTutorialStage.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "screens/start/MenuAccount.h"
#include "screens/start/MenuDeveloper.h"
#include "screens/start/MenuSettingAdvanced.h"
#include "screens/start/MenuSettings.h"
#include "screens/start/MenuWhatsNew.h"
#include "server/GameAnalytics.h"
#include "server/GameServer.h"
#include "server/ProductSite.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <cstdio>
#include <new>

namespace {

const engine::Color4B kCreditsBackground(25, 25, 25, 225);
const engine::Color3B kWhite(255, 255, 255);
constexpr float kNationTransitionSeconds = 1.0f;
constexpr const char* kPageCaller = "MenuOptions::buttonPsdTapped()";
constexpr const char* kCreditsFont = "Roboto-Bold";
// The analytics milestones of the tutorial's first battle, which a skip before it
// reports as passed.
constexpr int kLastFirstBattleStage = kProgressFireworks;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Empty for a null sender or one that is not a node, since dynamic_cast then gives null;
// buttonPsdTapped() takes an empty name as nothing to do.
std::string tappedName(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : std::string();
}

} // namespace

MenuOptions* MenuOptions::create() {
    auto* popup = new (std::nothrow) MenuOptions();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

// The pause starts here and not in init(), so it pairs with the destructor even when init() fails
// and create() deletes the popup.
MenuOptions::MenuOptions() {
    if (GameController::_instance) {
        GameController::_instance->setPause(true);
    }
}

MenuOptions::~MenuOptions() {
    KVLog("MenuOptions destroy (%p)", static_cast<void*>(this));
    // The battle may have ended while the popup was up, so the controller is looked up again
    // instead of being kept from the constructor.
    if (GameController::_instance) {
        GameController::_instance->setPause(false);
    }
}

std::string MenuOptions::getDescription() const { return "MenuOptions"; }

bool MenuOptions::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    KVLog("MenuOptions create (%p)", static_cast<void*>(this));
    showGroup(chooseGroup());
    return true;
}

std::string MenuOptions::chooseGroup() const {
    // The replay player is asked first, so it wins when a battle scene exists as well.
    if (MenuReplayBattle::_instance) {
        return kGroupReplay;
    }
    if (BattleScene* battle = BattleScene::_instance) {
        // The stage's dynamic type tells a tutorial battle apart; a null missionStage casts to
        // null and so counts as a plain battle.
        return dynamic_cast<MissionTutorialStage*>(battle->missionStage) ? kGroupTutorial : kGroupBattle;
    }
    return kGroupMain;
}

engine::Node* MenuOptions::findInGroup(engine::Node* group, const std::string& name) const {
    engine::Node* found = Helper::getChildByNameRecursive(group, name);
    if (!found) {
        KVLog("MenuOptions::init() -> layout node not found [%s/%s]", group->getName().c_str(), name.c_str());
    }
    return found;
}

// Every group gets its developer button set; the others then leave the layout.
void MenuOptions::showGroup(const std::string& chosen) {
    // Strictly above the limit: with kDeveloperStatus at 99, status 100 shows the button and 99
    // hides it.
    const bool developer = GamePlayer::getInstance()->getStatus() > kDeveloperStatus;
    engine::Node* kept = nullptr;
    for (const char* name : {kGroupMain, kGroupReplay, kGroupBattle, kGroupTutorial}) {
        engine::Node* group = _psdScene->getChildByNameRecursive(name);
        if (!group) {
            KVLog("MenuOptions::init() -> layout node not found [%s]", name);
            continue;
        }
        if (engine::Node* button = findInGroup(group, kDeveloperButton)) {
            button->setVisible(developer);
        }
        // `chosen` is a std::string, so this compares the text and not the addresses of the
        // literals.
        if (chosen == name) {
            kept = group;
        } else {
            group->removeFromParentAndCleanup(true);
        }
    }
    // Without the chosen group there are no labels to fill; init() still succeeds.
    if (!kept) {
        return;
    }
    kept->setVisible(true);
    // findInGroup() may give null and dynamic_cast passes null through, so a missing node or one
    // that is not a label just leaves its text unset.
    if (auto* version = dynamic_cast<engine::Label*>(findInGroup(kept, kVersionLabel))) {
        version->setString(getVersionString());
    }
    if (auto* support = dynamic_cast<engine::Label*>(findInGroup(kept, kSupportIDLabel))) {
        support->setString(GamePlayer::getInstance()->getSupportID());
    }
}

std::string MenuOptions::getVersionString() const {
    Options* options = Options::GetInstance();
    // A publisher's initial; nothing rather than a NUL byte when none is selected.
    const std::string publisher = GameServer::_publisher.substr(0, 1);
    char text[512];
    // Server "s1", version "2.4", build 310, publisher "blue", map version 7 and database version
    // 12 give "[s1] 2.4 (310)b om7 db12". snprintf cuts a longer text to 511 characters and still
    // ends it with a NUL.
    std::snprintf(text, sizeof(text), "[%s] %s (%i)%s om%d db%d", GameServer::getInstance()->getServerID().c_str(),
                  PlatformHelper::getVersionName().c_str(), PlatformHelper::getBuildNumber(), publisher.c_str(),
                  options->GetOption(Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION).asInt(),
                  options->GetOption(Options::KEY_DATA_DBASE_LOCAL_VERSION).asInt());
    return text;
}

std::string MenuOptions::getContactURL() {
    return ProductSite::getContactPageURL(GamePlayer::getInstance()->getSupportIDPure());
}

// Accepts the null a dialog's create() may return, so the tap branches can pass its result
// straight on.
void MenuOptions::openDialog(engine::Node* dialog) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (dialog && topmost) {
        topmost->addChild(dialog, kDialogZ);
    }
}

void MenuOptions::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    const std::string name = tappedName(sender);
    if (name.empty()) {
        return;
    }
    // Closing is the default for a recognised button. The branches that swap the scene, the replay
    // exit and an unknown name clear it, so a tap on some other named node leaves the popup open.
    bool closes = true;
    if (name == "#button_account") {
        openDialog(MenuAccount::create());
    } else if (name == "#button_whatsnew") {
        openDialog(MenuWhatsNew::create());
    } else if (name == "#button_nation") {
        KVLog("btnChangeNationTapped");
        GameLogic::getInstance()->transitionToSceneLayer(GameLogic::createSelectOrStartNationSceneLayer(),
                                                         kNationTransitionSeconds, kWhite);
        closes = false;
    } else if (name == "#button_settings") {
        openDialog(MenuSettings::create());
    } else if (name == "#button_advanced") {
        openDialog(MenuSettingAdvanced::create());
    } else if (name == "#button_shipinfo") {
        ProductSite::openPage(ProductSite::getPageURL(kShipInfoPath), kPageCaller);
    } else if (name == "#button_forum") {
        ProductSite::openPage(Helper::getMapString(GameServer::getCurrPublisherInfo(), kForumURLKey), kPageCaller);
    } else if (name == "#button_credits") {
        showCredits();
    } else if (name == "#button_help") {
        ProductSite::openPage(getContactURL(), kPageCaller);
    } else if (name == kDeveloperButton) {
        openDialog(MenuDeveloper::create());
    } else if (name == "#button_surrender") {
        surrender();
    } else if (name == "#button_tutorial") {
        startTutorial();
        closes = false;
    } else if (name == "#button_skip") {
        skipTutorial();
        closes = false;
    } else if (name == "#button_replayexit") {
        if (MenuReplayBattle::_instance) {
            MenuReplayBattle::_instance->exit();
        }
        closes = false;
    } else {
        closes = false;
    }
    if (closes) {
        // Comes after the branch, which may still use the popup: showCredits() reads _screenSize.
        close();
    }
}

// A harbour battle has its own surrender and takes precedence; otherwise the running controller is
// told to leave. With neither, the tap only closes the popup.
void MenuOptions::surrender() {
    if (MenuHarbourBattle::_instance) {
        MenuHarbourBattle::surrender();
    } else if (GameController::_instance) {
        GameController::_instance->exit();
    }
}

void MenuOptions::startTutorial() {
    GamePlayer::getInstance()->setActiveCaptain(-1);
    BattleScene* battle = BattleScene::create(GameLogic::kTutorialMission, VariantMap(), false, true);
    // On failure the current scene stays, and since the caller does not close the popup either,
    // the player remains in the options.
    if (!battle) {
        KVLog("MenuOptions::startTutorial() -> cannot create battle [%s]", GameLogic::kTutorialMission);
        return;
    }
    GameLogic::getInstance()->replaceScene(battle);
}

// A player past the first tutorial battle has reported its milestones already.
void MenuOptions::skipTutorial() {
    KVLog("btnSkipTutorialTapped");
    GamePlayer* player = GamePlayer::getInstance();
    player->setTutorialMission(1);
    // Step 1 still counts as the first battle, step 2 is past it. The loop below includes both end
    // stages and counts up by one, so the stages from kProgressStarted to kProgressFireworks must
    // stay consecutive.
    if (player->getTutorialStep() <= 1) {
        GameAnalytics* analytics = GameAnalytics::getInstance();
        for (int stage = kProgressStarted; stage <= kLastFirstBattleStage; ++stage) {
            analytics->eventProgress(stage);
        }
        analytics->eventTutorialComplete(0);
    }
    GameLogic::getInstance()->resetSceneLayer();
}

void MenuOptions::showCredits() {
    KVLog("btnCreditsTapped");
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return;
    }
    const engine::Vec2 middle(0.5f, 0.5f);
    // Both the tap and the end-of-roll callback capture this raw pointer. Their owners, the button
    // and the box, are children of the layer and go with it, and neither callback touches the
    // popup, which closes while the credits roll.
    engine::LayerColor* layer = engine::LayerColor::create(kCreditsBackground, _screenSize.width, _screenSize.height);
    // With the anchor counted, the normalised position puts the layer's middle, not its corner, at
    // the middle of the topmost node.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(middle);
    layer->setPositionNormalized(middle);
    topmost->addChild(layer, kCreditsZ);

    // Created without an image and stretched over the whole screen, so a tap anywhere ends the
    // credits.
    engine::ui::Button* skip = engine::ui::Button::create();
    skip->setScale9Enabled(true);
    skip->setContentSize(_screenSize);
    skip->setPositionNormalized(middle);
    skip->addClickEventListener([layer](engine::Ref*) { layer->removeFromParent(); });
    layer->addChild(skip);

    MenuLayoutBox* box = MenuLayoutBox::create(MenuLayoutBox::Vertical, kCreditsSpacing);
    box->setReverseSortMode(true);
    for (const std::string& line : Helper::Tokenize(localized("LS_CREDITS"), "\n")) {
        engine::Label* label = engine::Label::createWithSystemFont(line, kCreditsFont, kCreditsFontSize);
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        box->addChild(label);
    }
    // The top centre of the column sits on the bottom screen edge, so the text starts out of
    // sight. The lines are added before this because the distance below depends on the column's
    // height.
    box->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    box->setPosition(engine::Vec2(_screenSize.width / 2.0f, 0.0f));
    // From just below the bottom edge until the last line has left the top one.
    const float distance = box->getContentSize().height + _screenSize.height;
    // A column 560 high on a screen 640 high moves 1200 points, which takes 12 seconds at 100
    // points a second.
    box->runAction(
        engine::Sequence::create({engine::MoveBy::create(distance / kCreditsSpeed, engine::Vec2(0, distance)),
                                  engine::CallFunc::create([layer]() { layer->removeFromParent(); })}));
    layer->addChild(box);
}
