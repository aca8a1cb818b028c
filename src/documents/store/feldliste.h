#pragma once

#include <QString>
#include <QStringList>

// Field lists of the document tables written into SQL: each name quoted, joined by commas, and the
// matching "?" placeholders.
namespace zv::belege
{

QString feldliste(const QStringList& felder);
QString platzhalter(qsizetype anzahl);

} // namespace zv::belege
