#pragma once

#include <QString>
#include <optional>

// The SMTP password at rest. The firm database holds it only encrypted (AES-256-GCM) with a key
// that lives outside the database, in a key file of the user's configuration folder that only the
// user may read. A firm database copied to another machine or account therefore holds no usable
// password: without the key file the stored value cannot be turned back.
//
// A stored value is told apart by its prefix: a value that begins with ProtectedPrefix is the
// protected form, anything else is a password stored as typed by an older version, which is used
// unchanged until the next save protects it.
namespace zv::mail
{

inline const QString ProtectedPrefix = QStringLiteral("zv-aesgcm1:");

// The key file: "Zorbel-Vendrak/smtp-schluessel" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
QString passwordKeyFile();

// The protected form of a password, as typed (blanks included); the empty text for an empty
// password. Creates the key file (owner-only rights) when there is none yet, and replaces one that
// is damaged (unreadable, empty or cut short): what was protected with the old key must then be
// typed again. The key file is written whole or not at all; new keys left beside it by saves that
// were stopped are removed. A key file others may read is set to owner-only rights (0600) before
// it is used, here and by revealPassword. Throws runtime::RuntimeError 75 when the key file cannot
// be written.
QString protectPassword(const QString& password);

// Whether a stored value is in the protected form.
bool isProtectedPassword(const QString& stored);

// The password from its stored form: a value stored as typed comes back unchanged; a protected
// value is decrypted with the key file. Nothing when it cannot be decrypted here (no key file, a
// different key, a damaged value): the password must then be entered again.
std::optional<QString> revealPassword(const QString& stored);

// Whether a stored value is a protected password that cannot be turned back here: the password
// must be typed again.
bool passwordMustBeTypedAgain(const QString& stored);

} // namespace zv::mail
