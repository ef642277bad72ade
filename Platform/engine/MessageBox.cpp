#include "engine/MessageBox.h"

#include <utility>

namespace engine {

namespace {

// The list only grows by developer errors; a runaway loop must not eat the memory.
constexpr size_t kMaxKept = 256;

std::vector<MessageBox::Shown>& shownList() {
    static std::vector<MessageBox::Shown> list;
    return list;
}

MessageBox::Handler& handler() {
    static MessageBox::Handler current;
    return current;
}

} // namespace

void MessageBox::show(const std::string& message, const std::string& title) {
    if (shownList().size() < kMaxKept) {
        shownList().push_back(Shown{title, message});
    }
    if (handler()) {
        handler()(title, message);
    }
}

const std::vector<MessageBox::Shown>& MessageBox::getShown() { return shownList(); }

void MessageBox::clearShown() { shownList().clear(); }

MessageBox::Handler MessageBox::setHandler(Handler next) { return std::exchange(handler(), std::move(next)); }

} // namespace engine
