#include "exchange/ImportAssistent.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "exchange/import_run.h"
#include "exchange/import_text_file.h"
#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zv::exchange
{

namespace
{

QString padded(const QString& text)
{
    return text.left(15).leftJustified(15, u' ');
}

QLabel* displayLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    label->setPalette(palette);
    label->setMinimumHeight(20);
    return label;
}

// The selected entry of a list, -1 without a selection (the current entry alone is none).
int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

QStringList firstColumn(db::Database& db, const QString& table, const QString& field)
{
    QStringList values;
    const QString column = db::quotedName(field);
    for (const auto& row :
         db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(column, db::quotedName(table))))
        values << row.value(0).toString();
    return values;
}

// Whether the kind's import reads a field in a way.
bool reads(const MasterDataKind& kind, ImportRead read)
{
    const std::vector<ImportRead>& all = kind.importRules.reads;
    return std::find(all.begin(), all.end(), read) != all.end();
}

} // namespace

QString assistentName(const MasterDataKind& kind, bool textSource)
{
    return kind.importRules.windowStem + (textSource ? u'2' : u'1');
}

ImportAssistent::ImportAssistent(const ImportAuftrag& auftrag, QWidget* parent)
    : QDialog(parent), auftrag_(auftrag)
{
    const MasterDataKind& kind = *auftrag_.kind;
    setObjectName(assistentName(kind, textQuelle()));
    setWindowTitle(QStringLiteral("Import-Assistent"));
    if (kind.importRules.greyWizard) {
        QPalette grey = palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(grey);
    } else {
        const GlobalState& g = G();
        QPalette colour = palette();
        colour.setColor(QPalette::Window, QColor(g.Farbe_Dialog_R, g.Farbe_Dialog_G, g.Farbe_Dialog_B));
        setPalette(colour);
    }
    setAutoFillBackground(true);

    auto* frame1 = new QGroupBox(QStringLiteral("Felder der Quelldatei"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* label2 = displayLabel(frame1, QStringLiteral("Label2"));
    label2->setText(QFileInfo(auftrag_.importFile).fileName());
    list1_ = new QListWidget(frame1);
    list1_->setObjectName(QStringLiteral("List1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(label2);
    frame1Layout->addWidget(list1_);
    if (!textQuelle()) {
        label4_ = displayLabel(frame1, QStringLiteral("Label4"));
        frame1Layout->addWidget(label4_);
    }

    auto* frame2 = new QGroupBox(QStringLiteral("Felder der Zieldatei"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* label3 = displayLabel(frame2, QStringLiteral("Label3"));
    label3->setText(QFileInfo(G().DB_Pfad).fileName());
    list2_ = new QListWidget(frame2);
    list2_->setObjectName(QStringLiteral("List2"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->addWidget(label3);
    frame2Layout->addWidget(list2_);

    auto* frame3 = new QGroupBox(QStringLiteral("Zugeordnete Felder (Quelle->Ziel)"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    list3_ = new QListWidget(frame3);
    list3_->setObjectName(QStringLiteral("List3"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.25);
    list3_->setFont(fixed);
    list3_->setMinimumWidth(265);
    auto* command1 = new QPushButton(QStringLiteral("Zuordnen"), frame3);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command2 = new QPushButton(QStringLiteral("Aufheben"), frame3);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* frame3Buttons = new QHBoxLayout;
    frame3Buttons->addWidget(command1);
    frame3Buttons->addWidget(command2);
    auto* frame3Layout = new QVBoxLayout(frame3);
    frame3Layout->addWidget(list3_);
    frame3Layout->addLayout(frame3Buttons);
    list4_ = new QListWidget(this);
    list4_->setObjectName(QStringLiteral("List4"));
    list4_->hide();
    list5_ = new QListWidget(this);
    list5_->setObjectName(QStringLiteral("List5"));
    list5_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(frame1);
    top->addWidget(frame2);
    top->addWidget(frame3, 1);

    const QStringList instructions{
        QStringLiteral(
            "Wählen Sie jeweils ein Feld in der Quelldatei und ein Feld in der Zieldatei aus. Über die "
            "Taste <Zuordnen> können Sie die "),
        QStringLiteral(
            "beiden Felder verbinden. Über die Taste <Aufheben> können Sie die Zuordnung bei Bedarf "
            "wieder löschen."),
        QStringLiteral("Haben Sie alle Felder zugeordnet, die Sie zuordnen möchten, so drücken sie die Taste "
                       "<Importieren>. Die Daten werden nun"),
        QStringLiteral("in die Zieldatei importiert.")};
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    for (int i = 0; i < instructions.size(); ++i) {
        auto* line = new QLabel(instructions[i], this);
        line->setObjectName(QStringLiteral("Label1_%1").arg(i));
        main->addWidget(line);
    }
    auto* importButton = new QPushButton(QStringLiteral("&Importieren"), this);
    importButton->setObjectName(QStringLiteral("ImportButton"));
    auto* cancelButton = new QPushButton(QStringLiteral("&Beenden"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* command3 = new QPushButton(QStringLiteral("Automatische &Zuordnung"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(importButton);
    bottom->addWidget(cancelButton);
    bottom->addWidget(command3);
    bottom->addStretch(1);
    main->addLayout(bottom);
    if (textQuelle()) {
        check1_ = new QCheckBox(QStringLiteral("1. Zeile importieren"), this);
        check1_->setObjectName(QStringLiteral("Check1"));
        check1_->setChecked(true);
        main->addWidget(check1_);
    }

    if (textQuelle()) {
        list1_->addItems(importHeaderNames(auftrag_.headerLine));
    } else {
        list1_->addItems(auftrag_.table->fieldNames());
        auftrag_.table->rewind();
        auftrag_.table->next();
    }
    for (int j = 0; j < kind.fieldCount(); ++j)
        list2_->addItem(kind.fieldName(j));

    connect(command1, &QPushButton::clicked, this, &ImportAssistent::Zuordnen);
    connect(command2, &QPushButton::clicked, this, &ImportAssistent::Aufheben);
    connect(command3, &QPushButton::clicked, this, &ImportAssistent::AutomatischeZuordnung);
    connect(importButton, &QPushButton::clicked, this, &ImportAssistent::Importieren);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (label4_)
        connect(list1_, &QListWidget::itemSelectionChanged, this, &ImportAssistent::zeigeMuster);
    resize(900, 520);
}

void ImportAssistent::paarAnhaengen(int source, int target)
{
    list3_->addItem(padded(list1_->item(source)->text()) + u' ' + padded(list2_->item(target)->text()));
    list4_->addItem(QString::number(source));
    list5_->addItem(QString::number(target));
}

void ImportAssistent::Zuordnen()
{
    const int source = selectedRow(*list1_);
    if (source < 0) {
        ui::information(QStringLiteral("Zuerst ein Feld in der Quelldatei markieren"));
        return;
    }
    const int target = selectedRow(*list2_);
    if (target < 0) {
        ui::information(QStringLiteral("Zuerst ein Feld in der Zieldatei markieren"));
        return;
    }
    paarAnhaengen(source, target);
}

void ImportAssistent::Aufheben()
{
    const int k = selectedRow(*list3_);
    if (k < 0) {
        ui::information(QStringLiteral("Zuerst ein Feld in der Zuordnungsdatei markieren"));
        return;
    }
    delete list3_->takeItem(k);
    delete list4_->takeItem(k);
    delete list5_->takeItem(k);
}

void ImportAssistent::AutomatischeZuordnung()
{
    list3_->clear();
    list4_->clear();
    list5_->clear();
    for (int i = 0; i < list1_->count(); ++i) {
        for (int j = 0; j < list2_->count(); ++j) {
            if (list1_->item(i)->text().compare(list2_->item(j)->text(), Qt::CaseInsensitive) == 0)
                paarAnhaengen(i, j);
        }
    }
}

void ImportAssistent::zeigeMuster()
{
    const int s = selectedRow(*list1_);
    if (s < 0 || !label4_)
        return;
    try {
        label4_->setText(auftrag_.table->hasRow() ? sourceText(auftrag_.table->value(s)) : QString());
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
}

void ImportAssistent::Importieren()
{
    if (list3_->count() == 0) {
        ui::information(QStringLiteral("Zuerst Felder zuordnen"));
        return;
    }
    const MasterDataKind& kind = *auftrag_.kind;
    std::vector<FieldPair> pairs;
    for (int k = 0; k < list3_->count(); ++k)
        pairs.push_back({list4_->item(k)->text().toInt(), list5_->item(k)->text().toInt()});
    if (const std::optional<QString> frage = unpairedNumberQuestion(kind, pairs)) {
        if (ui::question(*frage, ui::MessageButtons::YesNo, ui::MessageButton::Yes) == ui::MessageButton::Yes)
            return;
    }
    const std::vector<int> assignment = fieldAssignment(pairs, kind.fieldCount());

    ConversionContext context;
    db::Database& db = firmenDatenbank();
    try {
        if (reads(kind, ImportRead::KnownGroup))
            context.groups =
                firstColumn(db, QStringLiteral("K_Grname_Tabelle"), QStringLiteral("Gruppenname"));
        if (reads(kind, ImportRead::KnownKeyword))
            context.keywords =
                firstColumn(db, QStringLiteral("K_Stichw_Tabelle"), QStringLiteral("Stichwort"));
        context.quantityFormat = G().Format_Menge;
        context.priceFormat = G().Format_Preis;
        ImportReport report;
        if (textQuelle()) {
            QFile file(auftrag_.importFile);
            if (!file.open(QIODevice::ReadOnly))
                throw db::jetError(db::err::FileNotFound, auftrag_.importFile);
            TextLineRecords records(file, check1_->isChecked(), kind.importRules.articleLines);
            report = runImport(db, kind, records, assignment, context, importBoxes());
        } else {
            TableRecords records(*auftrag_.table);
            report = runImport(db, kind, records, assignment, context, importBoxes());
        }
        ui::information(reportText(report));
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
    accept();
}

} // namespace zv::exchange
