// The observers a sign-in client (QQ, WeChat) tells of its results, in the order they
// registered. Telling them is safe against a delegate that goes away, or registers
// another, while it is being told. Owned by its client; the client's thread.
#pragma once

#include <algorithm>
#include <functional>
#include <list>

template <typename Delegate> class DelegateList {
public:
    // A delegate already registered stays where it is.
    void add(Delegate* delegate) {
        if (!contains(delegate)) {
            _delegates.push_back(delegate);
        }
    }

    void remove(Delegate* delegate) { _delegates.remove(delegate); }

    // Calls `call` on every delegate registered now that is still registered when its
    // turn comes.
    void notify(const std::function<void(Delegate*)>& call) const {
        const std::list<Delegate*> registered = _delegates;
        for (Delegate* delegate : registered) {
            if (contains(delegate)) {
                call(delegate);
            }
        }
    }

private:
    bool contains(Delegate* delegate) const {
        return std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end();
    }

    std::list<Delegate*> _delegates;
};
