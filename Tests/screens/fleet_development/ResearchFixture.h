// The ship store's account and scene with what the research screens draw: captain 0
// of nation 1 (the destroyer 1 of grade F, the battleship 40 of grade S, the gold-built
// cruiser 80 of grade C) holds the given ship cards, received at times counted back
// from the device clock, which stands at kPlayerTestNow until a test moves it. The
// research atlases, patterns, pictures, sounds and tutorial veil are not in the package.
#pragma once

#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "ShipStoreFixture.h"

#include <string>
#include <vector>

class ResearchFixture : public ShipStoreFixture {
protected:
    static constexpr int kNow = static_cast<int>(kPlayerTestNow);

    void SetUp() override {
        ShipStoreFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoResearchResources();
        PackageLines::expectNoRadioResources();
        addFrames({"m_research_ship_card.png", "m_research_ship_card_sel.png", "menu_button_label.png"});
        captain(0)["ShipCards"] = VariantVector();
        // Past the tutorial unless a test says otherwise.
        player()->getProfile()["TutorialStep"] = 100;
    }

    static VariantMap card(int id, int type, int time) {
        return VariantMap{{"ID", Variant(id)}, {"Type", Variant(type)}, {"Time", Variant(time)}};
    }

    static void setCards(const VariantVector& cards) { captain(0)["ShipCards"] = cards; }

    // The first node under `node` (itself included) named `name`, depth first.
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        if (node == nullptr) {
            return nullptr;
        }
        if (node->getName() == name) {
            return node;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = findNamed(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};
