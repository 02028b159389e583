#pragma once

#include <QString>

// Passwords that the program only compares (the template page's administration password) are
// kept as salted PBKDF2-SHA-256 hashes: "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash
// in Base64. The plain text is never stored, shown or logged.
namespace PasswordHash {
// A new hash of plain with a fresh random salt; empty for an empty password.
QString Make(const QString& plain);
// True when plain matches the stored hash; compared in constant time. False for anything that
// is not a well-formed hash.
bool Check(const QString& plain, const QString& stored);
// True when text has the form of a stored hash.
bool IsHash(const QString& text);
} // namespace PasswordHash
