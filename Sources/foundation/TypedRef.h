// A reference-counted holder of one value, so code can hang typed data on a scene
// node as its user object. Readers check the holder's type with dynamic_cast and
// ignore a node whose user object holds another type. Engine thread.
#pragma once

#include "engine/Ref.h"

#include <new>
#include <utility>

template <typename T> class TypedRef : public engine::Ref {
public:
    // Returns the holder autoreleased: the node that takes it as user object keeps it.
    static TypedRef* create(const T& value) {
        auto* ref = new (std::nothrow) TypedRef(value);
        if (ref) {
            ref->autorelease();
        }
        return ref;
    }

    T value;

private:
    explicit TypedRef(const T& v) : value(v) {}
};
