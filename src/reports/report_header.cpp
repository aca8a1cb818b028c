#include "reports/report_header.h"

#include "platform/canvas/surface.h"
#include "reports/body_style.h"

#include <exception>

namespace zv
{

namespace
{

void rule(canvas::Surface& vp)
{
    const double y = vp.currentY();
    vp.drawLine(vp.marginLeft(), y, vp.pageWidth() - vp.marginRight(), y);
}

void firmBlock(canvas::Surface& vp, const ReportContext& context)
{
    if (!context.Firmendaten) {
        return;
    }
    const std::optional<FirmData> firm = context.Firmendaten();
    if (!firm) {
        return;
    }
    const auto line = [&](const std::optional<QString>& field) {
        if (field) {
            vp.paragraph(*field);
        }
    };
    line(firm->F_Firma);
    line(firm->F_Zusatz1);
    line(firm->F_Strasse);
    QString address;
    if (firm->F_Land) {
        address += *firm->F_Land + QLatin1Char('-');
    }
    if (firm->F_Plz) {
        address += *firm->F_Plz + QLatin1Char(' ');
    }
    if (firm->F_Ort) {
        address += *firm->F_Ort;
    }
    vp.paragraph(address);
    vp.paragraph(QString());
    if (firm->F_Steuernummer) {
        vp.paragraph(QStringLiteral("Steuernummer: ") + *firm->F_Steuernummer);
    }
}

// The firm block where the kind or the frame wants it, then the currency line that ends every
// header with a period.
void firmAndCurrency(canvas::Surface& vp, bool withFirm, const ReportContext& context)
{
    if (withFirm) {
        firmBlock(vp, context);
        vp.paragraph(QString());
    }
    vp.paragraph(currencyLine(context.Homewaehrung));
}

QString period(PeriodLineKind kind, const ReportContext& context, const QString& order)
{
    return periodLine(kind, context.Datum_Von, context.Datum_Bis, context.today,
                      [&]() -> std::optional<QString> {
                          if (!context.ErsteBuchung) {
                              return std::nullopt;
                          }
                          return context.ErsteBuchung(order);
                      });
}

void kindLines(canvas::Surface& vp, const HeaderSpec& spec, const ReportContext& context,
               const QString& title)
{
    const QString empty;
    const QString place = placeText(context.Auswahl_Kasse_Bank, context.Firmenbanken);
    switch (spec.kind) {
    case HeaderKind::TitleAndDate:
        vp.paragraph(title);
        vp.paragraph(empty);
        vp.paragraph(dateText(context.today));
        vp.paragraph(empty);
        break;
    case HeaderKind::TitleOnly:
        vp.paragraph(title);
        vp.paragraph(empty);
        break;
    case HeaderKind::PlaceAndPeriod:
        vp.paragraph(spec.leadText + place);
        vp.paragraph(empty);
        vp.paragraph(period(PeriodLineKind::Statement, context, kBookingOrder));
        vp.paragraph(empty);
        firmAndCurrency(vp, spec.firmBlock, context);
        break;
    case HeaderKind::TitlePlaceAndPeriod:
        vp.paragraph(title);
        vp.paragraph(place);
        vp.paragraph(empty);
        vp.paragraph(period(PeriodLineKind::Journal, context, kBookingOrder));
        vp.paragraph(empty);
        firmAndCurrency(vp, spec.firmBlock, context);
        if (spec.explanatoryLines) {
            vp.paragraph(empty);
            vp.setFontName(QStringLiteral("Cambria"));
            vp.setFontSize(10);
            for (const QString& note : quickSummaryNotes()) {
                vp.paragraph(note);
            }
            vp.paragraph(empty);
        }
        break;
    case HeaderKind::ComparisonOfYears:
        vp.paragraph(title);
        vp.paragraph(empty);
        vp.paragraph(yearsLine(context.Kassenjahr));
        vp.paragraph(empty);
        firmAndCurrency(vp, spec.firmBlock, context);
        break;
    case HeaderKind::Statement:
        if (spec.firmBlockFirst) {
            firmBlock(vp, context);
            vp.paragraph(empty);
            vp.paragraph(title);
            vp.paragraph(empty);
        } else {
            vp.paragraph(title);
            if (spec.showPlace) {
                vp.paragraph(place);
                vp.paragraph(empty);
            }
            if (spec.period) {
                vp.paragraph(period(*spec.period, context, spec.firstBookingOrder));
                vp.paragraph(empty);
            }
        }
        firmAndCurrency(vp, !spec.firmBlockFirst, context);
        break;
    }
}

} // namespace

QStringList quickSummaryNotes()
{
    return {
        QStringLiteral(
            "(Beträge von Anlage-, Neutral- und Privat- Konten werden bei den Einnahmen und Ausgaben "
            "nicht berücksichtigt)."),
        QStringLiteral("(Die Umsatzsteuer von Anlagen wird bei den Umsatzsteuer-Beträgen berücksichtigt,die "
                       "Nettobeträge der Anlagen"),
        QStringLiteral("werden bei den Ausgaben nicht berücksichtigt)."),
    };
}

void drawReportHeader(canvas::Surface& vp, const HeaderSpec& spec, const ReportContext& context,
                      const QString& title, const std::function<void()>& setNormal)
{
    try {
        setHeaderStyle(vp, spec.font, spec.size);
        rule(vp);
        vp.paragraph(QString());
        kindLines(vp, spec, context, title);
        rule(vp);
        vp.paragraph(QString());
        vp.paragraph(QString());
        if (setNormal) {
            setNormal();
        }
    } catch (const std::exception& error) {
        context.showError(error);
    }
}

} // namespace zv
