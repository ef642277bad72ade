// The pool of objects whose first reference was handed over with autorelease().
// One pool for the process, created on first use; the Director drains it once per
// frame, after the frame's work, so an object that nobody retained during the frame
// is deleted then. Engine thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    // The object must already carry the reference the pool takes over.
    void addObject(Ref* object);
    // Releases every pooled object once. Objects autoreleased while the pool is being
    // drained (from a destructor, say) stay in the pool for the next drain.
    void clear();
    size_t size() const { return _objects.size(); }
    bool contains(const Ref* object) const;

private:
    AutoreleasePool() = default;

    std::vector<Ref*> _objects;
};

} // namespace engine
