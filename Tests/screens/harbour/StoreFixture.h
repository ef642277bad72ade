// The price widgets' account and scene with the store's layouts in the package and a
// billing that sells what a test lists: the store and the ship info build from the
// real layout loader, the server's product list is played into the open store, and
// labels and nodes are read back by name. The ship picture's frame is on the fixture
// atlas; the battleship's UI folder holds one picture, "bb.png".
#pragma once

#include "../../ui/PriceFixture.h"
#include "HudLayouts.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "foundation/Helper.h"
#include "screens/harbour/MenuStore.h"
#include "server/GamePayment.h"
#include "server/android/GamePaymentImp.h"

#include <filesystem>
#include <string>
#include <vector>

class StoreFixture : public PriceFixture {
protected:
    static constexpr int kDay = 86400;
    static constexpr int kBattleship = 40;
    static constexpr int kSubmarine = 60;
    static constexpr int kDestroyer = 1;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoCornerButtonFaces();
        installHudLayouts(package, {"menu_store", "menu_ship_info"});
        std::filesystem::create_directories(package.file("ships/bb_40"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file("ships/bb_40/bb.png"));
        addFrames({"menu_store/TEMPLATES/#buttonShip/Image400.png", "menu_ship_info/Image400.png"});
        setAge(30 * kDay);
        payment = GamePayment::getInstance();
        payment->getImp()->onBillingSetupFinished(GamePaymentImp::kBillingOK, "");
        payment->getImp()->onProductDetailsResponse(GamePaymentImp::kBillingOK, "", {});
    }

    void TearDown() override {
        if (store) {
            store->release();
            store = nullptr;
        }
        PriceFixture::TearDown();
    }

    static void setAge(int seconds) {
        player()->getProfile()["CreationTime"] = static_cast<int>(kPlayerTestNow) - seconds;
    }

    // The billing sells `inAppID` at `price`.
    void sell(const std::string& inAppID, const std::string& price) {
        GamePayment::Product product;
        product.inAppID = inAppID;
        product.title = "title " + inAppID;
        product.description = "about " + inAppID;
        product.formattedPrice = price;
        payment->products.push_back(product);
    }

    // The store in the scene, held by the test.
    MenuStore* open(int category) {
        if (store) {
            store->removeFromParent();
            store->release();
            // A frame drains the pool, so the old store is gone with its product request.
            frames(1, 0.0f);
        }
        store = MenuStore::create(category);
        if (store) {
            store->retain();
            scene->addChild(store);
        }
        return store;
    }

    static VariantMap product(const std::string& category, const std::string& inGameID, const std::string& inAppID,
                              int amount = 0) {
        return VariantMap{{"Category", Variant(category)},
                          {"InGameID", Variant(inGameID)},
                          {"InAppID", Variant(inAppID)},
                          {"Amount", Variant(amount)},
                          {"Title", Variant("title_" + inAppID)}};
    }

    // The server's answer to the store's product request.
    static void replyProducts(const std::vector<VariantMap>& products) {
        VariantVector list;
        for (const VariantMap& entry : products) {
            list.push_back(Variant(entry));
        }
        playReply("requestProducts", VariantMap{{"products", Variant(list)}});
    }

    static engine::Node* node(engine::Node* root, const std::string& name) {
        return root ? Helper::findNodeByName(root, name) : nullptr;
    }
    static std::string text(engine::Node* root, const std::string& name) {
        auto* label = root ? Helper::findNodeByName<engine::Label>(root, name) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* found = node(root, name);
        return found && found->isVisible();
    }

    engine::Node* page(MenuStore::PageType type) {
        const MenuStore::Page* record = store ? store->getPage(type) : nullptr;
        return record ? record->node : nullptr;
    }

    GamePayment* payment = nullptr;
    MenuStore* store = nullptr;
};
