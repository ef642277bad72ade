// One entry of the harbour battle log: the opponent, the result, the ships of the
// other side, the resources won or lost and the rating change, and for an attack on
// the player's harbour that was not itself a revenge the revenge button. Every key
// of the server's entry is optional (0, false or empty when missing).
// Engine thread; reference-counted node owned by its log's list.
#pragma once

#include "engine/UIWidget.h"
#include "foundation/Variant.h"

namespace engine {
namespace ui {
class Scale9Sprite;
} // namespace ui
} // namespace engine
class ButtonPriceWhite;

class MenuBattleLogItem : public engine::ui::Widget {
public:
    static constexpr float kItemWidth = 920.0f;
    static constexpr float kItemHeight = 280.0f;
    static constexpr float kSlotWidth = 260.0f;
    static constexpr float kSlotHeight = 70.0f;
    // A revenge costs one range point.
    static constexpr int kRevengePrice = 1;
    // The rating a battle wins or loses.
    static constexpr int kRatingChange = 10;

    // Autoreleased, or null. `isAttack`: the entry belongs to the player's attacks.
    static MenuBattleLogItem* create(const VariantMap& entry, bool isAttack);

    using engine::ui::Widget::init;
    virtual bool init(const VariantMap& entry, bool isAttack);
    std::string getDescription() const override;

    // The slot of one ship of the other side: class icon, names and required level.
    engine::Node* createSlotWithShip(int shipType);
    // The result and, for a defence that was not a revenge, the revenge button.
    void createRightCard(bool won);
    // Attacks the harbour of the battle's attacker again.
    void btnRevengeClick();

    int getBattleID() const { return battleID; }
    bool getIsAttack() const { return isAttack; }
    bool getIsRevenge() const { return isRevenge; }
    engine::ui::Scale9Sprite* getBackground() const { return background; }
    // Null when the entry offers no revenge.
    ButtonPriceWhite* getRevengeButton() const { return revengeButton; }

protected:
    MenuBattleLogItem() = default;

private:
    void createHeader(const VariantMap& enemy, int time);
    void createShips(const VariantVector& ships);
    void createResources(const VariantMap& entry);
    void createRating(bool won);

    int battleID = 0;
    bool isAttack = false;
    bool isRevenge = false;
    engine::ui::Scale9Sprite* background = nullptr;
    ButtonPriceWhite* revengeButton = nullptr;
    float itemWidth = kItemWidth;
};
