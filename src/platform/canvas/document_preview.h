#pragma once

#include "platform/canvas/document.h"
#include "platform/print/ui/preview_widget.h"

#include <memory>

namespace zv::canvas
{

// The print backend's preview showing a document of the drawing surface, footers included.
class PreviewWidget : public print::PreviewWidget
{
    Q_OBJECT
  public:
    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    // Shows the document from its first page; call again after the document changed (nullptr: none).
    // The document must outlive the widget or be replaced first.
    void setDocument(const Document* document);
    // The document shown has more pages than before (it is still being drawn); the page shown stays.
    void documentGrew() { pagesAdded(); }
    const Document* document() const { return document_; }

  private:
    class DocumentPages;
    const Document* document_ = nullptr;
    std::unique_ptr<DocumentPages> pages_;
};

} // namespace zv::canvas
