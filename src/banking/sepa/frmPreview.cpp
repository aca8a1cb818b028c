/*
 * Shows a local HTML file in a text browser and prints what is shown. setFilename fills the
 * browser's document, and drucken has dokumentSeiten turn that same document into pages for
 * print::PagedOutput, so it has to be called after the file is set. Both the browser and its
 * document are subclasses that answer every request for a resource with nothing.
 */
#include "banking/sepa/frmPreview.h"

#include "banking/sepa/begleitzettel_druck.h"
#include "platform/print/paged_output.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zv::banking
{
namespace
{

// A browser, and a document under it, that fetch no resource at all (a document loads local files
// by itself): the page's text is set from the file, nothing else.
class AbgeschlossenerBrowser : public QTextBrowser
{
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

class AbgeschlossenesDokument : public QTextDocument
{
  public:
    using QTextDocument::QTextDocument;

  protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

frmPreview::frmPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPointSize(9);
    setFont(schrift);

    browser_ = new AbgeschlossenerBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    // The document is a child of the browser and goes with it. It must be in place before
    // setFilename, because setHtml fills whichever document the browser has at that moment.
    browser_->setDocument(new AbgeschlossenesDokument(browser_));
    // A click on a link must neither replace the note in the view nor open another program.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    cmdPrint_ = new QPushButton(QStringLiteral("Drucken"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit_ = new QPushButton(QStringLiteral("Schließen"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton* k : {cmdPrint_, cmdExit_}) {
        // Push buttons in a dialog are auto-default, and Enter would otherwise press one of them.
        k->setAutoDefault(false);
        k->setFixedSize(113, 24); // 1695 × 330 twips
    }
    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(0, 7, 1, 7);
    leiste->setSpacing(1);
    leiste->addStretch(1);
    leiste->addWidget(cmdPrint_);
    leiste->addWidget(cmdExit_);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(browser_, 1);
    spalte->addLayout(leiste);

    connect(cmdPrint_, &QPushButton::clicked, this, [this] { drucken(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::accept);
    resize(696, 605); // 10440 × 8535 twips, with the bar
}

void frmPreview::setFilename(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        // Set as plain text, so characters such as < in the path are not read as markup.
        browser_->setPlainText(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad));
        return;
    }
    // The bytes are read as UTF-8, whatever character set the file itself declares.
    browser_->setHtml(QString::fromUtf8(datei.readAll()));
}

void frmPreview::drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return;
    print::ImageStore bilder;
    // Created after the dialog was accepted, so that the output starts with the printer and
    // settings chosen there.
    print::PagedOutput ausgabe(drucker);
    bool gedruckt = true;
    // Once a page fails, the && no longer calls addPage and the remaining pages are skipped.
    for (const print::Page& seite : dokumentSeiten(*browser_->document()))
        gedruckt = gedruckt && ausgabe.addPage(seite, bilder);
    // finish() stands on the left so that it runs even after a failed page; the other way round it
    // would be skipped.
    gedruckt = ausgabe.finish() && gedruckt;
    // A print that fails says so; the window stays open either way.
    if (!gedruckt)
        ui::warning(QStringLiteral("Der Begleitzettel konnte nicht gedruckt werden."));
}

} // namespace zv::banking
