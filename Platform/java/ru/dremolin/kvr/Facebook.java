package ru.dremolin.kvr;

import android.os.Bundle;

/**
 * The app's Facebook bridge, standing in for the SDK: the native client calls
 * isLoggedIn, login, logout, getAccessToken and api; each call except isLoggedIn and
 * getAccessToken is recorded on the activity ("Facebook.<method>..."), never with a
 * token. The access token lives in the activity's protected store, as the SDK keeps
 * its own. A test plays the user and the SDK through the static answer methods, which
 * act on the latest bridge the activity made and call the native callbacks as the SDK
 * would (they queue their work to the engine thread).
 */
public class Facebook {
    /** The protected-store key of the access token. */
    public static final String TOKEN_KEY = "facebook_access_token";
    /** The tag the native client gives its profile requests. */
    public static final String PROFILE_TAG = "__profile__";

    private static Facebook latest;
    private static Bundle userProfile = new Bundle();

    private final AppActivity activity;

    public Facebook(AppActivity activity) {
        this.activity = activity;
        synchronized (Facebook.class) {
            latest = this;
        }
    }

    public boolean isLoggedIn() {
        return !storedToken().isEmpty();
    }

    /** Opens the sign-in; the answer comes with answerLogin. */
    public void login() {
        AppActivity.record("Facebook.login");
    }

    public void logout() {
        AppActivity.record("Facebook.logout");
        activity.setKeychainValue(TOKEN_KEY, "");
        nativeOnAccessTokenChanged("");
    }

    /** The current token under "token" ("" when signed out). */
    public Bundle getAccessToken() {
        Bundle bundle = new Bundle();
        bundle.putString("token", storedToken());
        return bundle;
    }

    /**
     * A Graph API request. The profile request is answered with the user's profile while
     * signed in (empty data otherwise); any other request with an empty answer.
     */
    public void api(String path, Bundle params, String requestTag) {
        AppActivity.record("Facebook.api:" + path + "|" + params + "|" + requestTag);
        if (PROFILE_TAG.equals(requestTag)) {
            nativeOnFetchProfile(0, requestTag, isLoggedIn() ? copyOfUserProfile() : new Bundle());
        } else {
            nativeOnApiResponse(0, path, requestTag, new Bundle());
        }
    }

    // ---- Scripting, for tests.

    /** The profile the user has at the provider (image_url included). */
    public static synchronized void setUserProfile(String id, String name, String firstName, String lastName,
                                                   String email, String imageUrl) {
        Bundle profile = new Bundle();
        profile.putString("id", id);
        profile.putString("name", name);
        profile.putString("first_name", firstName);
        profile.putString("last_name", lastName);
        profile.putString("email", email);
        profile.putString("image_url", imageUrl);
        userProfile = profile;
    }

    /** The sign-in ends: a success stores `token` and reports the token change first. */
    public static void answerLogin(boolean success, boolean cancelled, String token) {
        Facebook bridge = latest();
        if (success) {
            bridge.activity.setKeychainValue(TOKEN_KEY, token);
            bridge.nativeOnAccessTokenChanged(token);
        }
        bridge.nativeOnLogin(success, cancelled);
    }

    /** A fetch-profile callback with these data, as the SDK may send on its own. */
    public static void deliverProfile(Bundle data) {
        latest().nativeOnFetchProfile(0, PROFILE_TAG, data);
    }

    public static void changeProfile() {
        latest().nativeOnProfileChanged();
    }

    /** No bridge and no user profile. */
    public static synchronized void reset() {
        latest = null;
        userProfile = new Bundle();
    }

    private static synchronized Facebook latest() {
        if (latest == null) {
            throw new IllegalStateException("no Facebook bridge was made");
        }
        return latest;
    }

    private static synchronized Bundle copyOfUserProfile() {
        Bundle copy = new Bundle();
        for (String key : userProfile.keySet()) {
            copy.putString(key, userProfile.getString(key));
        }
        return copy;
    }

    private String storedToken() {
        String token = activity.getKeychainValue(TOKEN_KEY);
        return token != null ? token : "";
    }

    private native void nativeOnAccessTokenChanged(String token);

    private native void nativeOnLogin(boolean success, boolean cancelled);

    private native void nativeOnFetchProfile(int requestCode, String requestTag, Bundle data);

    private native void nativeOnApiResponse(int requestCode, String path, String requestTag, Bundle data);

    private native void nativeOnProfileChanged();
}
