// The drawing queue. Nodes visited between a render target's begin and end queue
// their pictures here (sprite quads, text coverage masks, and while a whole-scene
// picture is drawn also coloured triangles and placeholder boxes); render() hands every
// queued command to its target in the order queued and empties the queue, and the
// target rasterises what it was handed only when its pixels are read. Only render
// targets have pixels: a picture queued outside any target is dropped, since
// nothing is shown on a screen here. Mesh, triangles, primitive and custom
// commands are recorded, never rasterised; the journal keeps their order with the
// targets' clears. The graphics state (depth test, function and writing) is the
// one the last command left. One instance, created on first use; engine thread
// only.
#pragma once

#include "engine/CustomCommand.h"
#include "engine/MeshCommand.h"
#include "engine/Primitive.h"
#include "engine/RenderState.h"
#include "engine/Texture2D.h"
#include "engine/TrianglesCommand.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;

// A textured rectangle as a sprite shows it.
struct SpriteQuad {
    Texture2D* texture = nullptr; // retained while queued
    // The picture's pixels in the texture (rows from the top), and whether it is
    // stored turned by 90 degrees; the size is the unturned one.
    Rect textureRect;
    bool rotated = false;
    // The untrimmed picture and where the trimmed one sits in it (offset of its
    // centre from the untrimmed centre, y up).
    Size untrimmedSize;
    Vec2 offset;
    // The node's content size, over which the untrimmed picture is stretched.
    Size contentSize;
    // Nine-slice: the stretchable centre in untrimmed pixels (y from the top); a
    // zero rectangle stretches the whole picture.
    Rect centreRect;
    // Node space to target pixels.
    AffineTransform transform;
    Color3B color{255, 255, 255};
    uint8_t opacity = 255;
    // Added to what is there instead of blended over it.
    bool additive = false;
    // Only this part of the content is drawn (node space; a zero size: all of it),
    // and of that only the sweep's fraction around `sweepCentre`, clockwise from
    // straight up (anticlockwise when reversed); a sweep of 1 or more is whole.
    Rect clip;
    float sweep = 1.0f;
    Vec2 sweepCentre;
    bool sweepReversed = false;
};

// A filled triangle in target pixels with a colour at each corner, interpolated
// between them.
struct ColouredTriangle {
    Vec2 points[3];
    Color4B colors[3];
    bool additive = false;
};

// A flat box standing for a picture whose art is absent, its name written in it.
struct PlaceholderBox {
    Size size;                 // node space, from the origin
    AffineTransform transform; // node space to target pixels
    Color4B color{255, 0, 255, 160};
    std::string name;
};

// An 8-bit coverage picture (glyphs) filled with one colour.
struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage; // rows from the top
    // Mask pixel space (x right, y up from the mask's bottom edge) to target pixels.
    AffineTransform transform;
    Color4B color{255, 255, 255, 255};
    uint8_t opacity = 255;
};

// A picture queued for a render target, kept by the target until its pixels are
// read.
struct TargetCommand {
    enum class Kind { CLEAR, QUAD, MASK, TRIANGLE, BOX } kind = Kind::CLEAR;
    Color4B clearColor;
    SpriteQuad quad; // its texture retained while kept
    CoverageMask mask;
    ColouredTriangle triangle;
    PlaceholderBox box;
};

class Renderer {
public:
    static Renderer* getInstance();
    static void destroyInstance();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Render targets nest; the innermost receives what is queued.
    void pushTarget(RenderTexture* target);
    void popTarget();
    RenderTexture* getCurrentTarget() const { return _targets.empty() ? nullptr : _targets.back(); }

    void addClear(const Color4B& color);
    void addQuad(const SpriteQuad& quad);
    void addMask(CoverageMask&& mask);
    void addTriangle(const ColouredTriangle& triangle);
    void addBox(PlaceholderBox&& box);
    size_t getQueuedCount() const { return _commands.size(); }

    // While a whole-scene picture is drawn, nodes that are otherwise only recorded
    // (shapes, triangles, pictures without art) queue what they show too.
    void setDrawingScene(bool drawing) { _drawingScene = drawing; }
    bool isDrawingScene() const { return _drawingScene; }
    // The flag of the camera a whole-scene picture is being drawn through: only the
    // nodes whose camera mask shares a bit with it draw (their children are still
    // visited). Outside a picture every visited node draws.
    void setSceneCameraFlag(unsigned short flag) { _sceneCameraFlag = flag; }
    bool drawsCameraMask(unsigned short mask) const { return !_drawingScene || (mask & _sceneCameraFlag) != 0; }

    // Custom primitives are recorded: what each frame drew stays readable until
    // clearPrimitiveCommands. A whole-scene picture also draws the triangle ones by
    // their "position" and "color" streams; line strips are not drawn.
    void addPrimitiveCommand(const PrimitiveCommand& command);
    const std::vector<PrimitiveCommand>& getPrimitiveCommands() const { return _primitiveCommands; }
    void clearPrimitiveCommands() { _primitiveCommands.clear(); }

    // Triangle commands are recorded too, each with a copy of the vertices and
    // indices it drew, until clearTrianglesCommands.
    struct RecordedTriangles {
        float globalZOrder = 0.0f;
        Texture2D* texture = nullptr; // retained while recorded
        std::string program;
        BlendFunc blend;
        AffineTransform transform;
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<uint16_t> indices;
    };
    void addTrianglesCommand(const TrianglesCommand& command);
    const std::vector<RecordedTriangles>& getTrianglesCommands() const { return _trianglesCommands; }
    void clearTrianglesCommands();

    // Mesh commands are recorded with what they drew until clearMeshCommands; each
    // applies its render state block to the graphics state.
    struct RecordedMesh {
        float globalZOrder = 0.0f;
        const GLProgramState* programState = nullptr; // identity only
        std::string program;
        MeshCommand::Primitive primitive = MeshCommand::Primitive::TRIANGLES;
        RenderState state;
        int vertexCount = 0;
        int indexCount = 0;
        AffineTransform transform;
    };
    void addMeshCommand(const MeshCommand& command);
    const std::vector<RecordedMesh>& getMeshCommands() const { return _meshCommands; }
    void clearMeshCommands() { _meshCommands.clear(); }

    // Runs the command's function now.
    void addCustomCommand(const CustomCommand& command);

    // The order of what was drawn: clears of render targets, mesh, triangles and
    // custom commands, until clearJournal. `subject` identifies the target or the
    // mesh's program state (never dereferenced).
    struct JournalEntry {
        enum class Kind { TARGET_CLEAR, MESH, TRIANGLES, CUSTOM } kind = Kind::CUSTOM;
        const void* subject = nullptr;
    };
    const std::vector<JournalEntry>& getJournal() const { return _journal; }
    void clearJournal() { _journal.clear(); }

    // The state the graphics library is in, and the block it returns to between
    // commands that set none.
    RenderState& getGraphicsState() { return _graphicsState; }
    RenderState& getDefaultRenderState() { return _defaultState; }

    // Hands everything queued to its targets, now.
    void render();

private:
    struct Command {
        RenderTexture* target = nullptr; // retained while queued
        TargetCommand picture;
    };

    Renderer() = default;
    ~Renderer();
    Command* newCommand(TargetCommand::Kind kind);
    void queueTriangles(const RecordedTriangles& recorded);
    void queuePrimitive(const PrimitiveCommand& command);
    static void releaseCommand(Command& command);

    std::vector<RenderTexture*> _targets;
    std::vector<Command> _commands;
    std::vector<PrimitiveCommand> _primitiveCommands;
    std::vector<RecordedTriangles> _trianglesCommands;
    std::vector<RecordedMesh> _meshCommands;
    std::vector<JournalEntry> _journal;
    RenderState _graphicsState;
    RenderState _defaultState;
    bool _drawingScene = false;
    unsigned short _sceneCameraFlag = 0xFFFF;
};

} // namespace engine
