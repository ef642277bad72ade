// Where the sign-in clients (QQ, WeChat) keep a token between runs: the activity's
// protected store, under the client's key. Older builds kept a plain copy in the user
// defaults; reading moves that copy into the protected store and deletes it, so the
// token is never left in the clear; when the protected store takes nothing (no Java
// side), the plain copy stays rather than being lost. Static only, no state of its
// own; engine thread.
#pragma once

#include <string>

class SignInTokenStore {
public:
    SignInTokenStore() = delete;

    // The token under `key`. A plain copy in the user defaults goes to the protected
    // store first (an entry already there wins) and `movedLog` is logged; a copy the
    // store could not take is kept and returned.
    static std::string read(const char* key, const char* movedLog);

    // Only the move of read(): nothing is asked of the protected store when there is
    // no plain copy.
    static void movePlain(const char* key, const char* movedLog);
};
