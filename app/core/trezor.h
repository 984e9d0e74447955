#pragma once
// Keeps the session token in the operating system's credential store. Where no credential service answers
// (a headless machine, no session bus), the token falls back to the preferences key "token" - the same place
// QtKeychain's insecure fallback would use - so the member stays signed in.
#include <QString>

class TokenTrezor
{
public:
    // Reads the stored token (credential store first, then the fallback key); empty when there is none.
    static QString nacti();
    // Stores the token; when the credential store refuses, the fallback key is written instead.
    static void uloz(const QString &token);
    // Removes the token from both places.
    static void smaz();
    // Whether a credential service is there to try at all.
    static bool sluzbaDostupna();
};
