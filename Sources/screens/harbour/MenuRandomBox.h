// The random box screen. For now what the account calls: whether it is open and the
// last "openRandomBox" reply handed to it. Engine thread.
#pragma once

#include "foundation/Variant.h"

class MenuRandomBox {
public:
    // The open random box screen, or null.
    static MenuRandomBox* _instance;

    MenuRandomBox();
    ~MenuRandomBox();
    MenuRandomBox(const MenuRandomBox&) = delete;
    MenuRandomBox& operator=(const MenuRandomBox&) = delete;

    void handleOpenRandomBox(const VariantMap& reply) {
        _opened = reply;
        ++_openCount;
    }

    const VariantMap& getOpened() const { return _opened; }
    int getOpenCount() const { return _openCount; }

private:
    VariantMap _opened;
    int _openCount = 0;
};
