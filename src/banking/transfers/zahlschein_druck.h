#pragma once

#include "banking/transfers/gutschrift_felder.h"

#include <QString>

class QWidget;

namespace zv::report
{
class Job;
}

// The print of the paper transfer form on the card project "Zahlschein.crd" in the program folder,
// and its designer. Every call uses the job of the main window's report control and passes the main
// window as parent (ListLabel1).
namespace zv::gutschrift
{

inline constexpr const char* Kartenprojekt = "Zahlschein.crd";
inline constexpr int Anzahl_Kundenvariablen = 37;

// The card project's path in the program folder.
QString kartenprojektPfad();

// The twelve form variables of a print, in the order they are defined: "Kreditinstitut_Name",
// "Kreditinstitut_BIC", "Empfänger_Name", ..., "Bank_Datum" and the currency "Währung" with their
// values, trimmed. The window's print takes the amount without its thousands points and the date
// of its field; the customer's print keeps the amount's points and prints today's date; the print
// of a cash-book booking keeps the amount's points and the date of its field (the booking's).
enum class Herkunft { Fenster, Kunde, Buchung };
struct Formularvariable {
    QString name;
    QString wert;
};
QList<Formularvariable> formularvariablen(const Formularfelder& felder, Herkunft herkunft);

// The print of the window's fields (Gutschrift.Print_Überweisung): once per copy chosen in the
// options dialog.
void druckeFensterformular(QWidget* fenster, const Formularfelder& felder);

// The print of a master form filled for a customer: one form whatever the options dialog offers.
void druckeKundenformular(QWidget* fenster, const Formularfelder& gefuellt);
// The same for a master form filled for a cash-book booking.
void druckeBuchungsformular(QWidget* fenster, const Formularfelder& gefuellt);

// The designer on the card project with the 37 customer variables and the twelve form variables,
// each with its own name as content.
void oeffneDesigner(QWidget* fenster);

} // namespace zv::gutschrift
