#pragma once

#include "app/dialogs/Tastatur.h"
#include "platform/ui/editing/command_table.h"

namespace zv
{

// The keyboard overview of the article window, with the keys its command table lists.
class TastaturArtikel : public Tastatur
{
    Q_OBJECT

  public:
    TastaturArtikel(const ui::KeyboardHelp& hilfe, QWidget* parent = nullptr);

    // Shows the overview modally over `parent`.
    static void zeige(QWidget* parent, const ui::KeyboardHelp& hilfe);
};

} // namespace zv
