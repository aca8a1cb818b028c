#include "platform/report/ui/designer/sums_dialog.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/ui/designer/table_lines_editor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zv::report
{
namespace
{

enum SumColumn { SumName, SumValue, SumCondition, SumCounter, SumGroupBy, SumColumnCount };

} // namespace

SumsDialog::SumsDialog(const QVector<SumSpec>& sums, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(0, SumColumnCount, this)), errors_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Summen und Zähler"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        QStringLiteral("Summen über die gedruckten Zeilen, in Texten als {Name} einzufügen. "
                       "Wert und Bedingung sind Ausdrücke, z. B. Menge * Preis und MwSt = 19.\n"
                       "Gruppiert nach: ein Ausdruck, z. B. MwSt_Prozent; die Summe führt dann "
                       "einen Teil je Wert. Eine Tabellenzeile mit \"je Gruppe\" = MwSt_Prozent "
                       "druckt sich einmal je benutztem Wert, aufsteigend: darin ist {@Gruppe} der "
                       "Wert und {Name} der Teil der Summe, z. B. \"zzgl. {@Gruppe} % USt auf "
                       "{NettoJeSatz|#,##0.00}\"."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    table_->setObjectName(QStringLiteral("sumsTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Wert"),
                                       QStringLiteral("Bedingung"), QStringLiteral("Zähler"),
                                       QStringLiteral("Gruppiert nach")});
    table_->horizontalHeader()->setSectionResizeMode(SumValue, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(SumCondition, QHeaderView::Stretch);
    table_->setRowCount(int(sums.size()));
    for (int r = 0; r < sums.size(); ++r) {
        table_->setItem(r, SumName, new QTableWidgetItem(sums[r].name));
        table_->setItem(r, SumValue, new QTableWidgetItem(sums[r].value));
        table_->setItem(r, SumCondition, new QTableWidgetItem(sums[r].condition));
        table_->setItem(r, SumCounter, checkableItem(sums[r].counter));
        table_->setItem(r, SumGroupBy, new QTableWidgetItem(sums[r].groupBy));
    }
    layout->addWidget(table_, 1);
    auto* rowButtons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Summe hinzufügen"), this);
    add->setObjectName(QStringLiteral("addSumButton"));
    auto* remove = new QPushButton(QStringLiteral("Summe entfernen"), this);
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch(1);
    layout->addLayout(rowButtons);
    errors_->setObjectName(QStringLiteral("sumErrors"));
    errors_->setWordWrap(true);
    errors_->setStyleSheet(QStringLiteral("color:#b00000"));
    layout->addWidget(errors_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, [this] {
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setItem(row, SumName, new QTableWidgetItem(QStringLiteral("Summe%1").arg(row + 1)));
        table_->setItem(row, SumCounter, checkableItem(false));
        table_->setCurrentCell(row, SumValue);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (table_->rowCount() > 0)
            table_->removeRow(table_->currentRow() >= 0 ? table_->currentRow() : table_->rowCount() - 1);
        showErrors();
    });
    connect(table_, &QTableWidget::itemChanged, this, &SumsDialog::showErrors);
    resize(760, 400);
    showErrors();
}

QVector<SumSpec> SumsDialog::sums() const
{
    QVector<SumSpec> sums;
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto text = [this, r](int column) {
            const QTableWidgetItem* item = table_->item(r, column);
            return item ? item->text().trimmed() : QString();
        };
        const QTableWidgetItem* counter = table_->item(r, SumCounter);
        SumSpec s{text(SumName), text(SumValue), text(SumCondition),
                  counter && counter->checkState() == Qt::Checked, text(SumGroupBy)};
        if (!s.name.isEmpty())
            sums << s;
    }
    return sums;
}

void SumsDialog::showErrors()
{
    Layout layout;
    layout.sums = sums();
    errors_->setText(CompiledLayout(layout, QString()).errors().join(QChar('\n')));
}

} // namespace zv::report
