// The dialog with the skills of the active ship: one button per skill type on the
// left, the ship's equipment lines with their level buttons on the right. The
// selected skill type marks the equipment levels its next level needs and joins
// them to its button with lines. Reads the account on each refresh and sends no
// commands; the equipment screen owns it. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSimple.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
namespace ui {
class Button;
} // namespace ui
} // namespace engine
class ButtonEquipUpgrade;
class MenuLayoutBox;

class MenuSkillInfo : public MenuSimple {
public:
    static constexpr int kSkillTypeCount = 12;
    static constexpr int kNoSkillType = kSkillTypeCount;
    static constexpr int kLineCount = 6;
    static constexpr int kLevelsPerLine = 3;
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr const char* kSkillButtonFrame = "menu_skill_info_background.png";

    // Autoreleased, or null.
    static MenuSkillInfo* create();
    ~MenuSkillInfo() override;
    std::string getDescription() const override;

    using MenuSimple::init;
    bool init() override;

    // Selects a skill type (kNoSkillType when no button has it) and refreshes.
    void setSkillType(int type);
    // Reads the account and marks the buttons and lines again.
    void updateInfo();

    // The target classes' abbreviations without repeats, ", " between them, a line
    // break after every third entry's separator.
    static std::string targetClassesText(const std::vector<int>& classes);

    int getSkillType() const { return _skillType; }
    const std::vector<engine::ui::Button*>& getSkillButtons() const { return _skillButtons; }
    const std::vector<ButtonEquipUpgrade*>& getLineButtons(int line) const;
    engine::DrawNode* getDrawNode() const { return _drawNode; }

protected:
    MenuSkillInfo() = default;

private:
    engine::Node* createSkillInfo();
    engine::ui::Button* createSkillButton(const VariantMap& skill);
    engine::Node* createEquipmentInfo(int shipType);
    void updateEquipmentStates(const std::vector<int>& built, const std::vector<int>& mounted);
    // Marks and joins the levels the skill needs.
    void markRequirements(const VariantMap& skill, const std::vector<int>& mounted);
    void showCurrentSkills(const VariantMap& mountedByTypes);
    int getFirstSatisfiedSkillType(const VariantMap& mountedByTypes) const;
    // The first skill of the type the mounted equipment does not meet, else its last;
    // null for a type without skills.
    const VariantMap* getNextSkill(int type, const VariantMap& mountedByTypes) const;
    // The last skill before the first unmet one; null when the first is unmet.
    const VariantMap* getCurrSkill(int type, const VariantMap& mountedByTypes) const;
    engine::ui::Button* findSkillButton(int type) const;
    // The node's position in the box of both columns, from the box's centre.
    engine::Vec2 getNodePositionAtLayoutButtonsSpace(engine::Node* node) const;

    int _shipID = 0;
    int _skillType = kNoSkillType;
    std::array<std::vector<VariantMap>, kSkillTypeCount> _skills;
    std::vector<engine::ui::Button*> _skillButtons;
    std::array<int, kLineCount> _lineTypes{};
    std::array<std::vector<ButtonEquipUpgrade*>, kLineCount> _lineButtons;
    MenuLayoutBox* _box = nullptr;
    engine::DrawNode* _drawNode = nullptr;
};
