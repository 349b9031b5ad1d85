#pragma once
#include <string>

// Random ids and keys from OpenSSL, and salted password hashes. Nothing here is ever logged.
class Secrets {
public:
    // A random version-4 UUID in its 36-character text form.
    static std::string NewUuid();
    // length characters drawn from letters and digits.
    static std::string NewKey(size_t length);
    // 16 random bytes as 32 hex digits.
    static std::string NewSalt();
    // SHA-256 of the salt's bytes followed by the password, as 64 hex digits.
    static std::string HashPassword(const std::string& salt, const std::string& password);
    // Compares in constant time.
    static bool PasswordMatches(const std::string& salt, const std::string& password, const std::string& hash);
    // 32 random bytes as 64 hex digits: a session token.
    static std::string NewToken();
    // SHA-256 of the text as 64 hex digits.
    static std::string Sha256(const std::string& text);
    // Equal texts, compared in a time that does not depend on where they differ.
    static bool SameText(const std::string& a, const std::string& b);
};
