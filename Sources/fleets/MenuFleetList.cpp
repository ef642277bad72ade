/*
 * Turns the server's clan maps into tappable rows for the popups derived from it. A derived popup
 * has to call initList() once its layout is loaded, and can then call listFleets() for each new
 * list. The tag is the only link between a row and its fleet: createFleetEntry() writes the ID
 * there and openFleet() reads it back.
 */
#include "fleets/MenuFleetList.h"

#include "engine/UIScrollView.h"
#include "fleets/MenuFleet.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/PsdScene.h"

namespace {

constexpr const char* kEntryTemplate = "#button_fleet";

} // namespace

engine::Node* MenuFleetList::findNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

bool MenuFleetList::initList(bool entryBoxRequired) {
    _scrollView = dynamic_cast<engine::ui::ScrollView*>(findNode("#scrollV_#fullHeight"));
    _entryBox = dynamic_cast<MenuLayoutBox*>(findNode("#layoutV_top"));
    // A layout without the entry box still passes when the caller does not require one;
    // listFleets() then makes no rows and returns 0.
    if (!_scrollView || (entryBoxRequired && !_entryBox)) {
        return false;
    }
    // Taken before any row is added, so it is the layout's own inner size. Each later fit gets it
    // as the minimum.
    _minInnerSize = _scrollView->getInnerContainerSize();
    return true;
}

void MenuFleetList::openOnTopmost(engine::Node* popup) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    // Either pointer may be null, so the result of a create() can be passed in directly.
    if (popup && topmost) {
        topmost->addChild(popup, kPopupZ);
    }
}

int MenuFleetList::listFleets(const VariantVector& clans) {
    int made = 0;
    if (_entryBox) {
        _entryBox->removeAllChildren();
        _entryBox->setSpacing(kEntrySpacing);
        for (const Variant& entry : clans) {
            if (entry.getType() != Variant::Type::MAP) {
                continue;
            }
            // `made` is both the count and the next row's index, and it grows only when a row was
            // built. A list of map, string, map gives rows numbered 1 and 2 and returns 2.
            if (ButtonSimple* button = createFleetEntry(made, entry.asValueMap())) {
                _entryBox->addChild(button);
                ++made;
            }
        }
        _entryBox->doLayout();
    }
    // Also runs for an empty list, so that the view is fitted again and does not stay scrolled to
    // where longer contents had been.
    if (_scrollView) {
        Helper::updateScrollViewInnerContentSize(_scrollView, _minInnerSize);
        _scrollView->jumpToTop();
    }
    return made;
}

ButtonSimple* MenuFleetList::createFleetEntry(int index, const VariantMap& clan) {
    auto* entry =
        _psdScene ? dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName(kEntryTemplate)) : nullptr;
    if (!entry) {
        KVLog("MenuFleetList::createFleetEntry() -> template missing [%s]", kEntryTemplate);
        return nullptr;
    }
    entry->setTag(Helper::getMapInt(clan, "ID"));
    entry->setVisible(true);
    Helper::findNodeByNameSetText(entry, "FLEET_NUMBER", std::to_string(index + 1));
    Helper::findNodeByNameSetText(entry, "FLEETNAME", Helper::getMapString(clan, "Name"));
    Helper::findNodeByNameSetText(entry, "FLEETNAMESHORT", Helper::getMapString(clan, "ShortName"));
    // When no icon is made, the template's own FLEETICON node stays in place.
    if (MenuMemberClanIcon* icon = MenuMemberClanIcon::create(Helper::getMapInt(clan, "Icon"), kIconSize)) {
        Helper::fineNodeByNameReplaceChild(entry, "FLEETICON", icon);
    }
    Helper::findNodeByNameSetText(entry, "FLEETTYPE",
                                  LocalizationSystem::getInstance()->getLocalizedString(
                                      Zarezaduv::getClanTypeText(Helper::getMapInt(clan, "Type"))));
    Helper::findNodeByNameSetText(entry, "FLEETRATING", std::to_string(Helper::getMapInt(clan, "Rating")));
    // Twelve members are shown as "12/50".
    Helper::findNodeByNameSetText(entry, "MEMBERS_COUNT",
                                  std::to_string(Helper::getMapInt(clan, "MembersCount")) + "/" +
                                      std::to_string(kMaxMembers));
    entry->addClickEventListener([this](engine::Ref* sender) { openFleet(sender); });
    return entry;
}

void MenuFleetList::openFleet(engine::Ref* sender) {
    auto* entry = dynamic_cast<engine::Node*>(sender);
    // A tag of 0 means that the map gave no usable ID, so the tap opens nothing.
    if (entry && entry->getTag() != 0) {
        openOnTopmost(MenuFleet::create(entry->getTag()));
    }
}
