package com.google.android.gms.auth.api.signin;

/** A signed-in Google account as the sign-in hands it out: fixed values, any may be null. */
public final class GoogleSignInAccount {
    private final String idToken;
    private final String id;
    private final String displayName;
    private final String email;

    public GoogleSignInAccount(String idToken, String id, String displayName, String email) {
        this.idToken = idToken;
        this.id = id;
        this.displayName = displayName;
        this.email = email;
    }

    public String getIdToken() {
        return idToken;
    }

    public String getId() {
        return id;
    }

    public String getDisplayName() {
        return displayName;
    }

    public String getEmail() {
        return email;
    }

    /** The public part only: the ID token is a credential. */
    @Override
    public String toString() {
        return "GoogleSignInAccount{id=" + id + ", name=" + displayName + "}";
    }
}
