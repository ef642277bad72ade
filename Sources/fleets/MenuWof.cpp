/*
 * Builds the league screen from its layout and switches between its chapters. Loading the layout
 * comes first in init, because the chapters are handed nodes found in it. A chapter's position in
 * the list doubles as the tag of its tab, so a tap leads from the tag through setCurrChapter to
 * the chapter. The opening chapter is looked up by league once the list is filled, since the
 * positions depend on whether the player has a fleet.
 */
#include "fleets/MenuWof.h"

#include "fleets/MenuWofChapter.h"
#include "fleets/MenuWofChapterConqueror.h"
#include "fleets/MenuWofChapterExpert.h"
#include "fleets/MenuWofChapterFleet.h"
#include "fleets/MenuWofChapterMaster.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

MenuWof* MenuWof::_instance = nullptr;

MenuWof* MenuWof::create(int league) {
    auto* screen = new (std::nothrow) MenuWof(league);
    if (screen && screen->init(static_cast<EClanLeague>(league))) {
        screen->autorelease();
        return screen;
    }
    // Not autoreleased yet on this path, so it is deleted directly; the destructor also takes back
    // the _instance that the constructor set.
    delete screen;
    return nullptr;
}

MenuWof::MenuWof(int league) : MenuPsdSceneLayer(kType), _league(league) {
    KVLog("MenuWof create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuWof::~MenuWof() {
    for (MenuWofChapter* chapter : _chapters) {
        delete chapter;
    }
    // A newer screen may have taken the pointer: if B is created while A still lives, destroying A
    // must leave _instance at B.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuWof destroy (%p)", static_cast<void*>(this));
}

std::string MenuWof::getDescription() const { return "MenuWof"; }

bool MenuWof::init(EClanLeague league) {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    createButtonBack();
    createButtonOptions();
    createButtonChat();

    engine::Node* bar = _psdScene->getChildByNameRecursive("#fullTopBar");
    // Gives null when the bar or the tab is missing; a chapter accepts a null toggle and then
    // simply cannot be selected by a tap.
    auto tab = [bar](const char* name) { return bar ? Helper::findNodeByName<ButtonToggle>(bar, name) : nullptr; };
    const bool inFleet = GamePlayer::getInstance()->getClanManager()->getClanID() != 0;
    if (ButtonToggle* fleetTab = tab("#toggle_fleet")) {
        fleetTab->setEnabled(inFleet);
        fleetTab->setVisible(inFleet);
    }
    engine::Node* fleetNode = _psdScene->getChildByPath("FLEET");
    if (inFleet) {
        // With a fleet the positions are fleet 0, Expert 1, Master 2, Conqueror 3; without one
        // they are 0, 1 and 2 for the three leagues. Look a position up with getChapterIndex
        // instead of fixing it in code.
        addChapter(new MenuWofChapterFleet(this, fleetNode, tab("#toggle_fleet")));
    } else if (fleetNode) {
        // No chapter shows it, so it stays hidden with the others.
        fleetNode->setVisible(false);
    }
    addChapter(new MenuWofChapterExpert(this, _psdScene->getChildByPath("EXPERT"), tab("#toggle_expert")));
    addChapter(new MenuWofChapterMaster(this, _psdScene->getChildByPath("MASTER"), tab("#toggle_master")));
    addChapter(new MenuWofChapterConqueror(this, _psdScene->getChildByPath("CW"), tab("#toggle_cw")));
    // CLAN_LEAGUE_NONE finds the fleet chapter, which is built with that value. Without a fleet it
    // gives -1, and setCurrChapter then leaves no chapter current.
    setCurrChapter(getChapterIndex(league));
    return true;
}

void MenuWof::addChapter(MenuWofChapter* chapter) {
    if (!chapter) {
        return;
    }
    if (ButtonToggle* toggle = chapter->getToggle()) {
        // Taken before the push_back below, so the tag equals the index the chapter is about to
        // get.
        toggle->setTag(static_cast<int>(_chapters.size()));
        toggle->addClickEventListener([this](engine::Ref* sender) { tglChapterTapped(sender); });
    }
    if (engine::Node* node = chapter->getNode()) {
        node->setVisible(false);
    }
    _chapters.push_back(chapter);
}

void MenuWof::setCurrChapter(int index) {
    // The old chapter is switched off before the new one is switched on. Tapping the current tab
    // therefore runs both steps on one chapter, which sets its tab on again and prepares its page
    // anew.
    if (_currChapter) {
        _currChapter->setActive(false);
    }
    _currChapter = getChapter(index);
    if (_currChapter) {
        _currChapter->setActive(true);
    }
}

MenuWofChapter* MenuWof::getChapter(int index) const {
    // The sign is tested before the cast, as -1 would turn into a huge size_t.
    return index >= 0 && index < getChapterCount() ? _chapters[static_cast<size_t>(index)] : nullptr;
}

int MenuWof::getChapterIndex(EClanLeague league) const {
    const auto found = std::find_if(_chapters.begin(), _chapters.end(),
                                    [league](MenuWofChapter* chapter) { return chapter->getLeague() == league; });
    return found == _chapters.end() ? -1 : static_cast<int>(found - _chapters.begin());
}

int MenuWof::getChapterIndex(MenuWofChapter* chapter) const {
    const auto found = std::find(_chapters.begin(), _chapters.end(), chapter);
    return found == _chapters.end() ? -1 : static_cast<int>(found - _chapters.begin());
}

void MenuWof::tglChapterTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        setCurrChapter(toggle->getTag());
    }
}
