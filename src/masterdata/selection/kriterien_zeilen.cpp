/*
 * Shows two criteria rows of field, operator and value with a link between them, and hands the
 * input out row by row or writes it to the Such_ globals. A combo box position doubles as the
 * index into the kind's fields, which is how a chosen caption becomes a field name, a type and a
 * length. Choosing a field runs feldGewaehlt, which adapts operators and value to it as the
 * options ask. The event filter on the inputs adds date handling on leaving a value and clearing a
 * combo box with Delete.
 */
#include "masterdata/selection/kriterien_zeilen.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/kunden_daten.h"
#include "platform/format/date_text.h"
#include "platform/ui/messages/error_box.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace zv
{

KriterienZeilen::KriterienZeilen(const MasterDataKind& kind, const QStringList& beschriftungen,
                                 Optionen optionen, QWidget* parent)
    : QWidget(parent), kind_(kind), optionen_(std::move(optionen))
{
    auto* grid = new QGridLayout(this);
    for (int spalte = 0; spalte < optionen_.spaltenkoepfe.size(); ++spalte) {
        grid->addWidget(new QLabel(optionen_.spaltenkoepfe[spalte], this), 0, spalte);
    }
    // A negative count offers all fields. The captions must stand in the order of kind.fields,
    // because zeile() looks the field up by position.
    const int anzahl = optionen_.anzahlFelder < 0 ? kind.fieldCount() : optionen_.anzahlFelder;
    for (int i = 0; i < 2; ++i) {
        feld_[std::size_t(i)] = new QComboBox(this);
        feld_[std::size_t(i)]->setObjectName(QStringLiteral("cFeldname_%1").arg(i));
        feld_[std::size_t(i)]->addItems(beschriftungen.mid(0, anzahl));
        operator_[std::size_t(i)] = new QComboBox(this);
        operator_[std::size_t(i)]->setObjectName(QStringLiteral("cOperator_%1").arg(i));
        operator_[std::size_t(i)]->addItems(optionen_.operatoren);
        wert_[std::size_t(i)] = new QLineEdit(this);
        wert_[std::size_t(i)]->setObjectName(QStringLiteral("cEdit_%1").arg(i));
        wert_[std::size_t(i)]->installEventFilter(this);
        feld_[std::size_t(i)]->installEventFilter(this);
        operator_[std::size_t(i)]->installEventFilter(this);
        // Grid row 0 is for the column heads and row 2 for the link, which leaves 1 and 3 for the
        // criteria.
        const int zeile = i == 0 ? 1 : 3;
        grid->addWidget(feld_[std::size_t(i)], zeile, 0);
        grid->addWidget(operator_[std::size_t(i)], zeile, 1);
        grid->addWidget(wert_[std::size_t(i)], zeile, 2);
        // activated reports a choice by the user, not setCurrentIndex, so the constructor calls
        // feldGewaehlt(0) itself for the preset field.
        connect(feld_[std::size_t(i)], &QComboBox::activated, this, [this, i] { feldGewaehlt(i); });
    }
    verknuepfung_ = new QComboBox(this);
    verknuepfung_->setObjectName(QStringLiteral("Combo1"));
    verknuepfung_->setEditable(optionen_.verknuepfungEditierbar);
    verknuepfung_->addItems({QStringLiteral("and"), QStringLiteral("or")});
    verknuepfung_->installEventFilter(this);
    grid->addWidget(verknuepfung_, 2, 0);

    operator_[0]->setCurrentIndex(0);
    // Filling an empty combo box selects its first entry, so the second row has to be set to
    // unused explicitly.
    operator_[1]->setCurrentIndex(-1);
    verknuepfung_->setCurrentIndex(0);
    feld_[0]->setCurrentIndex(0);
    feld_[1]->setCurrentIndex(-1);
    feldGewaehlt(0);
    // The link box is created last and would come last in the tab order; the chain puts it between
    // the two rows.
    setTabOrder(feld_[0], operator_[0]);
    setTabOrder(operator_[0], wert_[0]);
    setTabOrder(wert_[0], verknuepfung_);
    setTabOrder(verknuepfung_, feld_[1]);
    setTabOrder(feld_[1], operator_[1]);
    setTabOrder(operator_[1], wert_[1]);
}

bool KriterienZeilen::hatFeld(int i) const
{
    return feld_[std::size_t(i)]->currentIndex() >= 0;
}

bool KriterienZeilen::hatOperator(int i) const
{
    return operator_[std::size_t(i)]->currentIndex() >= 0;
}

// Gives the field's name, not its caption. The value is returned even when no field or operator is
// chosen.
KriteriumZeile KriterienZeilen::zeile(int i) const
{
    const int position = feld_[std::size_t(i)]->currentIndex();
    return {position < 0 ? QString() : kind_.fields[std::size_t(position)].Feldname,
            hatOperator(i) ? operator_[std::size_t(i)]->currentText() : QString(),
            wert_[std::size_t(i)]->text()};
}

QString KriterienZeilen::verknuepfung() const
{
    return verknuepfung_->currentText();
}

// A row without a field is handed over as three empty texts, so neither a value typed there nor
// the row of an earlier search gets through.
void KriterienZeilen::schreibeSuchUebergabe() const
{
    for (int i = 0; i < 2; ++i) {
        const KriteriumZeile z = hatFeld(i) ? zeile(i) : KriteriumZeile{};
        G().Such_Feldname[std::size_t(i)] = z.feld;
        G().Such_Operator[std::size_t(i)] = z.op;
        G().Such_Wert[std::size_t(i)] = z.wert;
    }
    G().Such_Verknuepfung = verknuepfung();
}

void KriterienZeilen::feldGewaehlt(int i)
{
    const int position = feld_[std::size_t(i)]->currentIndex();
    QLineEdit* wert = wert_[std::size_t(i)];
    // With operators that depend on the field, the user has to choose one anew after each change
    // of field; this also undoes the operator the constructor preset for the first row.
    if (optionen_.operatorenFuerFeld) {
        QComboBox* operatoren = operator_[std::size_t(i)];
        operatoren->clear();
        operatoren->addItems(position < 0 ? optionen_.operatoren : optionen_.operatorenFuerFeld(position));
        operatoren->setCurrentIndex(-1);
    }
    if (!optionen_.wertLaengeNachFeld && !optionen_.laengeFuerFeld) {
        return;
    }
    // The old value belonged to another field, and its length may not fit the new limit.
    wert->clear();
    int laenge = 0;
    if (position >= 0 && optionen_.laengeFuerFeld) {
        laenge = optionen_.laengeFuerFeld(position);
    } else if (position >= 0) {
        const FeldDef& feld = kind_.fields[std::size_t(position)];
        // Typ 8, which wertVerlassen treats as a date, gets the 10 characters of dd.mm.yyyy; other
        // fields get their own size, so a Groesse of 30 allows 30. laengeFuerFeld, when given,
        // overrides both.
        laenge = feld.Typ == 8 ? 10 : feld.Groesse;
    }
    // A length of 0, as when no field is chosen, means no particular limit; 32767 is the line
    // edit's own default.
    wert->setMaxLength(laenge > 0 ? laenge : 32767);
}

void KriterienZeilen::wertVerlassen(int i)
{
    const int position = feld_[std::size_t(i)]->currentIndex();
    QLineEdit* wert = wert_[std::size_t(i)];
    if (!optionen_.datumNormalisieren || position < 0 || wert->text().isEmpty() ||
        kind_.fields[std::size_t(position)].Typ != 8) {
        return;
    }
    // Text that cannot be read as a date is replaced by an empty value.
    wert->setText(format::NormalizeDate(wert->text()).value_or(QString()));
}

bool KriterienZeilen::eventFilter(QObject* watched, QEvent* event)
{
    // FocusOut also comes when the whole window loses focus, so the value may be normalised before
    // the user has moved on.
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 2; ++i) {
            if (watched == wert_[std::size_t(i)]) {
                wertVerlassen(i);
            }
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::ShiftModifier)) {
            // The filter watches the value inputs too; for them the cast gives null, and Delete
            // only edits their text.
            if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo != nullptr) {
                combo->setCurrentIndex(-1);
                // An editable box can hold typed text that belongs to no entry, so its text is
                // emptied separately.
                if (combo->isEditable()) {
                    combo->setEditText({});
                }
            }
        }
    }
    // The base class returns false, so the widgets still get their events after the extra
    // handling.
    return QWidget::eventFilter(watched, event);
}

// Returns an empty list both for a kind without a caption table and after a failed read, which is
// reported to the user here and not passed on to the caller.
QStringList leseBeschriftungen(const MasterDataKind& kind)
{
    QStringList texte;
    if (kind.captionTable.isEmpty()) {
        return texte;
    }
    try {
        texte = kunden::leseFreifelder(firmenDatenbank(), kind.captionTable);
    } catch (...) {
        Fehler_Anzeigen();
    }
    return texte;
}

} // namespace zv
