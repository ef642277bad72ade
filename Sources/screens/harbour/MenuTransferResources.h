// The resource transfer screen: steel and fuel moved between two nations' harbours
// for a fee. For now a screen of its type that logs its creation and destruction and
// tells whether it is open; its content comes with the transfer screen itself.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuTransferResources : public MenuSceneLayer {
public:
    // Shares its type with the nation start screens.
    static constexpr Type kType = 34;

    // The open transfer screen, or null.
    static MenuTransferResources* _instance;

    // Autoreleased, or null.
    static MenuTransferResources* create();
    ~MenuTransferResources() override;
    MenuTransferResources(const MenuTransferResources&) = delete;
    MenuTransferResources& operator=(const MenuTransferResources&) = delete;
    std::string getDescription() const override;

private:
    friend class MenuSceneLayer;
    MenuTransferResources();
};
