// The Conqueror league's chapter of the league screen: the small conquest map, the
// league's fleets and the histories of conquest wars and pillages; it has no join
// button (the conquest war is joined on the map). Owned by its MenuWof. Engine thread
// only.
#pragma once

#include "fleets/MenuWofChapter.h"

class MenuWofChapterConqueror : public MenuWofChapter {
public:
    MenuWofChapterConqueror(MenuWof* owner, engine::Node* node, ButtonToggle* toggle);
};
