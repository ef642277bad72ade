/*
 * Builds the skills dialog once and afterwards only re-marks it. init() takes the active ship's
 * skills by type, lays out both columns and selects a type; a later tap goes through
 * setSkillType(), which ends in updateInfo(). A refresh reads the built and mounted upgrades from
 * GamePlayer, sets the level buttons' states, marks over them what the selected type's next skill
 * still lacks, and writes the reached levels on the skill buttons. Numbers tie the parts together:
 * a skill button's tag is also the index into _skills, and a line's index also picks its entry in
 * the built and mounted lists.
 */
#include "screens/fleet_development/MenuSkillInfo.h"

#include "battle/world/Ship.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonEquipUpgrade.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <algorithm>
#include <new>
#include <set>

namespace {

constexpr const char* kBlickFrame = "menu_button_blick.png";
constexpr float kColumnSpacing = 80.0f;
constexpr float kSkillSpacing = 40.0f;
constexpr float kLineSpacing = 30.0f;
constexpr float kLevelSpacing = 40.0f;
constexpr float kLineWidth = 2.0f;
constexpr float kSegmentRadius = 1.0f;
// The line to a required level starts this far left of the line's first button.
constexpr float kLineLead = 60.0f;
// The joint to the skill button starts this far left of the button's right edge.
constexpr float kSkillLead = 100.0f;
constexpr size_t kTargetsPerLine = 3;
const engine::Size kContentBorder(20.0f, 20.0f);
const engine::Color4F kSegmentColour(0.333f, 0.306f, 0.271f, 1.0f);
const engine::Color3B kSelectedTint(155, 255, 155);
const engine::Color3B kWhiteTint(255, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// "0" for a skill without a damage text.
std::string damageText(const VariantMap& skill) {
    auto it = skill.find("Damage");
    return it == skill.end() || it->second.isNull() ? "0" : it->second.asString();
}

engine::Label* createText(const std::string& text, float size, bool outline, const engine::Size& shadow) {
    return MenuLabelStyle::createLabel(text, {size, kWhite, outline, shadow, kBlack, "Roboto-Bold"});
}

engine::Sprite* createFrameSprite(const std::string& frame) {
    return frame.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(frame);
}

} // namespace

MenuSkillInfo* MenuSkillInfo::create() {
    auto* info = new (std::nothrow) MenuSkillInfo();
    if (info && info->init()) {
        info->autorelease();
        return info;
    }
    // Not yet autoreleased here, so a failed init() is undone by a plain delete, which also
    // accepts null.
    delete info;
    return nullptr;
}

MenuSkillInfo::~MenuSkillInfo() = default;

std::string MenuSkillInfo::getDescription() const { return "MenuSkillInfo"; }

bool MenuSkillInfo::init() {
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    KVLog("MenuSkillInfo init");
    setBlick(kBlickFrame);
    createHeaderWithText("LS_SKILLS_INFO");

    GamePlayer* player = GamePlayer::getInstance();
    // The ship is fixed when the dialog is built. Refreshes keep reading this ID, so a change of
    // active ship does not reach an open dialog.
    _shipID = player->getActiveShipID();
    const int shipType = player->getShipType(_shipID);
    std::vector<std::vector<VariantMap>> byTypes = Zarezaduv::getInstance()->getShipSkillsByTypes(shipType);
    // Stops at the shorter of the two, so types past kSkillTypeCount in the game data are dropped
    // and types the data lacks stay empty.
    for (size_t type = 0; type < byTypes.size() && type < _skills.size(); ++type) {
        _skills[type] = std::move(byTypes[type]);
        // getNextSkill() and getCurrSkill() walk each list upwards and stop at the first unmet
        // skill, so both need ascending levels. The stable sort leaves skills of equal level in
        // the order the data gave them.
        std::stable_sort(_skills[type].begin(), _skills[type].end(), [](const VariantMap& a, const VariantMap& b) {
            return Helper::getMapInt(a, "Level") < Helper::getMapInt(b, "Level");
        });
    }

    engine::Node* content = engine::Node::create();
    _box = MenuLayoutBoxHorizontal::create(kColumnSpacing);
    _box->setVAlign(MenuLayoutBox::VCentre);
    _box->addChild(createSkillInfo());
    _box->addChild(createEquipmentInfo(shipType));
    // The layout has to run before the size is read: that size sets the content's extent, and half
    // of it becomes the origin for the joining lines.
    _box->forceDoLayout();
    const engine::Size size = _box->getContentSize();
    content->setContentSize(size);
    _box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _box->setPosition(size.width * 0.5f, size.height * 0.5f);
    content->addChild(_box);
    // Drawn in the box's space from its centre.
    _drawNode = engine::DrawNode::create();
    // Sits on the box's centre because getNodePositionAtLayoutButtonsSpace() returns points
    // measured from there. Move one without the other and the lines drift off the buttons.
    _drawNode->setLineWidth(kLineWidth);
    _drawNode->setPosition(size.width * 0.5f, size.height * 0.5f);
    content->addChild(_drawNode);
    addContentWithBorder(content, kContentBorder);

    // Runs while _skillType is still kNoSkillType, for which getNextSkill() returns null, so this
    // pass sets states and levels but draws no lines. setSkillType() then refreshes again with a
    // selection.
    updateInfo();
    setSkillType(getFirstSatisfiedSkillType(player->getShipCurrentUpgradesByTypes(_shipID)));
    return true;
}

const std::vector<ButtonEquipUpgrade*>& MenuSkillInfo::getLineButtons(int line) const {
    // The function returns a reference, so an index out of range needs an empty list that outlives
    // the call.
    static const std::vector<ButtonEquipUpgrade*> kNone;
    return line >= 0 && line < kLineCount ? _lineButtons[static_cast<size_t>(line)] : kNone;
}

std::string MenuSkillInfo::targetClassesText(const std::vector<int>& classes) {
    std::vector<int> seen;
    std::string text;
    for (int shipClass : classes) {
        // Repeats are found by class number, not by abbreviation.
        if (std::find(seen.begin(), seen.end(), shipClass) != seen.end()) {
            continue;
        }
        // The separator goes in before the next new entry, so the text never ends in one. With
        // five different classes A to E, the fourth finds three already seen and gets the break:
        // "A, B, C, " then "D, E" on the second line.
        if (!seen.empty()) {
            text += ", ";
            if (seen.size() % kTargetsPerLine == 0) {
                text += "\n";
            }
        }
        seen.push_back(shipClass);
        text += Ship::classToAbbr(static_cast<EShipClass>(shipClass));
    }
    return text;
}

// ---- Building

engine::Node* MenuSkillInfo::createSkillInfo() {
    MenuLayoutBox* column = MenuLayoutBoxVertical::create(kSkillSpacing);
    column->setReverseSortMode(true);
    for (const std::vector<VariantMap>& skills : _skills) {
        if (!skills.empty()) {
            // The lowest level stands for the whole type: name, icons and targets come from it and
            // stay the same when a higher level is reached. Only the level and damage texts are
            // rewritten later.
            engine::ui::Button* button = createSkillButton(skills.front());
            _skillButtons.push_back(button);
            column->addChild(button);
        }
    }
    return column;
}

engine::ui::Button* MenuSkillInfo::createSkillButton(const VariantMap& skill) {
    ButtonSimple* button = ButtonSimple::create(kSkillButtonFrame, "", "", engine::ui::TextureResType::PLIST);
    if (button == nullptr) {
        // Without the frame the dialog still gets a plain button, so the type stays selectable.
        // The labels below are placed from whatever size that button has.
        button = ButtonSimple::create();
    }
    // setSkillType() looks the button up by this tag and the skill getters use it as an index into
    // _skills, so the "Type" in the data must equal the position of the list the skill came from.
    button->setTag(Helper::getMapInt(skill, "Type"));
    // Captures a bare this pointer, so the buttons must not outlive the dialog. The type is read
    // from the tapped node's tag at the time of the tap.
    button->addClickEventListener([this](engine::Ref* sender) {
        if (auto* tapped = dynamic_cast<engine::Node*>(sender)) {
            KVLog("skill %d tapped", tapped->getTag());
            setSkillType(tapped->getTag());
        }
    });
    const engine::Size size = button->getContentSize();

    engine::Label* name =
        createText(localised(Helper::getMapString(skill, "Name")), 22.0f, false, engine::Size(2.0f, -2.0f));
    name->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    name->setPosition(size.width * 0.5f, size.height - 2.0f);
    button->addChild(name);

    // The icon is a child of its background and centred on it, so a skill without a background
    // frame shows no icon either.
    if (engine::Sprite* back = createFrameSprite(Helper::getMapString(skill, "BackIcon"))) {
        back->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        back->setPosition(size.width - 4.0f, 2.0f);
        button->addChild(back);
        if (engine::Sprite* icon = createFrameSprite(Helper::getMapString(skill, "Icon"))) {
            const engine::Size backSize = back->getContentSize();
            icon->setPosition(backSize.width * 0.5f, backSize.height * 0.5f);
            back->addChild(icon);
        }
    }

    engine::Label* level = createText("1", 30.0f, true, engine::Size());
    // showCurrentSkills() finds this label, and the "damage" one below, by name. A renamed label
    // would simply be passed over there and keep its first text. The "1" is only a start value,
    // replaced by the first refresh.
    level->setName("level");
    level->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    level->setPosition(size.width - 15.0f, 12.0f);
    button->addChild(level, 4);

    engine::Label* target = createText(targetClassesText(Zarezaduv::getSkillTargetShipClasses(skill)), 18.0f, false,
                                       engine::Size(1.0f, -1.0f));
    target->setName("target");
    target->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    target->setPosition(53.0f, 102.0f);
    button->addChild(target);

    engine::Label* damage = createText(damageText(skill), 18.0f, false, engine::Size());
    damage->setName("damage");
    damage->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    damage->setPosition(53.0f, 40.0f);
    button->addChild(damage);
    return button;
}

engine::Node* MenuSkillInfo::createEquipmentInfo(int shipType) {
    MenuLayoutBox* column = MenuLayoutBoxVertical::create(kLineSpacing);
    const VariantVector lines = Zarezaduv::getInstance()->getEquipmentItemLines(shipType);
    for (size_t line = 0; line < lines.size() && line < static_cast<size_t>(kLineCount); ++line) {
        if (lines[line].getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& lineMap = lines[line].asValueMap();
        const VariantVector& items = Helper::getMapVector(lineMap, "Equipments");
        if (items.empty()) {
            continue;
        }
        _lineTypes[line] = Helper::getMapInt(lineMap, "Type");
        MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kLevelSpacing);
        // Levels count from 1 and items from 0. Items past kLevelsPerLine are ignored, so a line
        // with four items gets three buttons.
        for (size_t level = 1; level <= items.size() && level <= static_cast<size_t>(kLevelsPerLine); ++level) {
            const Variant& item = items[level - 1];
            // An item that is not a map still asks for a button, with an empty map, so the levels
            // after it keep their places in the row.
            ButtonEquipUpgrade* button = ButtonEquipUpgrade::create(
                item.getType() == Variant::Type::MAP ? item.asValueMap() : VariantMap(), static_cast<int>(level));
            if (button == nullptr) {
                continue;
            }
            button->setTag(static_cast<int>(line));
            row->addChild(button);
            _lineButtons[line].push_back(button);
        }
        column->addChild(row);
    }
    return column;
}

// ---- Refreshing

void MenuSkillInfo::updateInfo() {
    GamePlayer* player = GamePlayer::getInstance();
    // The mounted upgrades are fetched in two forms: a list by line index for the buttons, and a
    // map by type for testing the skills.
    const std::vector<int> built = player->getShipBuiltUpgrades(_shipID);
    const std::vector<int> mounted = player->getShipCurrentUpgrades(_shipID);
    const VariantMap mountedByTypes = player->getShipCurrentUpgradesByTypes(_shipID);
    // The order matters. Old lines go first, since drawing only adds to them; then
    // updateEquipmentStates() resets the state of all level buttons, and only after that may
    // markRequirements() put Refused on some of them. Swapped, the reset would wipe the marks.
    _drawNode->clear();
    updateEquipmentStates(built, mounted);
    if (const VariantMap* next = getNextSkill(_skillType, mountedByTypes)) {
        markRequirements(*next, mounted);
    }
    showCurrentSkills(mountedByTypes);
}

void MenuSkillInfo::updateEquipmentStates(const std::vector<int>& built, const std::vector<int>& mounted) {
    for (size_t line = 0; line < _lineButtons.size(); ++line) {
        // A line the account has no entry for counts as level 0, so its buttons come out Locked.
        const int builtLevel = line < built.size() ? built[line] : 0;
        const int mountedLevel = line < mounted.size() ? mounted[line] : 0;
        for (size_t i = 0; i < _lineButtons[line].size(); ++i) {
            const int level = static_cast<int>(i) + 1;
            int state = ButtonEquipUpgrade::Built;
            // Mounted is tested before built. With level 2 built and level 1 mounted, the three
            // buttons become Installed, Built and Locked.
            if (mountedLevel >= level) {
                state = ButtonEquipUpgrade::Installed;
            } else if (builtLevel < level) {
                state = ButtonEquipUpgrade::Locked;
            }
            _lineButtons[line][i]->setState(state);
        }
    }
}

void MenuSkillInfo::markRequirements(const VariantMap& skill, const std::vector<int>& mounted) {
    engine::ui::Button* skillButton = findSkillButton(_skillType);
    std::vector<float> heights;
    float jointX = 0.0f;
    for (size_t line = 0; line < _lineButtons.size(); ++line) {
        const std::vector<ButtonEquipUpgrade*>& buttons = _lineButtons[line];
        // The skill stores its needs under one column per equipment type, and the line's type
        // gives the column's name. A line without buttons, without a column name or not mentioned
        // in the skill asks for nothing.
        const std::string column = Zarezaduv::getEquipmentItemSkillDBName(_lineTypes[line]);
        if (buttons.empty() || column.empty() || skill.count(column) == 0) {
            continue;
        }
        const int required = Helper::getMapInt(skill, column);
        if (required <= 0) {
            continue;
        }
        // The game data may ask for more levels than the line has.
        if (required > static_cast<int>(buttons.size())) {
            KVLog("MenuSkillInfo::markRequirements() -> required level beyond the line [line %d level %d buttons %d]",
                  static_cast<int>(line), required, static_cast<int>(buttons.size()));
        }
        // Clamped so that buttons[count - 1] exists: a required level of 5 on a line of three
        // marks and joins up to the third button. Both values are at least 1 here, so the
        // subtraction cannot wrap.
        const size_t count = std::min(static_cast<size_t>(required), buttons.size());
        const int mountedLevel = line < mounted.size() ? mounted[line] : 0;
        for (size_t i = 0; i < count; ++i) {
            // Only levels above the mounted one are refused. With level 3 required and level 1
            // mounted, the first button keeps its state and the second and third turn Refused,
            // even if they are already built.
            if (mountedLevel < static_cast<int>(i) + 1) {
                buttons[i]->setState(ButtonEquipUpgrade::Refused);
            }
        }
        const engine::Vec2 first = getNodePositionAtLayoutButtonsSpace(buttons.front());
        const engine::Vec2 last = getNodePositionAtLayoutButtonsSpace(buttons[count - 1]);
        // Each marked line overwrites this, so the vertical joint and the one to the skill button
        // use the x of the last marked line. They meet the other lines exactly only while the
        // rows' first buttons share the same x.
        jointX = first.x - kLineLead;
        _drawNode->drawSegment(engine::Vec2(jointX, last.y), last, kSegmentRadius, kSegmentColour);
        heights.push_back(last.y);
    }
    // With no requirement marked there is no joint to connect, and jointX would still be 0.
    if (heights.empty() || skillButton == nullptr) {
        return;
    }
    const engine::Vec2 skillPoint = getNodePositionAtLayoutButtonsSpace(skillButton);
    // The button's position is taken as its centre, so half the width leads to the right edge.
    // With the centre at -200 and a width of 300, the edge is at -50 and the line starts at -150.
    const float skillX = skillPoint.x - kSkillLead + skillButton->getContentSize().width * 0.5f;
    _drawNode->drawSegment(engine::Vec2(skillX, skillPoint.y), engine::Vec2(jointX, skillPoint.y), kSegmentRadius,
                           kSegmentColour);
    // The button's own height joins the list so the vertical line also reaches it. Lines at 80 and
    // 40 with the button at -20 give one vertical from -20 to 80.
    heights.push_back(skillPoint.y);
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    _drawNode->drawSegment(engine::Vec2(jointX, *low), engine::Vec2(jointX, *high), kSegmentRadius, kSegmentColour);
}

void MenuSkillInfo::showCurrentSkills(const VariantMap& mountedByTypes) {
    for (engine::ui::Button* button : _skillButtons) {
        // Both texts are reset before the lookup, so a type whose first level is no longer met
        // does not keep showing the level it had at the last refresh.
        auto* level = dynamic_cast<engine::Label*>(button->getChildByName("level"));
        auto* damage = dynamic_cast<engine::Label*>(button->getChildByName("damage"));
        if (level != nullptr) {
            level->setString("");
        }
        if (damage != nullptr) {
            damage->setString("");
        }
        const VariantMap* current = getCurrSkill(button->getTag(), mountedByTypes);
        if (current == nullptr) {
            continue;
        }
        button->setVisible(true);
        if (level != nullptr) {
            level->setString(std::to_string(Helper::getMapInt(*current, "Level")));
        }
        if (damage != nullptr) {
            damage->setString(damageText(*current));
        }
    }
}

// ---- Selection

void MenuSkillInfo::setSkillType(int type) {
    // Cleared first, so a type that has no button ends as kNoSkillType with no button tinted.
    _skillType = kNoSkillType;
    for (engine::ui::Button* button : _skillButtons) {
        button->setColor(kWhiteTint);
    }
    if (engine::ui::Button* button = findSkillButton(type)) {
        button->setColor(kSelectedTint);
        _skillType = type;
    }
    // Last, because updateInfo() marks the requirements of _skillType as it stands. It also draws
    // into _drawNode, so the dialog must be fully built before this method is called.
    updateInfo();
}

engine::ui::Button* MenuSkillInfo::findSkillButton(int type) const {
    for (engine::ui::Button* button : _skillButtons) {
        if (button->getTag() == type) {
            return button;
        }
    }
    return nullptr;
}

int MenuSkillInfo::getFirstSatisfiedSkillType(const VariantMap& mountedByTypes) const {
    for (engine::ui::Button* button : _skillButtons) {
        if (getCurrSkill(button->getTag(), mountedByTypes) != nullptr) {
            return button->getTag();
        }
    }
    // With no type satisfied, the first button is still selected so the player sees what its first
    // level needs. Only a ship without skill buttons gets kNoSkillType.
    return _skillButtons.empty() ? kNoSkillType : _skillButtons.front()->getTag();
}

const VariantMap* MenuSkillInfo::getNextSkill(int type, const VariantMap& mountedByTypes) const {
    // kNoSkillType equals kSkillTypeCount, so the range check also covers the state of no
    // selection.
    if (type < 0 || type >= kSkillTypeCount || _skills[static_cast<size_t>(type)].empty()) {
        return nullptr;
    }
    const std::vector<VariantMap>& skills = _skills[static_cast<size_t>(type)];
    for (const VariantMap& skill : skills) {
        if (!Zarezaduv::isSkillSatisfiedEquipUpgrades(skill, mountedByTypes)) {
            return &skill;
        }
    }
    // With every level met, the top one is returned so that its requirements stay joined to the
    // button. The pointer leads into _skills, which is filled in init() and not changed by the
    // refreshes.
    return &skills.back();
}

const VariantMap* MenuSkillInfo::getCurrSkill(int type, const VariantMap& mountedByTypes) const {
    if (type < 0 || type >= kSkillTypeCount) {
        return nullptr;
    }
    const VariantMap* current = nullptr;
    for (const VariantMap& skill : _skills[static_cast<size_t>(type)]) {
        if (!Zarezaduv::isSkillSatisfiedEquipUpgrades(skill, mountedByTypes)) {
            // Stops at the first gap: with levels 1 and 3 met but not 2, the result is level 1.
            break;
        }
        current = &skill;
    }
    return current;
}

engine::Vec2 MenuSkillInfo::getNodePositionAtLayoutButtonsSpace(engine::Node* node) const {
    engine::Node* parent = node->getParent();
    if (parent == nullptr) {
        return engine::Vec2();
    }
    // The position is relative to the node's parent, which may be a row inside a column, so it
    // goes through world space to reach the box. In a box of 600 by 300, the point (100, 250)
    // becomes (-200, 100) from the centre.
    const engine::Vec2 inBox = _box->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
    const engine::Size size = _box->getContentSize();
    return engine::Vec2(inBox.x - size.width * 0.5f, inBox.y - size.height * 0.5f);
}
