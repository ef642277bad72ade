// The start screens' list dialogs on the account fixture's running scene, with the
// button frames loaded and the fixture manifest ("QUORVANTIS" with servers eu1, us1
// and bare, "TEST" with test1, "CHINA" with none) in the package. usePublisher()
// selects a publisher and starts a logged-in session on it.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuSimple.h"

#include <filesystem>
#include <string>
#include <vector>

class ListDialogFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/manifest/game_manifest.plist",
                                   package.file("game_manifest.plist"));
    }

    static void usePublisher(const std::string& publisher, const std::string& serverID) {
        Options* options = Options::GetInstance();
        options->SetOption(Options::STORE_PUBLISHER, publisher);
        options->SetOption(Options::STORE_SERVER_ID, serverID);
        GameServer::initPublisher();
        restartSession();
    }

    // Added to the scene and slid in.
    template <typename Dialog> Dialog* shown(Dialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            scene->addChild(dialog, 15);
            frames(6, 0.1f);
        }
        return dialog;
    }

    // The buttons of the dialog's list, in the order they were added.
    static std::vector<ButtonSimple*> listButtons(MenuSimple* dialog) {
        std::vector<ButtonSimple*> buttons;
        collectButtons(dialog->getContent(), buttons);
        return buttons;
    }

    static std::vector<std::string> namesOf(const std::vector<ButtonSimple*>& buttons) {
        std::vector<std::string> names;
        for (ButtonSimple* button : buttons) {
            names.push_back(button->getName());
        }
        return names;
    }

    // The button's centre in the scene.
    static engine::Vec2 placeOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f));
    }

    // A finger on that scene point; the view's touches count from the top edge.
    static void tapAt(const engine::Vec2& at) {
        int id = 4;
        float x = at.x;
        float y = 720 - at.y;
        director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        widget->getClickCallback()(widget);
    }

    // Gone from the scene once its slide-out has run.
    bool closedAndRemoved(engine::Node* dialog) {
        frames(6, 0.1f);
        for (engine::Node* child : scene->getChildren()) {
            if (child == dialog) {
                return false;
            }
        }
        return true;
    }

private:
    static void collectButtons(engine::Node* node, std::vector<ButtonSimple*>& buttons) {
        if (!node) {
            return;
        }
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                buttons.push_back(button);
            } else {
                collectButtons(child, buttons);
            }
        }
    }
};
