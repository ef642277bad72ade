// The filter of a search by a part of a name typed into an edit box, for the list
// popups that ask the server for matches. A text becomes the filter when it has at
// least the least number of bytes and differs from the newest filter; typing sends it
// a delay after the last change, return at once. One search is out at a time: a
// filter entered while one is unanswered waits for that reply, which is then dropped
// as stale, and the newest filter is sent. Knows nothing of what is searched: the
// popup that owns it sends. The delay runs as a tagged action on the owner node, so
// the owner's other actions (its slide) keep running. Engine thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Node;
}

class NameFilterSearch {
public:
    // Sends a search for `filter`; its reply comes back through takeReply(filter).
    using Send = std::function<void(const std::string& filter)>;

    NameFilterSearch(engine::Node* owner, size_t minBytes, float typingDelay, int actionTag, Send send);
    NameFilterSearch(const NameFilterSearch&) = delete;
    NameFilterSearch& operator=(const NameFilterSearch&) = delete;

    // The box's text changed: an accepted text is sent after the delay, which each
    // accepted change restarts.
    void textChanged(const std::string& text);
    // Return on the box: an accepted text is sent at once.
    void returnPressed(const std::string& text);
    // Sends the newest filter, or leaves it for the reply of the search still out.
    void request();
    // The reply to the search sent for `sentFilter` arrived: true when it answers the
    // newest filter; otherwise it is stale, the newest filter goes out, and false.
    bool takeReply(const std::string& sentFilter);

    // The newest filter entered; the one the search still out was sent for (empty when
    // none is out).
    const std::string& getFilter() const { return _filter; }
    const std::string& getFilterInFlight() const { return _inFlight; }

private:
    bool accept(const std::string& text);

    engine::Node* _owner;
    size_t _minBytes;
    float _typingDelay;
    int _actionTag;
    Send _send;
    std::string _filter;
    std::string _inFlight;
    bool _searching = false;
};
