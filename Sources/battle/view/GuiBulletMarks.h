// The HUD's marks of where the player's main-gun shells came down, for ships that
// aim by hand (or battleships): one small sprite per turret and shell key in the
// battle's world layer, kept relative to the firing turret so that the marks turn
// and move with it. A new salvo of the same turret replaces the marks of the same
// shell keys. Created by the battle HUD (GuiLayer), which holds it; the sprites live
// in the scene's world layer and are held here too. Engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <array>
#include <map>

namespace engine {
class Sprite;
}
class BattleScene;
class ComponentTurret;
class Ship;

class GuiBulletMarks : public engine::Node {
public:
    // Turret indices 0 to 39 have marks.
    static constexpr int kTurretCount = 40;
    static constexpr int kWorldZ = 2;
    static constexpr const char* kMarkFrame = "ui_bullet_mark.png";
    static constexpr const char* kBattleAtlas = "menu/ui_battle.plist";

    struct BulletMark {
        engine::Sprite* sprite = nullptr;
        // The shell's landing point relative to the turret, in the turret's own frame.
        engine::Vec2 offset;
    };

    // Autoreleased, or null.
    static GuiBulletMarks* create(BattleScene* scene);
    ~GuiBulletMarks() override;

    // A blast of the player's primary-gun shell `shellKey` fired from turret
    // `turretIndex`, at the world point.
    void addMark(int turretIndex, int shellKey, const engine::Vec2& point);
    void clearMarks();
    // Hiding also clears the marks.
    void setVisible(bool visible) override;
    void update(float dt) override;

    // The mark under (turret, shell key), or null.
    const BulletMark* getMark(int turretIndex, int shellKey) const;
    size_t getMarkCount() const;

protected:
    GuiBulletMarks() = default;
    bool init() override;

private:
    // The player's ship when it takes marks: hand-aiming, or a battleship.
    const Ship* markingShip() const;
    static const ComponentTurret* turretOf(const Ship* ship, int turretIndex);
    static engine::Sprite* createMarkSprite();
    void removeMark(BulletMark& mark);

    BattleScene* scene = nullptr;
    std::array<std::map<int, BulletMark>, kTurretCount> marks;
    // Bad indices are reported once, not once per shell.
    bool badIndexLogged = false;
};
