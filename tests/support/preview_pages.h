#pragma once

#include "support/dialog_answers.h"
#include "support/golden_pages.h"

#include "platform/report/ui/preview_viewer.h"

namespace zv::test
{

// Answers the next print's options with the preview and keeps the previewed pages as text in
// `pages` (as `previewFileAsText` writes them); the preview is closed at once.
inline void answerWithPreviewPages(QString& pages)
{
    answerPrintOptions(QStringLiteral("PRV"));
    answerNextDialog<report::PreviewDialog>([&pages](report::PreviewDialog& vorschau) {
        pages = previewFileAsText(vorschau.viewer()->file());
        vorschau.reject();
        return true;
    });
}

} // namespace zv::test
