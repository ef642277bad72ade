// The edit form of the player's fleet (short name, description, emblem, type). For
// now a node that logs its creation and destruction and keeps the fleet map it was
// opened on and the callback the server's edit reply goes to, so the opener can be
// handed a reply; the form and its command come with the fleet creation screens.
// Callers add it to the topmost node. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

#include <functional>

class MenuFleetEdit : public engine::Node {
public:
    using EditedCallback = std::function<void(const VariantMap& reply)>;

    // Autoreleased, or null.
    static MenuFleetEdit* create(const VariantMap& clan, const EditedCallback& onEdited);
    ~MenuFleetEdit() override;
    MenuFleetEdit(const MenuFleetEdit&) = delete;
    MenuFleetEdit& operator=(const MenuFleetEdit&) = delete;
    std::string getDescription() const override;
    const VariantMap& getClan() const { return _clan; }
    const EditedCallback& getEditedCallback() const { return _onEdited; }

private:
    MenuFleetEdit(const VariantMap& clan, const EditedCallback& onEdited);
    VariantMap _clan;
    EditedCallback _onEdited;
};
