// What moves a searchlight's beam: a behaviour is given to a `Projector`, which
// hands itself over (or null when the behaviour is taken away) and updates it every
// frame while the light is on. Shared by its searchlight; engine thread.
#pragma once

class Projector;

class ProjectorBehaviour {
public:
    virtual ~ProjectorBehaviour() = default;

    virtual void SetProjector(Projector* light) { projector = light; }
    Projector* GetProjector() const { return projector; }
    virtual void Update(float dt) = 0;

protected:
    Projector* projector = nullptr;
};
