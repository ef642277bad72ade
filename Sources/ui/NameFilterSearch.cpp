/*
 * Turns edits of a text box into searches, one at a time. Both entry points pass through accept(),
 * which stores the new filter; request() then sends it or leaves it waiting, and takeReply() sends
 * it once the older reply is in. The owner must report each reply, since _searching blocks further
 * sends until then.
 */
#include "ui/NameFilterSearch.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"

#include <utility>

NameFilterSearch::NameFilterSearch(engine::Node* owner, size_t minBytes, float typingDelay, int actionTag, Send send)
    : _owner(owner), _minBytes(minBytes), _typingDelay(typingDelay), _actionTag(actionTag), _send(std::move(send)) {}

bool NameFilterSearch::accept(const std::string& text) {
    // The size counts bytes, so a two-byte UTF-8 letter counts as two. A refused text leaves a
    // pending search in place.
    if (text.size() < _minBytes || text == _filter) {
        return false;
    }
    _filter = text;
    // Only the pending search is dropped: the owner's own actions keep running.
    _owner->stopActionByTag(_actionTag);
    return true;
}

void NameFilterSearch::textChanged(const std::string& text) {
    if (!accept(text)) {
        return;
    }
    engine::Action* delayed = engine::Sequence::create(
        {engine::DelayTime::create(_typingDelay), engine::CallFunc::create([this]() { request(); })});
    delayed->setTag(_actionTag);
    _owner->runAction(delayed);
}

void NameFilterSearch::returnPressed(const std::string& text) {
    if (accept(text)) {
        request();
    }
}

void NameFilterSearch::request() {
    if (_searching) {
        return;
    }
    _searching = true;
    _inFlight = _filter;
    _send(_filter);
}

bool NameFilterSearch::takeReply(const std::string& sentFilter) {
    // Cleared before the comparison, because request() returns at once while it is set.
    _searching = false;
    _inFlight.clear();
    if (sentFilter != _filter) {
        request();
        return false;
    }
    return true;
}
