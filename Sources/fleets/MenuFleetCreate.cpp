/*
 * Runs the founding form as a chain of checks. Ending the edit of the name box sends the trimmed
 * name to the server; an accepted name yields a proposed short name, which goes through a check of
 * its own. A taken one of either kind leads to the single variants panel, and
 * `_variantsForShortNames` remembers which box a tapped variant belongs to. The state is
 * `_nameOk`, `_shortNameOk`, `_emblemID` and the description's text; checkForReady derives the
 * marks and the create button from it and has to run after a change. The static helpers get their
 * nodes as arguments and touch no member, so another form can use them.
 */
#include "fleets/MenuFleetCreate.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "fleets/EClanResult.h"
#include "fleets/MenuSelectFleetIcon.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <new>

namespace {

using Characters = std::vector<std::string>;

ClanManager* clans() { return GamePlayer::getInstance()->getClanManager(); }

// UTF-8 text as one string per character.
Characters splitCharacters(const std::string& text) {
    Characters characters;
    for (char byte : text) {
        // UTF-8 bytes of the form 10xxxxxx continue a character, so they join the entry before
        // them. "é" is 0xC3 0xA9: the first byte opens an entry and the second is appended, giving
        // one character of two bytes. A continuation byte at the very start has nothing to join
        // and opens an entry itself.
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (continuation && !characters.empty()) {
            characters.back() += byte;
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

// Cuts at the plain space only. The list starts with one empty word so that back() is valid from
// the first character; leading, trailing and doubled spaces leave empty words, which are dropped
// at the end. A text of spaces gives no words at all.
std::vector<Characters> splitWords(const Characters& characters) {
    std::vector<Characters> words(1);
    for (const std::string& character : characters) {
        if (character == " ") {
            words.emplace_back();
        } else {
            words.back().push_back(character);
        }
    }
    words.erase(std::remove_if(words.begin(), words.end(), [](const Characters& word) { return word.empty(); }),
                words.end());
    return words;
}

bool isDigit(const std::string& character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

std::string join(const Characters& characters, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < characters.size(); ++i) {
        text += characters[i];
    }
    return text;
}

void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

} // namespace

MenuFleetCreate* MenuFleetCreate::create(const CreatedCallback& onCreated) {
    auto* popup = new (std::nothrow) MenuFleetCreate();
    // A form whose layout fails to load is deleted directly, before autorelease; its node pointers
    // are still null then, so the destructor finds nothing to detach.
    if (popup && popup->init(onCreated)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuFleetCreate::~MenuFleetCreate() {
    // The picker hangs on the topmost node, not under this form, so it can outlive it while its
    // callback captures `this`. The boxes hold this form as a raw delegate pointer and are
    // detached for the same reason.
    forgetIconPicker(_iconPicker);
    for (engine::ui::EditBox* box : {_editName, _editShort, _editDesc}) {
        if (box) {
            box->setDelegate(nullptr);
        }
    }
}

std::string MenuFleetCreate::getDescription() const { return "MenuFleetCreate"; }

// Null without a scene, so a node found here also proves that `_psdScene` is set; closeVariants
// and showVariants rely on that.
engine::Node* MenuFleetCreate::findNode(const std::string& name) const {
    return _psdScene ? _psdScene->getChildByNameRecursive(name) : nullptr;
}

bool MenuFleetCreate::init(const CreatedCallback& onCreated) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _onCreated = onCreated;
    findNodes();
    if (_btnCreate) {
        _btnCreate->setPrice(ClanManager::kCreateClanGold);
        _btnCreate->setEnabled(false);
        _btnCreate->addClickEventListener([this](engine::Ref*) { btnCreateTapped(); });
    }
    updateTypeText();
    using ReturnType = engine::ui::EditBox::KeyboardReturnType;
    configureBox(_editName, kMaxNameLength, false, ReturnType::SEND, this);
    configureBox(_editShort, kMaxShortNameLength, false, ReturnType::SEND, this);
    configureBox(_editDesc, kMaxDescLength, true, ReturnType::DONE, this);
    if (_variants) {
        // The home has to be read before the first slide, since both slides move the panel and
        // take their distance from this point.
        _variantsHome = _variants->getPosition();
        _variants->setVisible(false);
    }
    checkForReady();
    return true;
}

void MenuFleetCreate::findNodes() {
    _btnCreate = dynamic_cast<ButtonPrice*>(findNode("#buttonPriceGold"));
    _editName = dynamic_cast<engine::ui::EditBox*>(findNode("#edit_name"));
    _editShort = dynamic_cast<engine::ui::EditBox*>(findNode("#edit_short"));
    _editDesc = dynamic_cast<engine::ui::EditBox*>(findNode("#edit_desc"));
    _btnIcon = findNode("#button_icon");
    _variants = findNode("MENU_VARIANTS");
}

void MenuFleetCreate::updateTypeText() { setLabel(findNode("TYPENAME"), typeText(_closed)); }

void MenuFleetCreate::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    KVLog("MenuFleetCreate::buttonPsdTapped %s", name.c_str());
    if (name == "#button_left" || name == "#button_right") {
        // There are just two types, so both arrows flip the same flag.
        _closed = !_closed;
        updateTypeText();
    } else if (name == "#button_name1" || name == "#button_name2") {
        // A tapped variant counts as accepted without another check of that text. The panel is
        // sent off first, because setFinalClanName goes on to check a short name and its reply may
        // bring the panel back.
        closeVariants();
        auto* button = dynamic_cast<ButtonSimple*>(node);
        const std::string title = button ? button->getTitleText() : std::string();
        if (_variantsForShortNames) {
            setFinalShortName(title);
        } else {
            setFinalClanName(title);
        }
    } else if (name == "#button_name_new") {
        closeVariants();
        // The box keeps its text, but the acceptance is withdrawn until the next check.
        if (_variantsForShortNames) {
            _shortNameOk = false;
        } else {
            _nameOk = false;
        }
        checkForReady();
    } else if (name == "#button_icon") {
        btnIconTapped();
    } else {
        MenuPopupPsd::buttonPsdTapped(sender);
    }
}

// ---- The boxes

void MenuFleetCreate::editBoxEditingDidBegin(engine::ui::EditBox*) {}

void MenuFleetCreate::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction) {}

// A typed name is not the one the server accepted.
void MenuFleetCreate::editBoxTextChanged(engine::ui::EditBox* box, const std::string&) {
    if (box == _editName) {
        _nameOk = false;
    } else if (box == _editShort) {
        _shortNameOk = false;
    }
    // Also reached for the description box, whose mark depends on its text alone.
    checkForReady();
}

void MenuFleetCreate::editBoxReturn(engine::ui::EditBox* box) {
    if (box == _editName) {
        nameEntered();
    } else if (box == _editShort) {
        shortNameEntered();
    } else if (box == _editDesc) {
        checkForReady();
    }
}

void MenuFleetCreate::nameEntered() {
    const std::string name = Helper::trimString(_editName->getText());
    closeVariants();
    // The name is captured by value, so the text accepted is the one the server saw, even if the
    // box has changed by the time the reply arrives; setFinalClanName writes it back into the box.
    clans()->checkClanName(name, this, [this, name](const VariantMap& reply) {
        // A reply without a result decides nothing and leaves flags and marks as they were.
        if (!reply.count("result")) {
            KVLog("MenuFleetCreate::checkClanName() -> no result [%s]", name.c_str());
            return;
        }
        if (Helper::getMapInt(reply, "result") == CLAN_RESULT_NAME_CONFLICT) {
            showVariants(readVariants(reply, "nameVariants"), false);
        } else {
            setFinalClanName(name);
        }
    });
}

void MenuFleetCreate::shortNameEntered() {
    const std::string shortName = Helper::toUpperCaseString(Helper::trimString(_editShort->getText()));
    // Written back before the check, so the player sees the very text that is checked: " abc "
    // becomes "ABC".
    _editShort->setText(shortName);
    checkShortName(shortName);
}

// Serves both a typed short name and the proposal made from a fleet name. Here "result" is read as
// yes or no, while the name check reads it as a code.
void MenuFleetCreate::checkShortName(const std::string& shortName) {
    clans()->checkClanShortName(shortName, this, [this, shortName](const VariantMap& reply) {
        if (Helper::getMapBool(reply, "result")) {
            setFinalShortName(shortName);
        } else {
            showVariants(readVariants(reply, "shortNameVariants"), true);
        }
    });
}

void MenuFleetCreate::setFinalClanName(const std::string& name) {
    _nameOk = true;
    if (_editName) {
        _editName->setText(name);
    }
    const std::string shortName = Helper::toUpperCaseString(generateClanShortName(name));
    if (_editShort) {
        _editShort->setEnabled(true);
        _editShort->setText(shortName);
    }
    // A new fleet name replaces whatever short name stood in the box, so the old acceptance no
    // longer holds. The flag is cleared before the check is sent; clearing it afterwards could
    // wipe an acceptance that the reply had just set.
    _shortNameOk = false;
    checkForReady();
    checkShortName(shortName);
}

void MenuFleetCreate::setFinalShortName(const std::string& shortName) {
    _shortNameOk = true;
    if (_editShort) {
        _editShort->setText(shortName);
    }
    checkForReady();
}

// Recomputes everything from the current state, so it can be called at any time and in any order.
// An emblem id of 0 means that none is chosen yet. The create button needs all four conditions at
// once.
void MenuFleetCreate::checkForReady() {
    showMark(_psdScene, "EDITNAMEGREEN", "EDITNAMERED", _nameOk);
    showMark(_psdScene, "EDITSHORTGREEN", "EDITSHORTRED", _shortNameOk);
    showMark(_psdScene, "ICONGREEN", "ICONRED", _emblemID != 0);
    const bool described = _editDesc && !_editDesc->getText().empty();
    showMark(_psdScene, "EDITDESCGREEN", "EDITDESCRED", described);
    if (_btnCreate) {
        _btnCreate->setEnabled(_nameOk && _shortNameOk && _emblemID != 0 && described);
    }
}

// ---- The short-name proposal

// Several words give their short words whole and the initial of each longer one; one
// word gives its first letter and its capitals, else its first letters; up to two
// trailing digits follow.
std::string MenuFleetCreate::generateClanShortName(const std::string& name) {
    const Characters letters = splitCharacters(name);
    if (letters.empty()) {
        return std::string();
    }
    Characters upper = splitCharacters(PlatformHelper::toUpperCase(name));
    // `letters` and `upper` are compared index by index below, but upper-casing can change the
    // number of characters, as when "ß" becomes "SS". A surplus is cut and a shortfall filled from
    // the original text, so both have the same length and upper.front() exists.
    upper.resize(std::min(upper.size(), letters.size()));
    for (size_t i = upper.size(); i < letters.size(); ++i) {
        upper.push_back(letters[i]);
    }
    const std::vector<Characters> words = splitWords(letters);
    std::vector<Characters> upperWords = splitWords(upper);
    upperWords.resize(words.size());

    Characters result;
    // Words of up to three characters go in whole, longer ones by initial: "Iron Wolves 77" gives
    // I, W and 77, so "IW77". Digits get no separate treatment here; "Iron Wolves77" gives just
    // "IW". An empty upper-cased word adds nothing, and front() is reached only for words longer
    // than three.
    if (words.size() >= 2) {
        for (const Characters& word : upperWords) {
            if (word.size() <= 3) {
                result.insert(result.end(), word.begin(), word.end());
            } else {
                result.push_back(word.front());
            }
        }
    }
    size_t digits = 0;
    while (digits < letters.size() && isDigit(letters[letters.size() - 1 - digits])) {
        ++digits;
    }
    // `base` is the length without the whole run of digits, while `trailing` takes the run's first
    // two at most. For "NightWolf2024" there are 4 digits, `kept` is 2, `base` is 9 and `trailing`
    // is "20".
    const size_t kept = std::min(digits, static_cast<size_t>(kMaxShortNameDigits));
    const size_t base = letters.size() - digits;
    const size_t longest = static_cast<size_t>(kMaxShortNameLength);
    const Characters trailing(letters.begin() + static_cast<std::ptrdiff_t>(base),
                              letters.begin() + static_cast<std::ptrdiff_t>(base + kept));
    // One word: a character that upper-casing leaves unchanged counts as a capital.
    // "NightWolf2024" yields N and W, then its digits, so "NW20". The capitals are cut to five
    // minus `kept` first, so that the digits still fit.
    if (result.size() < 2) {
        result.assign(1, upper.front());
        for (size_t i = 1; i < base; ++i) {
            if (letters[i] == upper[i]) {
                result.push_back(upper[i]);
            }
        }
        if (kept > 0 && result.size() >= 2) {
            result.resize(std::min(result.size(), longest - kept));
            result.insert(result.end(), trailing.begin(), trailing.end());
        }
    }
    // No second capital was found, so the first letters are used, leaving room for the digits:
    // "wolves7" has `base` 6 and `kept` 1, takes four letters and becomes "WOLV7". A name of
    // digits alone has `base` 0 and gives just its first two digits.
    if (result.size() < 2) {
        result.assign(upper.begin(), upper.begin() + static_cast<std::ptrdiff_t>(std::min(longest - kept, base)));
        result.insert(result.end(), trailing.begin(), trailing.end());
    }
    // Only here is the result of several words cut to five characters: "The Red Baron" collects
    // THEREDB and returns "THERE".
    return join(result, 0, longest);
}

// ---- The variants panel

void MenuFleetCreate::showVariants(const std::vector<std::string>& variants, bool forShortNames) {
    if (!_variants) {
        return;
    }
    // Set before the panel shows, because buttonPsdTapped reads it to choose the box for the
    // tapped title.
    _variantsForShortNames = forShortNames;
    engine::ui::EditBox* box = forShortNames ? _editShort : _editName;
    slideVariantsIn(_variants, _variantsHome, _psdScene->getContentSize().height, box ? box->getText() : "", variants);
}

void MenuFleetCreate::closeVariants() {
    if (_variants) {
        slideVariantsOut(_variants, _variantsHome, _psdScene->getContentSize().height);
    }
}

void MenuFleetCreate::slideVariantsIn(engine::Node* panel, const engine::Vec2& home, float lift,
                                      const std::string& shownText, const std::vector<std::string>& variants) {
    AudioManager::getInstance()->playEffect(kVariantsSound);
    setLabel(Helper::getChildByNameRecursive(panel, "DUBLICATED_NAME"), shownText);
    const char* const buttons[] = {"#button_name1", "#button_name2"};
    for (size_t i = 0; i < 2; ++i) {
        auto* button = dynamic_cast<ButtonSimple*>(Helper::getChildByNameRecursive(panel, buttons[i]));
        if (!button) {
            continue;
        }
        // Buttons beyond the end of the list are hidden: one variant shows only the first, an
        // empty list neither. Further variants are ignored.
        button->setVisible(i < variants.size());
        if (i < variants.size()) {
            button->setTitleText(variants[i]);
        }
    }
    // A slide-out may still be running, for example when a reply arrives within a second of
    // closeVariants. Its final Hide would make the panel vanish again, so it is stopped before the
    // panel is placed and shown.
    panel->stopAllActions();
    panel->setPosition(home + engine::Vec2(0.0f, lift));
    panel->setVisible(true);
    panel->runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(kVariantsSlideSeconds, home), kVariantsInPeriod));
}

// Aims at a point measured from the home, not from the current position, so repeated calls don't
// drift upwards. Calling it for a hidden panel moves it unseen.
void MenuFleetCreate::slideVariantsOut(engine::Node* panel, const engine::Vec2& home, float lift) {
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create(
        {engine::EaseElasticIn::create(engine::MoveTo::create(kVariantsSlideSeconds, home + engine::Vec2(0.0f, lift)),
                                       kVariantsOutPeriod),
         engine::Hide::create()}));
}

// ---- The parts the edit form shares

std::string MenuFleetCreate::typeText(bool closed) {
    return LocalizationSystem::getInstance()->getLocalizedString(closed ? "LS_CLAN_TYPE_CLOSED" : "LS_CLAN_TYPE_FREE");
}

std::vector<std::string> MenuFleetCreate::readVariants(const VariantMap& reply, const char* key) {
    std::vector<std::string> variants;
    for (const Variant& value : Helper::getMapVector(reply, key)) {
        if (value.getType() == Variant::Type::STRING) {
            variants.push_back(value.asString());
        }
    }
    return variants;
}

void MenuFleetCreate::configureBox(engine::ui::EditBox* box, int maxLength, bool multiLine,
                                   engine::ui::EditBox::KeyboardReturnType returnType,
                                   engine::ui::EditBoxDelegate* delegate) {
    if (!box) {
        return;
    }
    box->setMaxLength(maxLength);
    box->setInputMode(multiLine ? engine::ui::EditBox::InputMode::ANY : engine::ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(returnType);
    box->setDelegate(delegate);
}

void MenuFleetCreate::showMark(PsdScene* scene, const char* green, const char* red, bool ok) {
    if (engine::Node* mark = scene ? scene->getChildByNameRecursive(green) : nullptr) {
        mark->setVisible(ok);
    }
    if (engine::Node* mark = scene ? scene->getChildByNameRecursive(red) : nullptr) {
        mark->setVisible(!ok);
    }
}

void MenuFleetCreate::showEmblem(PsdScene* scene, int emblemID) {
    engine::Node* holder = scene ? scene->getChildByNameRecursive("CLANICON") : nullptr;
    if (!holder) {
        return;
    }
    // The old emblem goes first, so the holder is left empty when no new widget can be made.
    holder->removeAllChildren();
    if (MenuMemberClanIcon* icon = MenuMemberClanIcon::create(emblemID, 0.0f)) {
        icon->setPosition(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f);
        holder->addChild(icon);
    }
}

MenuSelectFleetIcon* MenuFleetCreate::openIconPicker(const std::function<void(int)>& onPicked) {
    MenuSelectFleetIcon* picker = MenuSelectFleetIcon::create();
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!picker || !topmost) {
        return nullptr;
    }
    // The emblem's id is the tag of the tapped button; without a button it is 0, which
    // checkForReady treats as no emblem.
    picker->_selectCallback = [onPicked](ButtonSimple* button) {
        const int tag = button ? button->getTag() : 0;
        KVLog("btnClanIconTapped tag %d ", tag);
        onPicked(tag);
    };
    topmost->addChild(picker, kPopupZ);
    // The topmost node holds one reference and the caller gets this one, which keeps the caller's
    // pointer valid after the picker has left the scene. forgetIconPicker gives it back.
    picker->retain();
    return picker;
}

// Takes the pointer by reference and nulls it, so a second call does nothing and the reference is
// released once. It does not remove the picker from the scene.
void MenuFleetCreate::forgetIconPicker(MenuSelectFleetIcon*& picker) {
    if (picker) {
        picker->_selectCallback = nullptr;
        picker->release();
        picker = nullptr;
    }
}

void MenuFleetCreate::btnIconTapped() {
    // The last picker's reference has to be given back before the pointer is overwritten, or that
    // picker would leak.
    forgetIconPicker(_iconPicker);
    _iconPicker = openIconPicker([this](int emblemID) {
        _emblemID = emblemID;
        showEmblem(_psdScene, _emblemID);
        checkForReady();
    });
}

// ---- Founding

void MenuFleetCreate::btnCreateTapped() {
    if (!_editName || !_editShort || !_editDesc) {
        return;
    }
    const std::string name = _editName->getText();
    const std::string shortName = _editShort->getText();
    const std::string desc = _editDesc->getText();
    KVLog("clan type[%s] name[%s] shortName[%s] desc[%s]", _closed ? "closed" : "open", name.c_str(), shortName.c_str(),
          desc.c_str());
    // The form closes whatever the reply says; judging the result is left to the opener's
    // callback, which runs first.
    clans()->clanCreate(_closed, name, shortName, desc, _emblemID, this, [this](const VariantMap& reply) {
        if (_onCreated) {
            _onCreated(reply);
        }
        close();
    });
}
