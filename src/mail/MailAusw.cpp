#include "mail/MailAusw.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/value_text.h"
#include "app/state/window_registry.h"
#include "mail/AnlageListe.h"
#include "mail/bedienelemente.h"
#include "mail/mail_texte.h"
#include "mail/smtp_verbindung.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/mail/smtp_session.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

namespace zv
{
namespace
{
const QString KeinFilterText = QStringLiteral("Kein Filter/Alle Adressen");

} // namespace

MailAusw::MailAusw(const MasterDataKind& art, QWidget* parent) : QDialog(parent), art_(art)
{
    setWindowTitle(QStringLiteral("Serien- E-Mails versenden"));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    waehltBeimEintritt(Text1);
    List1 = new AnlageListe(this);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    AuswButton = mailKnopf(QStringLiteral("..."), "AuswButton", this, QStringLiteral("Anlage auswählen"));
    DelButton = mailKnopf(QStringLiteral("&Löschen"), "DelButton", this,
                          QStringLiteral("Anlage aus Liste entfernen"));
    Command3 = mailKnopf(QStringLiteral("Text speichern"), "Command3", this);
    raster->addWidget(new QLabel(QStringLiteral("Betreff:"), this), 0, 0);
    raster->addWidget(Text1, 0, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Anlage:"), this), 1, 0);
    raster->addWidget(List1, 1, 1);
    raster->addWidget(AuswButton, 1, 2);
    raster->addWidget(DelButton, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Text:"), this), 2, 0, Qt::AlignTop);
    raster->addWidget(Text2, 2, 1, 1, 3);
    raster->addWidget(Command3, 3, 3);
    layout->addLayout(raster);

    Option1[0] = new QRadioButton(QStringLiteral("Serien- E-Mail (ausgewählter Filter)"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Adressen markieren / Serien E-Mail"), this);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    auto* arten = new QHBoxLayout;
    arten->addWidget(Option1[0]);
    arten->addWidget(Option1[1]);
    layout->addLayout(arten);

    Frame2 =
        new QGroupBox(QStringLiteral("Adressen-Filter (Daten auf bestimmte Adressen beschränken)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* filter = new QGridLayout(Frame2);
    FilterOption = new QRadioButton(QStringLiteral("Kein Filter/Alle Adresen"), Frame2);
    FilterOption->setObjectName(QStringLiteral("FilterOption"));
    FilterOption->setAutoExclusive(false);
    FilterList1 = new QListWidget(Frame2);
    FilterList1->setObjectName(QStringLiteral("FilterList1"));
    FilterList1->setMaximumHeight(90);
    FilterList2 = new QListWidget(Frame2);
    FilterList2->setVisible(false);
    FilterList3 = new QListWidget(Frame2);
    FilterList3->setVisible(false);
    FilterBeschreibungLabel = new QLabel(Frame2);
    FilterBeschreibungLabel->setObjectName(QStringLiteral("FilterBeschreibungLabel"));
    Command2 = mailKnopf(QStringLiteral("Neuer &Filter/Filter löschen"), "Command2", Frame2);
    filter->addWidget(FilterOption, 0, 0);
    filter->addWidget(FilterBeschreibungLabel, 0, 1);
    filter->addWidget(FilterList1, 1, 0, 1, 2);
    filter->addWidget(Command2, 2, 1, Qt::AlignRight);
    layout->addWidget(Frame2);

    auto* knoepfe = new QHBoxLayout;
    PrintButton = mailKnopf(QStringLiteral("&Versenden"), "PrintButton", this);
    EndButton = mailKnopf(QStringLiteral("&Abbrechen"), "EndButton", this);
    knoepfe->addStretch();
    knoepfe->addWidget(PrintButton);
    knoepfe->addWidget(EndButton);
    layout->addLayout(knoepfe);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    InfoPanel = new QLabel(status);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    status->addWidget(InfoPanel, 1);
    layout->addWidget(status);

    Fortschritt = new QProgressDialog(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setWindowTitle(QStringLiteral("Serien- E-Mails versenden"));
    Fortschritt->setCancelButtonText(QStringLiteral("&Abbrechen"));
    Fortschritt->setAutoClose(false);
    Fortschritt->setAutoReset(false);
    Fortschritt->setMinimumDuration(0);
    Fortschritt->setMinimumWidth(380);
    Fortschritt->setWindowModality(Qt::NonModal);
    Fortschritt->reset();
    Fortschritt->hide();

    connect(AuswButton, &QPushButton::clicked, List1, &AnlageListe::waehleAnlage);
    connect(DelButton, &QPushButton::clicked, List1, &AnlageListe::entferneAnlage);
    connect(Command3, &QPushButton::clicked, this, &MailAusw::Save_eMailText);
    connect(FilterOption, &QRadioButton::clicked, this, &MailAusw::keinFilter);
    connect(FilterList1, &QListWidget::itemClicked, this, &MailAusw::filterGewaehlt);
    connect(Command2, &QPushButton::clicked, this, &MailAusw::neuerFilter);
    connect(PrintButton, &QPushButton::clicked, this, &MailAusw::versenden);
    connect(EndButton, &QPushButton::clicked, this, &MailAusw::reject);
    connect(Fortschritt, &QProgressDialog::canceled, this, [this] { abbruch_ = true; });

    Option1[0]->setChecked(true);
    ui::runTrapped([this] { fuelleFilterlisten(); });
    keinFilter();
    Load_eMailText();
    resize(560, 520);
    ui::centreOnScreen(this);
}

void MailAusw::fuelleFilterlisten()
{
    FilterList1->clear();
    FilterList2->clear();
    FilterList3->clear();
    const auto rs = firmenDatenbank().openTable(art_.filterTable);
    for (; !rs->AtEOF(); rs->MoveNext()) {
        FilterList1->addItem(Null_zu_Leer(rs->field(QStringLiteral("Filter_Str"))));
        FilterList2->addItem(Null_zu_Leer(rs->field(QStringLiteral("Beschreibung"))));
        FilterList3->addItem(Null_zu_Leer(rs->field(QStringLiteral("Ident_Nr"))));
    }
}

void MailAusw::keinFilter()
{
    FilterOption->setChecked(true);
    FilterList1->clearSelection();
    FilterList1->setCurrentRow(-1);
    FilterBeschreibungLabel->setText(KeinFilterText);
}

void MailAusw::filterGewaehlt()
{
    const int zeile = FilterList1->currentRow();
    if (zeile < 0)
        return;
    FilterBeschreibungLabel->setText(FilterList2->item(zeile)->text());
    FilterOption->setChecked(false);
}

void MailAusw::neuerFilter()
{
    ui::runTrapped([this] {
        if (!openWindow(art_.serialMail.filterEditor, this)) {
            ui::showMessage({.text = QStringLiteral("Der Filter-Editor ist noch nicht verfügbar."),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        fuelleFilterlisten();
        keinFilter();
    });
}

void MailAusw::Load_eMailText()
{
    try {
        QString text;
        if (liesMailText(art_.serialMail.textFile, text))
            Text2->setPlainText(text);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
}

void MailAusw::Save_eMailText()
{
    try {
        schreibeMailText(art_.serialMail.textFile, Text2->toPlainText());
    } catch (const std::exception&) {
        return; // "Text gespeichert" is not shown
    }
    ui::showMessage({.text = QStringLiteral("Text gespeichert"), .icon = ui::MessageIcon::Information});
}

void MailAusw::reject()
{
    if (laeuft_) {
        abbruch_ = true; // the run stops after the current mail
        return;
    }
    QDialog::reject();
}

void MailAusw::versenden()
{
    if (laeuft_)
        return;
    if (betreffOderTextFehlt(Text1, Text2))
        return;
    ui::runTrapped([this] {
        if (Option1[0]->isChecked()) {
            const RowSelection auswahl =
                RowSelection::filtered(art_, Auswahl_Filter_Adressen(), art_.defaultSort);
            auswahl.handOver();
            Versende_EMails_SMTP(auswahl);
            return;
        }
        // The marking grid reads the order (and no filter) from the hand-over.
        const RowSelection auswahl = RowSelection::marked(art_, art_.defaultSort);
        auswahl.handOver();
        if (Markiere_Adressen())
            Versende_EMails_SMTP(auswahl);
    });
}

// The saved filter chosen in the window, or none (every address).
QString MailAusw::Auswahl_Filter_Adressen()
{
    return !FilterOption->isChecked() && FilterList1->currentItem() ? FilterList1->currentItem()->text()
                                                                    : QString();
}

bool MailAusw::Markiere_Adressen()
{
    G().Dialog_Ergebnis = 0;
    if (!openWindow(art_.serialMail.markingWindow, this)) {
        ui::showMessage({.text = QStringLiteral("Das Markieren der Adressen ist noch nicht verfügbar."),
                         .icon = ui::MessageIcon::Information});
        return false;
    }
    return G().Dialog_Ergebnis != 0;
}

void MailAusw::sperren(bool gesperrt)
{
    for (QWidget* befehl :
         std::initializer_list<QWidget*>{Text1, Text2, List1, AuswButton, DelButton, Command3, Option1[0],
                                         Option1[1], Frame2, PrintButton})
        befehl->setEnabled(!gesperrt);
}

// The status line of a run, drawn at once: the run holds the event loop between its steps.
void MailAusw::zeigeStatus(const QString& text)
{
    InfoPanel->setText(text);
    QCoreApplication::processEvents();
}

void MailAusw::Versende_EMails_SMTP(const RowSelection& auswahl)
{
    // The recipients, the mail and the settings are read when the run starts.
    const QVariantList adressen = serienEmpfaenger(firmenDatenbank(), auswahl);
    if (adressen.isEmpty())
        return;
    laeuft_ = true;
    abbruch_ = false;
    sperren(true);
    const auto ende = qScopeGuard([this] {
        laeuft_ = false;
        sperren(false);
        Fortschritt->hide();
        InfoPanel->clear();
    });
    zeigeStatus(QStringLiteral("Verbindung zum Mail-Server herstellen..."));
    auto session = std::make_unique<mail::SmtpSession>(smtpAusGlobalen());
    const mail::MailMessage vorlage{.sender = G().SMTP_Versender,
                                    .recipient = {},
                                    .subject = ohneRandleerzeichen(Text1->text()),
                                    .body = Text2->toPlainText(),
                                    .attachmentPath = List1->anlage()};
    const int gesamt = int(adressen.size());
    Fortschritt->setRange(0, gesamt);
    Fortschritt->setValue(0);
    Fortschritt->show();
    int gemeldet = 0;
    const SerienErgebnis ergebnis = versendeSerie(
        *session, vorlage, adressen,
        [&](int erledigt, int, const SerienErgebnis& bisher, const QString& adresse) {
            if (bisher.versendet != gemeldet) {
                gemeldet = bisher.versendet;
                Q_EMIT mailVersendet(gemeldet);
            }
            Fortschritt->setValue(erledigt);
            Fortschritt->setLabelText(QStringLiteral("Sende Mail an %1\n%2 von %3 E-Mails versendet")
                                          .arg(adresse)
                                          .arg(bisher.versendet)
                                          .arg(gesamt));
            zeigeStatus(QStringLiteral("Sende Mail an ") + adresse); // takes a click on "&Abbrechen" too
            return !abbruch_;
        },
        [this] { zeigeStatus(QStringLiteral("Verbindung hergestellt!")); });
    if (ergebnis.versendet > 0) {
        zeigeStatus(QStringLiteral("Verbindung beenden..."));
        session.reset(); // the connection is closed here
        zeigeStatus({});
    }
    if (ergebnis.versendet != gemeldet)
        Q_EMIT mailVersendet(ergebnis.versendet);
    if (ergebnis.keineVerbindung) {
        ui::showMessage({.text = mail::NoConnectionText, .icon = ui::MessageIcon::Critical});
        if (ergebnis.versendet + ergebnis.fehlgeschlagen == 0)
            return; // nothing went out: the window stays as it was
    }
    zeigeStatus(QStringLiteral("E-Mails wurden versendet!"));
    for (const QString& text : serienBericht(ergebnis, art_))
        ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
    accept();
}

} // namespace zv
