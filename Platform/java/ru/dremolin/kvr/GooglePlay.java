package ru.dremolin.kvr;

import com.google.android.gms.auth.api.signin.GoogleSignInAccount;

/**
 * The app's Google sign-in bridge, standing in for the sign-in SDK: the native client
 * calls login, logout and getAccount; login and logout are recorded on the activity
 * ("GooglePlay.login", "GooglePlay.logout"). The signed-in account's ID token lives in
 * the activity's protected store, its public fields here. A test plays the user and
 * the SDK through the static methods, which act on the latest bridge the activity made
 * and call the native callbacks as the SDK would (they queue their work to the engine
 * thread).
 */
public class GooglePlay {
    /** The protected-store key of the signed-in account's ID token. */
    public static final String ID_TOKEN_KEY = "google_id_token";

    private static GooglePlay latest;
    private static String[] userAccount;

    private final AppActivity activity;
    private String accountID;
    private String accountName;
    private String accountEmail;

    public GooglePlay(AppActivity activity) {
        this.activity = activity;
        synchronized (GooglePlay.class) {
            latest = this;
        }
    }

    /** Opens the sign-in; the answer comes with answerLogin. */
    public void login() {
        AppActivity.record("GooglePlay.login");
    }

    public void logout() {
        AppActivity.record("GooglePlay.logout");
        forgetAccount();
        nativeOnLogout();
    }

    /** The signed-in account, or null. */
    public synchronized GoogleSignInAccount getAccount() {
        if (accountID == null) {
            return null;
        }
        return new GoogleSignInAccount(activity.getKeychainValue(ID_TOKEN_KEY), accountID, accountName, accountEmail);
    }

    // ---- Scripting, for tests.

    /** The account the user signs in with (null: the user has none). */
    public static synchronized void setUserAccount(String idToken, String id, String name, String email) {
        userAccount = id != null ? new String[] {idToken, id, name, email} : null;
    }

    /** The sign-in ends: a success signs the user's account in; a failure leaves the account as it was. */
    public static void answerLogin(boolean success, boolean cancelled) {
        GooglePlay bridge = latest();
        if (success) {
            bridge.signIn(currentUserAccount());
        }
        bridge.nativeOnLogin(success, cancelled);
    }

    /** The user's account is signed in without a callback (a silent sign-in the app did before). */
    public static void signInSilently() {
        latest().signIn(currentUserAccount());
    }

    /** No bridge and no user account. */
    public static synchronized void reset() {
        latest = null;
        userAccount = null;
    }

    private static synchronized GooglePlay latest() {
        if (latest == null) {
            throw new IllegalStateException("no GooglePlay bridge was made");
        }
        return latest;
    }

    private static synchronized String[] currentUserAccount() {
        return userAccount;
    }

    private synchronized void signIn(String[] account) {
        if (account == null) {
            forgetAccount();
            return;
        }
        activity.setKeychainValue(ID_TOKEN_KEY, account[0] != null ? account[0] : "");
        accountID = account[1];
        accountName = account[2];
        accountEmail = account[3];
    }

    private synchronized void forgetAccount() {
        activity.setKeychainValue(ID_TOKEN_KEY, "");
        accountID = null;
        accountName = null;
        accountEmail = null;
    }

    private native void nativeOnLogin(boolean success, boolean cancelled);

    private native void nativeOnLogout();
}
