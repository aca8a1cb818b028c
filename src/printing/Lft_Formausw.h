#pragma once

#include <QDialog>

namespace zv::druck
{

class LftFormularwahl;

// The print and mail dialog of a supplier order just saved (Akt_Belegnummer, its positions in the
// work table): the presets by kind with the embedded preview, print in copies (each copy with its own
// options dialog), the supplier's address label, and the export for mailing.
class Lft_Formausw : public QDialog
{
  public:
    explicit Lft_Formausw(QWidget* parent = nullptr);

    LftFormularwahl* formulare() const { return formulare_; }

  private:
    LftFormularwahl* formulare_;
};

} // namespace zv::druck
