// The account fixture with a chat button on the running scene and the chat panel made
// for it (closed), with the store's three channels of every account; touches go in
// through the window in design points.
#pragma once

#include "../ui/PriceFixture.h"
#include "PackageLines.h"
#include "community/ChatMessageCache.h"
#include "community/ChatView.h"
#include "engine/GLView.h"
#include "ui/ButtonChat.h"

class ChatPanelFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ChatMessageCache::destroyInstance();
        PackageLines::expectNoChatResources();
        addFrames({ButtonChat::kOffImage, ButtonChat::kOnImage});
        captain(0)["Level"] = 3;
        // The three channels every account has.
        store()->playerChanged();
        button = ButtonChat::create();
        scene->addChild(button);
        view = ChatView::getOrCreateInstance();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        ChatMessageCache::destroyInstance();
        PriceFixture::TearDown();
    }

    static ChatMessageCache* store() { return ChatMessageCache::getInstance(); }

    // One touch phase at a point (y up, as the scene counts it).
    static void finger(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                       const engine::Vec2& at) {
        int id = 6;
        float x = at.x;
        float y = 720 - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }

    ButtonChat* button = nullptr;
    ChatView* view = nullptr;
};
