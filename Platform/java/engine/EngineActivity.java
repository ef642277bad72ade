package engine;

/**
 * The engine's activity: loads the program's native library and hands it the life
 * cycle of the app. On a desktop the host (or a test) plays the system and calls these
 * methods on one thread, which becomes the engine thread. Apps extend it.
 */
public class EngineActivity {
    private static String packageName = "ru.dremolin.kvr";

    private String writablePath;

    public void onCreate(String libraryPath, int width, int height, String resourceRoot,
                         String writablePath) {
        this.writablePath = writablePath;
        loadLibrary(libraryPath);
        nativeInit(width, height, resourceRoot, writablePath);
    }

    /** Loads the program's library for the app's classes; a second load of it does nothing. */
    public static void loadLibrary(String libraryPath) {
        System.load(libraryPath);
    }

    public void onDrawFrame(float dt) {
        nativeRender(dt);
    }

    /**
     * The touch entries of the phone's view: a finger's id and where it is, in the
     * frame's pixels with the origin at the upper left. A finger goes down and up one at
     * a time; moves and cancels report every finger that is down.
     */
    public void touchBegan(int id, float x, float y) {
        nativeTouchesBegin(id, x, y);
    }

    public void touchesMoved(int[] ids, float[] xs, float[] ys) {
        nativeTouchesMove(ids, xs, ys);
    }

    public void touchEnded(int id, float x, float y) {
        nativeTouchesEnd(id, x, y);
    }

    public void touchesCancelled(int[] ids, float[] xs, float[] ys) {
        nativeTouchesCancel(ids, xs, ys);
    }

    /**
     * The soft keyboard's entries: text typed into the text entry that opened the
     * keyboard (false when none has it), and the keyboard going away, which the phone
     * reports when the player hides it.
     */
    public boolean insertText(String text) {
        return nativeInsertText(text);
    }

    public void keyboardHidden() {
        nativeKeyboardHidden();
    }

    /** A device key going down and up, by the platform's key code (4 is the back key). */
    public void keyDown(int keyCode) {
        nativeKeyEvent(keyCode, true);
    }

    public void keyUp(int keyCode) {
        nativeKeyEvent(keyCode, false);
    }

    public void onPause() {
        nativeOnPause();
    }

    /**
     * Waits, at most the seconds given, until the engine's work on other threads (HTTP,
     * downloads, unpacking) has handed its results to the engine thread. A desktop host
     * playing fixed steps back to back calls it before each frame; a phone never waits.
     */
    public void awaitBackgroundWork(double seconds) {
        nativeAwaitBackgroundWork(seconds);
    }

    public void onResume() {
        nativeOnResume();
    }

    public void onLowMemory() {
        nativeOnLowMemory();
    }

    /** The folder the app may write to; null before onCreate. */
    public String getWritablePath() {
        return writablePath;
    }

    /** The installed package's name, as the system reports it. */
    public String getPackageName() {
        return packageName;
    }

    public static void setPackageName(String name) {
        packageName = name;
    }

    /** The engine's plain message box: a title, a text and one button that only closes it. */
    public void showMessageBox(String title, String message) {
    }

    private native void nativeInit(int width, int height, String resourceRoot, String writablePath);

    private native void nativeRender(float dt);

    private native void nativeTouchesBegin(int id, float x, float y);

    private native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    private native void nativeTouchesEnd(int id, float x, float y);

    private native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    private native boolean nativeInsertText(String text);

    private native void nativeKeyboardHidden();

    private native void nativeKeyEvent(int keyCode, boolean pressed);

    private native void nativeOnPause();

    private native boolean nativeAwaitBackgroundWork(double seconds);

    private native void nativeOnResume();

    private native void nativeOnLowMemory();
}
