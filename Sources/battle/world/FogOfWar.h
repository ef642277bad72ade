// The darkening over what the player's side cannot see: a staggered grid of 31 x 16
// vertices in screen coordinates over the window, each coloured every frame with a
// translucent black that fades as the player's team sees the sea point under it
// better, drawn as one triangles command. The grid is built once from the window
// size at construction; only the colours change. Child of the battle scene at z 3,
// created in its initialisation; engine thread.
#pragma once

#include "battle/world/ShipCache.h"
#include "engine/Node.h"
#include "engine/TrianglesCommand.h"

#include <cstdint>
#include <string>
#include <vector>

class BattleScene;

class FogOfWar : public engine::Node {
public:
    static constexpr int kColumns = 30;
    static constexpr int kRows = 15;
    // The darkest the fog gets, over points nobody of the team sees.
    static constexpr uint8_t kFogAlpha = 120;

    // Null when init fails.
    static FogOfWar* create(BattleScene* scene);
    ~FogOfWar() override;

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;
    void update(float dt) override;

    float getCellWidth() const { return _cellWidth; }
    float getCellHeight() const { return _cellHeight; }
    const std::vector<engine::V3F_C4B_T2F>& getVertices() const { return _vertices; }
    const std::vector<uint16_t>& getIndices() const { return _indices; }
    const std::string& getProgram() const { return _program; }
    // Vertex (column, row) is stored column by column.
    static int vertexIndex(int column, int row) { return column * (kRows + 1) + row; }

protected:
    using engine::Node::init;
    FogOfWar();
    bool init(BattleScene* scene);

private:
    void calculateVertexPoints();

    BattleScene* _scene = nullptr;
    float _cellWidth = 0.0f;
    float _cellHeight = 0.0f;
    engine::Vec2 _gridSize{static_cast<float>(kColumns), static_cast<float>(kRows)};
    std::vector<engine::V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;
    int _vertexCount = (kColumns + 1) * (kRows + 1);
    int _indexCount = kColumns * kRows * 6;
    engine::TrianglesCommand _trianglesCommand;
    // Kept between frames so that a frame allocates nothing.
    std::vector<ShipCache::FogObserver> _observers;
    std::vector<engine::Vec2> _worldPoints;
    std::string _program;
};
