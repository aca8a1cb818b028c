#pragma once

#include "app/KundenInp.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QTemporaryDir>
#include <memory>

namespace zv::handbuch
{

// A small firm as a new user's first week leaves it, in a temporary folder: the default rows of a
// new firm, three customers, three articles (two of them sold by the second supplier), two
// suppliers, an employee, a few accounts, a transfer in the payment list, an invoice with two
// positions and a few bookings of this year's cash book, each entered through the program's
// own windows, stores and record rules as a user's entries are. The program folder beside it
// holds the default layouts; the program is started on the firm as main() starts it, with every
// window registered, and its main window shows the first customer. Every message box is answered
// with its default button and recorded instead of shown.
class Probefirma
{
  public:
    // `layoutordner`: the folder of the default layouts, copied into the program folder.
    // `datenordner`: the folder of the firm's files, emptied first (the windows show its path);
    // without one a temporary folder.
    explicit Probefirma(const QString& layoutordner, const QString& datenordner = {});
    ~Probefirma();
    Probefirma(const Probefirma&) = delete;
    Probefirma& operator=(const Probefirma&) = delete;

    KundenInp& hauptfenster() { return *haupt_; }
    QString firmendatei() const;
    // The folder of the firm's files, and the folder the pictures show in its place.
    QString ordner() const { return daten_; }
    static constexpr const char* GezeigterOrdner = "/home/lorenz/Firmen";
    // A text file of two customers in the form the import reads: field names in the first line,
    // each field closed by ";".
    QString importdatei() const;
    static constexpr const char* Rechnungsnummer = "400000";
    // The texts of the message boxes shown so far.
    QStringList meldungen() const { return meldungen_.shownTexts(); }

  private:
    QTemporaryDir programm_;
    QTemporaryDir temporaer_;
    QString daten_;
    ui::ScriptedResponder meldungen_;
    std::unique_ptr<KundenInp> haupt_;
};

} // namespace zv::handbuch
