#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace zv::briefe
{

// The printer of one letter print job, chosen in the system's print dialog (which also writes PDF
// files); nothing when the dialog was cancelled.
std::unique_ptr<QPrinter> waehleDrucker(QWidget* parent, const QString& titel);

} // namespace zv::briefe
