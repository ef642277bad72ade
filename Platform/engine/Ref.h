// Intrusive reference counting for engine objects (nodes, views, listeners, user
// objects). A new object starts with one reference held by its creator; the last
// release deletes it. autorelease() hands that first reference to the frame's
// AutoreleasePool, so factory functions can return objects nobody has kept yet.
// Engine thread only: the count is not atomic.
#pragma once

namespace engine {

class Ref {
public:
    void retain();
    // Deletes the object when the count drops to zero.
    void release();
    // Gives one reference to the autorelease pool, which releases it at the end of
    // the frame. Returns this, so a factory can write `return obj->autorelease();`.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

} // namespace engine
