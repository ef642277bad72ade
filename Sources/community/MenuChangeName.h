// The name change screen: a proposed name and the server's suggested names. For now
// what the account calls: the screen layer with the name and suggestions it was built
// with. Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <string>
#include <vector>

class MenuChangeName : public MenuSceneLayer {
public:
    static constexpr Type kType = 1;

    // Autoreleased, or null.
    static MenuChangeName* createWith(const std::string& name, const std::vector<std::string>& variants);
    ~MenuChangeName() override;

    const std::string& getName() const { return _proposedName; }
    const std::vector<std::string>& getVariants() const { return _variants; }

private:
    MenuChangeName(const std::string& name, const std::vector<std::string>& variants);

    std::string _proposedName;
    std::vector<std::string> _variants;
};
