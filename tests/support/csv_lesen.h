#pragma once

#include <QString>
#include <QStringList>

// Reads the program's text exports back as a CSV reader does, so a test sees the fields another
// program would see.
namespace zv::test
{

// The fields of one record: quoted fields with doubled quotes; every field ends with the separator.
inline QStringList liesFelder(const QString& zeile, QChar trenner)
{
    QStringList felder;
    QString feld;
    bool inQuotes = false;
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (inQuotes) {
            if (c == '"' && i + 1 < zeile.size() && zeile.at(i + 1) == '"') {
                feld += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                feld += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == trenner) {
            felder << feld;
            feld.clear();
        } else {
            feld += c;
        }
    }
    return felder;
}

// Splits a file into its records: CR LF ends a record only outside quotes.
inline QStringList liesSaetze(const QString& text)
{
    QStringList saetze;
    QString satz;
    bool inQuotes = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '"') {
            inQuotes = !inQuotes;
        }
        if (!inQuotes && c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            saetze << satz;
            satz.clear();
            ++i;
            continue;
        }
        satz += c;
    }
    return saetze;
}

} // namespace zv::test
