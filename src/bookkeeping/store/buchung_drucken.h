#pragma once

// "Buchung drucken": the booking the cash book shows, printed as one page of plain text in Courier
// New, the values lined up behind labels of equal length.

#include "platform/canvas/document.h"
#include "platform/canvas/print_job.h"

#include <QString>
#include <array>
#include <optional>

class QWidget;

namespace zv::kasse
{

// The texts the booking boxes show at the moment of the print, not values read again from the year.
struct Buchungsansicht {
    QString einAus; // "Einnahme", "Ausgabe" or empty
    // Voucher date, voucher number, account entry, booking text, rate entry, amount, tax part,
    // category entry, place entry, payer or payee, the two purpose lines.
    std::array<QString, 12> felder;
};

// The page: "Buchung vom " and the date in 18 points, two empty lines, the kind, an empty line and
// the twelve labelled values in 12 points, all black.
canvas::Document buchungsblatt(const Buchungsansicht& buchung);

// PrintBuchung: "Zuerst einen Datensatz auswählen" (warning) without a booking shown; else the
// printer dialog (cancelled: nothing) and the page on the printer chosen. A failed print shows the
// error box.
canvas::PrintResult PrintBuchung(const std::optional<Buchungsansicht>& buchung, QWidget* parent = nullptr);

} // namespace zv::kasse
