#pragma once

#include "app/dialogs/picker_dialog.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;

namespace zv
{

// An account chosen in the picker: its number and the entry's text "4400 (Bürobedarf)".
struct KontoWahl {
    std::int32_t kontonummer = 0;
    QString titel;
};

// The account picker "Konto auswählen": every account of Konten_Tabelle by ascending number as
// "number (name)", the first one chosen. "&Weiter" hands the choice back; "&Abbrechen" nothing.
class KontoAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit KontoAusw(QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    const std::optional<KontoWahl>& wahl() const { return wahl_; }

  private:
    void weiter() override;

    std::vector<std::int32_t> nummern_; // the hidden list: the number of each entry
    std::optional<KontoWahl> wahl_;
};

// Shows the picker; a choice is also handed over in Auswahl_Kontonummer and Auswahl_Titel with
// Dialog_Ergebnis 1, which the account reports read.
std::optional<KontoWahl> waehleKonto(QWidget* parent);

} // namespace zv
