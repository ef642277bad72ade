/*
 * Drives the shared IME dispatcher from both of its ends: delegates register with it just by being
 * constructed and hear keyboard notifications, while inserted text goes to the one entry that
 * holds the keyboard. Keyboard delegates and the edit box's delegate write into the same string
 * journal, so a single comparison checks what was heard and in which order. The dispatcher
 * outlives each test, so counts are taken relative to a starting value and the tests end with no
 * entry holding the keyboard.
 */
#include "engine/IMEDelegate.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/UIEditBox.h"
#include "engine/UITextField.h"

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
        // The note is written first, so the journal already holds this line when the callback
        // changes the set of delegates.
        if (onDidShow) {
            onDidShow();
        }
    }
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override { note("will hide", info); }
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo& info) override { note("did hide", info); }
    std::function<void()> onDidShow;

private:
    void note(const char* what, const engine::IMEKeyboardNotificationInfo& info) {
        // The height is cut to an int to keep the journal readable: 250.0f is written as "250",
        // and an empty rectangle as "0".
        _journal->push_back(_name + " " + what + " " + std::to_string(static_cast<int>(info.end.size.height)));
    }
    std::vector<std::string>* _journal;
    std::string _name;
};

TEST(IMEDispatcherTest, DelegatesHearTheKeyboardInOrderOfConstructionUntilTheyGo) {
    engine::IMEDispatcher* dispatcher = engine::IMEDispatcher::sharedDispatcher();
    // Other delegates may already be registered with the shared dispatcher, so only the difference
    // from this count is tested.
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
    // "second did show" is missing because that delegate was destroyed during the dispatch, before
    // its turn came. A loop that kept a plain pointer to it would call a dead object here.
    EXPECT_EQ(journal, (std::vector<std::string>{"first will show 250", "second will show 250", "first did show 250",
                                                 "first will hide 250"}));
    first.reset();
    EXPECT_EQ(dispatcher->getDelegateCount(), before);
}

// An edit box's delegate that writes what it hears into the journal.
class BoxJournal : public engine::ui::EditBoxDelegate {
public:
    explicit BoxJournal(std::vector<std::string>* journal) : _journal(journal) {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string& text) override {
        _journal->push_back("text " + text);
    }
    void editBoxReturn(engine::ui::EditBox*) override { _journal->push_back("return"); }
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction) override {
        _journal->push_back("ended with [" + box->getText() + "]");
    }

private:
    std::vector<std::string>* _journal;
};

TEST(IMEDispatcherTest, TheKeyboardTypesIntoTheEntryThatOpenedItAndItsHidingEndsTheEditing) {
    engine::IMEDispatcher* dispatcher = engine::IMEDispatcher::sharedDispatcher();
    std::vector<std::string> journal;
    Keyboard keyboard(&journal, "keyboard");
    BoxJournal delegate(&journal);
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(200, 40));
    // create() hands back an autoreleased object; this reference keeps the box alive until the
    // release() at the end of the test.
    box->retain();
    box->setDelegate(&delegate);
    // The limit is chosen to cut the second insertion: "ahoy " takes 5 of the 6 characters, so
    // only the "s" of "sailor" fits.
    box->setMaxLength(6);
    {
        LogCapture log;
        EXPECT_FALSE(dispatcher->dispatchInsertText("lost")) << "no entry has the keyboard";
        EXPECT_TRUE(log.contains("IMEDispatcher::dispatchInsertText() -> no text entry has the keyboard"));
    }
    box->openKeyboard();
    EXPECT_EQ(dispatcher->getTextInput(), box);
    EXPECT_TRUE(dispatcher->dispatchInsertText("ahoy "));
    // The insertion counts as delivered although the entry takes just one of its six characters:
    // the result tells that an entry had the keyboard, not that all the text was kept.
    EXPECT_TRUE(dispatcher->dispatchInsertText("sailor"));
    // One call runs the whole closing sequence: will hide, the end of the editing, then did hide.
    // The box gives up the keyboard without closeKeyboard() being called.
    dispatcher->dispatchKeyboardHidden();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(dispatcher->getTextInput(), nullptr);
    // The box keeps its limit; the delegates hear the keyboard go before and after the
    // editing ends, with no rectangle.
    EXPECT_EQ(journal, (std::vector<std::string>{"text ahoy ", "text ahoy s", "keyboard will hide 0",
                                                 "ended with [ahoy s]", "keyboard did hide 0"}));
    box->release();
}

TEST(IMEDispatcherTest, TheNewestEntryHasTheKeyboardUntilItClosesItOrGoes) {
    engine::IMEDispatcher* dispatcher = engine::IMEDispatcher::sharedDispatcher();
    engine::ui::TextField* field = engine::ui::TextField::create();
    field->retain();
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(200, 40));
    box->retain();
    // The field takes the keyboard first so that the box, opening second, becomes the newest
    // entry.
    field->attachWithIME();
    box->openKeyboard();
    EXPECT_EQ(dispatcher->getTextInput(), box);
    field->detachWithIME();
    EXPECT_EQ(dispatcher->getTextInput(), box) << "an older entry closing leaves the newest one";
    // This drops only the test's own reference. The one from create() is still pending in the
    // autorelease pool, so the box is destroyed when the pool is cleared on the next line; the
    // field survives that thanks to its retain().
    box->release();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(dispatcher->getTextInput(), nullptr) << "a destroyed entry leaves no dangling one";

    field->attachWithIME();
    EXPECT_TRUE(dispatcher->dispatchInsertText("Bo"));
    EXPECT_EQ(field->getString(), "Bo");
    dispatcher->dispatchKeyboardHidden();
    EXPECT_FALSE(field->isAttachedWithIME()) << "the field lets go of the hidden keyboard";
    field->release();
}

} // namespace
