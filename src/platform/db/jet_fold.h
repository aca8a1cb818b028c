#pragma once

#include <QString>

namespace zv::db
{

// The German way of ignoring differences between letters: lower case, accents and umlauts
// dropped (ä as a, É as e), ß as ss. Deterministic and independent of the system locale.
QString jetFoldChar(QChar c);
QString jetFold(const QString& text);

} // namespace zv::db
