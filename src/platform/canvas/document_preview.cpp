#include "platform/canvas/document_preview.h"

#include "platform/canvas/page_display.h"

namespace zv::canvas
{

// The pages of a document as the print backend draws them.
class PreviewWidget::DocumentPages : public print::PageSource
{
  public:
    explicit DocumentPages(const Document& document) : document_(document) {}
    int pageCount() const override { return document_.pageCount(); }
    print::Page page(int index) const override { return displayPage(document_, index); }
    print::Page pageFrame(int index) const override
    {
        const print::Page& page = document_.page(index);
        return print::Page{page.width, page.height, page.unitsPerInch, {}};
    }
    print::ImageStore& images() override { return images_; }

  private:
    const Document& document_;
    print::ImageStore images_;
};

PreviewWidget::PreviewWidget(QWidget* parent) : print::PreviewWidget(parent) {}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::setDocument(const Document* document)
{
    document_ = document;
    auto pages = document ? std::make_unique<DocumentPages>(*document) : nullptr;
    setPages(pages.get());
    pages_ = std::move(pages);
}

} // namespace zv::canvas
