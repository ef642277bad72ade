/*
 * Builds a grid of emblem buttons and reports the tapped one through a callback. The emblem id
 * travels in the button's tag, so the opener needs no lookup of its own.
 */
#include "fleets/MenuSelectFleetIcon.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

MenuSelectFleetIcon* MenuSelectFleetIcon::create() {
    auto* picker = new (std::nothrow) MenuSelectFleetIcon();
    if (picker && picker->init()) {
        picker->autorelease();
        return picker;
    }
    delete picker;
    return nullptr;
}

std::string MenuSelectFleetIcon::getDescription() const { return "MenuSelectFleetIcon"; }

bool MenuSelectFleetIcon::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    setBlick(kBlickImage);
    createHeaderWithText("LS_CLAN_SELECT_ICON");
    auto* box = MenuLayoutBoxVerticalReverse::create(kSpacing);
    MenuLayoutBox* row = nullptr;
    Zarezaduv* data = Zarezaduv::getInstance();
    for (const VariantMap& mark : data->getClanMarkPubicList()) {
        const int id = Helper::getMapInt(mark, "ID");
        const std::string file = data->getClanMarkFileName(id);
        KVLog("%d file %s", id, Helper::getMapString(mark, "Name").c_str());
        ButtonSimple* emblem = ButtonSimple::create(file, "", "", engine::ui::TextureResType::LOCAL);
        // An emblem whose button cannot be made is left out before it takes a place, so the row
        // has no gap.
        if (!emblem) {
            continue;
        }
        emblem->setTag(id);
        emblem->addClickEventListener([this, emblem](engine::Ref*) { btnEmblemTapped(emblem); });
        // The first emblem opens a row, and so does each one that finds the row full: with 12
        // emblems the first row takes 11 and the twelfth starts the second.
        if (!row || row->getChildren().size() >= kEmblemsPerRow) {
            row = MenuLayoutBoxHorizontal::create(kSpacing);
            box->addChild(row);
        }
        row->addChild(emblem);
    }
    // Rows are laid out before the outer box, which needs their final sizes to place them.
    for (engine::Node* each : box->getChildren()) {
        static_cast<MenuLayoutBox*>(each)->forceDoLayout();
    }
    box->forceDoLayout();
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addContent(box, true);
    return true;
}

void MenuSelectFleetIcon::btnEmblemTapped(ButtonSimple* emblem) {
    // The callback runs before closeMenu(), while the picker still holds the button it is given.
    if (_selectCallback) {
        _selectCallback(emblem);
    }
    closeMenu();
}
