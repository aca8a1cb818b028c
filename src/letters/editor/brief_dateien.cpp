// The file, print and view commands of the letter window.
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "letters/document/letter_files.h"
#include "letters/editor/BriefAusw.h"
#include "letters/editor/BriefForm.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/SeiteAusw.h"
#include "letters/editor/briefdrucker.h"
#include "letters/editor/serienbrief.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/print/paged_output.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAction>
#include <QPrinter>
#include <QTextEdit>
#include <QToolBar>

namespace zv::briefe
{

namespace
{

const QString Muster = QStringLiteral("*.hed;*.txt;*.rtf");

// The name of a path after its last "/" or "\".
QString dateiname(const QString& pfad)
{
    const qsizetype schnitt =
        std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(schnitt + 1);
}

void falschesFormat()
{
    ui::showMessage({.text = QStringLiteral("Falsches Dateiformat")});
}

void nichtGespeichert(const QString& pfad)
{
    ui::showMessage({.text = QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(pfad),
                     .icon = ui::MessageIcon::Warning});
}

} // namespace

void BriefForm::Datei_Neu()
{
    if (!fragSpeichern(false)) {
        return;
    }
    edit_->NewDocument();
    unbenannt_ = true;
    Titel_Setzen(true);
}

void BriefForm::Datei_Oeffnen()
{
    if (!fragSpeichern(true)) {
        return;
    }
    const std::optional<QString> pfad = dateiDialog(this, QStringLiteral("Datei öffnen"), Muster, false);
    if (!pfad) {
        return;
    }
    const QString name = dateiname(*pfad);
    const int format = letterFormatOf(name);
    if (format < 0) {
        falschesFormat();
        return;
    }
    if (!edit_->LoadFile(*pfad, format)) {
        ui::information(QStringLiteral(" Fehler beim Laden der Datei oder falsches Format"));
        return;
    }
    unbenannt_ = false;
    edit_->SetFileName(name);
    Titel_Setzen(false);
    if (const int weggelassen = edit_->UnshownCharacters(); weggelassen > 0) {
        ui::information(unshownCharactersText(name, weggelassen));
    }
    if (edit_->ShowFieldValues()) {
        edit_->setShowFieldCodes(true);
    }
}

bool BriefForm::Datei_Speichern()
{
    if (unbenannt_) {
        return Datei_Speichern_Unter();
    }
    const QString name = edit_->GetFileName().trimmed();
    const int format = letterFormatOf(name);
    if (format < 0) {
        falschesFormat();
        return false;
    }
    const QString pfad = edit_->GetFilePath().trimmed() + name;
    if (!edit_->SaveFile(pfad, format)) {
        nichtGespeichert(pfad);
        return false;
    }
    return true;
}

bool BriefForm::Datei_Speichern_Unter()
{
    const std::optional<QString> pfad =
        dateiDialog(this, QStringLiteral("Datei speichern unter"), Muster, true);
    if (!pfad) {
        return false;
    }
    return speichereUnter(*pfad);
}

bool BriefForm::speichereUnter(const QString& pfad)
{
    const QString name = dateiname(pfad);
    const int format = letterFormatOf(name);
    if (format < 0) {
        falschesFormat();
        return false;
    }
    if (!edit_->SaveFile(pfad, format)) {
        nichtGespeichert(pfad);
        return false;
    }
    unbenannt_ = false;
    edit_->SetFilePath(pfad.left(pfad.size() - name.size()));
    edit_->SetFileName(name);
    Titel_Setzen(false);
    return true;
}

void BriefForm::Datei_Drucken()
{
    const QString titel = unbenannt_ ? QStringLiteral("unbenannt") : edit_->GetFileName().trimmed();
    int erste = 0;
    int seiten = 0;
    edit_->GetPageInfo(erste, seiten);
    G().Druck_Seitenzahl = seiten;
    G().Dialog_Ergebnis = 0;
    std::optional<Seitenwahl> wahl;
    {
        SeiteAusw dialog(seiten, this);
        ui::execModal(dialog);
        wahl = dialog.wahl();
    }
    if (!wahl) {
        return;
    }
    std::unique_ptr<QPrinter> drucker = waehleDrucker(this, titel);
    if (!drucker) {
        return;
    }
    print::PagedOutput ausgabe(*drucker);
    int gedruckt = 0;
    while (gedruckt < wahl->kopien && edit_->PrintPages(wahl->von, wahl->bis, titel, 1, ausgabe)) {
        ++gedruckt;
    }
    const bool fertig = ausgabe.finish();
    if (gedruckt < wahl->kopien || !fertig) {
        ui::warning(QStringLiteral("Der Brief konnte nicht vollständig gedruckt werden (Seiten %1 bis %2).\n"
                                   "Gedruckte Exemplare: %3")
                        .arg(wahl->von)
                        .arg(wahl->bis)
                        .arg(gedruckt));
    }
}

void BriefForm::Seitenansicht()
{
    edit_->TogglePageView();
    const bool seitenansicht = edit_->PageViewActive();
    for (const char* menue : {"mnuDatei", "mnuWork", "mnuSchrift", "mnuSuchen", "mnuOption"}) {
        commands_->action(QString::fromLatin1(menue))->setEnabled(!seitenansicht);
    }
    for (const char* eintrag :
         {"mnuExtraKopf", "mnuExtrDatum", "mnuExtraUhr", "mnuExtraGrafik", "mnuExtraTabelle",
          "mnuExtraInsert", "mnuExtraDelete", "mnuExtraFormat", "mnuExtraUmbruch", "mnuExtraPaginierung"}) {
        commands_->action(QString::fromLatin1(eintrag))->setEnabled(!seitenansicht);
    }
    feldleiste_->setEnabled(!seitenansicht);
    toolbar1_->setEnabled(!seitenansicht);
    if (!seitenansicht) {
        edit_->Refresh(true);
    }
}

void BriefForm::Serienbriefe()
{
    if (!kunden_ || kunden_->RecordCount() == 0) {
        ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
        return;
    }
    int erste = 0;
    int seiten = 0;
    edit_->GetPageInfo(erste, seiten);
    GlobalState& g = G();
    g.Druck_Seitenzahl = seiten;
    g.Serienbrief_Auswahl = 0;
    std::optional<Serienwahl> wahl;
    {
        BriefAusw dialog(seiten, this);
        ui::execModal(dialog);
        wahl = dialog.wahl();
    }
    if (!wahl) {
        return;
    }
    const QString titel = unbenannt_ ? QStringLiteral("unbenannt") : edit_->GetFileName().trimmed();
    const Serienauftrag auftrag{wahl->auswahl, wahl->seiten, titel};
    if (firmenDatenbank().openDynaset(customerKind().table, auftrag.kunden.condition())->RecordCount() == 0) {
        ui::showMessage({.text = QStringLiteral("Kein Datensatz gefunden")});
        return;
    }
    std::unique_ptr<QPrinter> drucker = waehleDrucker(this, titel);
    if (!drucker) {
        return;
    }
    print::PagedOutput ausgabe(*drucker);
    Serienergebnis ergebnis = druckeSerienbriefe(firmenDatenbank(), *edit_, auftrag, ausgabe);
    if (!ausgabe.finish() && ergebnis.vollstaendig()) {
        ergebnis.abbruchKunde = QStringLiteral("(Ende des Drucks)");
        ergebnis.abbruchGrund = QStringLiteral("Der Druck lässt sich nicht abschließen.");
    }
    if (!ergebnis.vollstaendig()) {
        ui::warning(abbruchMeldung(ergebnis));
    }
}

} // namespace zv::briefe
