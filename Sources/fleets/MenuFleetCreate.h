// The founding form of a new fleet. For now a node that logs its creation and
// destruction and keeps the callback the server's founding reply goes to, so the
// opener can be handed a reply; the form, its name checks and the founding command
// come with the fleet screens. Callers add it to the topmost node. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <functional>

class MenuFleetCreate : public engine::Node {
public:
    using CreatedCallback = std::function<void(const VariantMap& reply)>;

    // Autoreleased, or null.
    static MenuFleetCreate* create(const CreatedCallback& onCreated);
    ~MenuFleetCreate() override;
    MenuFleetCreate(const MenuFleetCreate&) = delete;
    MenuFleetCreate& operator=(const MenuFleetCreate&) = delete;
    std::string getDescription() const override;

    // Where the founding reply goes.
    const CreatedCallback& getCreatedCallback() const { return _onCreated; }

private:
    explicit MenuFleetCreate(const CreatedCallback& onCreated);
    CreatedCallback _onCreated;
};
