#pragma once

#include "masterdata/kinds/artikel_regeln.h"
#include "platform/record/record_hooks.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The save rules of an article, without a window: what an article needs before it is written and
// how the box texts go into the row.
namespace zv::artikel
{

// The article as typed: the texts of the 91 boxes (a pick list: the chosen entry's text, or empty),
// the stock-article mark, the new stock after a movement and the picture path.
struct Artikeleingabe {
    std::array<QString, Anzahl_Boxen> texte{};
    bool lagerartikel = false;
    QString neuerBestand;
    QString bildpfad;
    // A price box that does not take what it holds: why, and the box.
    std::optional<record::Refusal> preisgrund;
};

// Why an article cannot be saved: the text to show and the box to go to.
using Ablehnung = record::Refusal;

// A price its box does not take is refused with the box's reason; the number, the description and
// the VAT group are needed; a number or description of blanks is refused like an empty one.
std::optional<Ablehnung> pruefeArtikel(const Artikeleingabe& eingabe);

// Writes the boxes into the row as they are stored: texts trimmed (the combo boxes as they are),
// empty as Null; the two stock numbers read in the program's number format; the current stock
// from the new stock after a movement; the picture path.
void schreibeArtikel(db::Recordset& row, const Artikeleingabe& eingabe);

// The record rules of articles, with the window's reading of its boxes.
class Artikelregeln : public record::RecordHooks
{
  public:
    explicit Artikelregeln(std::function<Artikeleingabe()> eingabe);

    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;

  private:
    std::function<Artikeleingabe()> eingabe_;
};

} // namespace zv::artikel
