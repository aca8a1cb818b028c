#pragma once

class QHBoxLayout;
class QPushButton;

namespace zv::kasse
{

// The row of "&Speichern" and "&Abbrechen" at the bottom right of a small dialog of the cash book.
QHBoxLayout* knopfleiste(QPushButton* speichern, QPushButton* abbrechen);

} // namespace zv::kasse
