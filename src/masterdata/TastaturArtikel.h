#pragma once

#include "app/Tastatur.h"

namespace zv
{

// The keyboard overview of the article window, without a title text.
class TastaturArtikel : public Tastatur
{
    Q_OBJECT

  public:
    explicit TastaturArtikel(QWidget* parent = nullptr);

    // The 19 lines from top to bottom (line 14 is the heading).
    static const QStringList& Zeilen();
};

} // namespace zv
