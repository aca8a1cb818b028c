// The menus and the toolbar of the letter window and the commands that act on the editor alone.
#include "app/state/global_state.h"
#include "app/main_toolbar.h"
#include "app/state/system_services.h"
#include "letters/editor/BriefForm.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/brief_dialoge.h"
#include "letters/editor/zeichenattribute.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAction>
#include <QDateTime>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

namespace zv::briefe
{

namespace
{

ui::CommandEntry eintrag(const char* name, const char* text, std::function<void()> befehl)
{
    return {QString::fromLatin1(name), QString::fromUtf8(text), std::move(befehl)};
}

ui::CommandEntry trenner()
{
    return {};
}

} // namespace

void BriefForm::baueMenues()
{
    ui::CommandTable& t = *commands_;
    HighEdit* e = edit_;
    t.addMenu(*menuBar_, QStringLiteral("mnuDatei"), QStringLiteral("&Datei"),
              {
                  eintrag("mnuDateiNeu", "&Neu", [this] { Datei_Neu(); }),
                  eintrag("mnuDateiOpen", "&Öffnen", [this] { Datei_Oeffnen(); }),
                  eintrag("mnuDateiInsert", "&Einfügen",
                          [this] {
                              if (edit_->InsertFileDialog()) {
                                  unbenannt_ = false;
                                  Titel_Setzen(false);
                              }
                          }),
                  eintrag("mnuDateiDelete", "&Löschen", [e] { e->DeleteFileDialog(); }),
                  eintrag("mnuDateiSave", "&Speichern", [this] { Datei_Speichern(); }),
                  eintrag("mnuDateiSaveAs", "Speichern &unter", [this] { Datei_Speichern_Unter(); }),
                  trenner(),
                  eintrag("mnuDateiInfo", "&Info", [e] { e->AboutDialog(); }),
                  trenner(),
                  eintrag("mnuDateiSort", "Adressen sortieren", [this] { Adressen_Sortieren(); }),
                  trenner(),
                  eintrag("mnuDateiPrint", "&Drucken", [this] { Datei_Drucken(); }),
                  eintrag("mnuDateiInstall", "Drucker einrichten", [e] { e->PrinterSetupDialog(); }),
                  eintrag("mnuDateiBriefe", "Serienbriefe", [this] { Serienbriefe(); }),
                  trenner(),
                  eintrag("mnuDateiEnd", "&Beenden", [this] { close(); }),
              });
    t.addMenu(*menuBar_, QStringLiteral("mnuWork"), QStringLiteral("&Bearbeiten"),
              {
                  eintrag("mnuWorkBack", "&Rückgängig",
                          [e] {
                              if (e->CanUndo()) {
                                  e->Undo(0);
                              }
                              e->editor().setFocus();
                          }),
                  trenner(),
                  eintrag("mnuWorkCut", "&Ausschneiden", [e] { e->Cut(); }),
                  eintrag("mnuWorkCopy", "&Kopieren", [e] { e->Copy(); }),
                  eintrag("mnuWorkInsert", "&Einfügen", [e] { e->Paste(); }),
                  eintrag("mnuWorkDel", "&Löschen", [e] { e->DeleteSelection(); }),
                  trenner(),
                  eintrag("mnuWorkMark", "Alles &markieren", [e] { e->SelectAll(); }),
              });
    const auto attribut = [e](int bit) {
        return [e, bit] { e->SetCharAttributes(umgeschaltet(e->CharAttributes(), bit), -1); };
    };
    const auto ausrichtung = [e](int code) { return [e, code] { e->setAlignment(code); }; };
    const auto abstand = [e](int code) { return [e, code] { e->setLineSpacing(code); }; };
    t.addMenu(*menuBar_, QStringLiteral("mnuSchrift"), QStringLiteral("Schri&ft"),
              {
                  eintrag("mnuSchriftNormal", "&Normal", [e] { e->SetCharAttributes(0, -1); }),
                  eintrag("mnuSchriftFett", "&Fett", attribut(kFett)),
                  eintrag("mnuSchriftUnter", "&Unterstrichen", attribut(kUnterstrichen)),
                  eintrag("mnuSchriftKursiv", "&Kursiv", attribut(kKursiv)),
                  eintrag("mnuSchriftDurch", "&Durchgestrichen", attribut(kDurchgestrichen)),
                  trenner(),
                  eintrag("mnuSchriftHoch", "&Hoch gestellt", attribut(kHochgestellt)),
                  eintrag("mnuSchriftTief", "&Tief gestellt", attribut(kTiefgestellt)),
                  trenner(),
                  eintrag("mnuSchriftLinks", "&Linksbündig", ausrichtung(0)),
                  eintrag("mnuSchriftZentriert", "&Zentriert", ausrichtung(2)),
                  eintrag("mnuSchriftRechts", "&Rechtsbündig", ausrichtung(1)),
                  eintrag("mnuSchriftBlock", "&Blocksatz", ausrichtung(3)),
                  trenner(),
                  eintrag("mnuSchriftOne", "&1 zeilig", abstand(0)),
                  eintrag("mnuSchriftOneHalf", "1.&5 zeilig", abstand(1)),
                  eintrag("mnuSchriftTwo", "&2 zeilig", abstand(2)),
                  trenner(),
                  eintrag("mnuSchrfitFarbe", "&Farbe", [e] { e->TextColorDialog(); }),
                  eintrag("mnuSchrfitAuswahl", "&Auswahl", [e] { e->FontDialog(); }),
              });
    t.addMenu(*menuBar_, QStringLiteral("mnuSuchen"), QStringLiteral("&Suchen"),
              {
                  eintrag("mnuSuchenSearch", "&Suchen", [e] { e->FindDialog(); }),
                  eintrag("mnuSuchenReplace", "&Ersetzen", [e] { e->ReplaceDialog(); }),
                  trenner(),
                  eintrag("mnuSuchenWeiter", "&Weitersuchen", [e] { e->FindNext(true); }),
              });
    const auto schalter = [e](bool (HighEdit::*lesen)() const, void (HighEdit::*setzen)(bool)) {
        return [e, lesen, setzen] { (e->*setzen)(!(e->*lesen)()); };
    };
    t.addMenu(*menuBar_, QStringLiteral("mnuOption"), QStringLiteral("&Optionen"),
              {
                  eintrag("mnuOptionDokument", "Dokumenten- Format", [e] { e->DocumentFormatDialog(); }),
                  eintrag("mnuOptionAbsatz", "&Absatz/Tabulatoren", [e] { e->ParagraphDialog(); }),
                  trenner(),
                  eintrag("mnuOptionFarbe", "&Hintergrundfarbe", [e] { e->BackgroundColorDialog(); }),
                  eintrag("mnuOptionUmbruch", "Automatischer Zeilenumbruch",
                          schalter(&HighEdit::WordWrap, &HighEdit::setWordWrap)),
                  eintrag("mnuOptionRahmen", "Bilder mit Rahmen darstellen",
                          schalter(&HighEdit::FramePictures, &HighEdit::setFramePictures)),
                  trenner(),
                  eintrag("mnuOptionZeilen", "&Zeilenumbrüche sichtbar",
                          schalter(&HighEdit::ShowLineBreaks, &HighEdit::setShowLineBreaks)),
                  eintrag("mnuOptionTab", "&Tabulatoren sichtbar",
                          schalter(&HighEdit::ShowTabs, &HighEdit::setShowTabs)),
                  eintrag("mnuOptionLeer", "&Leerzeichen sichtbar",
                          schalter(&HighEdit::ShowSpaces, &HighEdit::setShowSpaces)),
                  trenner(),
                  eintrag("mnuOptionEingabe", "Eingabefelder sichtbar",
                          schalter(&HighEdit::ShowFieldValues, &HighEdit::setShowFieldValues)),
                  eintrag("mnuOptionFeld", "Feldfunktionen sichtbar",
                          schalter(&HighEdit::ShowFieldCodes, &HighEdit::setShowFieldCodes)),
                  eintrag("mnuOptionUnsFelder", "Unsichtbare Felder darstellen",
                          schalter(&HighEdit::ShowHiddenFields, &HighEdit::setShowHiddenFields)),
                  eintrag("mnuOptionUnsZeilen", "Unsichtbare Zeilen darstellen",
                          schalter(&HighEdit::ShowHiddenLines, &HighEdit::setShowHiddenLines)),
                  trenner(),
                  eintrag("mnuOptionZentimeter", "Zentimeter- Einheiten", [e] { e->setUnits(0); }),
                  eintrag("mnuOptionZoll", "Zoll- Einheiten", [e] { e->setUnits(1); }),
                  trenner(),
                  eintrag("mnuOptionStandart", "Als Standart speichern", [e] { e->SaveAsDefault(); }),
              });
    t.addMenu(
        *menuBar_, QStringLiteral("mnuExtra"), QStringLiteral("Ex&tras"),
        {
            eintrag("mnuExtraKopf", "&Kopf/Fußzeilen", [this] { kopfFuss(); }),
            trenner(),
            eintrag("mnuExtraGrafik", "&Grafik einfügen", [e] { e->InsertPictureDialog(); }),
            trenner(),
            eintrag("mnuExtrDatum", "Datum einfügen", [this] { tippeText(datumText(runtime::heute())); }),
            eintrag("mnuExtraUhr", "Uhrzeit einfügen",
                    [this] { tippeText(uhrzeitText(runtime::jetzt().time())); }),
            trenner(),
            eintrag("mnuExtraTabelle", "Tabelle einfügen", [this] { zeigeTabellendialog(); }),
            eintrag("mnuExtraInsert", "Tabellenzeile einfügen", [e] { e->InsertTableRow(0); }),
            eintrag("mnuExtraDelete", "Tabellenzeile löschen", [e] { e->DeleteTableRow(0); }),
            trenner(),
            eintrag("mnuExtraFormat", "Text formatieren", [e] { e->FormatText(); }),
            eintrag("mnuExtraUmbruch", "Seitenumbruch", [e] { e->InsertPageBreak(); }),
            eintrag("mnuExtraPaginierung", "Paginierung", [e] { e->Paginate(); }),
            trenner(),
            eintrag("mnuExtraView", "Seitenansicht", [this] { Seitenansicht(); }),
        });
    // The editor's help is the program's manual: nothing else is started from a letter window.
    t.addBarCommand(*menuBar_, eintrag("mnuHelp", "&Hilfe", [] { Show_Hilfe(0); }));
    t.addCommand(QStringLiteral("PicFlags"), [this] {
        PicFlags dialog(*edit_, this);
        ui::execModal(dialog);
    });
    t.addCommand(QStringLiteral("FieldsFlag"), [this] {
        FieldsFlag dialog(*edit_, this);
        ui::execModal(dialog);
    });

    const std::pair<const char*, QKeySequence> tasten[] = {
        {"mnuWorkBack", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {"mnuSchriftFett", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuSchriftUnter", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"mnuSchriftKursiv", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"mnuSchriftDurch", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"mnuSchriftHoch", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuSchriftTief", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuSchriftLinks", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mnuSchriftZentriert", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuSchriftRechts", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuSchriftBlock", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuSuchenWeiter", QKeySequence(Qt::Key_F3)},
        {"mnuHelp", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, taste] : tasten) {
        QAction* aktion = t.action(QString::fromLatin1(name));
        aktion->setShortcut(taste);
        aktion->setShortcutContext(Qt::WindowShortcut);
    }
    for (const char* menue : {"mnuWork", "mnuSchrift", "mnuOption", "mnuExtra"}) {
        const QString name = QString::fromLatin1(menue);
        QMenu* m = t.action(name)->menu();
        connect(m, &QMenu::aboutToShow, this,
                [this, name] { ui::runTrapped([this, name] { oeffneMenue(name); }); });
    }
    for (const char* pruefbar :
         {"mnuSchriftFett",     "mnuSchriftUnter",    "mnuSchriftKursiv",    "mnuSchriftDurch",
          "mnuSchriftHoch",     "mnuSchriftTief",     "mnuSchriftLinks",     "mnuSchriftZentriert",
          "mnuSchriftRechts",   "mnuSchriftBlock",    "mnuSchriftOne",       "mnuSchriftOneHalf",
          "mnuSchriftTwo",      "mnuOptionUmbruch",   "mnuOptionRahmen",     "mnuOptionZeilen",
          "mnuOptionTab",       "mnuOptionLeer",      "mnuOptionEingabe",    "mnuOptionFeld",
          "mnuOptionUnsFelder", "mnuOptionUnsZeilen", "mnuOptionZentimeter", "mnuOptionZoll",
          "mnuExtraKopf"}) {
        t.action(QString::fromLatin1(pruefbar))->setCheckable(true);
    }
}

void BriefForm::oeffneMenue(const QString& menue)
{
    ui::CommandTable& t = *commands_;
    const auto setze = [&t](const char* name, bool an) {
        t.action(QString::fromLatin1(name))->setChecked(an);
    };
    const auto frei = [&t](const char* name, bool an) {
        t.action(QString::fromLatin1(name))->setEnabled(an);
    };
    HighEdit* e = edit_;
    if (menue == QLatin1String("mnuWork")) {
        const bool auswahl = e->HasSelection();
        for (const char* name : {"mnuWorkCopy", "mnuWorkCut", "mnuWorkDel"}) {
            frei(name, auswahl);
        }
        frei("mnuWorkInsert", e->CanPaste());
        frei("mnuWorkBack", e->CanUndo());
    } else if (menue == QLatin1String("mnuSchrift")) {
        const int attribute = e->CharAttributes();
        setze("mnuSchriftFett", attribute & kFett);
        setze("mnuSchriftUnter", attribute & kUnterstrichen);
        setze("mnuSchriftKursiv", attribute & kKursiv);
        setze("mnuSchriftDurch", attribute & kDurchgestrichen);
        setze("mnuSchriftHoch", attribute & kHochgestellt);
        setze("mnuSchriftTief", attribute & kTiefgestellt);
        const int ausrichtung = e->Alignment();
        setze("mnuSchriftLinks", ausrichtung == 0);
        setze("mnuSchriftRechts", ausrichtung == 1);
        setze("mnuSchriftZentriert", ausrichtung == 2);
        setze("mnuSchriftBlock", ausrichtung == 3);
        const int abstand = e->LineSpacing();
        setze("mnuSchriftOne", abstand == 0);
        setze("mnuSchriftOneHalf", abstand == 1);
        setze("mnuSchriftTwo", abstand == 2);
    } else if (menue == QLatin1String("mnuOption")) {
        setze("mnuOptionUmbruch", e->WordWrap());
        setze("mnuOptionRahmen", e->FramePictures());
        setze("mnuOptionZeilen", e->ShowLineBreaks());
        setze("mnuOptionTab", e->ShowTabs());
        setze("mnuOptionLeer", e->ShowSpaces());
        setze("mnuOptionEingabe", e->ShowFieldValues());
        setze("mnuOptionFeld", e->ShowFieldCodes());
        setze("mnuOptionUnsFelder", e->ShowHiddenFields());
        setze("mnuOptionUnsZeilen", e->ShowHiddenLines());
        const int einheit = e->Units();
        setze("mnuOptionZoll", einheit != 0);
        setze("mnuOptionZentimeter", einheit == 0);
    } else if (menue == QLatin1String("mnuExtra")) {
        setze("mnuExtraKopf", kopfFussSichtbar_);
        for (const char* name : {"mnuExtraInsert", "mnuExtraDelete"}) {
            frei(name, e->CurrentTable() != 0 && !e->PageViewActive());
        }
    }
}

void BriefForm::baueWerkzeugleiste()
{
    werkzeugknopfBild(QString(), style()); // sets up the icon theme
    struct Knopf {
        const char* name;
        const char* tipp;
        const char* thema;
        QStyle::StandardPixmap ersatz;
        std::function<void()> befehl;
    };
    HighEdit* e = edit_;
    const Knopf knoepfe[] = {
        {"NewKey", "Neu", "document-new", QStyle::SP_FileIcon, [this] { Datei_Neu(); }},
        {"OpenKey", "Öffnen", "document-open", QStyle::SP_DialogOpenButton, [this] { Datei_Oeffnen(); }},
        {"SaveKey", "Speichern", "document-save", QStyle::SP_DialogSaveButton, [this] { Datei_Speichern(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"PrintKey", "Drucken", "document-print", QStyle::SP_FileDialogDetailedView,
         [this] { Datei_Drucken(); }},
        {"ViewKey", "Seitenansicht", "document-print-preview", QStyle::SP_FileDialogContentsView,
         [this] { Seitenansicht(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"CutKey", "Ausschneiden", "edit-cut", QStyle::SP_DialogDiscardButton, [e] { e->Cut(); }},
        {"CopyKey", "Kopieren", "edit-copy", QStyle::SP_FileLinkIcon, [e] { e->Copy(); }},
        {"PasteKey", "Einfügen", "edit-paste", QStyle::SP_DialogApplyButton, [e] { e->Paste(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"UndoKey", "Rückgängig", "edit-undo", QStyle::SP_ArrowBack,
         [e] {
             if (e->CanUndo()) {
                 e->Undo(0);
             }
         }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"SeekKey", "Suchen", "edit-find", QStyle::SP_FileDialogContentsView, [e] { e->FindDialog(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"TabKey", "Tabelle einfügen", "x-office-spreadsheet", QStyle::SP_FileDialogListView,
         [this] { zeigeTabellendialog(); }},
        {"GrafKey", "Grafik einfügen", "insert-image", QStyle::SP_DesktopIcon,
         [e] { e->InsertPictureDialog(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"DatumKey", "Datum einfügen", "x-office-calendar", QStyle::SP_FileDialogStart,
         [this] { tippeText(datumText(runtime::heute())); }},
        {"UhrKey", "Uhrzeit einfügen", "appointment-new", QStyle::SP_BrowserReload,
         [this] { tippeText(uhrzeitText(runtime::jetzt().time())); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"FussKey", "Anzeige Kopf-/Fußzeile", "text-x-generic-template", QStyle::SP_TitleBarShadeButton,
         [this] { kopfFuss(); }},
        {"SteuerKey",
         "Steuerzeichen anzeigen/verbergen",
         "format-justify-fill",
         QStyle::SP_TitleBarContextHelpButton,
         {}},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"FirstKey", "Erster Datensatz", "go-first", QStyle::SP_MediaSkipBackward, {}},
        {"PrevKey", "Vorheriger Datensatz", "go-previous", QStyle::SP_MediaSeekBackward, {}},
        {"NextKey", "Nächster Datensatz", "go-next", QStyle::SP_MediaSeekForward, {}},
        {"LastKey", "Letzter Datensatz", "go-last", QStyle::SP_MediaSkipForward, {}},
    };
    for (const Knopf& knopf : knoepfe) {
        if (!knopf.name) {
            toolbar1_->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(knopf.name);
        QAction* aktion = toolbar1_->addAction(
            QIcon::fromTheme(QString::fromLatin1(knopf.thema), style()->standardIcon(knopf.ersatz)),
            QString::fromUtf8(knopf.tipp));
        aktion->setObjectName(name);
        aktion->setToolTip(QString::fromUtf8(knopf.tipp));
        std::function<void()> befehl = knopf.befehl;
        if (name == QLatin1String("SteuerKey")) {
            aktion->setCheckable(true);
            befehl = [this, aktion] { steuerzeichen(aktion->isChecked()); };
        } else if (!befehl) {
            befehl = [this, name] { blaettern(name); };
        }
        commands_->addCommand(name, [this, befehl] {
            befehl();
            edit_->editor().setFocus();
        });
        connect(aktion, &QAction::triggered, this, [this, name] { commands_->run(name); });
    }
}

void BriefForm::kopfFuss()
{
    if (kopfFussSichtbar_) {
        edit_->ShowHeaderFooter(false);
        kopfFussSichtbar_ = false;
        return;
    }
    edit_->ShowHeaderFooter(true);
    kopfFussSichtbar_ = true;
    edit_->Refresh(true);
}

void BriefForm::steuerzeichen(bool an)
{
    edit_->setShowLineBreaks(an);
    edit_->setShowTabs(an);
    edit_->setShowSpaces(an);
}

void BriefForm::tippeText(const QString& text)
{
    for (const QChar zeichen : text) {
        edit_->TypeChar(zeichen.unicode());
    }
}

void BriefForm::zeigeTabellendialog()
{
    TableBox dialog(*edit_, this);
    ui::execModal(dialog);
}

} // namespace zv::briefe
