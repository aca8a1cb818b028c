#pragma once

#include <QTextDocument>

namespace zv::briefe
{

// A text of a letter: shows only the pictures put into it as resources and loads nothing by
// itself, not even a local file a pasted or read image names.
class LetterText : public QTextDocument
{
    Q_OBJECT
  public:
    using QTextDocument::QTextDocument;

  protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace zv::briefe
