#pragma once

#include "letters/editor/seiten_auswahl.h"

#include <QWidget>

class QLineEdit;

namespace zv::briefe
{

// The three two-digit entries of a letter print, one under the other: "von Seite:" (MaskedEdit1,
// preset 1), "bis Seite:" (MaskedEdit2, preset the letter's page count) and "Anzahl Kopien:"
// (MaskedEdit3, preset 1).
class SeitenFelder : public QWidget
{
    Q_OBJECT

  public:
    SeitenFelder(int seitenzahl, QWidget* parent);

    QLineEdit* MaskedEdit1() const { return felder_[0]; }
    QLineEdit* MaskedEdit2() const { return felder_[1]; }
    QLineEdit* MaskedEdit3() const { return felder_[2]; }

    Seitenwahl wahl() const;

  private:
    QLineEdit* felder_[3] = {};
};

} // namespace zv::briefe
