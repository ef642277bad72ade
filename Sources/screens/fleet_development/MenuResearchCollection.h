// The ship card collections of the active nation: one panel per collection with its
// name, its ship cards (lit when the player holds the ship or a card of it, or once
// the collection was rewarded) and either the reward button of a complete collection
// not yet rewarded or the gold it pays. The account's reward reply reaches the open
// screen through _instance.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

namespace engine {
class Ref;
namespace ui {
class ScrollView;
}
} // namespace engine
class MenuShipCard;

class MenuResearchCollection : public MenuSceneLayer {
public:
    // The research screens share the equipment screen's number.
    static constexpr Type kType = 6;
    static constexpr uint8_t kDimmedOpacity = 80;

    // The open collections screen, or null.
    static MenuResearchCollection* _instance;

    // Autoreleased, or null.
    static MenuResearchCollection* create();
    ~MenuResearchCollection() override;
    MenuResearchCollection(const MenuResearchCollection&) = delete;
    MenuResearchCollection& operator=(const MenuResearchCollection&) = delete;

    bool init() override;
    std::string getDescription() const override;

    // The account's reply to a reward: the collection's panel shows what it paid.
    void handleRewardCollection(int collectionID);
    void btnRewardTapped(engine::Ref* button);

    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    // The panel of a collection, or null when it has none.
    engine::Node* getPanel(int collectionID) const;

private:
    friend class MenuSceneLayer;
    MenuResearchCollection();

    void runScene();
    void createCollections();
    engine::Node* createCollection(const VariantMap& entry);
    MenuShipCard* createShipCard(int shipType, bool rewarded);
    // The reward button shows, or the gold amount does; the hidden one takes no room.
    static void showRewardState(engine::Node* panel, bool rewarded);

    engine::ui::ScrollView* _scrollView = nullptr;
};
