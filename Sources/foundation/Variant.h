// The program's names for the engine's tagged value and its containers.
#pragma once

#include "engine/Value.h"

using Variant = engine::Value;
using VariantVector = engine::ValueVector;
using VariantMap = engine::ValueMap;
using VariantIntMap = engine::ValueMapIntKey;
