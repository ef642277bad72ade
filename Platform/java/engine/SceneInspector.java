package engine;

/**
 * What a desktop host asks of the engine's running scene that a phone's system never
 * does: where a touch on a named node lands, and a rough picture of the scene. It
 * looks only: nothing of the scene changes. Engine thread only, like the activity's
 * life-cycle calls.
 */
public final class SceneInspector {
    private SceneInspector() {
    }

    /**
     * The window point {x, y} in frame pixels (origin at the upper left) where a touch
     * on the node lands; null when no drawn node matches. The node is named by the last
     * of `path`, whose earlier names name its ancestors in order; `tag` is -1 for none
     * (an empty path then asks for a tag alone); `localPoint` is {x, y} in the node's
     * own space, or null for its centre. An empty path without tag and with a point names
     * that point of the running scene's own space.
     */
    public static native float[] locate(String[] path, int tag, float[] localPoint);

    /** Draws the running scene at the window's size into a PNG file; false when none was written. */
    public static native boolean writePicture(String path);
}
