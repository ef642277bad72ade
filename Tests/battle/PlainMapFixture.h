// A battle scene with an empty 400 x 200 pixel map ("plain") loaded beside it, for
// tests of what is read from map objects; and map objects with point lists.
#pragma once

#include "BattleFixture.h"
#include "TmxText.h"
#include "battle/world/LevelMap.h"

#include <memory>
#include <vector>

class PlainMapFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        battle = makeScene();
        resources.write("plain.tmx", tmx_text::map(40, 20, 10, ""));
        map = std::make_unique<LevelMap>(battle, "plain");
    }
    void TearDown() override {
        map.reset();
        BattleFixture::TearDown();
    }

    // An object named `name` at (x, y) with `points` under `key`.
    static VariantMap withPoints(const char* key, const char* name, float x, float y,
                                 const std::vector<engine::Vec2>& points) {
        VariantVector list;
        for (const engine::Vec2& p : points) {
            list.push_back(Variant(VariantMap{{"x", Variant(p.x)}, {"y", Variant(p.y)}}));
        }
        return VariantMap{{"name", Variant(name)}, {"x", Variant(x)}, {"y", Variant(y)}, {key, Variant(list)}};
    }

    BattleScene* battle = nullptr;
    std::unique_ptr<LevelMap> map;
};
