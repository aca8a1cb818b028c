// The positions page of the document editor: panels, saving, changing and removing positions,
// the article look-up and the down payment.
#include "documents/BestellInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "documents/Abschlag.h"
#include "documents/arbeitstabelle.h"
#include "documents/artikelauswahl.h"
#include "documents/mengenstaffel.h"
#include "documents/positions_erfassung.h"
#include "documents/steuersatz_nach_datum.h"
#include "platform/format/decimal.h"
#include "platform/format/format_mask.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace zv
{

void BestellInp::zeigePanel(int panel)
{
    seiten_->setCurrentIndex(0);
    panels_->setCurrentIndex(panel);
    G().Neu_Modus = true;
    G().Edit_Modus = false;
    if (panel == Stamm) {
        G().Auswahl_Artikel.clear();
        G().Auswahl_Preis.clear();
    }
    leerePanel(panel);
    if (panel == Manuell && !G().Auswahl_Rabatt.isEmpty())
        setTextOf(Text2(12), G().Auswahl_Rabatt);
    if (panel == Stamm)
        Text1(0)->setFocus();
    else if (panel == Manuell)
        Text2(0)->setFocus();
    else if (panel == TextPanel)
        Text3_0->setFocus();
    else
        Text4[0]->setFocus();
}

void BestellInp::leerePanel(int panel)
{
    switch (panel) {
    case Stamm:
        for (QWidget* box : text1_)
            setTextOf(box, QString());
        setTextOf(Text1(3), QStringLiteral("1"));
        break;
    case Manuell:
        for (QWidget* box : text2_)
            setTextOf(box, QString());
        setTextOf(Text2(2), QStringLiteral("1"));
        break;
    case TextPanel:
        Text3_0->clear();
        Text3[1]->clear();
        Text3[2]->clear();
        break;
    default:
        for (QLineEdit* box : Text4)
            box->clear();
    }
}

int BestellInp::markiertePositionsnummer() const
{
    const QList<int> zeilen = sevgrid1->selectedRecordRows();
    if (zeilen.isEmpty())
        return 0;
    return sevgrid1->gridModel().value(zeilen.front(), 16).toInt();
}

void BestellInp::speicherePanel(int panel, bool einfuegen)
{
    GlobalState& g = G();
    int bezug = 0;
    if (einfuegen) {
        if (panel != TextPanel && g.Edit_Modus) {
            ui::information(QStringLiteral("Im Ändern-Modus nicht möglich"));
            return;
        }
        bezug = markiertePositionsnummer();
        if (bezug == 0) {
            ui::information(QStringLiteral(
                "Zuerst eine Zeile markieren, oberhalb der neue Artikel eingefügt werden soll"));
            return;
        }
        g.Einfuege_Modus = true;
        g.Neu_Modus = false;
        g.Edit_Modus = false;
    } else {
        g.Einfuege_Modus = false;
    }
    const belege::Preismodus modus = belege::aktuellerPreismodus();
    belege::Erfassung erfassung;
    switch (panel) {
    case Stamm: {
        belege::Stammeingabe eingabe;
        for (std::size_t i = 0; i < eingabe.felder.size(); ++i)
            eingabe.felder[i] = textOf(text1_[i]);
        eingabe.artikelgruppe = artikelgruppeText_->text();
        eingabe.untergruppe = untergruppeText_->text();
        erfassung = belege::erfasseStammartikel(eingabe, modus);
        break;
    }
    case Manuell: {
        std::array<QString, 13> felder;
        for (std::size_t i = 0; i < felder.size(); ++i)
            felder[i] = textOf(text2_[i]);
        erfassung = belege::erfasseManuellenArtikel(felder, modus);
        break;
    }
    case TextPanel:
        erfassung = belege::erfasseText(Text3_0->toPlainText(), Text3[1]->text(), Text3[2]->text(), modus);
        break;
    default:
        erfassung = belege::erfasseNebenkosten(Text4[0]->text(), Text4[1]->text(), Text4[2]->text(), modus);
    }
    if (const auto* ablehnung = std::get_if<belege::Ablehnung>(&erfassung)) {
        ui::information(ablehnung->meldung);
        if (ablehnung->feld >= 0) {
            QWidget* box = panel == Stamm     ? Text1(ablehnung->feld)
                           : panel == Manuell ? Text2(ablehnung->feld)
                           : panel == TextPanel
                               ? (ablehnung->feld == 0 ? static_cast<QWidget*>(Text3_0)
                                                       : Text3[static_cast<std::size_t>(ablehnung->feld)])
                               : Text4[static_cast<std::size_t>(ablehnung->feld)];
            box->setFocus();
        }
        return;
    }
    const belege::Platzierung platzierung = g.Einfuege_Modus ? belege::Platzierung::Einfuegen
                                            : g.Edit_Modus   ? belege::Platzierung::Ersetzen
                                                             : belege::Platzierung::Anhaengen;
    if (platzierung == belege::Platzierung::Ersetzen)
        bezug = editPositionsnummer_;
    const belege::Position position = std::get<belege::Position>(erfassung);
    ui::runTrapped([&] {
        const belege::Positionsbuchung buchung = belege::speicherePosition(
            firmenDatenbank(), position, platzierung, bezug, naechstePositionsnummer_);
        if (panel == Manuell && !position.Zusatz.isEmpty())
            letzterZusatz_ = position.Zusatz;
        if (panel == TextPanel)
            letzterText_ = position.Zusatz;
        nachBuchung(panel, buchung);
    });
}

void BestellInp::nachBuchung(int panel, const belege::Positionsbuchung& buchung)
{
    G().Naechste_Positionsnummer = naechstePositionsnummer_;
    if (buchung.unterMindestbestand)
        ui::information(QStringLiteral("Mindestbestand unterschritten"));
    Berechne_GesamtBetrag();
    leerePanel(panel);
    if (panel == Stamm && !G().Auswahl_Rabatt.isEmpty())
        setTextOf(Text1(13), G().Auswahl_Rabatt);
    if (panel == Manuell && !G().Auswahl_Rabatt.isEmpty())
        setTextOf(Text2(12), G().Auswahl_Rabatt);
    G().Neu_Modus = true;
    G().Edit_Modus = false;
    G().Einfuege_Modus = false;
    QWidget* erstes = panel == Stamm       ? Text1(0)
                      : panel == Manuell   ? Text2(0)
                      : panel == TextPanel ? static_cast<QWidget*>(Text3_0)
                                           : Text4[0];
    erstes->setFocus();
}

void BestellInp::aendereMarkiertePosition()
{
    const int nummer = markiertePositionsnummer();
    if (nummer == 0) {
        ui::information(QStringLiteral("Zuerst die Zeile markieren, die geändert werden soll"));
        return;
    }
    ui::runTrapped([&] {
        const std::optional<belege::Position> p = belege::arbeitsposition(firmenDatenbank(), nummer);
        if (!p)
            return;
        const int panel = p->Typ == QStringLiteral("S")   ? Stamm
                          : p->Typ == QStringLiteral("M") ? Manuell
                          : p->Typ == QStringLiteral("T") ? TextPanel
                          : p->Typ == QStringLiteral("N") ? Neben
                                                          : -1;
        if (panel < 0)
            return;
        seiten_->setCurrentIndex(0);
        panels_->setCurrentIndex(panel);
        leerePanel(panel);
        const std::array<QString, 14> artikel = {
            p->Bestellnummer, p->Bezeichnung, p->Zusatz,       p->Menge,         p->Masseinheit,
            p->Abmessungen,   p->Groesse,     p->Farbe,        p->Freifeld1,     p->Freifeld2,
            p->Freifeld3,     p->Einzelpreis, p->MwSt_Prozent, p->Rabatt_Prozent};
        if (panel == Stamm) {
            for (std::size_t i = 0; i < artikel.size(); ++i)
                setTextOf(text1_[i], artikel[i]);
            artikelgruppeText_->setText(p->Artikelgruppe);
            untergruppeText_->setText(p->Untergruppe);
        } else if (panel == Manuell) {
            for (std::size_t i = 0; i < text2_.size(); ++i)
                setTextOf(text2_[i], artikel[i + 1]);
        } else if (panel == TextPanel) {
            Text3_0->setPlainText(p->Zusatz);
            Text3[1]->setText(p->Einzelpreis);
            Text3[2]->setText(p->MwSt_Prozent);
        } else {
            Text4[0]->setText(p->Bezeichnung);
            Text4[1]->setText(p->Einzelpreis);
            Text4[2]->setText(p->MwSt_Prozent);
        }
        editPositionsnummer_ = nummer;
        G().Neu_Modus = false;
        G().Edit_Modus = true;
    });
}

void BestellInp::DelPosition()
{
    const int nummer = markiertePositionsnummer();
    if (nummer == 0) {
        ui::information(QStringLiteral("Zuerst die zu löschende Zeile markieren"));
        return;
    }
    ui::runTrapped([&] {
        belege::loeschePosition(firmenDatenbank(), nummer);
        // A position loaded for change that is removed ends the change.
        if (G().Edit_Modus && editPositionsnummer_ == nummer) {
            G().Edit_Modus = false;
            G().Neu_Modus = true;
            leerePanel(panels_->currentIndex());
        }
        Berechne_GesamtBetrag();
    });
}

void BestellInp::artikelNachschlagen()
{
    const QString nummer = textOf(Text1(0)).trimmed();
    if (nummer.isEmpty())
        return;
    ui::runTrapped([&] {
        if (nummer != G().Auswahl_Artikel)
            G().Auswahl_Preis.clear();
        db::Database& db = firmenDatenbank();
        const std::vector<db::Row> zeilen = db.query(
            QStringLiteral(
                "SELECT \"Bezeichnung\", \"Zusatz\", \"Einheit\", \"Abmessungen\", \"Grösse\", \"Farbe\", "
                "\"Freifeld1\", \"Freifeld2\", \"Freifeld3\", \"Artikelgruppe\", \"Untergruppe\", "
                "\"Umsatzsteuergruppe\" FROM \"Artikel_Tabelle\" WHERE \"Bestellnummer\" = ? LIMIT 1"),
            {nummer});
        if (zeilen.empty())
            return;
        const db::Row& a = zeilen.front();
        const int boxen[9] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < 9; ++i)
            setTextOf(Text1(boxen[i]), a.value(i).toString());
        artikelgruppeText_->setText(a.value(9).toString());
        untergruppeText_->setText(a.value(10).toString());
        akt_Umsatzsteuergruppe_ = a.value(11).toString();
        ui::runTrapped([&] {
            setTextOf(Text1(12), QString());
            setTextOf(Text1(12), belege::steuersatzDerGruppe(db, akt_Umsatzsteuergruppe_,
                                                             QDate::currentDate(), G().Steuersaetze));
        });
        const auto preis =
            belege::preisFuerPosition(db, nummer, textOf(Text1(3)), G().Kunden_Preisgruppe, G().Auswahl_Preis,
                                      belege::aktuellerPreismodus().formatPreis);
        if (preis)
            setTextOf(Text1(11), *preis);
    });
}

void BestellInp::mengeVerlassen()
{
    const QString menge = textOf(Text1(3)).trimmed();
    if (menge.isEmpty())
        return;
    const auto zahl = format::Decimal::parse(menge);
    const QString formatMenge = G().Format_Menge.isEmpty() ? QStringLiteral("#,##0.00") : G().Format_Menge;
    if (zahl && zahl->abs() >= belege::grenzeFuerFormat(formatMenge)) {
        ui::showMessage({.text = QStringLiteral("Zahl zu groß")});
        setTextOf(Text1(3), QString());
        Text1(3)->setFocus();
        return;
    }
    ui::runTrapped([&] {
        const auto preis =
            belege::preisFuerPosition(firmenDatenbank(), textOf(Text1(0)), menge, G().Kunden_Preisgruppe,
                                      G().Auswahl_Preis, belege::aktuellerPreismodus().formatPreis);
        if (preis)
            setTextOf(Text1(11), *preis);
    });
}

void BestellInp::zeigeArtikelauswahl()
{
    G().Auswahl_Artikel.clear();
    G().Auswahl_Preis.clear();
    if (!belege::zeigeArtikelauswahl(this, textOf(Text1(0)), textOf(Text1(1)))) {
        ui::information(QStringLiteral("Die Artikel-Übersicht ist noch nicht verfügbar."));
        return;
    }
    if (!G().Auswahl_Artikel.isEmpty())
        setTextOf(Text1(0), G().Auswahl_Artikel);
    artikelNachschlagen();
    Text1(3)->setFocus();
}

void BestellInp::zeigeAbschlag()
{
    G().Dialog_Ergebnis = 1;
    Abschlag dialog(this);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return;
    const AbschlagUebergabe& u = dialog.uebergabe();
    Text3_0->setPlainText(u.text);
    Text3[1]->setText(u.preis);
    Text3[2]->setText(u.mwst);
}

void BestellInp::nebenkostenVorgabe(int row)
{
    ui::runTrapped([&] {
        const ui::BoundGridModel& m = sevGrid2->gridModel();
        Text4[0]->setText(m.value(row, 0).toString());
        const QVariant ust = m.value(row, 1);
        Text4[2]->clear();
        if (!ust.isNull() && !ust.toString().isEmpty()) {
            const int i = ust.toInt();
            if (i >= 0 && i <= 9)
                Text4[2]->setText(format::Format(G().Steuersaetze[static_cast<std::size_t>(i)].Steuersatz,
                                                 QStringLiteral("#,##0.00")));
        }
        Text4[1]->setText(m.value(row, 2).toString());
    });
}

} // namespace zv
