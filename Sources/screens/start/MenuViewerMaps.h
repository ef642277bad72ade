// The viewer's overlay list of the downloaded online maps: one button per ".tmx" file
// of the maps folder, sorted by name, on a grey screen-sized layer; a tap chooses the
// map and removes the list. Added by the viewer screen. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}
class ButtonTextWhite;

class MenuViewerMaps : public engine::Node {
public:
    static constexpr float kSpacing = 10.0f;
    static constexpr float kButtonWidth = 300.0f;
    static constexpr float kButtonHeight = 40.0f;
    // The scroll view is the window less this.
    static constexpr float kMarginWidth = 40.0f;
    static constexpr float kMarginHeight = 20.0f;

    // Autoreleased, or null.
    static MenuViewerMaps* create();
    ~MenuViewerMaps() override;

    bool init() override;
    std::string getDescription() const override;

    // The names of the ".tmx" entries of the maps folder, without folder or extension.
    void initMapNames();
    ButtonTextWhite* createMapButton(int index);
    void btnMapTapped(engine::Ref* sender);

    const std::vector<std::string>& getMapNames() const { return _mapNames; }

protected:
    MenuViewerMaps() = default;

private:
    std::vector<std::string> _mapNames;
};
