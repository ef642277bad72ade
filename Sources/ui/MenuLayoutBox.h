// A row or a column that places its children one after another with a spacing and
// takes their combined size; every change of its children or settings lays it out
// again at once, and a box inside a box makes the outer one follow. Type 0 is a
// column (the first child at the bottom), 1 a row (the first child at the left).
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWidget.h"

class MenuLayoutBox : public engine::ui::Widget {
public:
    enum Type { Vertical = 0, Horizontal = 1 };
    // Placement across the box's axis.
    enum HAlignment { HLeft = 0, HCentre = 1, HRight = 2 };
    enum VAlignment { VTop = 0, VCentre = 1, VBottom = 2 };

    // Autoreleased, or null.
    static MenuLayoutBox* create(int type, float spacing);

    using engine::ui::Widget::init;
    virtual bool init(int type, float spacing);
    std::string getDescription() const override;

    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int localZOrder) override;
    void addChild(engine::Node* child, int localZOrder, int tag) override;
    void addChild(engine::Node* child, int localZOrder, const std::string& name) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    virtual void doLayout();
    virtual void forceDoLayout();
    virtual void setLayoutType(int type);
    virtual void setReverseSortMode(bool reverse);
    virtual void setSpacing(float spacing);
    virtual float getSpacing() const { return _spacing; }
    void setHAlign(int alignment);
    void setVAlign(int alignment);
    int getLayoutType() const { return _type; }
    bool isReverseSortMode() const { return _reverseSortMode; }

    // Spreads the children over exactly `length` along the axis by changing the
    // spacing; nothing with fewer than two children.
    void setLength(float length);
    // The box around the children taken as centred on their positions, the origin
    // always inside.
    engine::Size calculateContentSize() const;
    // Child sprites, and the children of child boxes, are drawn grey.
    void setStateGray();

protected:
    MenuLayoutBox() = default;

private:
    void layoutRow();
    void layoutColumn();
    void alignChildren();
    std::vector<engine::Node*> orderedChildren() const;

    int _type = Horizontal;
    bool _needsLayout = false;
    float _spacing = 0.0f;
    bool _reverseSortMode = false;
    int _hAlignment = HCentre;
    int _vAlignment = VCentre;
};

// The names the rest of the toolkit uses for the alignments across a box's axis.
using MenuHAlignment = MenuLayoutBox::HAlignment;
using MenuVAlignment = MenuLayoutBox::VAlignment;
