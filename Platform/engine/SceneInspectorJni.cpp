// The native side of engine.SceneInspector: node lookups and pictures of the running
// scene for a desktop host. Generic: it knows nodes by their names and tags only.
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLocator.h"
#include "engine/PngWriter.h"
#include "engine/Scene.h"
#include "engine/ScenePicture.h"

#include <string>
#include <vector>

namespace {

// Deeper than any tree a screen builds; a longer path is a broken script.
constexpr jsize kMaxPathNames = 64;

bool readPath(JNIEnv* env, jobjectArray names, std::vector<std::string>& path) {
    const jsize count = names ? env->GetArrayLength(names) : 0;
    if (count > kMaxPathNames) {
        engine::log("SceneInspector::locate() -> path too long [%d]", static_cast<int>(count));
        return false;
    }
    for (jsize i = 0; i < count; ++i) {
        auto* name = static_cast<jstring>(env->GetObjectArrayElement(names, i));
        path.push_back(engine::JniHelper::jstring2string(name));
        if (name) {
            env->DeleteLocalRef(name);
        }
    }
    return true;
}

} // namespace

extern "C" {

JNIEXPORT jfloatArray JNICALL Java_engine_SceneInspector_locate(JNIEnv* env, jclass /*clazz*/, jobjectArray names,
                                                                jint tag, jfloatArray localPoint) {
    std::vector<std::string> path;
    if (!readPath(env, names, path)) {
        return nullptr;
    }
    engine::Vec2 point;
    const bool hasPoint = localPoint && env->GetArrayLength(localPoint) == 2;
    if (hasPoint) {
        float xy[2] = {0.0f, 0.0f};
        env->GetFloatArrayRegion(localPoint, 0, 2, xy);
        point = engine::Vec2(xy[0], xy[1]);
    }
    // A point alone is a point of the running scene's own space, for a node that has no
    // named node above it.
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* node = path.empty() && tag == engine::kInvalidTag ? (hasPoint ? scene : nullptr)
                                                                    : engine::NodeLocator::find(scene, path, tag);
    engine::Vec2 frame;
    if (!engine::NodeLocator::touchPoint(node, hasPoint ? &point : nullptr, frame)) {
        return nullptr;
    }
    const float xy[2] = {frame.x, frame.y};
    jfloatArray result = env->NewFloatArray(2);
    if (result) {
        env->SetFloatArrayRegion(result, 0, 2, xy);
    }
    return result;
}

JNIEXPORT jboolean JNICALL Java_engine_SceneInspector_writePicture(JNIEnv* /*env*/, jclass /*clazz*/, jstring path) {
    const std::string file = engine::JniHelper::jstring2string(path);
    if (file.empty()) {
        engine::log("SceneInspector::writePicture() -> no file name");
        return JNI_FALSE;
    }
    engine::Image* image = engine::ScenePicture::drawRunningScene();
    if (!image) {
        return JNI_FALSE;
    }
    const bool written = engine::PngWriter::writeImage(*image, file);
    image->release();
    return written ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
