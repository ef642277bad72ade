// A flat rectangle of shaded water behind ships on menu screens, ship buttons and
// the "#water" layers of screen layouts: one textured quad drawn with the water
// program of its mode, the shared water colours and the same normal maps and
// frame animation as the battle water. Its texture can scroll (setOffset) so the
// water moves with a scrolling view, and its pattern keeps its size in points
// whatever the sprite's size. Reloads its program after the graphics context was
// lost. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "battle/view/WaterColor.h"
#include "battle/view/WaterNormalMaps.h"
#include "engine/Node.h"
#include "engine/TrianglesCommand.h"

#include <cstdint>

namespace engine {
class EventListenerCustom;
class GLProgramState;
} // namespace engine

class WaterSprite : public engine::Node {
public:
    // The small buttons' water, then as the battle water's modes.
    enum Mode { MODE_MENU = 0, MODE_SIMPLE = 1, MODE_ADVANCED = 2, MODE_ANIMATED_NORMALS = 3 };

    // Autoreleased, or null.
    static WaterSprite* create(const engine::Size& size, int mode, int colour);
    // 3 with animated normal water on, else 2 with advanced water on, else 1.
    static int getModeFromOptions();
    static const char* getShaderName(int mode);

    ~WaterSprite() override;

    using engine::Node::init;
    virtual bool init(const engine::Size& size, int mode, int colour);
    std::string getDescription() const override;

    // Loads the mode's normal maps and program once per change of mode.
    void setMode(int mode);
    int getMode() const { return _mode; }
    void reloadShader();

    void setViewDir(const engine::Vec3& direction);
    const engine::Vec3& getViewDir() const { return _viewDir; }
    void setSunDir(const engine::Vec3& direction);
    const engine::Vec3& getSunDir() const { return _sunDir; }
    void setSunColor(const engine::Color3B& color);
    const engine::Color3B& getSunColor() const { return _sunColor; }
    void setWaterColor(const engine::Color3B& color);
    void setWaterColor(WaterColor color) { setWaterColor(waterColorToColor3B(color)); }
    const engine::Color3B& getWaterColor() const { return _waterColor; }
    // The texture's scroll in points.
    void setOffset(const engine::Vec2& offset);
    const engine::Vec2& getOffset() const { return _offset; }

    void setContentSize(const engine::Size& size) override;
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

    // Lower left, lower right, upper left, upper right.
    const engine::V3F_C4B_T2F* getQuad() const { return _quad; }
    engine::GLProgramState* getProgramState() const { return _programState; }
    const WaterNormalMaps& getNormalMaps() const { return _normalMaps; }

protected:
    WaterSprite() = default;

private:
    engine::Vec2 getTexOffset() const;
    bool isInView(const engine::AffineTransform& transform);
    void onRendererRecreated();
    void releaseProgram();

    int _mode = MODE_SIMPLE;
    float _time = 0.0f;
    engine::Size _refScreenSize;
    engine::Vec2 _offset;
    engine::Vec3 _viewDir;
    engine::Vec3 _sunDir;
    engine::Color3B _sunColor{250, 247, 204};
    engine::Color3B _waterColor;
    WaterNormalMaps _normalMaps;
    engine::TrianglesCommand _command;
    engine::V3F_C4B_T2F _quad[4];
    uint16_t _indices[6] = {0, 1, 2, 2, 1, 3};
    bool _wasVisible = false;
    bool _visibilityKnown = false;
    engine::AffineTransform _visibilityTransform;
    engine::GLProgramState* _programState = nullptr;
    engine::EventListenerCustom* _rendererListener = nullptr;
};
