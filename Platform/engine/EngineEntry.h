// The program's native entry, as the engine's Java side expects it. The engine only
// declares it; the program that links the engine defines it. JNI_OnLoad calls it once,
// on the Java thread that loads the library, before the engine starts its loop.
#pragma once

#include <jni.h>

extern "C" void engineApplicationMain(JNIEnv* env);
