#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace zv
{

namespace db
{
class Database;
class Recordset;
} // namespace db
namespace report
{
class Job;
}

// The prints of a customer's contact log on the layouts "Kontakt.crd" and "Kontakte.lst" of the
// program folder: always into the preview, which is shown, without options dialog or firm data.
namespace kontaktdruck
{

QString kartenLayout(); // the path of "Kontakt.crd"
QString listenLayout(); // the path of "Kontakte.lst"

// The current contact of `kontakte` as a card with the window's caption as TitelString; says
// "Zuerst einen Datensatz auswählen" when there is none.
void druckeKarte(report::Job& job, db::Recordset& kontakte, const QString& titel, QWidget* fenster);

// What the contact list prints: the customer's contacts from `von` to `bis` (whole days; an invalid
// day bounds nothing), of the keyword when it is not empty, in the order of date and start time.
struct Listenauswahl {
    QString kundennummer;
    QDate von;
    QDate bis;
    QString stichwort;
};
// The heading of the list: the caption, a line break and the period and keyword as chosen.
QString listenTitel(const QString& titel, const Listenauswahl& auswahl);
// Says "Keine Datensätze gefunden" when the selection is empty.
void druckeListe(report::Job& job, db::Database& firma, const Listenauswahl& auswahl, const QString& titel,
                 QWidget* fenster);

// The designers, with the names the layouts may use.
void entwerfeKarte(report::Job& job, db::Database& firma, QWidget* fenster);
void entwerfeListe(report::Job& job, db::Database& firma, QWidget* fenster);

} // namespace kontaktdruck
} // namespace zv
