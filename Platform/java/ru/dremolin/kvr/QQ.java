package ru.dremolin.kvr;

/**
 * The app's QQ object, standing in for the one over the Tencent SDK: it holds the QQ
 * login (access token, expiry, open id) that the native side hands it, and records
 * every call in the activity's record as "QQ.<method>[:<arguments>]" (the token itself
 * is never part of a record, only its length). The application id, whether the QQ app
 * is installed and whether the session counts as valid are settings a test gives. The
 * SDK's answers are played by the test through QQTencent. State and settings are
 * shared by all instances and safe to use from any thread.
 */
public class QQ {
    private static String appID = "";
    private static boolean appInstalled = true;
    private static Boolean sessionValid;
    private static String accessToken = "";
    private static int expiresIn;
    private static String openID = "";

    public String getAppID() {
        synchronized (QQ.class) {
            return appID;
        }
    }

    public String getAccessToken() {
        synchronized (QQ.class) {
            return accessToken;
        }
    }

    /** The expiry as the native side gave it: seconds since the epoch. */
    public int getExpiresIn() {
        synchronized (QQ.class) {
            return expiresIn;
        }
    }

    public void setAccessToken(String token, int expiry) {
        AppActivity.record("QQ.setAccessToken:length=" + (token != null ? token.length() : 0) + "|expiry=" + expiry);
        synchronized (QQ.class) {
            accessToken = token != null ? token : "";
            expiresIn = expiry;
        }
    }

    public String getOpenID() {
        synchronized (QQ.class) {
            return openID;
        }
    }

    public void setOpenID(String id) {
        AppActivity.record("QQ.setOpenID:" + id);
        synchronized (QQ.class) {
            openID = id != null ? id : "";
        }
    }

    public boolean isAppInstalled() {
        synchronized (QQ.class) {
            return appInstalled;
        }
    }

    /** The test's setting, or else: a token is held. */
    public boolean isSessionValid() {
        synchronized (QQ.class) {
            return sessionValid != null ? sessionValid : !accessToken.isEmpty();
        }
    }

    public void login() {
        AppActivity.record("QQ.login");
    }

    public void loginServerSide() {
        AppActivity.record("QQ.loginServerSide");
    }

    public void logout() {
        AppActivity.record("QQ.logout");
        synchronized (QQ.class) {
            accessToken = "";
            expiresIn = 0;
            openID = "";
        }
    }

    public void checkLogin() {
        AppActivity.record("QQ.checkLogin");
    }

    public void reportDAU() {
        AppActivity.record("QQ.reportDAU");
    }

    // Settings, for tests.

    public static synchronized void setAppID(String id) {
        appID = id != null ? id : "";
    }

    public static synchronized void setAppInstalled(boolean installed) {
        appInstalled = installed;
    }

    /** null: valid while a token is held. */
    public static synchronized void setSessionValid(Boolean valid) {
        sessionValid = valid;
    }

    /** Back to a fresh device: no login, default settings. */
    public static synchronized void reset() {
        appID = "";
        appInstalled = true;
        sessionValid = null;
        accessToken = "";
        expiresIn = 0;
        openID = "";
    }
}
