package ru.dremolin.kvr;

import org.json.JSONException;
import org.json.JSONObject;

/**
 * The side of the Tencent SDK that reports login results to the native code. On the
 * phone the SDK's listener calls these on the engine thread; in tests the test plays
 * the SDK through the public methods below, on its own (the engine) thread.
 */
public final class QQTencent {
    private QQTencent() {}

    /** The SDK's login answer, given as JSON text ("access_token", "expires_in", "openid", ...). */
    public static void loginComplete(String json) throws JSONException {
        onLoginComplete(new JSONObject(json));
    }

    public static void loginCancel() {
        onLoginCancel();
    }

    public static void loginWarning(int code) {
        onLoginWarning(code);
    }

    public static void loginError(int code, String message, String detail) {
        onLoginError(code, message, detail);
    }

    public static void checkLoginComplete(String json) throws JSONException {
        onCheckLoginComplete(new JSONObject(json));
    }

    public static void checkLoginCancel() {
        onCheckLoginCancel();
    }

    public static void checkLoginWarning(int code) {
        onCheckLoginWarning(code);
    }

    public static void checkLoginError(int code, String message, String detail) {
        onCheckLoginError(code, message, detail);
    }

    private static native void onLoginComplete(JSONObject result);

    private static native void onLoginCancel();

    private static native void onLoginWarning(int code);

    private static native void onLoginError(int code, String message, String detail);

    private static native void onCheckLoginComplete(JSONObject result);

    private static native void onCheckLoginCancel();

    private static native void onCheckLoginWarning(int code);

    private static native void onCheckLoginError(int code, String message, String detail);
}
