package ru.dremolin.kvr;

/**
 * The app's WeChat object, standing in for the one over the WeChat SDK. The native
 * side calls its request methods, and each call is recorded in the activity's record
 * as "WeChat.<method>[:<arguments>]"; whether the WeChat app is installed is a setting
 * a test gives. The WeChat app's answers come back through the native methods below:
 * on the phone the SDK's handler calls them on the engine thread; in tests the test
 * plays the WeChat app through the public answer...() methods, on its own (the engine)
 * thread. The state of the last authorisation request is kept, as the WeChat app keeps
 * it, so that answerAuth() can echo it. Shared by all instances, safe from any thread.
 */
public class WeChat {
    /** The SDK's type of an authorisation response. */
    public static final int TYPE_AUTH = 1;

    private static boolean appInstalled = true;
    private static String lastAuthState = "";

    public void registerApp(String appID) {
        AppActivity.record("WeChat.registerApp:" + appID);
    }

    public boolean isAppInstalled() {
        synchronized (WeChat.class) {
            return appInstalled;
        }
    }

    public void openApp() {
        AppActivity.record("WeChat.openApp");
    }

    public void payReq(String partnerID, String prepayID, String nonce, long timeStamp, String packageValue,
                       String sign) {
        AppActivity.record("WeChat.payReq:" + partnerID + "|" + prepayID + "|" + nonce + "|" + timeStamp + "|"
                           + packageValue + "|" + sign);
    }

    public void offlinePayReq() {
        AppActivity.record("WeChat.offlinePayReq");
    }

    public void nontaxPayReq(String url) {
        AppActivity.record("WeChat.nontaxPayReq:" + url);
    }

    public void payInsuranceReq(String url) {
        AppActivity.record("WeChat.payInsuranceReq:" + url);
    }

    public void authReq(String scope, String state) {
        AppActivity.record("WeChat.authReq:" + scope);
        synchronized (WeChat.class) {
            lastAuthState = state != null ? state : "";
        }
    }

    // Settings and the WeChat app's answers, for tests.

    public static synchronized void setAppInstalled(boolean installed) {
        appInstalled = installed;
    }

    public static synchronized String lastAuthState() {
        return lastAuthState;
    }

    public static synchronized void reset() {
        appInstalled = true;
        lastAuthState = "";
    }

    /** The WeChat app ends the last authorisation with this code, echoing its state. */
    public static void answerAuth(int errCode, String errStr, String code) {
        onAuthResp(TYPE_AUTH, errCode, errStr, code, lastAuthState(), "en", "CN");
    }

    /** An authorisation answer with a state of the caller's choice. */
    public static void answerAuthWithState(int errCode, String code, String state) {
        onAuthResp(TYPE_AUTH, errCode, "", code, state, "en", "CN");
    }

    public static void answerGetMessage(int type, String openID) {
        onGetMessageFromWXReq(type, openID);
    }

    public static void answerShowMessage(int type, String openID) {
        onShowMessageFromWXReq(type, openID);
    }

    public static void answerLaunch(int type, String openID) {
        onLaunchFromWXReq(type, openID);
    }

    public static void answerPay(int type, int errCode, String errStr, String returnKey) {
        onPayResp(type, errCode, errStr, returnKey);
    }

    public static void answerOfflinePay(int type, int errCode, String errStr) {
        onOfflinePayResp(type, errCode, errStr);
    }

    public static void answerNontaxPay(int type, int errCode, String errStr, String wxOrderID) {
        onNontaxPayResp(type, errCode, errStr, wxOrderID);
    }

    public static void answerPayInsurance(int type, int errCode, String errStr, String wxOrderID) {
        onPayInsuranceResp(type, errCode, errStr, wxOrderID);
    }

    private static native void onGetMessageFromWXReq(int type, String openID);

    private static native void onShowMessageFromWXReq(int type, String openID);

    private static native void onLaunchFromWXReq(int type, String openID);

    private static native void onPayResp(int type, int errCode, String errStr, String returnKey);

    private static native void onOfflinePayResp(int type, int errCode, String errStr);

    private static native void onNontaxPayResp(int type, int errCode, String errStr, String wxOrderID);

    private static native void onPayInsuranceResp(int type, int errCode, String errStr, String wxOrderID);

    private static native void onAuthResp(int type, int errCode, String errStr, String code, String state,
                                          String lang, String country);
}
