#pragma once

#include "banking/banks/bankdaten_pruefung.h"
#include "platform/ui/editing/record_editor.h"

#include <vector>

class QLabel;
class QLineEdit;

// The short lists of the paper transfer form (payees, originators, banks): record editors of at
// most ten rows, each row in a column of entry fields with a status picture beside the fields that
// the banking kit checks, a legend "Erläuterung" of the pictures and, where the list has a BIC, the
// bank information and the calculated IBAN under the fields.
namespace zv::banking
{

class StammEditor : public ui::RecordEditor
{
  public:
    // The entry field at an index of the window (its order on screen and in tab order).
    QLineEdit* sevText1(int index) const;
    // The status picture of a field: 0 beside the IBAN, 1 beside the BIC; nullptr where the list has none.
    QLabel* Image2(int index) const;
    bankdaten::Bild bild(int index) const;
    QLabel* BankInfo_Label() const { return bankInfo_; }
    QLabel* IBAN_Label() const { return ibanLabel_; }

  protected:
    struct Feld {
        int position = 0;
        QString caption;
        int maxLength = 0;
        bool grossbuchstaben = false;
        QString leerMeldung{};
        int statusbild = -1; // the Image2 index beside the field, -1 for none
    };
    struct Definition {
        QString caption;
        QString table;
        QString index;
        std::vector<Feld> felder;
        QStringList legende;          // the captions of the legend's pictures
        bool bankInfo = false;        // BankInfo_Label and IBAN_Label
        bool leerFokusBleibt = false; // an empty-field message leaves the focus where it was
    };
    StammEditor(const Definition& definition, QWidget* parent);

    // Opens the rows on the first one; the window calls it once its checks are wired.
    void oeffne();
    void setzeBild(int index, bankdaten::Bild bild);
    void leereAnzeigen(); // both labels empty, every status picture cleared
    void ClearDataFields() override;

  private:
    std::vector<QLabel*> image2_{nullptr, nullptr};
    std::vector<bankdaten::Bild> bilder_{bankdaten::Bild::Leer, bankdaten::Bild::Leer};
    QLabel* bankInfo_ = nullptr;
    QLabel* ibanLabel_ = nullptr;
};

} // namespace zv::banking
