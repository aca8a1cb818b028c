/*
 * Holds a letter's three texts and its pictures and turns them into pages. An edit of a text drops
 * the cached layouts through contentsChange and is reported as contentChanged, unless
 * refreshFields() is at work. A picture lives in three hashes under one name and as a resource of
 * all three texts; storePicture() keeps these in step for addPicture(), restorePicture() and
 * takeContent(). pages() lays the letter out through the cache, and print() sends the chosen pages
 * to an output together with the pictures.
 */
#include "letters/document/letter_document.h"

#include "letters/document/field_object.h"
#include "letters/document/letter_pages.h"
#include "letters/document/letter_text.h"
#include "platform/print/paged_output.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace zv::briefe
{
namespace
{

constexpr auto kPictureScheme = "zvbild:";

// Pictures larger than this are refused: a letter holds logos and signatures, not posters.
constexpr qint64 kMaxPicturePixels = 40'000'000;

QImage readImage(const QByteArray& bytes, QByteArray* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked before decoding, so an oversized picture costs no memory for its pixels.
    // 8000 x 5000 is exactly 40,000,000 and passes, 8000 x 5001 does not; qint64 keeps the product
    // from overflowing.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    if (format)
        *format = reader.format();
    return reader.read();
}

} // namespace

// fields_ is declared before fieldObject_ and so exists when the field object is given it. setUp()
// runs before the signals are connected, so preparing the empty texts reports no edit.
LetterDocument::LetterDocument(QObject* parent, Use use)
    : QObject(parent), fieldObject_(std::make_unique<FieldObject>(fields_)),
      laidOut_(std::make_unique<LaidOutTexts>()), body_(new LetterText(this)), header_(new LetterText(this)),
      footer_(new LetterText(this)), use_(use)
{
    for (QTextDocument* document : {body_, header_, footer_}) {
        setUp(*document);
        connect(document, &QTextDocument::contentsChanged, this, [this] {
            if (!refreshing_)
                Q_EMIT contentChanged();
        });
        connect(document, &QTextDocument::contentsChange, this, [this] { laidOut_->clear(); });
    }
}

// Defined here because the unique_ptr members need the complete types of FieldObject and
// LaidOutTexts to delete them.
LetterDocument::~LetterDocument() = default;

void LetterDocument::setUp(QTextDocument& document)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    // Only the body can undo; header and footer record no steps.
    document.setUndoRedoEnabled(&document == body_);
    // Asking for the layout makes one, and every change lays the text out from then on.
    if (use_ == Use::Shown)
        prepare(document);
}

void LetterDocument::prepare(QTextDocument& document) const
{
    fieldObject_->attachTo(document);
    for (auto it = images_.cbegin(); it != images_.cend(); ++it)
        document.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
}

QTextDocument& LetterDocument::part(Part part) const
{
    switch (part) {
    case Part::Header:
        return *header_;
    case Part::Footer:
        return *footer_;
    case Part::Body:
        break;
    }
    return *body_;
}

void LetterDocument::refreshFields()
{
    // Laying the texts out again changes nothing in them.
    refreshing_ = true;
    for (QTextDocument* document : {body_, header_, footer_})
        document->markContentsDirty(0, document->characterCount());
    refreshing_ = false;
}

void LetterDocument::setPageSetup(const PageSetup& page)
{
    page_ = page;
}

void LetterDocument::clear()
{
    laidOut_->clear();
    for (QTextDocument* document : {body_, header_, footer_}) {
        document->clear();
        document->clearUndoRedoStacks();
    }
    pictureBytes_.clear();
    pictureKinds_.clear();
    images_.clear();
    nextPicture_ = 1;
    setModified(false);
}

// The other letter must not be this one, as clear() would empty the source first. Pictures go in
// before the texts, so that an inserted image format finds its resource as soon as it is laid out.
void LetterDocument::takeContent(const LetterDocument& other)
{
    clear();
    page_ = other.page_;
    for (auto it = other.images_.cbegin(); it != other.images_.cend(); ++it)
        storePicture(other.pictureBytes_.value(it.key()), other.pictureKinds_.value(it.key()), it.value(),
                     it.key());
    nextPicture_ = other.nextPicture_;
    for (Part which : {Part::Body, Part::Header, Part::Footer}) {
        QTextDocument& from = other.part(which);
        QTextDocument& to = part(which);
        // Switching undo off drops old steps and keeps the insertion from being recorded;
        // otherwise undo in the body could take the loaded text away again.
        to.setUndoRedoEnabled(false);
        if (!from.isEmpty() || from.begin().next().isValid())
            QTextCursor(&to).insertFragment(QTextDocumentFragment(&from));
        to.setUndoRedoEnabled(&to == body_);
    }
    fields_.takeCodes(other.fields_);
    setModified(false);
}

bool LetterDocument::isModified() const
{
    return body_->isModified() || header_->isModified() || footer_->isModified();
}

void LetterDocument::setModified(bool modified)
{
    for (QTextDocument* document : {body_, header_, footer_})
        document->setModified(modified);
}

QString LetterDocument::addPicture(const QByteArray& fileBytes)
{
    QByteArray format;
    const QImage image = readImage(fileBytes, &format);
    if (image.isNull())
        return {};
    QString name;
    // Passes over names already taken, so an embedded picture is never replaced by a new one.
    do
        name = QLatin1String(kPictureScheme) + QString::number(nextPicture_++);
    while (images_.contains(name));
    // PNG and JPEG bytes are stored as they came, so a JPEG loses nothing by being compressed a
    // second time.
    if (format == "png" || format == "jpeg" || format == "jpg")
        return storePicture(fileBytes, format == "png" ? QStringLiteral("png") : QStringLiteral("jpeg"),
                            image, name);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return storePicture(png, QStringLiteral("png"), image, name);
}

bool LetterDocument::restorePicture(const QString& name, const QByteArray& fileBytes)
{
    QByteArray format;
    const QImage image = readImage(fileBytes, &format);
    if (image.isNull() || (format != "png" && format != "jpeg" && format != "jpg"))
        return false;
    storePicture(fileBytes, format == "png" ? QStringLiteral("png") : QStringLiteral("jpeg"), image, name);
    // Moves the counter past the restored number: with nextPicture_ at 3, "zvbild:7" sets it to 8,
    // while "zvbild:1" leaves it at 3.
    if (name.startsWith(QLatin1String(kPictureScheme)))
        nextPicture_ = std::max(nextPicture_, name.mid(int(qstrlen(kPictureScheme))).toInt() + 1);
    return true;
}

QString LetterDocument::storePicture(QByteArray bytes, const QString& kind, const QImage& image,
                                     const QString& name)
{
    // Adding a resource does not send contentsChange, so the cached layouts have to be dropped
    // here.
    laidOut_->clear();
    pictureBytes_.insert(name, std::move(bytes));
    pictureKinds_.insert(name, kind);
    images_.insert(name, image);
    for (QTextDocument* document : {body_, header_, footer_})
        document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

QByteArray LetterDocument::pictureBytes(const QString& name) const
{
    return pictureBytes_.value(name);
}

QString LetterDocument::pictureKind(const QString& name) const
{
    return pictureKinds_.value(name);
}

QStringList LetterDocument::pictureNames() const
{
    QStringList names = images_.keys();
    // QHash has no fixed order; sorting makes the list repeatable. The order is that of strings,
    // so "zvbild:10" comes before "zvbild:2".
    names.sort();
    return names;
}

std::vector<print::Page> LetterDocument::pages() const
{
    return layoutLetterPages(*this, *laidOut_);
}

int LetterDocument::pageCount() const
{
    // Lays the letter out just to count; a caller that also prints can call pages() once and hand
    // the result to print().
    return int(pages().size());
}

print::ImageStore LetterDocument::pageImages() const
{
    print::ImageStore store;
    for (auto it = images_.cbegin(); it != images_.cend(); ++it)
        store.insert(it.key(), it.value());
    return store;
}

bool LetterDocument::print(print::PagedOutput& output, int from, int to) const
{
    return print(output, pages(), from, to);
}

bool LetterDocument::print(print::PagedOutput& output, const std::vector<print::Page>& all, int from,
                           int to) const
{
    print::ImageStore images = pageImages();
    // Of three pages, 0..99 becomes 1..3. A range wholly outside, such as 5..9, adds nothing and
    // still returns true.
    const int first = std::max(from, 1);
    const int last = std::min(to, int(all.size()));
    for (int page = first; page <= last; ++page)
        if (!output.addPage(all[std::size_t(page - 1)], images))
            return false;
    return true;
}

} // namespace zv::briefe
