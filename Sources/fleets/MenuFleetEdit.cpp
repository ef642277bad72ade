/*
 * Fills the form from a clan map, follows the edits and switches the save button. init() keeps the
 * starting emblem, short name and description, and checkForReady() compares the current values
 * with them after the changes that count. The short name has its own round: typing clears
 * _shortNameOk, return sends the text to the server, and the reply leads either to
 * setFinalShortName() or to the variants panel, whose name buttons end in setFinalShortName() too.
 * The marks, the emblem, the box setup and the panel's slides come from static helpers of
 * MenuFleetCreate.
 */
#include "fleets/MenuFleetEdit.h"

#include "engine/Label.h"
#include "fleets/MenuFleetCreate.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

} // namespace

MenuFleetEdit* MenuFleetEdit::create(const VariantMap& clan, const EditedCallback& onChanged) {
    auto* popup = new (std::nothrow) MenuFleetEdit();
    if (popup && popup->init(clan, onChanged)) {
        popup->autorelease();
        return popup;
    }
    // Reached when init() failed or the allocation gave null. The popup is not autoreleased yet,
    // so this is its only release, and deleting null does nothing.
    delete popup;
    return nullptr;
}

MenuFleetEdit::~MenuFleetEdit() {
    // The picker was given a callback that captures this form, so it has to be let go before the
    // form is gone.
    MenuFleetCreate::forgetIconPicker(_iconPicker);
    for (engine::ui::EditBox* box : {_editShort, _editDesc}) {
        if (box) {
            // init() handed this form to the boxes as their delegate; a box that outlives the form
            // would otherwise call a destroyed object. Both pointers are still null when init()
            // stopped early.
            box->setDelegate(nullptr);
        }
    }
}

std::string MenuFleetEdit::getDescription() const { return "MenuFleetEdit"; }

// Gives null while no layout is loaded. Callers wrap the result in a dynamic_cast, so a missing
// node and a node of another type both come out as null and are skipped by the same test.
engine::Node* MenuFleetEdit::findNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

bool MenuFleetEdit::init(const VariantMap& clan, const EditedCallback& onChanged) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _onChanged = onChanged;
    Helper::printValueMap(clan);
    _btnSave = dynamic_cast<ButtonPrice*>(findNode("#buttonPriceGold"));
    if (_btnSave) {
        _btnSave->setPrice(ClanManager::kChangeClanInfoGold);
        _btnSave->setEnabled(false);
        _btnSave->addClickEventListener([this](engine::Ref*) { btnSaveTapped(); });
    }
    if (auto* name = dynamic_cast<engine::Label*>(findNode("FLEETNAME"))) {
        name->setString(Helper::getMapString(clan, "Name"));
    }
    // Any type above 0 becomes true: 1 and 2 are not told apart afterwards, and only this flag
    // goes back to the server.
    _closed = Helper::getMapInt(clan, "Type") > 0;
    updateTypeText();
    _initialEmblemID = Helper::getMapInt(clan, "Icon");
    _emblemID = _initialEmblemID;
    MenuFleetCreate::showEmblem(_psdScene, _emblemID);
    using ReturnType = engine::ui::EditBox::KeyboardReturnType;
    _editShort = dynamic_cast<engine::ui::EditBox*>(findNode("#edit_short"));
    MenuFleetCreate::configureBox(_editShort, MenuFleetCreate::kMaxShortNameLength, false, ReturnType::SEND, this);
    // The name the fleet already has counts as accepted, so a new description or emblem can be
    // saved without a name check.
    _shortNameOk = true;
    _initialShortName = Helper::getMapString(clan, "ShortName");
    if (_editShort) {
        _editShort->setText(_initialShortName);
    }
    _editDesc = dynamic_cast<engine::ui::EditBox*>(findNode("#edit_desc"));
    MenuFleetCreate::configureBox(_editDesc, MenuFleetCreate::kMaxDescLength, true, ReturnType::DONE, this);
    _initialDesc = Helper::getMapString(clan, "Desc");
    if (_editDesc) {
        _editDesc->setText(_initialDesc);
    }
    _btnIcon = findNode("#button_icon");
    _variants = findNode("MENU_VARIANTS");
    if (_variants) {
        // Read before any slide moves the panel, because both slides take this position as their
        // reference.
        _variantsHome = _variants->getPosition();
        _variants->setVisible(false);
    }
    // Comes last since it reads the emblem and both boxes. With the values still equal to the
    // starting ones it sets the marks and leaves saving off.
    checkForReady();
    return true;
}

void MenuFleetEdit::updateTypeText() {
    if (auto* label = dynamic_cast<engine::Label*>(findNode("TYPENAME"))) {
        label->setString(MenuFleetCreate::typeText(_closed));
    }
}

void MenuFleetEdit::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    KVLog("MenuFleetEdit::buttonPsdTapped %s", name.c_str());
    if (name == "#button_left" || name == "#button_right") {
        // There are just two states, so both arrows do the same flip. checkForReady() is not
        // called because the type plays no part in its test.
        _closed = !_closed;
        updateTypeText();
    } else if (name == "#button_name1" || name == "#button_name2") {
        closeVariants();
        auto* button = dynamic_cast<ButtonSimple*>(node);
        // The button's title is the name itself; it is taken as accepted without asking the server
        // again.
        setFinalShortName(button ? button->getTitleText() : std::string());
    } else if (name == "#button_name_new") {
        closeVariants();
        _shortNameOk = false;
        checkForReady();
    } else if (name == "#button_icon") {
        btnIconTapped();
    } else {
        MenuPopupPsd::buttonPsdTapped(sender);
    }
}

// ---- The boxes

void MenuFleetEdit::editBoxEditingDidBegin(engine::ui::EditBox*) {}

void MenuFleetEdit::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction) {}

// A typed short name is not the one the server accepted.
void MenuFleetEdit::editBoxTextChanged(engine::ui::EditBox* box, const std::string&) {
    if (box == _editShort) {
        _shortNameOk = false;
    }
    checkForReady();
}

void MenuFleetEdit::editBoxReturn(engine::ui::EditBox* box) {
    if (box == _editShort) {
        shortNameEntered();
    } else if (box == _editDesc) {
        checkForReady();
    }
}

void MenuFleetEdit::shortNameEntered() {
    // The text is trimmed and upper-cased before the check, and the box is rewritten to match: "
    // ab1 " is shown and sent as "AB1".
    const std::string shortName = Helper::toUpperCaseString(Helper::trimString(_editShort->getText()));
    _editShort->setText(shortName);
    // The checked name is captured by value because the box can change before the reply. On
    // success that same name is written back, so the acceptance belongs to the text in the box.
    clans()->checkClanShortName(shortName, this, [this, shortName](const VariantMap& reply) {
        if (Helper::getMapBool(reply, "result")) {
            setFinalShortName(shortName);
        } else {
            showVariants(MenuFleetCreate::readVariants(reply, "shortNameVariants"));
        }
    });
}

void MenuFleetEdit::setFinalShortName(const std::string& shortName) {
    // The flag and the text are both set before checkForReady() reads them.
    _shortNameOk = true;
    if (_editShort) {
        _editShort->setText(shortName);
    }
    checkForReady();
}

void MenuFleetEdit::showVariants(const std::vector<std::string>& variants) {
    if (_variants) {
        // _variants can only have been found inside the loaded scene, so _psdScene needs no test
        // of its own here.
        MenuFleetCreate::slideVariantsIn(_variants, _variantsHome, _psdScene->getContentSize().height,
                                         _editShort ? _editShort->getText() : "", variants);
    }
}

void MenuFleetEdit::closeVariants() {
    if (_variants) {
        MenuFleetCreate::slideVariantsOut(_variants, _variantsHome, _psdScene->getContentSize().height);
    }
}

void MenuFleetEdit::checkForReady() {
    MenuFleetCreate::showMark(_psdScene, "EDITSHORTGREEN", "EDITSHORTRED", _shortNameOk);
    MenuFleetCreate::showMark(_psdScene, "ICONGREEN", "ICONRED", _emblemID != 0);
    const std::string shortName = _editShort ? _editShort->getText() : std::string();
    const std::string desc = _editDesc ? _editDesc->getText() : std::string();
    MenuFleetCreate::showMark(_psdScene, "EDITDESCGREEN", "EDITDESCRED", !desc.empty());
    // Compares values instead of noting that an edit took place. Starting from emblem 5, choosing
    // 7 makes this true and going back to 5 makes it false again, if both texts are as they were.
    // An emblem of 0 counts as none chosen.
    const bool changed = _emblemID != _initialEmblemID || shortName != _initialShortName || desc != _initialDesc;
    if (_btnSave) {
        _btnSave->setEnabled(_shortNameOk && _emblemID != 0 && !desc.empty() && changed);
    }
}

void MenuFleetEdit::btnIconTapped() {
    // Lets go of the picker from an earlier tap before its pointer is overwritten.
    MenuFleetCreate::forgetIconPicker(_iconPicker);
    _iconPicker = MenuFleetCreate::openIconPicker([this](int emblemID) {
        _emblemID = emblemID;
        MenuFleetCreate::showEmblem(_psdScene, _emblemID);
        checkForReady();
    });
}

void MenuFleetEdit::btnSaveTapped() {
    if (!_editShort || !_editDesc) {
        return;
    }
    clans()->changeClanInfo(_closed, _editShort->getText(), _editDesc->getText(), _emblemID, this,
                            [this](const VariantMap& reply) {
                                // The callback runs before close(), which can release this form
                                // and the stored function with it.
                                if (_onChanged) {
                                    _onChanged(reply);
                                }
                                close();
                            });
}
