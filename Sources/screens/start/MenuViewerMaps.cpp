/*
 * Builds a full-window overlay whose buttons stand for the map files on disk, and passes the
 * tapped name to MenuViewer::setMapName. init reads the folder once into _mapNames, then makes the
 * buttons with the index of the name as their tag. The tap handler looks the name up again by that
 * tag, so _mapNames has to keep its order while the buttons exist.
 */
#include "screens/start/MenuViewerMaps.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "screens/start/MenuViewer.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutTableHorizontal.h"

#include <algorithm>
#include <new>

MenuViewerMaps* MenuViewerMaps::create() {
    auto* node = new (std::nothrow) MenuViewerMaps();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MenuViewerMaps::~MenuViewerMaps() { KVLog("MenuViewerMaps destroy (%p)", static_cast<void*>(this)); }

std::string MenuViewerMaps::getDescription() const { return "MenuViewerMaps"; }

bool MenuViewerMaps::init() {
    if (!engine::Node::init()) {
        return false;
    }
    KVLog("MenuViewerMaps create (%p)", static_cast<void*>(this));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setContentSize(window);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(engine::LayerColor::create(engine::Color4B(128, 128, 128, 255), window.width, window.height), -1);
    // Has to run before the button loop, which goes by the size of _mapNames. An empty folder
    // leaves the table without buttons, and init still succeeds.
    initMapNames();

    const engine::Size viewSize(window.width - kMarginWidth, window.height - kMarginHeight);
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setBounceEnabled(true);
    view->setContentSize(viewSize);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    view->setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    addChild(view);

    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::create(viewSize.width, kSpacing);
    table->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    table->setPosition(engine::Vec2(0.0f, 0.0f));
    for (size_t index = 0; index < _mapNames.size(); ++index) {
        if (ButtonTextWhite* button = createMapButton(static_cast<int>(index))) {
            table->addItem(button);
        }
    }
    view->addChild(table);
    const engine::Size tableSize = table->getContentSize();
    // The scroll area is never smaller than the view: with a view of 984 x 748 and a table of 940
    // x 1200 it becomes 984 x 1200. It is set before jumpToTop, which places the content by this
    // size.
    view->setInnerContainerSize(
        engine::Size(std::max(viewSize.width, tableSize.width), std::max(viewSize.height, tableSize.height)));
    view->jumpToTop();
    return true;
}

void MenuViewerMaps::initMapNames() {
    _mapNames.clear();
    std::vector<std::string> entries = Helper::listFiles(MenuViewer::getMapsDirName());
    if (entries.size() >= 2) {
        std::sort(entries.begin(), entries.end());
    }
    for (const std::string& entry : entries) {
        const size_t dot = entry.rfind('.');
        // Compares the text from the last dot on, case-sensitively, so "a.TMX" and "a.tmx.bak" are
        // both skipped.
        if (dot == std::string::npos || entry.substr(dot) != ".tmx") {
            continue;
        }
        const size_t slash = entry.rfind('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        if (start > dot) {
            continue;
        }
        // For "maps/online_middle_1.tmx" the slash is at 4 and the dot at 20, so start is 5 and
        // the 15 characters of "online_middle_1" are kept.
        _mapNames.push_back(entry.substr(start, dot - start));
    }
}

ButtonTextWhite* MenuViewerMaps::createMapButton(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _mapNames.size()) {
        return nullptr;
    }
    ButtonTextWhite* button = ButtonTextWhite::create("", [this](engine::Ref* sender) { btnMapTapped(sender); });
    if (!button) {
        return nullptr;
    }
    button->setTitleText(_mapNames[static_cast<size_t>(index)]);
    button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
    button->setTag(index);
    return button;
}

// A sender that is not a node gives index -1, and the tap is ignored, as it is for a tag outside
// _mapNames.
void MenuViewerMaps::btnMapTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int index = button ? button->getTag() : -1;
    if (index < 0 || static_cast<size_t>(index) >= _mapNames.size()) {
        return;
    }
    MenuViewer::setMapName(_mapNames[static_cast<size_t>(index)]);
    // The tapped button is ours: the list lives on until the frame ends.
    retain();
    autorelease();
    removeFromParent();
}
