// Replaced when the real operation lands: the store screen as the screen factory's
// layer of its type; the page of the category is not chosen yet.
#include "screens/harbour/MenuStore.h"

#include "ui/MenuSceneLayer.h"

MenuSceneLayer* MenuStore::create(int) { return MenuSceneLayer::create(kType); }
