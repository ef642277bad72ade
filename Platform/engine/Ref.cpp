#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace engine {

Ref::Ref() = default;

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    if (_referenceCount == 0) {
        // Deleting again would free the memory twice; leaking it is the lesser harm.
        log("Ref::release() -> reference count already zero [%p]", static_cast<void*>(this));
        return;
    }
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace engine
