#pragma once

#include "platform/print/page_source.h"

#include <vector>

namespace zv::briefe
{

class LetterDocument;

// The pages of a letter for the page view, taken when update() is called.
class LetterPageSource : public print::PageSource
{
  public:
    explicit LetterPageSource(const LetterDocument& letter) : letter_(letter) {}
    void update();
    int pageCount() const override { return int(pages_.size()); }
    print::Page page(int index) const override { return pages_.at(std::size_t(index)); }
    print::ImageStore& images() override { return images_; }

  private:
    const LetterDocument& letter_;
    std::vector<print::Page> pages_;
    print::ImageStore images_;
};

} // namespace zv::briefe
