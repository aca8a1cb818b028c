#include "letters/editor/BriefForm.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/brief_firma.h"
#include "letters/editor/brief_kunden.h"
#include "masterdata/selection/SortAusw.h"
#include "platform/db/core/db_error.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv::briefe
{

BriefForm::BriefForm(const Briefauftrag& auftrag, QWidget* parent)
    : QDialog(parent), modus_(auftrag.modus), commands_(std::make_unique<ui::CommandTable>(*this))
{
    setObjectName(QStringLiteral("BriefForm"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    commands_->setRunner([](const QString&, const std::function<void()>& befehl) { ui::runTrapped(befehl); });
    baueFenster();
    baueMenues();
    baueWerkzeugleiste();
    ui::runTrapped([this, &auftrag] { lade(auftrag); });
    edit_->FinishSetup(false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

BriefForm::~BriefForm() = default;

void BriefForm::baueFenster()
{
    edit_ = new HighEdit(this);
    edit_->setObjectName(QStringLiteral("HighEdit"));
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setIconSize(QSize(20, 20));

    feldleiste_ = new QWidget(this);
    feldleiste_->setObjectName(QStringLiteral("ElasticOne3"));
    combo1_ = new QComboBox(feldleiste_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setMinimumContentsLength(24);
    combo1_->setToolTip(QStringLiteral("Datenfeld an der Schreibmarke einfügen"));
    cbVisible_ = new QCheckBox(QStringLiteral("Sichtbar"), feldleiste_);
    cbVisible_->setObjectName(QStringLiteral("cbVisible"));
    cbEditable_ = new QCheckBox(QStringLiteral("Editierbar"), feldleiste_);
    cbEditable_->setObjectName(QStringLiteral("cbEditable"));
    cbFixedSize_ = new QCheckBox(QStringLiteral("Feste Weite"), feldleiste_);
    cbFixedSize_->setObjectName(QStringLiteral("cbFixedSize"));
    rbLeft_ = new QRadioButton(QStringLiteral("Links"), feldleiste_);
    rbLeft_->setObjectName(QStringLiteral("rbLeft"));
    rbRight_ = new QRadioButton(QStringLiteral("Rechts"), feldleiste_);
    rbRight_->setObjectName(QStringLiteral("rbRight"));
    auto* felder = new QHBoxLayout(feldleiste_);
    felder->setContentsMargins(6, 2, 6, 2);
    felder->addWidget(new QLabel(QStringLiteral("Datenfeld:"), feldleiste_));
    felder->addWidget(combo1_);
    felder->addSpacing(12);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbVisible_, cbEditable_, cbFixedSize_, rbLeft_, rbRight_}) {
        felder->addWidget(w);
    }
    felder->addStretch(1);
    // Only "Editierbar" and "Feste Weite" can be chosen; a new field is visible and left aligned.
    cbVisible_->setChecked(true);
    cbFixedSize_->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cbVisible_, rbLeft_, rbRight_}) {
        w->setEnabled(false);
    }
    connect(combo1_, &QComboBox::activated, this,
            [this](int index) { ui::runTrapped([this, index] { feldEinfuegen(index); }); });

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->setMenuBar(menuBar_);
    spalte->addWidget(toolbar1_);
    spalte->addWidget(feldleiste_);
    spalte->addWidget(edit_, 1);

    connect(edit_, &HighEdit::ContentChanged, this, [this] { neuGeladen_ = false; });
    connect(edit_, &HighEdit::PictureSettingsRequest, this,
            [this] { commands_->run(QStringLiteral("PicFlags")); });
    connect(edit_, &HighEdit::FieldSettingsRequest, this,
            [this] { commands_->run(QStringLiteral("FieldsFlag")); });
    connect(edit_, &HighEdit::ControlQuery1, this, [this](int& antwort) {
        edit_->editor().setFocus();
        antwort = 1;
    });
    for (auto signal : {&HighEdit::ControlQuery2, &HighEdit::ControlQuery3, &HighEdit::ControlQuery4}) {
        connect(edit_, signal, this, [](int& antwort) { antwort = 1; });
    }
    resize(1000, 700);
}

void BriefForm::lade(const Briefauftrag& auftrag)
{
    edit_->ShowHeaderFooter(false);
    kopfFussSichtbar_ = false;
    Titel_Setzen(true);
    db::Database& firma = firmenDatenbank();
    const QStringList codes = feldcodes();
    for (int i = 0; i <= Letztes_Feld; ++i) {
        edit_->DefineField(kErsteFeldId + i, codes[i]);
        edit_->DefineField(kErsteFeldId + i, QString());
    }
    combo1_->addItems(codes);
    definiereFirmenfelder(*edit_);
    combo1_->addItems(firmenfeldcodes());
    setzeFirmenfelder(*edit_, firma);
    if (modus_ == 3) {
        edit_->setShowFieldValues(true);
        kunden_ = kundenAb(firma, auftrag.kundennummer);
        if (edit_->LoadFile(auftrag.briefDatei, 0)) {
            unbenannt_ = false;
            const QString pfad = QString(auftrag.briefDatei).replace(QLatin1Char('\\'), QLatin1Char('/'));
            edit_->SetFileName(pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1));
            Titel_Setzen(false);
        } else {
            ui::information(QStringLiteral(" Fehler beim Laden der Datei oder falsches Format"));
        }
        if (kunden_->NoMatch() || kunden_->AtEOF() || kunden_->AtBOF()) {
            throw db::jetError(db::err::NoCurrentRecord);
        }
    } else {
        kunden_ = sortierteKunden(firma);
        if (kunden_->RecordCount() > 0) {
            kunden_->MoveFirst();
        }
    }
    if (kunden_->RecordCount() > 0 && !kunden_->AtEOF()) {
        werte_ = feldwerte(*kunden_);
        for (int i = 0; i <= Letztes_Feld; ++i) {
            edit_->SetFieldValue(kErsteFeldId + i, werte_[i]);
        }
    }
}

void BriefForm::Titel_Setzen(bool untitled)
{
    setWindowTitle(untitled ? QStringLiteral("(unbenannt)") : edit_->GetFileName().trimmed());
}

void BriefForm::zeigeWerte()
{
    werte_ = feldwerte(*kunden_);
    for (int i = 0; i <= Letztes_Feld; ++i) {
        edit_->SetFieldValue(kErsteFeldId + i, werte_[i]);
    }
    if (edit_->ShowFieldValues()) {
        edit_->Refresh(true);
    }
}

void BriefForm::feldEinfuegen(int index)
{
    if (index < 0) {
        return;
    }
    // A new field takes the choices of the field panel: left aligned, visible, editable and fixed
    // width as ticked.
    int flags = 0x0020;
    if (cbEditable_->isChecked()) {
        flags |= 0x0004;
    }
    if (cbFixedSize_->isChecked()) {
        flags |= 0x0080;
    }
    edit_->PrepareFieldInsert(0, flags);
    const int id =
        index <= Letztes_Feld ? kErsteFeldId + index : kErstesFirmenfeldId + index - Letztes_Feld - 1;
    edit_->InsertField(id, combo1_->itemText(index));
    edit_->Refresh(false);
    edit_->editor().setFocus();
}

void BriefForm::Adressen_Sortieren()
{
    if (!requireFirm()) {
        return;
    }
    G().Dialog_Ergebnis = 0;
    {
        SortAusw dialog(this);
        ui::execModal(dialog);
    }
    if (G().Dialog_Ergebnis != 1) {
        return;
    }
    kunden_ = sortierteKunden(firmenDatenbank());
    if (kunden_->RecordCount() == 0) {
        return;
    }
    kunden_->MoveFirst();
    zeigeWerte();
}

void BriefForm::blaettern(const QString& taste)
{
    const bool ende = taste == QLatin1String("FirstKey") || taste == QLatin1String("LastKey");
    if (ende && kunden_->RecordCount() == 0) {
        ui::showMessage({.text = QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"),
                         .icon = ui::MessageIcon::Warning});
        return;
    }
    try {
        if (taste == QLatin1String("FirstKey")) {
            kunden_->MoveFirst();
        } else if (taste == QLatin1String("LastKey")) {
            kunden_->MoveLast();
        } else if (taste == QLatin1String("NextKey")) {
            kunden_->MoveNext();
        } else {
            kunden_->MovePrevious();
        }
        if (kunden_->AtEOF() || kunden_->AtBOF()) {
            throw db::jetError(db::err::NoCurrentRecord);
        }
        zeigeWerte();
    } catch (const db::DbError& fehler) {
        if (fehler.number() != db::err::NoCurrentRecord) {
            throw;
        }
        ui::information(QStringLiteral("Kein weiterer Datensatz"));
    }
    edit_->editor().setFocus();
}

void BriefForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!aktiviert_) {
        aktiviert_ = true;
        edit_->editor().setFocus();
    }
}

bool BriefForm::fragSpeichern(bool neuGeladenZaehlt)
{
    if (!edit_->Modified() || (neuGeladenZaehlt && neuGeladen_)) {
        return true;
    }
    const QString name = unbenannt_ ? QStringLiteral("unbenannt") : edit_->GetFileName().trimmed();
    switch (
        ui::showMessage({.text = QStringLiteral("Änderungen in '") + name + QStringLiteral("' speichern ?"),
                         .icon = ui::MessageIcon::Question,
                         .buttons = ui::MessageButtons::YesNoCancel})) {
    case ui::MessageButton::Yes:
        return Datei_Speichern();
    case ui::MessageButton::No:
        return true;
    default:
        return false;
    }
}

void BriefForm::reject()
{
    close();
}

void BriefForm::closeEvent(QCloseEvent* event)
{
    bool darf = false;
    ui::runTrapped([this, &darf] { darf = fragSpeichern(true) && edit_->CloseDocument(); });
    if (!darf) {
        event->ignore();
        return;
    }
    kunden_.reset();
    QDialog::reject();
    event->accept();
}

} // namespace zv::briefe
