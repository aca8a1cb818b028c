#include "app/dialogs/PfadForm2.h"

#include "app/state/backup.h"
#include "app/state/global_state.h"
#include "app/state/program_end.h"
#include "app/state/settings_files.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeView>

namespace zv
{

PfadForm2::PfadForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PfadForm2"));
    setWindowTitle(QStringLiteral("Wo soll eine Sicherungskopie der Daten gespeichert werden ?"));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes()) {
        if (laufwerk.isValid() && laufwerk.isReady())
            Drive1->addItem(laufwerk.rootPath());
    }
    if (Drive1->findText(QDir::rootPath()) < 0)
        Drive1->insertItem(0, QDir::rootPath());
    Drive1->setCurrentIndex(Drive1->findText(QDir::rootPath()));

    ordnerModell_ = new QFileSystemModel(this);
    ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ordnerModell_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(ordnerModell_);
    Dir1->setHeaderHidden(true);
    for (int spalte = 1; spalte < ordnerModell_->columnCount(); ++spalte)
        Dir1->hideColumn(spalte);
    Dir1->setRootIndex(ordnerModell_->index(QDir::rootPath()));

    Label1 = new QLabel(QStringLiteral("Pfad:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);

    SaveButton = new QPushButton(QStringLiteral("&Speichern"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* bild = new QLabel(this);
    bild->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(48, 48));

    auto* layout = new QGridLayout(this);
    layout->addWidget(bild, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(Drive1, 0, 1, 1, 2);
    layout->addWidget(Dir1, 1, 1, 1, 2);
    layout->addWidget(Label1, 2, 0);
    layout->addWidget(Text1, 2, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(SaveButton);
    knoepfe->addWidget(CancelButton);
    layout->addLayout(knoepfe, 3, 0, 1, 3);
    resize(520, 400);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &PfadForm2::Drive1_Change);
    connect(Dir1, &QTreeView::clicked, this, &PfadForm2::Dir1_Change);
    connect(Dir1, &QTreeView::activated, this, &PfadForm2::Dir1_Change);
    connect(SaveButton, &QPushButton::clicked, this, &PfadForm2::SaveButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void PfadForm2::Form_Load()
{
    ui::centreOnScreen(this);
    try {
        const std::optional<QString> ordner = liesErstesElement(Sicherungspfad_Datei);
        if (!ordner)
            return;
        Text1->setText(*ordner);
        if (!QDir(*ordner).exists())
            throw runtime::RuntimeError::standard(runtime::runtime_err::PathNotFound);
        const QModelIndex index = ordnerModell_->index(*ordner);
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void PfadForm2::Drive1_Change()
{
    const QString laufwerk = Drive1->currentText();
    if (!QDir(laufwerk).isReadable()) {
        Fehler_Anzeigen(runtime::runtime_err::PathNotFound,
                        runtime::runtimeErrorText(runtime::runtime_err::PathNotFound));
        return;
    }
    Dir1->setRootIndex(ordnerModell_->index(laufwerk));
}

void PfadForm2::Dir1_Change(const QModelIndex& ordner)
{
    Text1->setText(ordnerModell_->filePath(ordner));
}

void PfadForm2::SaveButton_Click()
{
    const QString ordner = Text1->text();
    if (ordner.isEmpty()) {
        ui::information(QStringLiteral("Bitte Pfad auswählen"));
        return;
    }
    try {
        schreibeEinzelnesElement(Sicherungspfad_Datei, ordner);
        Sicherungsergebnis ergebnis;
        {
            ui::BusyGuard sanduhr(this);
            ergebnis = sichereDatenbank(G().Uebergabe_Text, ordner);
        }
        if (ergebnis == Sicherungsergebnis::gleicheDatei) {
            ui::information(
                QStringLiteral("Nicht möglich!\n\rOriginalverzeichnis und Sicherungsverzeichnis darf "
                               "nicht dasselbe sein."));
            return;
        }
        ui::information(QStringLiteral("OK"));
    } catch (...) {
        Fehler_Anzeigen();
    }
    accept();
    programmBeenden();
}

} // namespace zv
