#include "app/state/firm_settings.h"

#include "app/state/global_state.h"
#include "app/state/value_text.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/mail/password_protection.h"
#include "schema/firm_database.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace zv
{
namespace
{

constexpr const char* Standardformat = "#,##0.00";

QString text(const db::Recordset& rs, int pos)
{
    return Null_zu_Leer(rs.field(pos));
}

QStringList Liste_nach_Index(db::Database& firma, const QString& tabelle, const QString& index)
{
    QStringList eintraege;
    const auto rs = firma.openTable(tabelle);
    rs->setIndex(index);
    if (rs->RecordCount() == 0)
        return eintraege;
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
        eintraege << text(*rs, 0);
    return eintraege;
}

void Lade_Auswahllisten(db::Database& firma, Kunden_Auswahllisten& listen)
{
    Kunden_Auswahllisten neu = listen;
    neu.Anreden = Liste_nach_Index(firma, QStringLiteral("Anrede_Tabelle"), QStringLiteral("Anrede_Index"));
    neu.Briefanreden =
        Liste_nach_Index(firma, QStringLiteral("Briefanr_Tabelle"), QStringLiteral("Briefanr_Index"));
    neu.Gruppen =
        Liste_nach_Index(firma, QStringLiteral("K_Grname_Tabelle"), QStringLiteral("K_Grname_Index"));
    neu.Stichworte =
        Liste_nach_Index(firma, QStringLiteral("K_Stichw_Tabelle"), QStringLiteral("K_Stichw_Index"));
    listen = neu;
}

void Lade_Banken(db::Database& firma, Kunden_Auswahllisten& listen)
{
    std::array<Bankverbindung, 5> banken{};
    QStringList namen;
    const auto rs = firma.openTable(QStringLiteral("Bankname_Tabelle"));
    if (rs->RecordCount() != 0) {
        rs->MoveFirst();
        for (int k = 0; k < static_cast<int>(banken.size()); ++k) {
            const QVariant name = rs->field(3 * k);
            if (name.isNull())
                continue;
            namen << Null_zu_Leer(name);
            banken[k].Bankname = Null_zu_Leer(name);
            banken[k].BIC = text(*rs, 3 * k + 1);
            banken[k].IBAN = text(*rs, 3 * k + 2);
        }
    }
    G().Firmenbanken = banken;
    listen.Banken = namen;
}

std::array<QString, 9> Standard_Freifelder()
{
    std::array<QString, 9> freifelder{};
    const QStringList& start = schema::startupCustomerCaptions();
    for (int k = 0; k < start.size() && k < static_cast<int>(freifelder.size()); ++k)
        freifelder[k] = start.at(k);
    return freifelder;
}

void Lade_Freifelder(db::Database& firma)
{
    std::array<QString, 9> freifelder = Standard_Freifelder();
    const auto rs = firma.openTable(QStringLiteral("Freifeld_Tabelle1"));
    if (rs->RecordCount() != 0) {
        std::size_t i = 0;
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
            freifelder.at(i++) = text(*rs, 0);
    }
    G().Freifelder_Kunden = freifelder;
}

void Lade_Ausblenden(db::Database& firma)
{
    std::array<QString, 37> ausblenden{};
    const auto rs = firma.openTable(QStringLiteral("KundenAusbl_Tabelle"));
    rs->MoveFirst();
    for (QString& flag : ausblenden) {
        flag = text(*rs, 0);
        rs->MoveNext();
    }
    G().Kunden_Ausblenden = ausblenden;
}

void Setze_SMTP_Standard()
{
    GlobalState& g = G();
    g.SMTP_Servername.clear();
    g.SMTP_Benutzername.clear();
    g.SMTP_Passwort.clear();
    g.SMTP_Versender.clear();
    g.SMTP_Serverport = QStringLiteral("25");
    g.SMTP_SSL = 0;
    g.SMTP_TSL = 0;
}

// Number formats by decimal places; an empty text leaves the format as it is.
QString Mengenformat(int stellen)
{
    static const QHash<int, QString> formate = {{0, "#0"},           {1, "#,#0.0"},
                                                {2, "#,##0.00"},     {3, "#,###0.000"},
                                                {4, "#,####0.0000"}, {5, "#,#####0.00000"}};
    return formate.value(stellen);
}

QString Preisformat(int stellen)
{
    return stellen >= 2 ? Mengenformat(stellen) : QString();
}

void Lade_Formate(db::Database& firma)
{
    QString menge = QString::fromLatin1(Standardformat);
    QString preis = menge;
    const auto rs = firma.openTable(QStringLiteral("Nachkomma_Tabelle"));
    rs->MoveFirst();
    if (const QString format = Mengenformat(rs->field(0).toInt());
        !rs->field(0).isNull() && !format.isEmpty())
        menge = format;
    if (const QString format = Preisformat(rs->field(1).toInt()); !rs->field(1).isNull() && !format.isEmpty())
        preis = format;
    G().Format_Menge = menge;
    G().Format_Preis = preis;
}

void Setze_Standard(Firmenteil teil, Kunden_Auswahllisten& listen)
{
    GlobalState& g = G();
    switch (teil) {
    case Firmenteil::Auswahllisten:
        listen.Anreden.clear();
        listen.Briefanreden.clear();
        listen.Gruppen.clear();
        listen.Stichworte.clear();
        break;
    case Firmenteil::Banken:
        g.Firmenbanken = {};
        listen.Banken.clear();
        break;
    case Firmenteil::Freifelder:
        g.Freifelder_Kunden = Standard_Freifelder();
        break;
    case Firmenteil::Ausblenden:
        g.Kunden_Ausblenden = {};
        break;
    case Firmenteil::SMTP:
        Setze_SMTP_Standard();
        break;
    case Firmenteil::Formate:
        g.Format_Menge = QString::fromLatin1(Standardformat);
        g.Format_Preis = QString::fromLatin1(Standardformat);
        break;
    }
}

void Lade(Firmenteil teil, db::Database& firma, Kunden_Auswahllisten& listen)
{
    switch (teil) {
    case Firmenteil::Auswahllisten:
        Lade_Auswahllisten(firma, listen);
        break;
    case Firmenteil::Banken:
        Lade_Banken(firma, listen);
        break;
    case Firmenteil::Freifelder:
        Lade_Freifelder(firma);
        break;
    case Firmenteil::Ausblenden:
        Lade_Ausblenden(firma);
        break;
    case Firmenteil::SMTP:
        liesSMTP(firma);
        break;
    case Firmenteil::Formate:
        Lade_Formate(firma);
        break;
    }
}

} // namespace

QString Bezeichnung(Firmenteil teil)
{
    switch (teil) {
    case Firmenteil::Auswahllisten:
        return QStringLiteral("Anreden, Briefanreden, Gruppennamen und Stichworte");
    case Firmenteil::Banken:
        return QStringLiteral("Banknamen");
    case Firmenteil::Freifelder:
        return QStringLiteral("Freifeld-Namen");
    case Firmenteil::Ausblenden:
        return QStringLiteral("ausgeblendete Felder");
    case Firmenteil::SMTP:
        return QStringLiteral("SMTP-Stammdaten");
    case Firmenteil::Formate:
        return QStringLiteral("Nachkommastellen");
    }
    return {};
}

const std::vector<Firmenteil>& alleFirmenteile()
{
    static const std::vector<Firmenteil> teile = {Firmenteil::Auswahllisten, Firmenteil::Banken,
                                                  Firmenteil::Freifelder,    Firmenteil::Ausblenden,
                                                  Firmenteil::SMTP,          Firmenteil::Formate};
    return teile;
}

Firmeneinstellungen ladeFirmeneinstellungen(db::Database& firma, const std::vector<Firmenteil>& teile)
{
    Firmeneinstellungen ergebnis;
    for (Firmenteil teil : teile)
        Setze_Standard(teil, ergebnis.listen);
    for (Firmenteil teil : teile) {
        try {
            Lade(teil, firma, ergebnis.listen);
        } catch (const std::exception& fehler) {
            // The part keeps its default: each loader assigns only what it read completely,
            // except the mail settings, which are set field by field over their defaults.
            if (teil == Firmenteil::SMTP)
                Setze_SMTP_Standard();
            ergebnis.fehler.push_back({teil, runtime::errorInfoFrom(fehler)});
        }
    }
    return ergebnis;
}

runtime::ErrorInfo ladefehlerMeldung(const std::vector<Ladefehler>& fehler)
{
    if (fehler.empty())
        return {};
    QStringList teile;
    for (const Ladefehler& f : fehler)
        teile << Bezeichnung(f.teil);
    return {fehler.front().fehler.number, fehler.front().fehler.text + QStringLiteral("\r\nNicht geladen: ") +
                                              teile.join(QStringLiteral("; "))};
}

void liesWaehrung(db::Database& firma)
{
    const auto rs = firma.openTable(QStringLiteral("Währung_Tabelle"));
    if (rs->RecordCount() != 0) {
        rs->MoveFirst();
        G().Fakturierungsart = text(*rs, rs->fieldIndex(QStringLiteral("Fakturierung")));
    }
    G().Homewaehrung = text(*rs, rs->fieldIndex(QStringLiteral("Homewährung")));
}

QString liesWerbetext(db::Database& firma)
{
    const auto rs = firma.openTable(QStringLiteral("Werbung_Tabelle"));
    if (rs->RecordCount() == 0)
        return {};
    rs->MoveFirst();
    return text(*rs, rs->fieldIndex(QStringLiteral("Werbetext")));
}

SmtpZeile liesSmtpZeile(db::Database& firma)
{
    SmtpZeile zeile;
    const auto rs = firma.openTable(QStringLiteral("SMTP_Tabelle"));
    if (rs->RecordCount() == 0)
        return zeile;
    rs->MoveFirst();
    const auto uebernimm = [&](const char* feld, QString& ziel) {
        const QVariant wert = rs->field(QString::fromLatin1(feld));
        if (!wert.isNull())
            ziel = Null_zu_Leer(wert);
    };
    const auto uebernimmZahl = [&](const char* feld, int& ziel) {
        const QVariant wert = rs->field(QString::fromLatin1(feld));
        if (!wert.isNull())
            ziel = wert.toInt();
    };
    uebernimm("Servername", zeile.servername);
    uebernimm("Serverport", zeile.serverport);
    uebernimm("Benutzername", zeile.benutzername);
    uebernimm("Passwort", zeile.passwort);
    uebernimm("Versender", zeile.versender);
    uebernimmZahl("SSL", zeile.ssl);
    uebernimmZahl("TSL", zeile.tsl);
    zeile.passwortNeuEingeben = mail::passwordMustBeTypedAgain(zeile.passwort);
    zeile.passwort = mail::revealPassword(zeile.passwort).value_or(QString());
    return zeile;
}

void liesSMTP(db::Database& firma)
{
    Setze_SMTP_Standard();
    const SmtpZeile zeile = liesSmtpZeile(firma);
    GlobalState& g = G();
    g.SMTP_Servername = zeile.servername;
    g.SMTP_Serverport = zeile.serverport;
    g.SMTP_Benutzername = zeile.benutzername;
    g.SMTP_Passwort = zeile.passwort;
    g.SMTP_Versender = zeile.versender;
    g.SMTP_SSL = zeile.ssl;
    g.SMTP_TSL = zeile.tsl;
}

void liesSteuersaetze(db::Database& firma)
{
    GlobalState& g = G();
    for (Steuersatz_Eintrag& satz : g.Steuersaetze) {
        satz.Bezeichnung.clear();
        satz.Kurzbezeichnung.clear();
    }
    // The table's rows in the order they were added, as its table record set reads them, in one
    // statement (a few rows: a record set's row reader would cost more than reading them).
    const std::vector<db::Row> zeilen =
        firma.query(QStringLiteral("SELECT * FROM Ust_Tabelle ORDER BY rowid"));
    const std::size_t anzahl = std::min(zeilen.size(), g.Steuersaetze.size());
    for (std::size_t k = 0; k < anzahl; ++k) {
        const db::Row& zeile = zeilen[k];
        if (zeile.value(0).isNull())
            continue;
        Steuersatz_Eintrag& satz = g.Steuersaetze[k];
        const auto uebernimm = [&zeile](int pos, QString& ziel) {
            if (!zeile.value(pos).isNull())
                ziel = Null_zu_Leer(zeile.value(pos));
        };
        uebernimm(0, satz.Bezeichnung);
        uebernimm(1, satz.Kurzbezeichnung);
        uebernimm(2, satz.Steuersatz);
        if (!zeile.value(3).isNull())
            satz.In_Hundert = zeile.value(3).toInt();
    }
}

} // namespace zv
