#pragma once

#include <QDialog>

namespace zv
{

class BelegFormularwahl;

// The print dialog after a save: the document just saved (Akt_Belegnummer, its positions in the
// work table) with its date and number, the form choice with its preview, print, mail and close.
// A quote offers the quote forms and starts on them; any other document the order and invoice
// forms, starting on the invoice forms. Opens maximized; writes nothing itself.
class Formausw3 : public QDialog
{
    Q_OBJECT
  public:
    explicit Formausw3(QWidget* parent = nullptr);

    BelegFormularwahl* formularwahl = nullptr;

  private:
    void lade();
};

} // namespace zv
