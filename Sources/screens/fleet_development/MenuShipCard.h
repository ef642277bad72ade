// The card of a ship type as the research screens show it: the nation's flag, the
// ship's picture, name, grade and short class name in a normal or a selected frame,
// and a badge with the number of cards held when there is more than one. The card
// list, the collections and the new-card effect use it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class MenuShipCard : public engine::Node {
public:
    static constexpr const char* kFrame = "m_research_ship_card.png";
    static constexpr const char* kFrameSelected = "m_research_ship_card_sel.png";
    static constexpr const char* kBadge = "menu_button_label.png";
    static constexpr const char* kImageFile = "ImageSmall.png";

    // Autoreleased, or null.
    static MenuShipCard* create(int shipType, int count);

    using engine::Node::init;
    virtual bool init(int shipType, int count);
    std::string getDescription() const override;

    // The count shows on the badge, which shows only above 1.
    void setCount(int count);
    void setSelected(bool selected);

    bool isSelected() const { return _selected; }
    int getShipType() const { return _shipType; }
    int getCount() const { return _count; }
    engine::Label* getCountLabel() const { return _countLabel; }
    engine::Sprite* getBadge() const { return _badge; }
    engine::Sprite* getFrame() const { return _frame; }
    engine::Sprite* getFrameSelected() const { return _frameSelected; }
    // Null on a card of a type without data.
    engine::Label* getNameLabel() const { return _nameLabel; }

protected:
    MenuShipCard() = default;

private:
    void createContent(const VariantMap& data);

    int _shipType = 0;
    int _count = 0;
    engine::Label* _countLabel = nullptr;
    engine::Sprite* _badge = nullptr;
    engine::Sprite* _frame = nullptr;
    engine::Sprite* _frameSelected = nullptr;
    engine::Label* _nameLabel = nullptr;
    bool _selected = false;
};
