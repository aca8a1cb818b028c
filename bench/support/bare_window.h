#pragma once

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

// The bare Qt side of a window benchmark: the window as a plain Qt program would write it, with
// SQLite read directly. Rows are read by id in blocks of 64 (as the program reads them), the
// fields written into as many plain boxes of each kind as the program's window shows, and grids
// are a plain QTableView over a minimal model.
namespace zv::bench
{

// A row as read: each column's value as SQLite gives it (the row's id first).
using BareRow = std::vector<QVariant>;

// A value as a box shows it: text as it is, numbers with two decimals in German.
inline QString bareText(const QVariant& value)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    switch (value.typeId()) {
    case QMetaType::Double:
        return deutsch.toString(value.toDouble(), 'f', 2);
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

// Rows of one table read by id, up to 64 in one statement, and kept by id.
class BareRows
{
  public:
    static constexpr int Block = 64;

    BareRows(sqlite3* db, const std::string& tabelle, const std::string& spalten = "*")
    {
        std::string sql = "SELECT rowid, " + spalten + " FROM " + tabelle + " WHERE rowid IN (?";
        for (int i = 1; i < Block; ++i) {
            sql += ",?";
        }
        if (sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &block_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(1);
        }
    }
    ~BareRows() { sqlite3_finalize(block_); }
    BareRows(const BareRows&) = delete;
    BareRows& operator=(const BareRows&) = delete;

    // The row of ids[i]; where it is not kept, it and the rows after it (a block) are read.
    const BareRow& row(const std::vector<sqlite3_int64>& ids, std::size_t i)
    {
        const auto kept = rows_.constFind(ids[i]);
        if (kept != rows_.cend()) {
            return *kept;
        }
        for (int k = 0; k < Block; ++k) {
            if (i + std::size_t(k) < ids.size()) {
                sqlite3_bind_int64(block_, k + 1, ids[i + std::size_t(k)]);
            } else {
                sqlite3_bind_null(block_, k + 1);
            }
        }
        while (sqlite3_step(block_) == SQLITE_ROW) {
            BareRow zeile(std::size_t(sqlite3_column_count(block_)));
            for (int c = 0; c < sqlite3_column_count(block_); ++c) {
                switch (sqlite3_column_type(block_, c)) {
                case SQLITE_INTEGER:
                    zeile[std::size_t(c)] = qlonglong(sqlite3_column_int64(block_, c));
                    break;
                case SQLITE_FLOAT:
                    zeile[std::size_t(c)] = sqlite3_column_double(block_, c);
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    zeile[std::size_t(c)] =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(block_, c)),
                                          sqlite3_column_bytes(block_, c));
                }
            }
            rows_.insert(zeile.front().toLongLong(), std::move(zeile));
        }
        sqlite3_reset(block_);
        return rows_[ids[i]];
    }
    void vergiss() { rows_.clear(); }

  private:
    sqlite3_stmt* block_ = nullptr;
    QHash<sqlite3_int64, BareRow> rows_;
};

enum class BareBox {
    Line,         // QLineEdit
    List,         // QComboBox to choose from
    EditableList, // editable QComboBox
    Memo,         // QPlainTextEdit
    Check,        // QCheckBox
    Kept,         // a field whose box is not shown: its value is kept
};

// The input boxes a window shows, by kind (a list's own line edit not counted apart).
struct BoxCounts {
    int lines = 0;
    int lists = 0;
    int editableLists = 0;
    int memos = 0;
    int checks = 0;
    bool operator==(const BoxCounts&) const = default;
    void print(const char* wer) const
    {
        std::printf("# %s: %d line edits, %d lists, %d editable lists, %d multi-line boxes, %d check boxes\n",
                    wer, lines, lists, editableLists, memos, checks);
    }
};

inline BoxCounts countBoxes(const QWidget& fenster)
{
    BoxCounts zahl;
    const auto sichtbar = [&fenster](const QWidget* w) { return w->isVisibleTo(&fenster); };
    for (const QLineEdit* zeile : fenster.findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QComboBox*>(zeile->parentWidget()) && sichtbar(zeile)) {
            ++zahl.lines;
        }
    }
    for (const QComboBox* liste : fenster.findChildren<QComboBox*>()) {
        if (sichtbar(liste)) {
            ++(liste->isEditable() ? zahl.editableLists : zahl.lists);
        }
    }
    for (const QPlainTextEdit* memo : fenster.findChildren<QPlainTextEdit*>()) {
        zahl.memos += sichtbar(memo) ? 1 : 0;
    }
    for (const QCheckBox* haken : fenster.findChildren<QCheckBox*>()) {
        zahl.checks += sichtbar(haken) ? 1 : 0;
    }
    return zahl;
}

// Boxes of the counted kinds, line edits first, then lists, editable lists, multi-line boxes and
// check boxes (a row's columns go to them in that order).
inline std::vector<BareBox> boxesLike(const BoxCounts& zahl)
{
    std::vector<BareBox> arten;
    const std::pair<BareBox, int> teile[] = {{BareBox::Line, zahl.lines},
                                             {BareBox::List, zahl.lists},
                                             {BareBox::EditableList, zahl.editableLists},
                                             {BareBox::Memo, zahl.memos},
                                             {BareBox::Check, zahl.checks}};
    for (const auto& [art, anzahl] : teile) {
        arten.insert(arten.end(), std::size_t(std::max(anzahl, 0)), art);
    }
    return arten;
}

// A window of plain boxes with a caption each, four to a line; column `erste + i` of a row goes
// to the box of field i. A box is written only where its text changes. As a careful Qt program
// does while it browses, the window keeps the row it is given and writes the boxes when it next
// waits for events, and they are drawn in that turn: a quick run of steps writes the boxes once,
// for the row the screen shows, as the program's record windows defer their box texts to the next
// paint.
class BareWindow : public QWidget
{
  public:
    explicit BareWindow(const std::vector<BareBox>& arten)
        : raster_(new QGridLayout(this)), felder_(arten.size())
    {
        for (const BareBox art : arten) {
            fuegeHinzu(art);
        }
    }

    // Boxes of these kinds added after those of the fields, written by the caller.
    void ergaenze(const BoxCounts& zahl)
    {
        const std::pair<BareBox, int> mehr[] = {{BareBox::Line, zahl.lines},
                                                {BareBox::List, zahl.lists},
                                                {BareBox::EditableList, zahl.editableLists},
                                                {BareBox::Memo, zahl.memos},
                                                {BareBox::Check, zahl.checks}};
        for (const auto& [art, anzahl] : mehr) {
            for (int i = 0; i < anzahl; ++i) {
                fuegeHinzu(art);
            }
        }
    }
    BoxCounts counts() const { return countBoxes(*this); }
    QWidget* box(int i) const { return boxes_.at(std::size_t(i)); }

    void zeige(const BareRow& zeile, int erste = 1)
    {
        vorgemerkt_ = zeile;
        ersteSpalte_ = std::size_t(erste);
        vormerken();
    }
    void leere()
    {
        vorgemerkt_.clear();
        ersteSpalte_ = 0;
        vormerken();
    }
    // The boxes written now with the row given last (as drawing the window would).
    void schreibe()
    {
        if (!geplant_) {
            return;
        }
        geplant_ = false;
        for (std::size_t i = 0; i < felder_; ++i) {
            const std::size_t spalte = ersteSpalte_ + i;
            QVariant wert = spalte < vorgemerkt_.size() ? vorgemerkt_[spalte] : QVariant();
            if (arten_[i] == BareBox::Kept) {
                behalten_[i] = std::move(wert); // its text is made only when its box would be built
            } else {
                setze(i, bareText(wert));
            }
        }
        // Drawn in this same turn, as the program's boxes are: the boxes' requests to be drawn,
        // made by the writes above, would otherwise wait for the next turn of the event loop.
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    }

  private:
    void vormerken()
    {
        if (!geplant_) {
            geplant_ = true;
            QMetaObject::invokeMethod(this, &BareWindow::schreibe, Qt::QueuedConnection);
        }
    }
    void fuegeHinzu(BareBox art)
    {
        QWidget* box = nullptr;
        switch (art) {
        case BareBox::Line:
            box = new QLineEdit(this);
            break;
        case BareBox::List:
        case BareBox::EditableList: {
            auto* liste = new QComboBox(this);
            liste->setEditable(art == BareBox::EditableList);
            box = liste;
            break;
        }
        case BareBox::Memo:
            box = new QPlainTextEdit(this);
            box->setFixedHeight(3 * fontMetrics().lineSpacing() + 10);
            break;
        case BareBox::Check:
            box = new QCheckBox(QStringLiteral("Feld"), this);
            break;
        case BareBox::Kept:
            break;
        }
        if (box) {
            raster_->addWidget(new QLabel(QStringLiteral("Feld %1:").arg(boxes_.size()), this), sichtbar_ / 4,
                               2 * (sichtbar_ % 4));
            raster_->addWidget(box, sichtbar_ / 4, 2 * (sichtbar_ % 4) + 1);
            ++sichtbar_;
        }
        boxes_.push_back(box);
        arten_.push_back(art);
        behalten_.emplace_back();
    }
    void setze(std::size_t i, const QString& text)
    {
        switch (arten_[i]) {
        case BareBox::Line: {
            auto* zeile = static_cast<QLineEdit*>(boxes_[i]);
            if (zeile->text() != text) {
                zeile->setText(text);
            }
            break;
        }
        case BareBox::List: {
            auto* liste = static_cast<QComboBox*>(boxes_[i]);
            liste->setCurrentIndex(liste->findText(text));
            break;
        }
        case BareBox::EditableList: {
            auto* liste = static_cast<QComboBox*>(boxes_[i]);
            if (liste->currentText() != text) {
                liste->setEditText(text);
            }
            break;
        }
        case BareBox::Memo: {
            auto* memo = static_cast<QPlainTextEdit*>(boxes_[i]);
            if (memo->toPlainText() != text) {
                memo->setPlainText(text);
            }
            break;
        }
        case BareBox::Check:
            static_cast<QCheckBox*>(boxes_[i])->setChecked(text == QLatin1String("1"));
            break;
        case BareBox::Kept:
            break;
        }
    }

    QGridLayout* raster_;
    std::size_t felder_; // the boxes of the fields, before those added
    int sichtbar_ = 0;
    std::vector<QWidget*> boxes_; // children of the window; none for a kept field
    std::vector<BareBox> arten_;
    std::vector<QVariant> behalten_; // the values of the fields whose boxes are not shown
    BareRow vorgemerkt_; // the row the boxes are written with when the window next waits for events
    std::size_t ersteSpalte_ = 1;
    bool geplant_ = false;
};

// The visible input boxes of a window by kind, in the order countBoxes counts them and a bare
// window made by boxesLike holds them.
inline std::vector<QWidget*> boxesInOrder(const QWidget& fenster)
{
    const auto sichtbar = [&fenster](const QWidget* w) { return w->isVisibleTo(&fenster); };
    std::vector<QWidget*> zeilen, listen, offeneListen, memos, haken;
    for (QLineEdit* zeile : fenster.findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QComboBox*>(zeile->parentWidget()) && sichtbar(zeile))
            zeilen.push_back(zeile);
    }
    for (QComboBox* liste : fenster.findChildren<QComboBox*>()) {
        if (sichtbar(liste))
            (liste->isEditable() ? offeneListen : listen).push_back(liste);
    }
    for (QPlainTextEdit* memo : fenster.findChildren<QPlainTextEdit*>()) {
        if (sichtbar(memo))
            memos.push_back(memo);
    }
    for (QCheckBox* h : fenster.findChildren<QCheckBox*>()) {
        if (sichtbar(h))
            haken.push_back(h);
    }
    std::vector<QWidget*> alle;
    for (const auto* teil : {&zeilen, &listen, &offeneListen, &memos, &haken})
        alle.insert(alle.end(), teil->begin(), teil->end());
    return alle;
}

// While it lives, each box of a bare window made by boxesLike has the size of the program's box of
// its place (the window shown and laid out) and is switched on or off as that box is: drawing a box
// costs by its size and look (a browsing window shows its boxes switched off), so a step that draws
// the boxes draws the same on both sides. The boxes are as they were again at its end.
class SameBoxes
{
  public:
    SameBoxes(BareWindow& bare, const QWidget& programm)
    {
        const std::vector<QWidget*> vorbild = boxesInOrder(programm);
        for (std::size_t i = 0; i < vorbild.size(); ++i) {
            gleich(bare.box(int(i)), *vorbild[i]);
        }
    }
    // Each bare box as the program's box given with it (a window whose bare boxes stand in the
    // order of its fields: each field's box as the program's box of that field).
    explicit SameBoxes(const std::vector<std::pair<QWidget*, const QWidget*>>& paare)
    {
        for (const auto& [box, vorbild] : paare) {
            if (vorbild)
                gleich(box, *vorbild);
        }
    }
    ~SameBoxes()
    {
        for (const Frueher& f : frueher_) {
            f.box->setMinimumSize(f.kleinste);
            f.box->setMaximumSize(f.groesste);
            f.box->setEnabled(f.an);
        }
    }
    SameBoxes(const SameBoxes&) = delete;
    SameBoxes& operator=(const SameBoxes&) = delete;

  private:
    void gleich(QWidget* box, const QWidget& vorbild)
    {
        if (!box)
            return;
        frueher_.push_back({box, box->minimumSize(), box->maximumSize(), box->isEnabled()});
        box->setFixedSize(vorbild.size());
        box->setEnabled(vorbild.isEnabled());
    }
    struct Frueher {
        QWidget* box;
        QSize kleinste;
        QSize groesste;
        bool an;
    };
    std::vector<Frueher> frueher_;
};

// A minimal table model over a slice of an order: `zeilen` rows, of which those from `erste` on
// have their ids in hand; a cell of another row is empty. Cells are read when asked for.
class BareTableModel : public QAbstractTableModel
{
  public:
    BareTableModel(BareRows& lesen, int spalten) : lesen_(lesen), spalten_(spalten) {}

    void setze(long zeilen, long erste, std::vector<sqlite3_int64> ids)
    {
        beginResetModel();
        zeilen_ = zeilen;
        erste_ = erste;
        ids_ = std::move(ids);
        endResetModel();
    }
    int rowCount(const QModelIndex& eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(zeilen_);
    }
    int columnCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : spalten_; }
    QVariant data(const QModelIndex& index, int rolle) const override
    {
        const long i = index.row() - erste_;
        if (rolle != Qt::DisplayRole || i < 0 || i >= long(ids_.size())) {
            return {};
        }
        const BareRow& zeile = lesen_.row(ids_, std::size_t(i));
        const std::size_t spalte = std::size_t(index.column()) + 1;
        return spalte < zeile.size() ? bareText(zeile[spalte]) : QString();
    }

  private:
    BareRows& lesen_;
    int spalten_;
    long zeilen_ = 0;
    long erste_ = 0;
    std::vector<sqlite3_int64> ids_;
};

} // namespace zv::bench
