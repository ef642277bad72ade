#include "screens/fleet_development/MenuBottomInfo.h"

MenuBottomInfo::~MenuBottomInfo() = default;

MenuBottomInfo* MenuBottomInfo::create(int shipType, int compareShipType) {
    auto* node = new MenuBottomInfo();
    if (!node->init(shipType, compareShipType)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MenuBottomInfo::init(int shipType, int compareShipType) {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setShipTRVQ(shipType, compareShipType);
    return true;
}

std::string MenuBottomInfo::getDescription() const { return "MenuBottomInfo"; }

void MenuBottomInfo::setShipTRVQ(int shipType, int compareShipType) {
    if (shipType == _shipType && compareShipType == _compareShipType) {
        return;
    }
    _shipType = shipType;
    _compareShipType = compareShipType;
    updateInfo();
}

void MenuBottomInfo::updateInfo() {
    readShipData();
    calculateValues();
    doLayout();
}

void MenuBottomInfo::readShipData() {}
void MenuBottomInfo::calculateValues() {}
void MenuBottomInfo::doLayout() {}
void MenuBottomInfo::doLayoutRows(const std::vector<ShipParameterTable::Row>&) {}
void MenuBottomInfo::addLine(const std::string&, const std::string&, bool) {}
void MenuBottomInfo::addLineFloat(const std::string&, float, float, bool) {}
engine::Node* MenuBottomInfo::createLine(const std::string&, int, int, bool) { return nullptr; }
engine::Node* MenuBottomInfo::createLineFloat(const std::string&, float, float, bool) { return nullptr; }
engine::Node* MenuBottomInfo::createRow(const std::string&, const std::string&, const std::string&, bool) {
    return nullptr;
}
void MenuBottomInfo::addLine(engine::Node*) {}
