/*
 * Keeps the running actions grouped by target and steps them each frame. A list gives the stepping
 * order and a map finds a target's entry; both share the same Element objects. Removal has two
 * phases: stopSlot() flags and stops an action, and compact() later erases flagged slots and gives
 * up the references, but only while no update() is running. Each slot holds one reference to its
 * action and each Element one to its target.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second.get();
}

// The paused argument counts only when the target gets a new entry; an existing entry keeps its
// own state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction() -> no action or no target");
        return;
    }
    // Only an action that has a target and is not done can be in a live slot worth searching for.
    // A slot flagged as removed does not count, so an action stopped in this frame may be added
    // again before its old slot is erased.
    if (action->getOriginalTarget() && !action->isDone()) {
        for (const auto& element : _elements) {
            for (const Slot& slot : element->slots) {
                if (slot.action == action && !slot.removed) {
                    log("ActionManager::addAction() -> action already running [%p]", static_cast<void*>(action));
                    return;
                }
            }
        }
    }
    Element* element = find(target);
    if (!element || element->removed) {
        if (element) {
            // Emptied in this frame and not compacted yet: start a fresh entry.
            _byTarget.erase(target);
        }
        auto fresh = std::make_shared<Element>();
        fresh->target = target;
        fresh->paused = paused;
        target->retain();
        _elements.push_back(fresh);
        _byTarget[target] = fresh;
        element = fresh.get();
    }
    // This reference belongs to the slot; compact() releases it after erasing the slot.
    action->retain();
    element->slots.push_back(Slot{action, false});
    action->startWithTarget(target);
}

void ActionManager::stopSlot(Slot& slot) {
    if (slot.removed) {
        return;
    }
    // Flagged before stop() is called, so that a stop() that calls back into the manager finds the
    // slot already removed and does not stop it twice.
    slot.removed = true;
    _needsCompact = true;
    slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    for (const auto& element : _elements) {
        for (Slot& slot : element->slots) {
            if (slot.action == action && !slot.removed) {
                stopSlot(slot);
                // May erase the slot and the element that both loops are standing on, so the
                // return has to follow directly.
                compact();
                return;
            }
        }
    }
}

// The plain function pointer admits only lambdas without captures, which is why the tag is passed
// along as an argument. With firstOnly the match that was added earliest is removed.
void ActionManager::removeMatching(Node* target, bool (*match)(const Action*, int), int tag, bool firstOnly) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (Slot& slot : element->slots) {
        if (!slot.removed && match(slot.action, tag)) {
            stopSlot(slot);
            if (firstOnly) {
                break;
            }
        }
    }
    // Comes after the loop because it may destroy the element being walked.
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeMatching(
        target, [](const Action* a, int t) { return a->getTag() == t; }, tag, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeMatching(
        target, [](const Action* a, int t) { return a->getTag() == t; }, tag, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeMatching(
        target, [](const Action*, int) { return true; }, 0, false);
}

void ActionManager::removeAllActions() {
    for (const auto& element : _elements) {
        for (Slot& slot : element->slots) {
            stopSlot(slot);
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* element = find(target)) {
        for (const Slot& slot : element->slots) {
            if (!slot.removed && slot.action->getTag() == tag) {
                return slot.action;
            }
        }
    }
    return nullptr;
}

// Slots flagged but not yet erased are left out; actions of a paused target are counted.
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) {
        return 0;
    }
    return static_cast<size_t>(
        std::count_if(element->slots.begin(), element->slots.end(), [](const Slot& slot) { return !slot.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : _elements) {
        count += getNumberOfRunningActionsInTarget(element->target);
    }
    return count;
}

// Does nothing for a target without an entry, so a pause made before its first action is not
// remembered.
void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

// Indexing with counts taken before the loops: slots and elements added while an
// action runs are appended behind them and wait for the next frame; removals only
// set flags until compact() runs with no update in progress.
void ActionManager::update(float dt) {
    // A depth instead of a flag: if an action calls update() itself, the inner call ends without
    // compacting the lists the outer loop is still indexing.
    ++_updateDepth;
    const size_t elementCount = _elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        // The copied pointer keeps the element in place even if an action adds a new target and
        // the list reallocates.
        std::shared_ptr<Element> element = _elements[e];
        if (element->removed || element->paused) {
            continue;
        }
        const size_t slotCount = element->slots.size();
        // The pause state is read again before each slot, so an action that pauses its own target
        // also holds back the target's remaining actions in this frame.
        for (size_t s = 0; s < slotCount && !element->paused; ++s) {
            if (element->slots[s].removed) {
                continue;
            }
            // Stays valid through the step even if the action removes itself, as the slot's
            // reference is released only by compact().
            Action* action = element->slots[s].action;
            action->step(dt);
            // The vector may have grown during the step; index again.
            Slot& slot = element->slots[s];
            if (!slot.removed && action->isDone()) {
                stopSlot(slot);
            }
        }
    }
    // Must drop before compact(), which returns at once while the depth is above zero.
    --_updateDepth;
    compact();
}

void ActionManager::compact() {
    if (_updateDepth > 0 || !_needsCompact) {
        return;
    }
    // Cleared before the releases below, so that a removal they trigger can set it again and run a
    // compact() of its own.
    _needsCompact = false;
    // Released only after the lists are consistent again: a release may delete a
    // target whose destructor calls back into this manager.
    std::vector<Action*> actions;
    std::vector<Node*> targets;
    for (auto it = _elements.begin(); it != _elements.end();) {
        Element& element = **it;
        auto& slots = element.slots;
        for (auto slot = slots.begin(); slot != slots.end();) {
            if (slot->removed) {
                // The slot's reference moves into the local list and is given up at the end.
                actions.push_back(slot->action);
                slot = slots.erase(slot);
            } else {
                ++slot;
            }
        }
        if (slots.empty()) {
            element.removed = true;
            auto found = _byTarget.find(element.target);
            // Erases the map entry only if it still points to this element, so an entry that
            // belongs to another one is left alone.
            if (found != _byTarget.end() && found->second.get() == &element) {
                _byTarget.erase(found);
            }
            targets.push_back(element.target);
            it = _elements.erase(it);
        } else {
            ++it;
        }
    }
    for (Action* action : actions) {
        action->release();
    }
    for (Node* target : targets) {
        target->release();
    }
}

} // namespace engine
