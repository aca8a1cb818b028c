#pragma once

#include "letters/document/letter_fields.h"
#include "letters/document/page_setup.h"
#include "platform/print/page.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTextDocument;

namespace zv::print
{
class PagedOutput;
}

namespace zv::briefe
{

class FieldObject;
class LaidOutTexts;

// A letter without a window: the text, the header and the footer (three QTextDocuments), the page
// set-up, the data fields' table and the embedded pictures. The window's editor shows the text;
// serial letters and benches use a letter alone.
//
// Pictures are held in the letter as the bytes of their PNG or JPEG file under a name of the form
// "zvbild:N"; the texts show them as image resources of that name, and nothing else is ever loaded
// for them (no file, no network).
class LetterDocument : public QObject
{
    Q_OBJECT
  public:
    enum class Part { Body, Header, Footer };
    // A letter to show, print or edit lays its texts out as they change; a letter that a file is
    // only read into, for another letter to take over, holds the content alone.
    enum class Use { Shown, ReadInto };

    explicit LetterDocument(QObject* parent = nullptr, Use use = Use::Shown);
    ~LetterDocument() override;

    QTextDocument& body() const { return *body_; }
    QTextDocument& header() const { return *header_; }
    QTextDocument& footer() const { return *footer_; }
    QTextDocument& part(Part part) const;

    FieldTable& fields() { return fields_; }
    const FieldTable& fields() const { return fields_; }
    // Lays the texts out again after field values or the field view changed.
    void refreshFields();

    const PageSetup& pageSetup() const { return page_; }
    void setPageSetup(const PageSetup& page);

    // Empties text, header, footer and pictures; keeps page set-up and field table. Not modified.
    void clear();
    // Takes over text, header, footer, pictures, page set-up and the field codes of another letter
    // (one just read from a file); not modified afterwards, nothing to undo.
    void takeContent(const LetterDocument& other);
    // Whether text, header or footer changed since the last setModified(false).
    bool isModified() const;
    void setModified(bool modified);

    // Embeds a picture from the bytes of a PNG or JPEG file (other picture files are stored as PNG);
    // the name to use in an image format, empty when the bytes are no picture.
    QString addPicture(const QByteArray& fileBytes);
    // The stored bytes and the kind ("png" or "jpeg") of an embedded picture.
    QByteArray pictureBytes(const QString& name) const;
    QString pictureKind(const QString& name) const;
    QImage picture(const QString& name) const { return images_.value(name); }
    QStringList pictureNames() const;
    // Puts a picture read from a file of ours under its stored name (false when it is no picture).
    bool restorePicture(const QString& name, const QByteArray& fileBytes);

    // The pages as they are printed and shown in the page view.
    std::vector<print::Page> pages() const;
    int pageCount() const;
    // The pictures the pages name, by the names of the picture items.
    print::ImageStore pageImages() const;
    // Adds the pages from..to (counted from 1, held to the pages there are) to the output; false
    // when the output fails.
    bool print(print::PagedOutput& output, int from, int to) const;
    // The same with the pages laid out already (by pages()).
    bool print(print::PagedOutput& output, const std::vector<print::Page>& pages, int from, int to) const;

    // Makes a text of this letter's kind lay out its fields and show its pictures (a copy of a part).
    void prepare(QTextDocument& document) const;

  Q_SIGNALS:
    // The text, header or footer was edited (not sent when fields are only shown anew).
    void contentChanged();

  private:
    void setUp(QTextDocument& document);
    QString storePicture(QByteArray bytes, const QString& kind, const QImage& image, const QString& name);

    FieldTable fields_;
    PageSetup page_;
    std::unique_ptr<FieldObject> fieldObject_;
    // The texts laid out for the last pages, for the next ones while the texts stay as they are.
    std::unique_ptr<LaidOutTexts> laidOut_;
    QTextDocument* body_ = nullptr;
    QTextDocument* header_ = nullptr;
    QTextDocument* footer_ = nullptr;
    QHash<QString, QByteArray> pictureBytes_;
    QHash<QString, QString> pictureKinds_;
    QHash<QString, QImage> images_;
    int nextPicture_ = 1;
    bool refreshing_ = false;
    Use use_ = Use::Shown;
};

} // namespace zv::briefe
