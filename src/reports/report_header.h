#pragma once

#include "reports/report_context.h"
#include "reports/report_texts.h"

#include <QString>
#include <functional>
#include <optional>

namespace zv::canvas
{
class Surface;
}

namespace zv
{

// The kinds of document header (SetTitle) of the report windows. Every header is drawn in its
// font and size, bold and italic, black: a rule across the page between the margins, an empty
// line, the lines of its kind, the rule again, two empty lines; then the window's body style.
enum class HeaderKind {
    TitleAndDate,        // title; empty; today "dd.mm.yyyy"; empty
    TitleOnly,           // title; empty
    PlaceAndPeriod,      // lead text and place; empty; period (statement line); empty; currency
    TitlePlaceAndPeriod, // title; place; empty; period (journal line); empty; currency
                         //   [quick summary: empty; in size 10 the three explanatory lines; empty]
    ComparisonOfYears,   // title; empty; "Vergleich <year>/<year - 1>"; empty; currency
    Statement,           // title; [place; empty]; [period; empty]; firm block; empty; currency
                         //   (asset register: firm block; empty; title; empty; currency)
};

struct HeaderSpec {
    HeaderKind kind = HeaderKind::TitleAndDate;
    QString font = QStringLiteral("Cambria");
    double size = 12;
    QString leadText;                          // PlaceAndPeriod: "Kontobuchungen ", "Einnahmen ", "Ausgaben "
    bool explanatoryLines = false;             // TitlePlaceAndPeriod of the quick summary
    bool showPlace = true;                     // Statement
    std::optional<PeriodLineKind> period;      // Statement: the period line, if any
    QString firstBookingOrder = kBookingOrder; // Statement with a journal period line
    bool firmBlockFirst = false;               // Statement of the asset register
    bool firmBlock = false; // the other kinds: the firm's name, address and tax number before the currency
};

// SetTitle: draws the header of its kind at the current position (the top of the first page) and
// ends by calling `setNormal`, the window's body style. Any failure (reading the firm data or the
// first booking, a refused drawing call) shows the error box once and ends the header where it
// stands; what was drawn stays and the body style is not set.
void drawReportHeader(canvas::Surface& vp, const HeaderSpec& spec, const ReportContext& context,
                      const QString& title, const std::function<void()>& setNormal);

// The three explanatory lines of the quick summary's header.
QStringList quickSummaryNotes();

} // namespace zv
