// The 3D sea of a battle and its wake layer, into which ships and effects draw the
// traces they leave on the water. For now the node keeps its mode, sun, view
// direction and wake size and holds the wake layer; the wave grid, the normal maps
// and the water shader are not built. Child of the battle scene's 3D world;
// engine thread.
#pragma once

#include "engine/Node.h"

class BattleScene;

class Water3D : public engine::Node {
public:
    // Scrolling wave map, animated normal frames, or the plain sea.
    enum Mode { MODE_SIMPLE = 0, MODE_ADVANCED = 1, MODE_ANIMATED_NORMALS = 2 };

    static Water3D* create(BattleScene* scene, const engine::Size& size, bool isWavy, int mode);
    // 2 with animated normal water on, else 1 with advanced water on, else 0.
    static int getModeFromOptions();

    void setMode(int mode);
    int getMode() const { return _mode; }
    int getModeChangeCount() const { return _modeChanges; }

    void setSunDir(const engine::Vec3& direction) { _sunDir = direction; }
    const engine::Vec3& getSunDir() const { return _sunDir; }
    void setSunColor(const engine::Color3B& color) { _sunColor = color; }
    const engine::Color3B& getSunColor() const { return _sunColor; }
    void setViewDir(const engine::Vec3& direction) { _viewDir = direction; }
    const engine::Vec3& getViewDir() const { return _viewDir; }
    // For now the weather's sun glint and foam are only kept; no shader takes them.
    void setSunSpecularScale(float scale) { _sunSpecularScale = scale; }
    float getSunSpecularScale() const { return _sunSpecularScale; }
    void setFoamFactor(float factor) { _foamFactor = factor; }
    float getFoamFactor() const { return _foamFactor; }

    // Gives the node the 3D world's camera mask and the water's drawing order.
    void addToWake(engine::Node* node, int z);
    void clearWake();
    engine::Node* getWakeNode() const { return _wakeNode; }
    void setWakeTexture(const engine::Size& size) { _wakeSize = size; }
    const engine::Size& getWakeTextureSize() const { return _wakeSize; }

    bool isWavy() const { return _isWavy; }

protected:
    using engine::Node::init;
    Water3D() = default;
    bool init(BattleScene* scene, const engine::Size& size, bool isWavy, int mode);

private:
    BattleScene* _scene = nullptr;
    bool _isWavy = false;
    int _mode = -1;
    int _modeChanges = 0;
    engine::Vec3 _sunDir;
    engine::Color3B _sunColor{250, 247, 204};
    engine::Vec3 _viewDir{0.0f, -0.866f, 0.5f};
    float _sunSpecularScale = 0.4f;
    float _foamFactor = 1.0f;
    engine::Node* _wakeNode = nullptr;
    engine::Size _wakeSize;
};
