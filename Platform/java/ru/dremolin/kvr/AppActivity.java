package ru.dremolin.kvr;

import android.os.Bundle;

import engine.EngineActivity;

import gameserver.ScriptedGameServer;

import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.text.DateFormat;
import java.text.SimpleDateFormat;
import java.util.ArrayList;
import java.util.Base64;
import java.util.Date;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TimeZone;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/**
 * The app's activity, standing in for the phone's: the native side calls its methods,
 * and each call is recorded so a test can check what arrived (secrets are never part
 * of a record). The device's identity, version and token are settings a test or the
 * host gives; the keychain lives in the protected store; text services are Java's own.
 * A test plays the user and the system through pressDialogButton(), setVisibleRect()
 * and onDestroy(), which call the native callbacks as the phone would. The record and
 * the settings are shared by all instances and safe to read from any thread.
 */
public class AppActivity extends EngineActivity {
    private static final List<String> calls = new ArrayList<>();

    private static String androidID = "desktop-android-id";
    private static String deviceInfo = "desktop";
    private static String versionName = "1.0";
    private static int versionCode = 1;
    private static String deviceToken = "";
    private static String clipboardText = "";
    private static TimeZone timeZone = TimeZone.getDefault();
    private static KeychainStore keychain;
    private static Path keychainFile;

    /** Creates the activity and starts it as the system would. */
    public static AppActivity launch(String libraryPath, int width, int height,
                                     String resourceRoot, String writablePath) {
        AppActivity activity = new AppActivity();
        activity.onCreate(libraryPath, width, height, resourceRoot, writablePath);
        return activity;
    }

    @Override
    public void onCreate(String libraryPath, int width, int height, String resourceRoot,
                         String writablePath) {
        useKeychainFolder(writablePath);
        super.onCreate(libraryPath, width, height, resourceRoot, writablePath);
    }

    /** The scripted game server delivers what is due before each frame, on this thread. */
    @Override
    public void onDrawFrame(float dt) {
        ScriptedGameServer.advance(dt);
        super.onDrawFrame(dt);
    }

    public void onDestroy() {
        onDestroyJNI();
    }

    @Override
    public void showMessageBox(String title, String message) {
        record("showMessageBox:" + title + "|" + message);
    }

    /** Sends a report to the crash reporter; here it is only recorded. */
    public void crashlyticsLogError(String text) {
        record("crashlyticsLogError:" + text);
    }

    // Analytics: each event is recorded as "<method>:<name>|<parameters>", parameters in key order.

    public void logAppsFlyerEvent(String name, Map<String, String> parameters) {
        record("logAppsFlyerEvent:" + name + "|" + parameters);
    }

    public void logAppsFlyerPurchaseEvent(String product, float price, float revenue, String currency) {
        record("logAppsFlyerPurchaseEvent:" + product + "|" + price + "|" + revenue + "|" + currency);
    }

    public void logFirebaseEvent(String name, Bundle parameters) {
        record("logFirebaseEvent:" + name + "|" + parameters);
    }

    // ---- The QQ and WeChat SDK objects the native sign-in clients talk to.

    private final QQ qq = new QQ();
    private final WeChat weChat = new WeChat();

    public QQ getQQ() {
        return qq;
    }

    public WeChat getWeChat() {
        return weChat;
    }

    // ---- The Facebook and Google sign-in bridges, made on first use (they keep their
    // tokens in this activity's protected store).

    private Facebook facebook;
    private GooglePlay googlePlay;

    public synchronized Facebook getFacebook() {
        if (facebook == null) {
            facebook = new Facebook(this);
        }
        return facebook;
    }

    public synchronized GooglePlay getGooglePlay() {
        if (googlePlay == null) {
            googlePlay = new GooglePlay(this);
        }
        return googlePlay;
    }

    // ---- The billing bridge the native store service talks to, made on first use.

    private BillingSystem billingSystem;

    public synchronized BillingSystem getBillingSystem() {
        if (billingSystem == null) {
            billingSystem = new BillingSystem();
        }
        return billingSystem;
    }

    // Device identity and version.

    public static synchronized String getAndroidID() {
        return androidID;
    }

    public static synchronized String getDeviceInfo() {
        return deviceInfo;
    }

    public synchronized String getVersionName() {
        return versionName;
    }

    public synchronized int getVersionCode() {
        return versionCode;
    }

    public synchronized String getDeviceToken() {
        return deviceToken;
    }

    public static synchronized void setDevice(String id, String info) {
        androidID = id;
        deviceInfo = info;
    }

    public static synchronized void setVersion(String name, int code) {
        versionName = name;
        versionCode = code;
    }

    public static synchronized void setDeviceTokenValue(String token) {
        deviceToken = token;
    }

    // Keychain and sealed values, in the protected store.

    public String getKeychainValue(String key) {
        return keychain().get(key);
    }

    public void setKeychainValue(String key, String value) {
        record("setKeychainValue:" + key);
        keychain().set(key, value);
    }

    public String sealValue(String value) {
        return KeychainStore.seal(value);
    }

    public String unsealValue(String sealed) {
        return KeychainStore.unseal(sealed);
    }

    /**
     * The store's key, Base64 of 16, 24 or 32 bytes, as the host or a test gives it (null:
     * the setting "kvr.keychain.key", or a key of this run).
     */
    public static void useKeychainKey(String base64Key) {
        KeychainStore.useKey(base64Key != null ? Base64.getDecoder().decode(base64Key) : null);
        synchronized (AppActivity.class) {
            keychain = null;
        }
    }

    // Text services.

    /** `ignoreCase` makes the search blind to case in every script. A bad pattern finds nothing. */
    public static boolean regexContains(String text, String pattern, boolean ignoreCase) {
        Pattern compiled = compile(pattern, ignoreCase);
        return compiled != null && compiled.matcher(text).find();
    }

    public static boolean regexMatches(String text, String pattern, boolean ignoreCase) {
        Pattern compiled = compile(pattern, ignoreCase);
        return compiled != null && compiled.matcher(text).matches();
    }

    /** True when any character is neither a letter nor a digit of some script. */
    public static boolean stringContainsNonAlphaNumeric(String text) {
        return text.codePoints().anyMatch(c -> !Character.isLetterOrDigit(c));
    }

    public static boolean stringContainsEmoji(String text) {
        return text.codePoints().anyMatch(AppActivity::isEmoji);
    }

    /** The date in the language's long form. */
    public static String dateToString(int seconds, String language) {
        DateFormat format = DateFormat.getDateInstance(DateFormat.LONG, Locale.forLanguageTag(language));
        format.setTimeZone(currentTimeZone());
        return format.format(new Date(seconds * 1000L));
    }

    public static String dayOfWeekToString(int seconds, String language) {
        SimpleDateFormat format = new SimpleDateFormat("EEEE", Locale.forLanguageTag(language));
        format.setTimeZone(currentTimeZone());
        return format.format(new Date(seconds * 1000L));
    }

    /** The dates are those of this zone (the device's own unless a test says otherwise). */
    public static synchronized void setTimeZone(String id) {
        timeZone = TimeZone.getTimeZone(id);
    }

    // Dialog, clipboard, network.

    public void showDialog(String title, String message) {
        record("showDialog:" + title + "|" + message);
    }

    /** The user presses the dialog's button. */
    public void pressDialogButton() {
        dialogButtonClickJNI();
    }

    /** The area the soft keyboard leaves visible changes (window pixels). */
    public void setVisibleRect(int left, int top, int right, int bottom) {
        visibleRectChangedJNI(left, top, right, bottom);
    }

    public String getClipboardText() {
        synchronized (AppActivity.class) {
            return clipboardText;
        }
    }

    public void setClipboardText(String text) {
        record("setClipboardText:" + text);
        synchronized (AppActivity.class) {
            clipboardText = text;
        }
    }

    /** Tries a connection; `timeout` is in seconds. Empty on success, else what went wrong. */
    public static String checkPortOpen(String host, int port, int timeout) {
        try (Socket socket = new Socket()) {
            socket.connect(new InetSocketAddress(host, port), Math.max(1, timeout) * 1000);
            return "";
        } catch (Exception e) {
            return "closed " + host + ":" + port + " (" + e.getClass().getSimpleName() + ": " + e.getMessage() + ")";
        }
    }

    // The record, for tests.

    public static synchronized String[] recordedCalls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void clearRecordedCalls() {
        calls.clear();
    }

    /** Back to a fresh device: default settings, an empty clipboard and keychain, no record. */
    public static synchronized void resetDevice() {
        calls.clear();
        androidID = "desktop-android-id";
        deviceInfo = "desktop";
        versionName = "1.0";
        versionCode = 1;
        deviceToken = "";
        clipboardText = "";
        timeZone = TimeZone.getDefault();
        keychain = new KeychainStore(null);
        keychainFile = null;
        setPackageName("ru.dremolin.kvr");
    }

    static synchronized void record(String call) {
        calls.add(call);
    }

    private static synchronized KeychainStore keychain() {
        if (keychain == null) {
            keychain = new KeychainStore(keychainFile);
        }
        return keychain;
    }

    /** The protected store keeps its file in this folder (null or "": in memory only). */
    public static synchronized void useKeychainFolder(String writablePath) {
        Path file = writablePath != null && !writablePath.isEmpty()
                        ? Paths.get(writablePath, KeychainStore.FILE_NAME)
                        : null;
        if (keychain == null || file == null || !file.equals(keychainFile)) {
            keychainFile = file;
            keychain = null;
        }
    }

    private static synchronized TimeZone currentTimeZone() {
        return timeZone;
    }

    private static Pattern compile(String pattern, boolean ignoreCase) {
        try {
            return Pattern.compile(pattern, ignoreCase ? Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE : 0);
        } catch (PatternSyntaxException e) {
            return null;
        }
    }

    // The pictographs, symbols and flags of the emoji blocks.
    private static boolean isEmoji(int c) {
        return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF);
    }

    private native void onDestroyJNI();

    private native void dialogButtonClickJNI();

    private native void visibleRectChangedJNI(int left, int top, int right, int bottom);
}
