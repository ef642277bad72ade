#include "engine/IMEDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Keyboard : public engine::IMEDelegate {
public:
    Keyboard(std::vector<std::string>* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override { note("will show", info); }
    void keyboardDidShow(engine::IMEKeyboardNotificationInfo& info) override {
        note("did show", info);
        if (onDidShow) {
            onDidShow();
        }
    }
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override { note("will hide", info); }
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo& info) override { note("did hide", info); }
    std::function<void()> onDidShow;

private:
    void note(const char* what, const engine::IMEKeyboardNotificationInfo& info) {
        _journal->push_back(_name + " " + what + " " + std::to_string(static_cast<int>(info.end.size.height)));
    }
    std::vector<std::string>* _journal;
    std::string _name;
};

TEST(IMEDispatcherTest, DelegatesHearTheKeyboardInOrderOfConstructionUntilTheyGo) {
    engine::IMEDispatcher* dispatcher = engine::IMEDispatcher::sharedDispatcher();
    const size_t before = dispatcher->getDelegateCount();
    std::vector<std::string> journal;
    auto first = std::make_unique<Keyboard>(&journal, "first");
    auto second = std::make_unique<Keyboard>(&journal, "second");
    EXPECT_EQ(dispatcher->getDelegateCount(), before + 2);
    // The first one destroys the second while both are being told.
    first->onDidShow = [&second]() { second.reset(); };
    engine::IMEKeyboardNotificationInfo info;
    info.end = engine::Rect(0, 0, 100, 250);
    dispatcher->dispatchKeyboardWillShow(info);
    dispatcher->dispatchKeyboardDidShow(info);
    dispatcher->dispatchKeyboardWillHide(info);
    EXPECT_EQ(journal, (std::vector<std::string>{"first will show 250", "second will show 250", "first did show 250",
                                                 "first will hide 250"}));
    first.reset();
    EXPECT_EQ(dispatcher->getDelegateCount(), before);
}

} // namespace
