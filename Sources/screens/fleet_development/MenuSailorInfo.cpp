/*
 * Builds a read-only dialog from the values handed to createWith(). initWith() stores them, then
 * joins the portrait and the ability list in one row and adds the training notes below when there
 * is a training time. The private builders read the stored fields, while the static ones take all
 * they need as arguments so that the promotion dialog can call them without an instance. Labels
 * are not kept, so the times and numbers stay as they were on opening.
 */
#include "screens/fleet_development/MenuSailorInfo.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <cstdio>
#include <new>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kEfficiencyColour(250, 222, 137, 255);
const engine::Color4B kMasterBlue(33, 56, 106, 255);
const engine::Color3B kTimeBoxTint(178, 236, 255);
const engine::Size kShadow(2.0f, -2.0f);
const engine::Size kSmallShadow(1.0f, -1.0f);
const engine::Size kContentBorder(80.0f, 40.0f);
const engine::Size kTimeBoxMargin(40.0f, 10.0f);
constexpr float kRowTextInset = 10.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* label(const std::string& text, float size, const engine::Color4B& colour, bool outline,
                     const engine::Size& shadow, const char* font = "Roboto-Bold") {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = colour;
    style.outline = outline;
    style.shadow = shadow;
    style.font = font;
    return MenuLabelStyle::createLabel(text, style);
}

// Cuts off the fraction instead of rounding: 0.755 gives "75%". The ability rows round to the
// nearest number. The buffer holds the longest int with its sign, the percent sign and the
// terminator.
std::string percentText(float fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(fraction * 100.0f));
    return text;
}

std::string numberText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// Gives an empty sprite for a missing frame, so a layout keeps its child and callers can use the
// result without a null check.
engine::Node* spriteOrEmpty(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

MenuSailorInfo* MenuSailorInfo::createWith(int shipClass, int team, int level, int nextTrainingTime,
                                           int masterTimeLeft) {
    auto* dialog = new (std::nothrow) MenuSailorInfo();
    if (dialog && dialog->initWith(shipClass, team, level, nextTrainingTime, masterTimeLeft)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSailorInfo::~MenuSailorInfo() = default;

std::string MenuSailorInfo::getDescription() const { return "MenuSailorInfo"; }

bool MenuSailorInfo::initWith(int shipClass, int team, int level, int nextTrainingTime, int masterTimeLeft) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    // The fields are stored before any content is built, because createAbilities(),
    // createAbilityRow() and createInstallTime() read them instead of taking arguments.
    _shipClass = shipClass;
    _team = team;
    _level = level;
    _nextTrainingTime = nextTrainingTime;
    _masterTimeLeft = masterTimeLeft;
    setBlick(kBlickImage);
    createHeaderWithText("LS_SAILOR_INFO_TITLE");

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(40.0f);
    row->setVAlign(MenuLayoutBox::VTop);
    row->addChild(createSailorIcon(team, level));
    const VariantMap info = Zarezaduv::getInstance()->getSailorTypeResourceInfo(team);
    // The team record holds a text key for the name, so it is localized here and createAbilities()
    // gets text ready to show.
    row->addChild(createAbilities(localized(Helper::getMapString(info, "Name"))));
    MenuLayoutBoxVerticalReverse* content = MenuLayoutBoxVerticalReverse::create(10.0f);
    content->setHAlign(MenuLayoutBox::HCentre);
    content->addChild(row, 0, "abilitiesRow");
    // A time of 0 means there is no further training to describe, and the dialog then has the
    // abilities row alone.
    if (nextTrainingTime > 0) {
        content->addChild(createTrainingTimeNotes(), 0, "trainingNotes");
    }
    // The box is arranged before it is handed over with its border, so its size is already known
    // there.
    content->forceDoLayout();
    addContentWithBorder(content, kContentBorder);
    // The button gets no callback, as this dialog has nothing to send or change.
    createBottomWithButton("LS_BUTTON_OK", nullptr, true);
    return true;
}

// Static and built from its arguments alone, apart from the player's slot, which helps choose the
// icon. The box stacks its children upwards in the order they are added, unlike the reverse boxes
// used elsewhere here, so moving an addChild() call moves the part on screen.
engine::Node* MenuSailorInfo::createSailorIcon(int team, int level) {
    MenuLayoutBoxVertical* box = MenuLayoutBoxVertical::create(0.0f);
    box->addChild(label(percentText(Zarezaduv::getSailorLevelEfficiency(level)), 22.0f, kWhite, false, kShadow), 0,
                  "efficiency");
    box->addChild(label(localized("LS_SAILOR_EFFICIENCY"), 18.0f, kEfficiencyColour, false, kShadow));
    MenuLayoutBoxHorizontal* stars = MenuLayoutBoxHorizontal::create(3.0f);
    // Draws all four places and fills the first `level` of them: level 2 gives two full and two
    // empty stars, level 0 four empty ones and a master four full ones. Stars of one kind share a
    // name, so a lookup by name cannot tell them apart.
    for (int star = 0; star < kStars; ++star) {
        stars->addChild(spriteOrEmpty(star < level ? "ui_sailor_star.png" : "ui_sailor_star_empty.png"), 0,
                        star < level ? "star" : "starEmpty");
    }
    stars->forceDoLayout();
    box->addChild(stars, 0, "stars");
    engine::Node* back = spriteOrEmpty("ui_sailor_back_big.png");
    const std::string iconFrame =
        Zarezaduv::getInstance()->getSailorTypeIcon(GamePlayer::getInstance()->getSlot(), team);
    // The icon is a child of the back, so its position is counted from the back's lower left
    // corner and half the size centres it. Without an icon frame the back is shown empty.
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
        icon->setPosition(engine::Vec2(back->getContentSize().width * 0.5f, back->getContentSize().height * 0.5f));
        back->addChild(icon, 1, "icon");
    }
    box->addChild(back, 0, "back");
    box->addChild(label(localized(Zarezaduv::getInstance()->getSailorLevelName(level)), 30.0f, kWhite, false, kShadow),
                  0, "levelName");
    box->forceDoLayout();
    return box;
}

engine::Node* MenuSailorInfo::createBlueBar(const std::string& text, float width) {
    engine::LayerColor* bar = engine::LayerColor::create(kMasterBlue, width, kRowHeight);
    engine::Label* title = label(text, 20.0f, kWhite, false, kSmallShadow);
    title->setPosition(engine::Vec2(width * 0.5f, kRowHeight * 0.5f));
    bar->addChild(title, 0, "text");
    return bar;
}

engine::Node* MenuSailorInfo::createBonusMark(float width) {
    MenuLayoutBoxHorizontal* mark = MenuLayoutBoxHorizontal::create(0.0f);
    if (engine::Sprite* captain = engine::Sprite::createWithSpriteFrameName("menu_mod_captain.png")) {
        captain->setScale(0.5f);
        mark->addChild(captain);
    }
    // The bonus is a fixed text, not a value from the game data, so a change of the bonus has to
    // be made here as well. Both dialogs that show the mark take it from this method.
    mark->addChild(label("+5%", 18.0f, kWhite, true, engine::Size()), 0, "bonus");
    // The length is set before the layout runs, so that the icon and text are arranged within the
    // full width.
    mark->setLength(width);
    mark->forceDoLayout();
    return mark;
}

engine::Node* MenuSailorInfo::createAbilities(const std::string& name) {
    MenuLayoutBoxVerticalReverse* list = MenuLayoutBoxVerticalReverse::create(5.0f);
    list->addChild(label(name, 28.0f, kWhite, true, engine::Size(), "Roboto-Medium"), 0, "teamName");
    Zarezaduv* data = Zarezaduv::getInstance();
    // Goes through every ability but adds rows only for those the team contributes to. The test is
    // for exactly 0, so a tiny share still gets a row even if its number rounds to 0.
    for (int ability = 0; ability < Zarezaduv::kAbilityCount; ++ability) {
        const float share = data->getSailorAbilityDefault(_shipClass, _team, ability);
        if (share != 0.0f) {
            list->addChild(createAbilityRow(ability, share));
        }
    }
    // Both conditions are needed: lower levels have no master time, and a master with no second
    // left gets neither the time bar nor the bonus mark.
    if (_level == kMasterLevel && _masterTimeLeft >= 1) {
        list->addChild(
            createBlueBar(localized("LS_SAILOR_MASTER_TIME_LEFT") + " " + Helper::SecondsToTimeString(_masterTimeLeft),
                          kRowWidth),
            0, "masterTime");
        list->addChild(createBonusMark(kRowWidth), 0, "bonusMark");
    }
    list->forceDoLayout();
    return list;
}

// One line of the list: the ability's name on the left and its percentages on the right. Below
// master level it shows the present value, a slash and the master value in green; a master gets
// the green value alone, since the two would be equal.
engine::Node* MenuSailorInfo::createAbilityRow(int ability, float share) {
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), kRowWidth, kRowHeight);
    // The tag is the ability's index, which identifies the row even though abilities without a
    // share are skipped.
    row->setTag(ability);
    engine::Label* name = label(localized(Zarezaduv::getInstance()->getAbilityTextKey(ability)), 20.0f, kWhite, true,
                                engine::Size(), "Roboto-Medium");
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(engine::Vec2(kRowTextInset, kRowHeight * 0.5f));
    row->addChild(name, 0, "name");

    MenuLayoutBoxHorizontal* values = MenuLayoutBoxHorizontal::create(1.0f);
    if (_level < kMasterLevel) {
        // Adding 0.5 before the cast to int rounds a share to the nearest whole percent. A share
        // of 0.25 at an efficiency of 0.75 gives 18.75, then 19.25, and is shown as 19; at an
        // efficiency of 1 it gives 25.5 and is shown as 25, so the row reads "19/25".
        const float now = 100.0f * share * Zarezaduv::getSailorLevelEfficiency(_level) + 0.5f;
        values->addChild(label(numberText(static_cast<int>(now)), 20.0f, kWhite, true, engine::Size()), 0, "lblValue");
        values->addChild(label("/", 20.0f, kWhite, true, engine::Size()));
    }
    const float master = share * Zarezaduv::getSailorLevelEfficiency(kMasterLevel) * 100.0f + 0.5f;
    values->addChild(label(numberText(static_cast<int>(master)), 20.0f, kGreen, true, engine::Size()), 0, "lblMAX");
    values->forceDoLayout();
    // Anchored at its right edge, the box ends 10 points before the row's end and grows to the
    // left, so the numbers of all rows line up whatever their digits.
    values->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    values->setPosition(engine::Vec2(kRowWidth - kRowTextInset, kRowHeight * 0.5f));
    row->addChild(values, 0, "values");
    return row;
}

engine::Node* MenuSailorInfo::createTrainingTimeNotes() {
    MenuLayoutBoxHorizontal* notes = MenuLayoutBoxHorizontal::create(10.0f);
    notes->addChild(createInstallTime(), 0, "installTime");
    engine::Label* text =
        label(localized("LS_SAILOR_TRANING_NOTES"), 18.0f, kBlack, false, engine::Size(), "Roboto-Regular");
    // The width makes the long note wrap instead of running on in a single line.
    text->setWidth(kRowWidth);
    notes->addChild(text);
    notes->forceDoLayout();
    return notes;
}

engine::Node* MenuSailorInfo::createInstallTime() {
    MenuLayoutBoxVerticalReverse* texts = MenuLayoutBoxVerticalReverse::create(0.0f);
    texts->addChild(label(Helper::SecondsToTimeString(_nextTrainingTime), 24.0f, kWhite, true, engine::Size()), 0,
                    "time");
    texts->addChild(label(localized("LS_TRAINING_TIME"), 12.0f, kBlack, false, engine::Size()));
    texts->forceDoLayout();
    engine::ui::Scale9Sprite* box = engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_rounded_box.png");
    // Without the box's frame a plain node takes its place, so the time is still shown at the same
    // size and only the background and its tint are missing.
    engine::Node* holder = box ? static_cast<engine::Node*>(box) : engine::Node::create();
    // The margin is the total for both sides: texts of 100 x 40 give a holder of 140 x 50, which
    // leaves 20 at the left and right and 5 above and below. The texts must be laid out first, as
    // their size is read here.
    holder->setContentSize(texts->getContentSize() + kTimeBoxMargin);
    if (box) {
        box->setColor(kTimeBoxTint);
    }
    texts->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    texts->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, holder->getContentSize().height * 0.5f));
    holder->addChild(texts);
    return holder;
}
