// The list of enemy harbours the player located and may attack. For now a screen of
// its type with the located harbours it was opened with and what the session calls:
// whether it is open and the lock state a refused attack sends back (the push is kept
// as it came); the cards, the intelligence report and the locate and delete buttons
// come with the harbour screens.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

class MenuHarbourList : public MenuSceneLayer {
public:
    static constexpr Type kType = 18;

    // The open harbour list, or null.
    static MenuHarbourList* _instance;

    // Autoreleased, or null; `locks` holds one map per located harbour.
    static MenuHarbourList* create(const VariantVector& locks);
    // Without init(): what the session needs of an open screen.
    MenuHarbourList();
    ~MenuHarbourList() override;
    std::string getDescription() const override;
    MenuHarbourList(const MenuHarbourList&) = delete;
    MenuHarbourList& operator=(const MenuHarbourList&) = delete;

    void handleUpdateHarbourLock(const VariantMap& push) { _lastLockUpdate = push; }
    const VariantMap& getLastLockUpdate() const { return _lastLockUpdate; }
    const VariantVector& getLocks() const { return _locks; }

private:
    friend class MenuSceneLayer;
    explicit MenuHarbourList(const VariantVector& locks);

    VariantVector _locks;
    VariantMap _lastLockUpdate;
};
