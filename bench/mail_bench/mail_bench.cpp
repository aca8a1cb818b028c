// The serial mail to 1,000 customers, sent to a loopback SMTP server in the benchmark's own thread
// that answers at once (so the senders' own cost shows, not the server's): the program's run (the
// serial mail window, one connection, progress and cancel checks after every mail) against a bare
// Qt window sending the same 1,000 mails through libcurl over one connection with the same display
// (a status line and a progress dialog naming each address, drawn after every mail). Each run must
// deliver all 1,000 mails. Prints "MS serial_1000", "RATIO serial_1000 <program / bare Qt>",
// "MS serial_1000_bare", and the libcurl loop alone without any display on "INFO serial_1000_raw".
// Goal: ratio at most 1.5.
#include "app/state/global_state.h"
#include "bench_groesse.h"
#include "mail/MailAusw.h"
#include "mail/smtp_verbindung.h"
#include "platform/mail/smtp_session.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"
#include "smtp_sink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <curl/curl.h>
#include <functional>
#include <vector>

namespace
{

const int Kunden = zv::bench::groesse(1000, 20);
constexpr int Laeufe = 3;
const QByteArray Betreff = "Neuheiten im März";
const QByteArray Text = "Guten Tag,\r\nunsere Neuheiten für Sie.\r\n";
const QByteArray Versender = "versand@firma.example";

QByteArray adresse(int k)
{
    return "kunde" + QByteArray::number(k) + "@beispiel.de";
}

// The fastest of the runs, in milliseconds; a run that did not deliver every mail ends the bench.
double millis(const zv::bench::SmtpSink& senke, const char* wer, const std::function<void()>& lauf)
{
    double beste = 1e300;
    for (int i = 0; i < Laeufe; ++i) {
        const int vorher = senke.mails();
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        beste = std::min(beste, double(uhr.nsecsElapsed()) / 1e6);
        if (senke.mails() - vorher != Kunden) {
            std::fprintf(stderr, "wrong result: %s delivered %d of %d mails\n", wer, senke.mails() - vorher,
                         Kunden);
            std::exit(1);
        }
    }
    return beste;
}

// The same mails through libcurl alone: one handle, so one connection, one MIME text part each;
// `gesendet` is told after each mail.
void bareSchleife(int port, const std::function<void(int k, const QByteArray& an)>& gesendet = {})
{
    CURL* curl = curl_easy_init();
    const QByteArray url = "smtp://127.0.0.1:" + QByteArray::number(port);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + Versender + ">").constData());
    for (int k = 1; k <= Kunden; ++k) {
        const QByteArray an = adresse(k);
        curl_slist* empfaenger = curl_slist_append(nullptr, ("<" + an + ">").constData());
        curl_slist* kopf = curl_slist_append(nullptr, ("From: <" + Versender + ">").constData());
        kopf = curl_slist_append(kopf, ("To: <" + an + ">").constData());
        kopf = curl_slist_append(kopf, ("Subject: =?UTF-8?B?" + Betreff.toBase64() + "?=").constData());
        curl_mime* mime = curl_mime_init(curl);
        curl_mimepart* teil = curl_mime_addpart(mime);
        curl_mime_data(teil, Text.constData(), CURL_ZERO_TERMINATED);
        curl_mime_type(teil, "text/plain; charset=UTF-8");
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, empfaenger);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, kopf);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        if (curl_easy_perform(curl) != CURLE_OK)
            std::fprintf(stderr, "bare send %d failed\n", k);
        if (gesendet)
            gesendet(k, an);
        curl_mime_free(mime);
        curl_slist_free_all(kopf);
        curl_slist_free_all(empfaenger);
    }
    curl_easy_cleanup(curl);
}

// The bare Qt window: a status line and a progress dialog with a label and a bar, both naming the
// address of each mail and drawn after it.
void bareFenster(int port)
{
    QDialog fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    auto* status = new QLabel(&fenster);
    spalte->addWidget(status);
    QProgressDialog fortschritt(&fenster);
    fortschritt.setMinimumDuration(0);
    fortschritt.setRange(0, Kunden);
    fenster.show();
    fortschritt.show();
    bareSchleife(port, [&](int k, const QByteArray& an) {
        const QString adresse = QString::fromLatin1(an);
        fortschritt.setValue(k);
        fortschritt.setLabelText(
            QStringLiteral("Sende Mail an %1\n%2 von %3 E-Mails versendet").arg(adresse).arg(k).arg(Kunden));
        status->setText(QStringLiteral("Sende Mail an ") + adresse);
        QCoreApplication::processEvents();
    });
}

// The program's SMTP session alone, without the window: tells the window's share.
void sitzungslauf(bool mitLog)
{
    zv::mail::SmtpSettings einstellungen = zv::smtpAusGlobalen();
    if (!mitLog)
        einstellungen.logPath.clear();
    zv::mail::SmtpSession sitzung(einstellungen);
    for (int k = 1; k <= Kunden; ++k) {
        sitzung.send({.sender = QString::fromLatin1(Versender),
                      .recipient = QString::fromLatin1(adresse(k)),
                      .subject = QString::fromUtf8(Betreff),
                      .body = QString::fromUtf8(Text),
                      .attachmentPath = {}});
    }
}

void programmlauf()
{
    zv::MailAusw fenster(zv::customerKind());
    fenster.show();
    fenster.Text1->setText(QString::fromUtf8(Betreff));
    fenster.Text2->setPlainText(QString::fromUtf8(Text));
    fenster.PrintButton->click();
    if (fenster.result() != QDialog::Accepted)
        std::fprintf(stderr, "the serial run did not complete\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    zv::ui::ScriptedResponder boxen;
    zv::GlobalState& g = zv::G();
    g.AppPfad = ordner.path();
    g.FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    g.DB_Offen = true;
    for (int k = 1; k <= Kunden; ++k) {
        g.FirmenDB->execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, E_Mail) "
                                           "VALUES (?, ?, ?)"),
                            {QString::number(k), QStringLiteral("Firma %1").arg(k, 5, 10, QLatin1Char('0')),
                             QString::fromLatin1(adresse(k))});
    }
    const zv::bench::SmtpSink senke;
    g.SMTP_Servername = QStringLiteral("127.0.0.1");
    g.SMTP_Serverport = QString::number(senke.port());
    g.SMTP_Versender = QString::fromLatin1(Versender);

    const double roh = millis(senke, "the bare loop", [&] { bareSchleife(senke.port()); });
    const double bare = millis(senke, "the bare window", [&] { bareFenster(senke.port()); });
    const double programm = millis(senke, "the program", programmlauf);
    std::printf("# the program's SMTP session alone, without the window: %.1f ms, without its log %.1f ms\n",
                millis(senke, "the session", [] { sitzungslauf(true); }),
                millis(senke, "the session", [] { sitzungslauf(false); }));
    std::printf("MS serial_1000 %.1f\n", programm);
    std::printf("RATIO serial_1000 %.3f\n", programm / bare);
    std::printf("MS serial_1000_bare %.1f\n", bare);
    std::printf("INFO serial_1000_raw %.1f ms (libcurl alone), program / raw %.2f\n", roh, programm / roh);
    return 0;
}
