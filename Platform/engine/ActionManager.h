// Steps the running actions once per frame. Owned by the Director, which has the
// scheduler call update() first in every frame (before any other update), so an
// action run during a frame takes its first step in the next one. Engine thread
// only.
//
// A target with actions is retained until its last action ends, so a node that
// is being moved or faded out stays alive while it does. Targets are stepped in
// the order they got their first action, each target's actions in the order they
// were run. Actions may run, stop and remove anything (their own target too) while
// they are stepped: a stopped action gets no further step, and actions run during
// the frame first step in the next one.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();

    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` now (startWithTarget); a paused one waits for
    // resumeTarget. An action that is already running is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;
        bool removed = false;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> slots;
        bool paused = false;
        bool removed = false;
    };

    Element* find(const Node* target) const;
    void stopSlot(Slot& slot);
    void removeMatching(Node* target, bool (*match)(const Action*, int), int tag, bool firstOnly);
    void compact();

    // In order of arrival; entries are only erased when no update runs.
    std::vector<std::shared_ptr<Element>> _elements;
    std::unordered_map<const Node*, std::shared_ptr<Element>> _byTarget;
    int _updateDepth = 0;
    bool _needsCompact = false;
};

} // namespace engine
