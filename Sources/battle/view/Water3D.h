// The 3D sea of a battle: a grid of vertices laid every frame on the sea plane
// under the visible screen (one quad, or 20 x 15 cells on a wavy sea sampled from
// a height map), shaded by the water program of its mode with a sun, a water
// colour, a normal map (scrolling, or animated frames) and the wake texture, into
// which the ships and effects draw the traces they leave on the water before the
// sea is drawn. Child of the battle scene's 3D world; the scene creates it and
// sets its mode every frame from the options, the camera passes the view
// direction. Reloads its programs after the graphics context was lost.
// Engine thread.
#pragma once

#include "battle/view/WaterColor.h"
#include "battle/view/WaterNormalMaps.h"
#include "engine/CustomCommand.h"
#include "engine/MeshCommand.h"
#include "engine/Node.h"
#include "engine/Primitive.h"
#include "engine/RenderState.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class BattleScene;

namespace engine {
class EventListenerCustom;
class GLProgramState;
class RenderTexture;
} // namespace engine

class Water3D : public engine::Node {
public:
    // Scrolling wave map, the same with the advanced shading, or animated normal frames.
    enum Mode { MODE_SIMPLE = 0, MODE_ADVANCED = 1, MODE_ANIMATED_NORMALS = 2 };

    // What the water program reads: position at byte 0, normal at byte 12.
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
    };

    // Heights and normals of a tiling wave map, sampled on the sea plane as the
    // map drifts along its direction.
    class Wave {
    public:
        // Null when either map is missing or their sizes differ.
        static std::unique_ptr<Wave> create(float cellSize, const std::string& heightMapFile,
                                            const std::string& normalMapFile);

        // The normal and height at a world point; the map repeats in both directions.
        std::pair<engine::Vec3, float> getNormalAndHeight(const engine::Vec2& world) const;
        void update(float dt) { offset += speed * dt; }
        void setDirection(const engine::Vec2& value);

        float cellSize = 1.0f;
        int width = 0;
        int height = 0;
        std::vector<float> heights;
        std::vector<engine::Vec3> normals;
        float amplitude = 10.0f;
        float speed = 10.0f;
        engine::Vec2 direction{0.0f, -1.0f};
        float offset = 0.0f;

    private:
        Wave() = default;
        engine::Vec2 worldToMap(const engine::Vec2& world) const;
        size_t texel(long long x, long long y) const;
    };

    static Water3D* create(BattleScene* scene, const engine::Size& size, bool isWavy, int mode);
    // 2 with animated normal water on, else 1 with advanced water on, else 0.
    static int getModeFromOptions();
    static const char* getShaderName(int mode);

    ~Water3D() override;

    // Loads the mode's normal maps and programs once per change of mode.
    void setMode(int mode);
    int getMode() const { return _mode; }
    // Builds the mode's program and the grid program again and sends every value.
    void reloadShader();

    void setSunDir(const engine::Vec3& direction);
    const engine::Vec3& getSunDir() const { return _sunDir; }
    void setSunColor(const engine::Color3B& color);
    const engine::Color3B& getSunColor() const { return _sunColor; }
    void setSunSpecularScale(float scale);
    float getSunSpecularScale() const { return _sunSpecularScale; }
    void setFoamFactor(float factor);
    float getFoamFactor() const { return _foamFactor; }
    void setWaterColor(const engine::Color3B& color);
    void setWaterColor(WaterColor color) { setWaterColor(waterColorToColor3B(color)); }
    const engine::Color3B& getWaterColor() const { return _waterColor; }
    // Also stretches the wake layer by 1 / z, so wakes keep their shape on the tilted sea.
    void setViewDir(const engine::Vec3& direction);
    const engine::Vec3& getViewDir() const { return _viewDir; }

    // Gives the node the 3D world's camera mask and the water's drawing order.
    void addToWake(engine::Node* node, int z);
    void clearWake();
    engine::Node* getWakeNode() const { return _wakeNode; }
    // A transparent target of the size rounded (at least 1 x 1); kept when the size is unchanged.
    void setWakeTexture(const engine::Size& size);
    engine::RenderTexture* getWakeTexture() const { return _wakeTexture; }

    void setShowWireframe(bool show) { _showWireframe = show; }

    void update(float dt) override;
    // Lays the grid under the current view and uploads it.
    void updateVertices();
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

    bool isWavy() const { return _isWavy; }
    const Wave* getWave() const { return _wave.get(); }
    const std::vector<Vertex>& getVertices() const { return _vertices; }
    const engine::VertexBuffer* getVertexBuffer() const { return _vertexBuffer.get(); }
    const engine::IndexBuffer* getTriangleIndices() const { return _triangleIndices.get(); }
    const engine::IndexBuffer* getLineIndices() const { return _lineIndices.get(); }
    engine::GLProgramState* getProgramState() const { return _programState; }
    engine::GLProgramState* getGridProgramState() const { return _gridProgramState; }
    const WaterNormalMaps& getNormalMaps() const { return _normalMaps; }

protected:
    using engine::Node::init;
    Water3D() = default;
    bool init(BattleScene* scene, const engine::Size& size, bool isWavy, int mode);

private:
    void buildBuffers();
    void fillIndices(std::vector<uint16_t>& triangles, std::vector<uint16_t>& lines) const;
    void sendUniforms();
    void releasePrograms();
    void saveDepthState();
    void restoreDepthState();
    void onRendererRecreated();

    BattleScene* _scene = nullptr;
    bool _isWavy = false;
    int _cellsX = 1;
    int _cellsY = 1;
    int _vertsX = 2;
    int _vertsY = 2;
    std::unique_ptr<Wave> _wave;
    engine::Size _refScreenSize;
    engine::Rect _screenRect;
    int _mode = -1;
    float _time = 0.0f;
    engine::Vec3 _viewDir{0.0f, -0.866f, 0.5f};
    engine::Vec3 _sunDir;
    engine::Color3B _sunColor{250, 247, 204};
    engine::Color3B _waterColor;
    float _sunSpecularScale = 0.4f;
    float _foamFactor = 1.0f;
    WaterNormalMaps _normalMaps;
    engine::Node* _wakeNode = nullptr;
    engine::RenderTexture* _wakeTexture = nullptr;
    std::vector<Vertex> _vertices;
    std::unique_ptr<engine::VertexBuffer> _vertexBuffer;
    std::unique_ptr<engine::IndexBuffer> _triangleIndices;
    std::unique_ptr<engine::IndexBuffer> _lineIndices;
    engine::RenderState _waterState;
    engine::RenderState _wireframeState;
    engine::GLProgramState* _programState = nullptr;
    engine::GLProgramState* _gridProgramState = nullptr;
    engine::CustomCommand _saveDepthCommand;
    engine::MeshCommand _meshCommand;
    engine::MeshCommand _wireframeCommand;
    engine::CustomCommand _restoreDepthCommand;
    bool _showWireframe = false;
    bool _savedDepthTest = false;
    int _savedDepthFunc = engine::RenderState::DEPTH_LESS;
    bool _savedDepthWrite = false;
    engine::EventListenerCustom* _rendererListener = nullptr;
};
