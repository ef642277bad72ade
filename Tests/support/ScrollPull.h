// A finger on a scroll view that has scrolled to the end of its list and pulls on past
// the last item, then lets go: the view bounces back and reports the bottom bounce.
#pragma once

#include "engine/Touch.h"
#include "engine/UIScrollView.h"

inline void pullPastBottom(engine::ui::ScrollView* view) {
    view->jumpToBottom();
    engine::Touch* touch = engine::Touch::create(1, engine::Vec2(600, 100), engine::Vec2(600, 620));
    touch->moveTo(engine::Vec2(600, 160), engine::Vec2(600, 560));
    view->interceptTouchEvent(engine::ui::Widget::TouchEventType::MOVED, nullptr, touch);
    view->interceptTouchEvent(engine::ui::Widget::TouchEventType::ENDED, nullptr, touch);
}
