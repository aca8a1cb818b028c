// The serial mail to 1,000 customers, sent to a loopback SMTP server that the benchmark starts
// itself: the program's run (the serial mail window, one connection, progress and cancel checks
// after every mail) against a bare libcurl loop sending the same 1,000 mails over one connection.
// Prints "RATIO serial_1000 <program / bare loop>" and "MS serial_1000 <milliseconds>".
// Goal: ratio at most 1.5.
#include "app/global_state.h"
#include "mail/MailAusw.h"
#include "mail/smtp_verbindung.h"
#include "platform/ui/scripted_responder.h"
#include "schema/firm_database.h"
#include "support/smtp_test_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <curl/curl.h>
#include <functional>
#include <vector>

namespace
{

constexpr int Kunden = 1000;
constexpr int Laeufe = 3;
const QByteArray Betreff = "Neuheiten im März";
const QByteArray Text = "Guten Tag,\r\nunsere Neuheiten für Sie.\r\n";
const QByteArray Versender = "versand@firma.example";

QByteArray adresse(int k)
{
    return "kunde" + QByteArray::number(k) + "@beispiel.de";
}

// The fastest of the runs, in milliseconds.
double millis(const std::function<void()>& lauf)
{
    double beste = 1e300;
    for (int i = 0; i < Laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        beste = std::min(beste, double(uhr.nsecsElapsed()) / 1e6);
    }
    return beste;
}

// The same mails through libcurl alone: one handle, so one connection, one MIME text part each.
void bareSchleife(const QString& port)
{
    CURL* curl = curl_easy_init();
    const QByteArray url = "smtp://127.0.0.1:" + port.toLatin1();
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
        curl_mime_free(mime);
        curl_slist_free_all(kopf);
        curl_slist_free_all(empfaenger);
    }
    curl_easy_cleanup(curl);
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
    zv::test::SmtpTestServer server(zv::test::SmtpTestServer::Mode::Plain);
    g.SMTP_Servername = QStringLiteral("127.0.0.1");
    g.SMTP_Serverport = server.port();
    g.SMTP_Versender = QString::fromLatin1(Versender);

    const double roh = millis([&] { bareSchleife(server.port()); });
    const double programm = millis(programmlauf);
    std::printf("RATIO serial_1000 %.3f\n", programm / roh);
    std::printf("MS serial_1000 %.1f\n", programm);
    std::printf("MS serial_1000_bare_libcurl %.1f\n", roh);
    return 0;
}
