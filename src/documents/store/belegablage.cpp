#include "documents/store/belegablage.h"

#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_summen.h"
#include "documents/store/belegnummer.h"
#include "documents/store/belegsperre.h"
#include "documents/store/feldliste.h"
#include "documents/store/lager.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"
#include "platform/runtime/runtime_error.h"

#include <QDateTime>
#include <array>
#include <vector>

namespace zv::belege
{

namespace
{

const QStringList& mahnfelder()
{
    static const QStringList felder = {QStringLiteral("Mahnung1"), QStringLiteral("Mahnung2"),
                                       QStringLiteral("Mahnung3")};
    return felder;
}

const QStringList& zahlungsfelder()
{
    static const QStringList felder = {QStringLiteral("Bezahlt"), QStringLiteral("Zahlungsdatum"),
                                       QStringLiteral("Zahlungsweg")};
    return felder;
}

// The numbers and dates given at the first print of an order confirmation or a delivery note.
const QStringList& erstdruckfelder()
{
    static const QStringList felder = {
        QStringLiteral("VendrakbestNummer"), QStringLiteral("VendrakbestDatum"),
        QStringLiteral("Lieferscheinnummer"), QStringLiteral("Lieferscheindatum")};
    return felder;
}

// The totals and what they are computed from besides the positions.
const QStringList& summenfelder()
{
    static const QStringList felder = {
        QStringLiteral("SummeNetto"), QStringLiteral("SummeBrutto"), QStringLiteral("Teilzahlung1_Brutto"),
        QStringLiteral("Teilzahlung2_Brutto"), QStringLiteral("Teilzahlung3_Brutto")};
    return felder;
}

NumberedError regelVerletzt(const QString& nummer, const QString& regel)
{
    return NumberedError(error_numbers::runtime::InternalError,
                         QStringLiteral("Der Beleg %1 wurde nicht gespeichert: %2").arg(nummer, regel));
}

// A stored document as the rules see it.
struct Belegbild {
    bool vorhanden = false;
    db::Row kopf;            // the first-print fields, then the totals fields
    QVariantList positionen; // every field of every stored position, in stored order (where read)
};

// Whether the rules look at a document's positions: a document stored anew is checked by its head
// alone (its totals against the positions read apart), one that stays by its head and positions.
enum class Umfang { Kopf, MitPositionen };

Belegbild bild(db::Database& db, const QString& nummer, Umfang umfang)
{
    Belegbild b;
    const std::vector<db::Row> kopf =
        db.query(QStringLiteral("SELECT %1 FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ? LIMIT 1")
                     .arg(feldliste(erstdruckfelder() + summenfelder())),
                 {nummer});
    b.vorhanden = !kopf.empty();
    if (b.vorhanden)
        b.kopf = kopf.front();
    if (umfang == Umfang::Kopf)
        return b;
    for (const db::Row& position :
         db.query(QStringLiteral("SELECT * FROM \"Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ? "
                                 "ORDER BY rowid"),
                  {nummer}))
        b.positionen << position.values;
    return b;
}

// A number or date given once stays.
void pruefeErstdruck(const QString& nummer, const Belegbild& vorher, const Belegbild& nachher)
{
    for (const QString& feld : erstdruckfelder()) {
        const QVariant alt = vorher.kopf.value(feld);
        if (!alt.isNull() && nachher.kopf.value(feld) != alt)
            throw regelVerletzt(nummer, feld + QStringLiteral(" ist schon vergeben"));
    }
}

// SummeNetto is the net total of the stored positions, SummeBrutto the amount still due (the
// totals of the stored document by the one rule, read from its cells).
void pruefeSummen(db::Database& db, const QString& nummer, const Belegbild& b)
{
    const Belegsummen summen =
        gespeicherteSummen(db, QStringLiteral("d.Rechnungsnummer = ?"), {nummer}).value(nummer);
    if (b.kopf.value(QStringLiteral("SummeNetto")).toString() != summenText(summen.netto) ||
        b.kopf.value(QStringLiteral("SummeBrutto")).toString() != summenText(summen.faellig))
        throw regelVerletzt(nummer, QStringLiteral("die Summen passen nicht zu den Positionen"));
}

// Totals, partial payments and positions as they were.
void pruefeUnveraendert(const QString& nummer, const Belegbild& vorher, const Belegbild& nachher)
{
    for (const QString& feld : summenfelder()) {
        if (vorher.kopf.value(feld) != nachher.kopf.value(feld))
            throw regelVerletzt(nummer, feld + QStringLiteral(" darf sich hier nicht ändern"));
    }
    if (vorher.positionen != nachher.positionen)
        throw regelVerletzt(nummer, QStringLiteral("die Positionen dürfen sich hier nicht ändern"));
}

// One write of stored documents: the transaction, the documents it took as they stood, and the
// check of the rules before the commit.
class Belegschreiber
{
  public:
    explicit Belegschreiber(db::Database& db) : db_(db), transaktion_(db) {}

    // Takes the file's write lock before anything is read, so that no other program changes the
    // document between this write's reads and its writes, and notes the document as it stands
    // (its head alone where it is to be stored anew). False when no document has the number.
    bool nimm(const QString& nummer, Umfang umfang = Umfang::MitPositionen)
    {
        const bool vorhanden =
            db_.execute(QStringLiteral("UPDATE \"Rechnung_Tabelle\" SET \"Rechnungsnummer\" = "
                                       "\"Rechnungsnummer\" WHERE \"Rechnungsnummer\" = ?"),
                        {nummer}) > 0;
        genommen_.push_back({nummer, bild(db_, nummer, umfang)});
        return vorhanden;
    }

    // The document `ersetzt` (empty: none) was stored anew as `neu`.
    void abgelegt(const QString& ersetzt, const QString& neu) { ablage_ = {ersetzt, neu}; }

    void commit()
    {
        if (ablage_) {
            const Belegbild neu = bild(db_, ablage_->neu, Umfang::Kopf);
            pruefeSummen(db_, ablage_->neu, neu);
            for (const auto& [nummer, vorher] : genommen_) {
                if (nummer == ablage_->ersetzt)
                    pruefeErstdruck(ablage_->neu, vorher, neu);
            }
        }
        for (const auto& [nummer, vorher] : genommen_) {
            if (ablage_ && (nummer == ablage_->ersetzt || nummer == ablage_->neu))
                continue;
            const Belegbild nachher = bild(db_, nummer, Umfang::MitPositionen);
            if (!vorher.vorhanden || !nachher.vorhanden)
                continue;
            pruefeErstdruck(nummer, vorher, nachher);
            pruefeUnveraendert(nummer, vorher, nachher);
        }
        transaktion_.commit();
    }

  private:
    struct Genommen {
        QString nummer;
        Belegbild vorher;
    };
    struct Ablage {
        QString ersetzt, neu;
    };
    db::Database& db_;
    db::Transaction transaktion_;
    std::vector<Genommen> genommen_;
    std::optional<Ablage> ablage_;
};

void loescheMitPositionen(db::Database& db, const QString& nummer)
{
    db.execute(QStringLiteral("DELETE FROM \"Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
               {nummer});
    db.execute(QStringLiteral("DELETE FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ?"), {nummer});
}

void setze(db::Database& db, const QString& nummer, const QStringList& felder, const QVariantList& werte)
{
    QStringList zuweisungen;
    for (const QString& feld : felder)
        zuweisungen << db::quotedName(feld) + QStringLiteral(" = ?");
    QVariantList parameter = werte;
    parameter << nummer;
    db.execute(QStringLiteral("UPDATE \"Rechnung_Tabelle\" SET %1 WHERE \"Rechnungsnummer\" = ?")
                   .arg(zuweisungen.join(QStringLiteral(", "))),
               parameter);
}

} // namespace

std::optional<QString> legeBelegAb(db::Database& db, const Belegablage& ablage)
{
    Belegschreiber schreiber(db);
    QStringList felder = ablage.felder;
    QVariantList werte = ablage.werte;
    std::optional<db::Row> bewahrt;
    if (!ablage.ersetzt.isEmpty() && schreiber.nimm(ablage.ersetzt, Umfang::Kopf)) {
        bewahrt = db.query(QStringLiteral("SELECT %1 FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ? "
                                          "LIMIT 1")
                               .arg(feldliste(mahnfelder() + erstdruckfelder() + zahlungsfelder())),
                           {ablage.ersetzt})
                      .front();
        loescheMitPositionen(db, ablage.ersetzt);
        if (ablage.zahlungWieGeladen) {
            for (const QString& feld : zahlungsfelder()) {
                if (const qsizetype stelle = felder.indexOf(feld); stelle >= 0)
                    werte[stelle] = bewahrt->value(feld);
            }
        }
    }
    // The dunning levels (0 for none) and the issued numbers of the replaced document stay.
    for (const QString& feld : mahnfelder() + erstdruckfelder()) {
        const QVariant alt = bewahrt ? bewahrt->value(feld) : QVariant();
        felder << feld;
        werte << (mahnfelder().contains(feld) && alt.isNull() ? QVariant(0) : alt);
    }
    felder << QStringLiteral("Rechnungsnummer") << QStringLiteral("Angebotnummer");
    werte << QVariant() << QVariant();
    const qsizetype nummerStelle = felder.size() - 2;
    const QString einfuegen = QStringLiteral("INSERT INTO \"Rechnung_Tabelle\" (%1) VALUES (%2)")
                                  .arg(feldliste(felder), platzhalter(felder.size()));
    const std::optional<QString> frei = schreibeUnterFreierNummer(ablage.nummer, [&](const QString& nummer) {
        werte[nummerStelle] = nummer;
        werte[nummerStelle + 1] = ablage.angebot ? QVariant(nummer) : QVariant();
        db.execute(einfuegen, werte);
    });
    if (!frei)
        return std::nullopt;
    // Positions left under the number without their document (a document deleted by hand) are
    // not this document's.
    db.execute(QStringLiteral("DELETE FROM \"Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
               {*frei});
    richteArbeitstabelleEin(db);
    const QStringList positionen = abgelegteFelder(Positionsablage::Kundenbelege);
    db.execute(QStringLiteral("INSERT INTO \"Gesamt_Bestell_Tabelle\" (%1, \"Rechnungsnummer\") SELECT %1, ? "
                              "FROM \"Bestell_Tabelle\" ORDER BY \"Positionsnummer\"")
                   .arg(feldliste(positionen)),
               {*frei});
    if (ablage.zaehler)
        zaehler::rueckeVor(db, *ablage.zaehler, *frei);
    schreiber.abgelegt(ablage.ersetzt, *frei);
    schreiber.commit();
    return frei;
}

bool loescheBeleg(db::Database& db, const QString& nummer)
{
    const std::optional<Belegsperre> sperre = Belegsperre::nimm(db.path(), Gesperrt::Kundenbeleg, nummer);
    if (!sperre)
        return false;
    Belegschreiber schreiber(db);
    schreiber.nimm(nummer);
    for (const Position& position : liesGespeichertePositionen(db, nummer))
        bucheLager(db, position.Bestellnummer, lagermenge(position.Menge));
    loescheMitPositionen(db, nummer);
    schreiber.commit();
    return true;
}

void schliesseSammelrechnung(db::Database& db, const QString& nummer)
{
    Belegschreiber schreiber(db);
    if (schreiber.nimm(nummer))
        setze(db, nummer, {QStringLiteral("Sammelrechnung")}, {0});
    schreiber.commit();
}

bool vermerkeZahlung(db::Database& db, const QString& nummer, const QVariant& datum, const QString& weg)
{
    const Belegsperre sperre = sperreKundenbeleg(db.path(), nummer);
    Belegschreiber schreiber(db);
    if (!schreiber.nimm(nummer))
        return false;
    setze(db, nummer,
          {QStringLiteral("Bezahlt"), QStringLiteral("Zahlungsdatum"), QStringLiteral("Zahlungsweg")},
          {1, datum, weg});
    schreiber.commit();
    return true;
}

void vermerkeMahnstufe(db::Database& db, const QString& nummer, int stufe, bool gesetzt)
{
    vermerkeMahnstufe(db, nummer, stufe, gesetzt, sperreKundenbeleg(db.path(), nummer));
}

void vermerkeMahnstufe(db::Database& db, const QString& nummer, int stufe, bool gesetzt, const Belegsperre&)
{
    Belegschreiber schreiber(db);
    if (!schreiber.nimm(nummer) || stufe < 1 || stufe > mahnfelder().size())
        throw db::jetError(db::err::NoCurrentRecord);
    setze(db, nummer, {mahnfelder()[stufe - 1]}, {gesetzt ? -1 : 0});
    schreiber.commit();
}

std::optional<Erstdruck> vergibErstdruck(db::Database& db, const QString& belegnummer,
                                         Belegnummernkreis kreis, const QDate& heute)
{
    const int erstes = kreis == Belegnummernkreis::Auftragsbestaetigung ? 0 : 2;
    const QString nummerFeld = erstdruckfelder()[erstes];
    const QString datumFeld = erstdruckfelder()[erstes + 1];
    Belegschreiber schreiber(db);
    if (!schreiber.nimm(belegnummer))
        return std::nullopt;
    const db::Row stand =
        db.query(QStringLiteral("SELECT %1 FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ? LIMIT 1")
                     .arg(feldliste({nummerFeld, datumFeld})),
                 {belegnummer})
            .front();
    Erstdruck ergebnis{stand.value(0).toString(), stand.value(1).toDate(), false};
    if (ergebnis.nummer.isEmpty()) {
        const std::int32_t nummer = naechsteBelegnummer(db, kreis);
        if (nummer <= 0) // a counter set to 0 or below gives no number
            throw runtime::RuntimeError::standard(runtime::runtime_err::InvalidCall);
        ergebnis.nummer = QString::number(nummer);
        ergebnis.neuVergeben = true;
    }
    if (!ergebnis.datum.isValid()) {
        ergebnis.datum = heute;
        ergebnis.neuVergeben = true;
    }
    if (ergebnis.neuVergeben) {
        setze(db, belegnummer, {nummerFeld, datumFeld},
              {ergebnis.nummer, QDateTime(ergebnis.datum, QTime(0, 0))});
        schreiber.commit();
    }
    return ergebnis;
}

void uebertrageKundennummer(db::Database& db, const QString& alt, const QString& neu)
{
    Belegschreiber schreiber(db);
    for (const db::Row& beleg :
         db.query(QStringLiteral(
                      "SELECT \"Rechnungsnummer\" FROM \"Rechnung_Tabelle\" WHERE \"Kundennummer\" = ?"),
                  {alt}))
        schreiber.nimm(beleg.value(0).toString());
    db.execute(
        QStringLiteral("UPDATE \"Rechnung_Tabelle\" SET \"Kundennummer\" = ? WHERE \"Kundennummer\" = ?"),
        {neu, alt});
    schreiber.commit();
}

} // namespace zv::belege
