#pragma once

namespace zv
{

// Sets the document editor's preview of the document in entry (the window Vorschau) and registers
// the designer commands and the document list print of the main menu.
void registerDocumentPrintWindows();

} // namespace zv
