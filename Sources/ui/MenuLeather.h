// A screen on the leather background: the tiled leather, a leather title strip with
// the screen's title and the two decorations on the right edge. The name and icon
// screens of the community derive from it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

class MenuLeather : public MenuSceneLayer {
public:
    static constexpr const char* kLeatherAtlas = "menu/menu_leather_def.plist";

    // Autoreleased, or null when init fails.
    static MenuLeather* create(Type type, const std::string& titleKey);

    using MenuSceneLayer::init;
    virtual bool init(const std::string& titleKey);
    std::string getDescription() const override;

protected:
    explicit MenuLeather(Type type);
};
