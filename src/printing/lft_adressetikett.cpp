#include "printing/lft_adressetikett.h"

#include "app/item_print.h"
#include "app/report_values.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "printing/beleg_berichtsdaten.h"

#include <cmath>
#include <optional>

namespace zv::druck
{
namespace
{

using namespace report;

const QString Etikettfehler = QStringLiteral("Fehler beim Etiketten drucken");

// The supplier's record of the order, or nothing after the message.
std::optional<Zeile> lieferantDerBestellung(db::Database& db, const QString& bestellnummer,
                                            const QString& nichtGefunden)
{
    const std::vector<db::Row> kopf =
        db.query(QStringLiteral("SELECT Lft_Kundennummer FROM Bestellungen_Lieferanten_Tabelle "
                                "WHERE Laufende_Bestellnummer = ?"),
                 {bestellnummer});
    if (kopf.empty())
        throw db::jetError(db::err::NoCurrentRecord);
    const QVariant nummer = kopf.front().value(0);
    if (nummer.isNull()) {
        ui::information(QStringLiteral("Keine Kundennummer"));
        return std::nullopt;
    }
    std::vector<Zeile> lieferant = liesFeldzeilen(db, QStringLiteral("Lieferanten_Tabelle"),
                                                  QStringLiteral("WHERE Lieferantennummer = ?"), {nummer});
    if (lieferant.empty()) {
        ui::information(nichtGefunden);
        return std::nullopt;
    }
    return std::move(lieferant.front());
}

// The variables of the label. Before the start every firm variable holds its own name and every
// supplier variable the empty text; for a label only the variables the layout uses, with their values
// (a used firm variable without firm data: no current record).
class Etikettdaten
{
  public:
    Etikettdaten(db::Database& db, Zeile lieferant) : db_(db), lieferant_(std::move(lieferant)) {}

    void definiereVorDemStart(Job& job) const
    {
        LlDefineVariableStart(job);
        for (const db::FieldDef& feld : db_.tableFields(QStringLiteral("Firmendaten_Tabelle")))
            job.defineVariable(feld.name, feld.name, berichtstyp(feld.type));
        for (const Feldwert& feld : lieferant_)
            job.defineVariable(feld.name, {}, berichtstyp(feld.typ));
    }

    void definiereEtikett(Job& job) const
    {
        const std::vector<Zeile> firma = liesFeldzeilen(db_, QStringLiteral("Firmendaten_Tabelle"),
                                                        QStringLiteral("ORDER BY rowid LIMIT 1"), {});
        for (const db::FieldDef& feld : db_.tableFields(QStringLiteral("Firmendaten_Tabelle"))) {
            if (LlPrintIsVariableUsedA(job, feld.name) == 0)
                continue;
            if (firma.empty())
                throw db::jetError(db::err::NoCurrentRecord);
            for (const Feldwert& wert : firma.front())
                if (wert.name == feld.name)
                    definiereFeldvariable(job, wert.name, wert.typ, wert.wert);
        }
        for (const Feldwert& feld : lieferant_)
            if (LlPrintIsVariableUsedA(job, feld.name) != 0)
                definiereFeldvariable(job, feld.name, feld.typ, feld.wert);
    }

  private:
    db::Database& db_;
    Zeile lieferant_;
};

} // namespace

void zeigeLftEtikettVorschau(ReportControl& control, db::Database& db, const QString& bestellnummer,
                             const QString& layoutPfad, int anzahl)
{
    Job& job = control.job();
    ui::runTrapped([&] {
        try {
            const std::optional<Zeile> lieferant =
                lieferantDerBestellung(db, bestellnummer, QStringLiteral("Lieferant nicht gefunden"));
            if (!lieferant)
                return;
            const Etikettdaten daten(db, *lieferant);
            daten.definiereVorDemStart(job);
            if (const int start = LlPrintStartA(job, 1, layoutPfad, printmode::Preview, 0); start < 0) {
                ui::showMessage({.text = Etikettfehler});
                LlPrintEnd(job, 0);
                return;
            }
            QString drucker, anschluss;
            LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
            for (int i = 1; i <= anzahl; ++i) {
                LlDefineVariableStart(job);
                daten.definiereEtikett(job);
                LlPrintSetBoxTextA(job, QStringLiteral("Druck auf ") + drucker,
                                   int(std::nearbyint(i * 100.0 / anzahl)));
                if (LlPrint(job) < 0) {
                    ui::showMessage({.text = Etikettfehler});
                    break;
                }
            }
            LlPrintEnd(job, 0);
        } catch (...) {
            if (job.isStarted())
                LlPrintEnd(job, 0);
            throw;
        }
    });
}

void druckeLftEtikett(ReportControl& control, QWidget* fenster, db::Database& db,
                      const QString& bestellnummer, const QString& layoutPfad)
{
    ui::runTrapped([&] {
        const std::optional<Zeile> lieferant =
            lieferantDerBestellung(db, bestellnummer, QStringLiteral("Kunde nicht gefunden"));
        if (!lieferant)
            return;
        const Etikettdaten daten(db, *lieferant);
        daten.definiereVorDemStart(control.job());
        druckeEinzeln(control, fenster,
                      {ProjectKind::Label, layoutPfad, Etikettfehler, true,
                       [&daten](Job& job) { daten.definiereEtikett(job); }});
    });
}

} // namespace zv::druck
