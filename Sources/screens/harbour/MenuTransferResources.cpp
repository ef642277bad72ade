#include "screens/harbour/MenuTransferResources.h"

#include "foundation/KVLog.h"

MenuTransferResources* MenuTransferResources::_instance = nullptr;

MenuTransferResources* MenuTransferResources::create() { return createScreen<MenuTransferResources>(); }

MenuTransferResources::MenuTransferResources() : MenuSceneLayer(kType) {
    _instance = this;
    KVLog("MenuTransferResources create (%p)", static_cast<void*>(this));
}

MenuTransferResources::~MenuTransferResources() {
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuTransferResources destroy (%p)", static_cast<void*>(this));
}

std::string MenuTransferResources::getDescription() const { return "MenuTransferResources"; }
