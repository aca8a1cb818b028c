#pragma once

class QWidget;

namespace zv
{

// The menu command "Postleitzahlen/Orte importieren": asks for a postal-code file, reads and checks
// all of it (lesePlzDatei), asks whether the stored postal codes go first and writes the rows.
void Plz_Import(QWidget* parent);

} // namespace zv
