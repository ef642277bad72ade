#include "community/MenuChangeName.h"

#include "foundation/KVLog.h"

#include <new>

MenuChangeName* MenuChangeName::createWith(const std::string& name, const std::vector<std::string>& variants) {
    auto* layer = new (std::nothrow) MenuChangeName(name, variants);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuChangeName::MenuChangeName(const std::string& name, const std::vector<std::string>& variants)
    : MenuSceneLayer(kType), _proposedName(name), _variants(variants) {
    KVLog("MenuChangeName create (%p)", static_cast<void*>(this));
}

MenuChangeName::~MenuChangeName() { KVLog("MenuChangeName destroy (%p)", static_cast<void*>(this)); }
