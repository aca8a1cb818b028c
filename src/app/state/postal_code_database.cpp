#include "app/state/postal_code_database.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QApplication>
#include <QFile>

namespace zv
{
namespace
{

QWidget* hauptfenster()
{
    return QApplication::activeWindow();
}

// The hourglass on the main window for the life of the object.
class Sanduhr
{
  public:
    Sanduhr() : fenster_(hauptfenster()) { Mauszeiger_Sanduhr(fenster_); }
    ~Sanduhr() { Mauszeiger_Normal(fenster_); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

  private:
    QWidget* fenster_;
};

} // namespace

db::TableDef plzTabellendefinition()
{
    using db::FieldType;
    return db::TableDef{QStringLiteral("Plz_Tabelle"),
                        {{QStringLiteral("Land"), FieldType::Text, 3},
                         {QStringLiteral("Postleitzahl"), FieldType::Text, 10},
                         {QStringLiteral("Ort"), FieldType::Text, 50},
                         {QStringLiteral("Postleitzahl_Long"), FieldType::Long, 0}},
                        {{QStringLiteral("Land_Index"), QStringLiteral("Land"), false},
                         {QStringLiteral("Plz_Index"), QStringLiteral("Postleitzahl"), false},
                         {QStringLiteral("Plz_Long_Index"), QStringLiteral("Postleitzahl_Long"), false}}};
}

bool Neue_Plz_Datenbank()
{
    G().PlzDB_Pfad = ProgrammDatei(QString::fromLatin1(PlzDB_Dateiname));
    const QString pfad = G().PlzDB_Pfad;
    std::optional<db::Database> neu;
    {
        Sanduhr sanduhr;
        try {
            neu = db::Database::create(pfad);
        } catch (const std::exception&) {
            neu.reset();
        }
        if (neu) {
            try {
                neu->createTable(plzTabellendefinition());
                neu->close();
                neu.reset();
                G().PlzDB = db::Database::open(pfad);
                return true;
            } catch (const std::exception& fehler) {
                neu.reset();
                G().PlzDB.reset();
                // A half-built file would be taken for a valid postal-code database at the next start.
                QFile::remove(pfad);
                const QString text = runtime::errorInfoFrom(fehler).text;
                ui::showMessage({.text = QStringLiteral("Fehler während der Datenbank-Erstellung der "
                                                        "Postleitzahl-Datenbank\r\n") +
                                         text});
                return false;
            }
        }
    }
    ui::showMessage({.text = QStringLiteral("Konnte Postleitzahl-Datenbank nicht erstellen")});
    return false;
}

bool oeffnePlzDatenbank()
{
    G().PlzDB_Pfad = ProgrammDatei(QString::fromLatin1(PlzDB_Dateiname));
    try {
        G().PlzDB = db::Database::open(G().PlzDB_Pfad);
        return true;
    } catch (const db::DbError& fehler) {
        G().PlzDB.reset();
        if (fehler.number() != db::err::FileNotFound) {
            Fehler_Anzeigen(fehler);
            return false;
        }
    }
    return Neue_Plz_Datenbank();
}

std::vector<QVariant> orteZurPostleitzahl(const QString& land, std::int32_t plz)
{
    if (!G().PlzDB || !G().PlzDB->isOpen()) {
        throw db::jetError(db::err::General, QStringLiteral("Postleitzahl-Datenbank nicht geöffnet"));
    }
    std::vector<QVariant> orte;
    const auto tabelle = G().PlzDB->openTable(QStringLiteral("Plz_Tabelle"));
    tabelle->setIndex(QStringLiteral("Plz_Long_Index"));
    tabelle->Seek(QStringLiteral("="), {plz});
    if (tabelle->NoMatch()) {
        return orte;
    }
    const QString gesuchtesLand = land.toUpper();
    const int landFeld = tabelle->fieldIndex(QStringLiteral("Land"));
    const int ortFeld = tabelle->fieldIndex(QStringLiteral("Ort"));
    const int plzFeld = tabelle->fieldIndex(QStringLiteral("Postleitzahl_Long"));
    for (; !tabelle->AtEOF(); tabelle->MoveNext()) {
        const QVariant wert = tabelle->field(plzFeld);
        if (wert.isNull() || wert.toLongLong() != plz) {
            break;
        }
        if (tabelle->field(landFeld).toString().toUpper() == gesuchtesLand) {
            orte.push_back(tabelle->field(ortFeld));
        }
    }
    return orte;
}

QString Ohne_Anfuehrungszeichen(const QString& wert)
{
    QString text = wert;
    if (text.startsWith(QLatin1Char('"'))) {
        text.remove(0, 1);
    }
    if (text.endsWith(QLatin1Char('"'))) {
        text.chop(1);
    }
    return text;
}

} // namespace zv
