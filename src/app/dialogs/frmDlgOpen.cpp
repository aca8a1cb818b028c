#include "app/dialogs/frmDlgOpen.h"

#include "app/dialogs/folder_choice.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zv
{
namespace
{

constexpr int OrdnerRolle = Qt::UserRole;

QString mitTrenner(QString ordner)
{
    ordner = QDir::fromNativeSeparators(ordner);
    if (!ordner.endsWith(QLatin1Char('/'))) {
        ordner += QLatin1Char('/');
    }
    return ordner;
}

// The patterns of a type entry ("*.csv;*.txt"); "*.*" stands for every file, as on the original system.
QStringList musterVon(const QString& eintrag)
{
    QStringList muster;
    for (const QString& teil : eintrag.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString stueck = teil.trimmed();
        muster << (stueck == QLatin1String("*.*") ? QStringLiteral("*") : stueck);
    }
    return muster;
}

bool passt(const QString& name, const QStringList& muster)
{
    if (muster.isEmpty()) {
        return true;
    }
    for (const QString& m : muster) {
        const QRegularExpression ausdruck(QRegularExpression::wildcardToRegularExpression(m),
                                          QRegularExpression::CaseInsensitiveOption);
        if (ausdruck.match(name).hasMatch()) {
            return true;
        }
    }
    return false;
}

} // namespace

frmDlgOpen::frmDlgOpen(QWidget* parent) : QDialog(parent)
{
    Dir1 = new QListWidget(this);
    File1 = new QListWidget(this);
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    OpenButton = new QPushButton(QStringLiteral("Öffnen"), this);
    CancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    AuswButton = new QPushButton(QStringLiteral("Ordner/Verzeichnis aus&wählen"), this);
    OpenButton->setDefault(true);
    CancelButton->setAutoDefault(false);
    AuswButton->setAutoDefault(false);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1->setObjectName(QStringLiteral("File1"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    AuswButton->setObjectName(QStringLiteral("AuswButton"));

    auto* listen = new QHBoxLayout;
    listen->addWidget(Dir1);
    listen->addWidget(File1);
    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(QStringLiteral("Dateityp:"), this), 0, 0);
    felder->addWidget(Combo1, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("Pfad/Datei:"), this), 1, 0);
    felder->addWidget(Text1, 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(AuswButton);
    knoepfe->addStretch();
    knoepfe->addWidget(OpenButton);
    knoepfe->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listen);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    resize(640, 420);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellt_) {
            typGewaehlt();
        }
    });
    connect(File1, &QListWidget::itemClicked, this, &frmDlgOpen::dateiGeklickt);
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* eintrag) {
        if (!fuellt_ && eintrag) {
            dateiGeklickt(eintrag);
        }
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmDlgOpen::dateiDoppelklick);
    connect(Dir1, &QListWidget::itemActivated, this, &frmDlgOpen::ordnerGeoeffnet);
    connect(OpenButton, &QPushButton::clicked, this, &frmDlgOpen::annehmen);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(AuswButton, &QPushButton::clicked, this, &frmDlgOpen::ordnerWaehlen);

    Dir1->installEventFilter(this);
    File1->installEventFilter(this);

    oeffnen();
    ui::centreOnScreen(this);
}

bool frmDlgOpen::eventFilter(QObject* watched, QEvent* event)
{
    // Enter opens the folder or accepts the file under the cursor, instead of pressing the default button.
    if (event->type() == QEvent::KeyPress && (watched == Dir1 || watched == File1)) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (watched == Dir1) {
                ordnerGeoeffnet(Dir1->currentItem());
            } else if (File1->currentItem()) {
                dateiDoppelklick(File1->currentItem());
            } else {
                annehmen();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDlgOpen::oeffnen()
{
    const GlobalState& g = G();
    speichern_ = g.DateiDialog_Speichern;
    try {
        QString ordner = g.AppPfad;
        if (speichern_) {
            OpenButton->setText(QStringLiteral("Speichern"));
            if (!g.DateiDialog_Vorgabe.isEmpty()) {
                const QString vorgabe = QDir::fromNativeSeparators(g.DateiDialog_Vorgabe);
                const QString vorgabeOrdner = Get_Pfad(vorgabe);
                ordner = vorgabeOrdner.isEmpty() ? g.AppPfad : vorgabeOrdner;
                if (!setzeOrdner(ordner)) {
                    throw runtime::RuntimeError::standard(runtime::runtime_err::PathNotFound);
                }
                Text1->setText(ordner_ + Get_Dateiname(vorgabe));
            }
        }
        if (ordner_.isEmpty() && !setzeOrdner(ordner)) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::PathNotFound);
        }
        if (g.DateiDialog_Filter.isEmpty()) {
            return;
        }
        fuellt_ = true;
        if (speichern_) {
            for (const QString& teil : g.DateiDialog_Filter.split(QLatin1Char(';'))) {
                if (!teil.isEmpty()) {
                    Combo1->addItem(teil);
                }
            }
        } else {
            Combo1->addItem(g.DateiDialog_Filter);
        }
        fuellt_ = false;
        if (Combo1->count() > 0) {
            Combo1->setCurrentIndex(0);
            typGewaehlt();
        }
    } catch (const runtime::RuntimeError& fehler) {
        fuellt_ = false;
        if (fehler.number() != runtime::runtime_err::FileNotFound) {
            Fehler_Anzeigen(fehler);
        }
    } catch (const std::exception& fehler) {
        fuellt_ = false;
        Fehler_Anzeigen(fehler);
    }
    // A proposal in a folder that is gone leaves the window in the program folder, never in none.
    if (ordner_.isEmpty()) {
        setzeOrdner(g.AppPfad);
    }
}

bool frmDlgOpen::setzeOrdner(const QString& ordner)
{
    const QFileInfo info(ordner);
    if (ordner.isEmpty() || !info.isDir()) {
        return false;
    }
    ordner_ = mitTrenner(QDir::cleanPath(info.absoluteFilePath()));
    fuelleOrdnerliste();
    fuelleDateiliste();
    if (speichern_) {
        vorschlagNeuBilden();
    }
    return true;
}

void frmDlgOpen::fuelleOrdnerliste()
{
    fuellt_ = true;
    Dir1->clear();
    // The folders from the root down to the current one, then its subfolders one step further in.
    QStringList kette;
    QDir oben(ordner_);
    kette.prepend(oben.absolutePath());
    while (oben.cdUp()) {
        kette.prepend(oben.absolutePath());
    }
    int tiefe = 0;
    for (const QString& pfad : kette) {
        const QString name = tiefe == 0 ? pfad : QFileInfo(pfad).fileName();
        auto* eintrag = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, Dir1);
        eintrag->setData(OrdnerRolle, pfad);
        ++tiefe;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir aktuell(ordner_);
    for (const QString& unterordner :
         aktuell.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* eintrag = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + unterordner, Dir1);
        eintrag->setData(OrdnerRolle, aktuell.filePath(unterordner));
    }
    fuellt_ = false;
}

void frmDlgOpen::fuelleDateiliste()
{
    fuellt_ = true;
    File1->clear();
    const QDir aktuell(ordner_);
    for (const QString& name : aktuell.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (passt(name, muster_)) {
            File1->addItem(name);
        }
    }
    File1->setCurrentRow(-1);
    fuellt_ = false;
}

void frmDlgOpen::typGewaehlt()
{
    muster_ = musterVon(Combo1->currentText());
    fuelleDateiliste();
    if (speichern_) {
        vorschlagNeuBilden();
    }
}

void frmDlgOpen::vorschlagNeuBilden()
{
    QString basis = Ohne_Endung(Get_Dateiname(Text1->text()));
    if (basis.isEmpty()) {
        basis = Ohne_Endung(Get_Dateiname(QDir::fromNativeSeparators(G().DateiDialog_Vorgabe)));
    }
    if (basis.isEmpty()) {
        return;
    }
    Text1->setText(ordner_ + basis + Combo1->currentText().mid(1, 4));
}

void frmDlgOpen::dateiGeklickt(QListWidgetItem* eintrag)
{
    if (eintrag) {
        Text1->setText(ordner_ + eintrag->text());
    }
}

void frmDlgOpen::dateiDoppelklick(QListWidgetItem* eintrag)
{
    dateiGeklickt(eintrag);
    annehmen();
}

void frmDlgOpen::ordnerGeoeffnet(QListWidgetItem* eintrag)
{
    if (eintrag && !fuellt_) {
        setzeOrdner(eintrag->data(OrdnerRolle).toString());
    }
}

void frmDlgOpen::ordnerWaehlen()
{
    const QString ordner = BrowseForFolder(QStringLiteral("Ordner/Verzeichnis auswählen"));
    if (!ordner.isEmpty()) {
        setzeOrdner(ordner);
    }
}

void frmDlgOpen::annehmen()
{
    const QString text = Text1->text().trimmed();
    if (text.isEmpty()) {
        if (speichern_) {
            ui::information(QStringLiteral("Zuerst ein Dateinname auswählen oder eingeben"));
            Text1->setFocus();
        } else {
            ui::information(QStringLiteral("Zuerst eine Datei auswählen"));
        }
        return;
    }
    // A bare name means a file in the folder shown, in both modes.
    if (Get_Pfad(text).isEmpty()) {
        Text1->setText(ordner_ + text);
    }
    G().DateiDialog_Pfad = Text1->text().trimmed();
    G().DateiDialog_OK = true;
    accept();
}

std::optional<QString> dateiDialog(QWidget* parent, const QString& caption, const QString& filter,
                                   bool speichern, const QString& vorgabe)
{
    GlobalState& g = G();
    g.DateiDialog_OK = false;
    g.DateiDialog_Speichern = speichern;
    g.DateiDialog_Filter = filter;
    g.DateiDialog_Vorgabe = speichern ? vorgabe : QString();
    frmDlgOpen dialog(parent);
    dialog.setWindowTitle(caption);
    ui::execModal(dialog);
    if (!g.DateiDialog_OK) {
        return std::nullopt;
    }
    return g.DateiDialog_Pfad;
}

} // namespace zv
