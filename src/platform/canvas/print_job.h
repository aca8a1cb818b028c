#pragma once

#include "platform/canvas/document.h"

class QPrinter;
class QWidget;

namespace zv::canvas
{

enum class PrintResult { Printed, Cancelled, Failed };

// Prints the pages of the document (the printer's page range when it has one) on a printer that is
// already set up, with a progress window: caption "Drucke...", the lines "Drucke Seite n of m" and
// "on the <printer> on <output>", and a button "Abbrechen" that stops the job.
PrintResult printDocument(const Document& document, QPrinter& printer, QWidget* parent);

// Prints the whole document on the system's printer, after the system's print dialog when
// `showDialog` is set (cancelling it prints nothing).
PrintResult printWithDialog(const Document& document, QWidget* parent, bool showDialog);

} // namespace zv::canvas
