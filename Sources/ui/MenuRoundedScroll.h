// A panel with a rounded, stretchable background and a vertical scroll view inset
// 5 points on every side, whose content hangs from the top and is centred across.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWidget.h"

namespace engine {
class Sprite;
namespace ui {
class ScrollView;
}
} // namespace engine

class MenuRoundedScroll : public engine::ui::Widget {
public:
    // The scroll view is this much smaller than the panel, in each direction.
    static constexpr float kInset = 10.0f;

    // Autoreleased, or null.
    static MenuRoundedScroll* create(const engine::Size& size, engine::Node* content);

    using engine::ui::Widget::init;
    virtual bool init(const engine::Size& size, engine::Node* content);
    std::string getDescription() const override;

    // Replaces the scrolled content; null is ignored.
    void addContent(engine::Node* node);
    void setContentSize(const engine::Size& size) override;

    engine::Sprite* getBackground() const { return _background; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    engine::Node* getContent() const { return _content; }

protected:
    MenuRoundedScroll() = default;

private:
    void fitScrollView();

    engine::Sprite* _background = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Node* _content = nullptr;
};
