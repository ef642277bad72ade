package engine;

/**
 * The engine's activity: loads the program's native library and hands it the life
 * cycle of the app. On a desktop the host (or a test) plays the system and calls these
 * methods on one thread, which becomes the engine thread. Apps extend it.
 */
public class EngineActivity {
    public void onCreate(String libraryPath, int width, int height, String resourceRoot,
                         String writablePath) {
        System.load(libraryPath);
        nativeInit(width, height, resourceRoot, writablePath);
    }

    public void onDrawFrame(float dt) {
        nativeRender(dt);
    }

    public void onPause() {
        nativeOnPause();
    }

    public void onResume() {
        nativeOnResume();
    }

    public void onLowMemory() {
        nativeOnLowMemory();
    }

    private native void nativeInit(int width, int height, String resourceRoot, String writablePath);

    private native void nativeRender(float dt);

    private native void nativeOnPause();

    private native void nativeOnResume();

    private native void nativeOnLowMemory();
}
