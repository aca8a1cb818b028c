#include "reports/report_frames.h"

#include "reports/report_texts.h"

#include <stdexcept>

namespace zv
{

namespace
{

using namespace body_styles;
using K = PageHandlerKind;

HeaderSpec titleAndDate()
{
    return HeaderSpec{};
}

HeaderSpec titleOnly(double size)
{
    HeaderSpec h;
    h.kind = HeaderKind::TitleOnly;
    h.size = size;
    return h;
}

// The lists and evaluations of the cash book carry the firm block, as the statements do.
HeaderSpec placeAndPeriod(const QString& lead, double size)
{
    HeaderSpec h;
    h.kind = HeaderKind::PlaceAndPeriod;
    h.leadText = lead;
    h.size = size;
    h.firmBlock = true;
    return h;
}

HeaderSpec titlePlaceAndPeriod(bool notes = false)
{
    HeaderSpec h;
    h.kind = HeaderKind::TitlePlaceAndPeriod;
    h.explanatoryLines = notes;
    h.firmBlock = true;
    return h;
}

HeaderSpec statement(const QString& font, std::optional<PeriodLineKind> period,
                     const QString& order = kBookingOrder)
{
    HeaderSpec h;
    h.kind = HeaderKind::Statement;
    h.font = font;
    h.period = period;
    h.firstBookingOrder = order;
    return h;
}

const QString kCambria = QStringLiteral("Cambria");
const QString kArial = QStringLiteral("Arial");

} // namespace

ReportFrameSpec reportFrame(const QString& window, const ReportContext& context)
{
    const auto frame = [](HeaderSpec header, BodyStyle body, K kind, QString footer = {}) {
        return ReportFrameSpec{std::move(header), std::move(body),
                               PageFrameSpec{kind, std::move(footer), false}};
    };
    // Master-data and order lists.
    if (window == u"VSArt6" || window == u"VSKunde1" || window == u"VSVendrak3" || window == u"VSVendrak4a" ||
        window == u"VSVendrak5" || window == u"VSArt1" || window == u"VSArt7" || window == u"VSVendrak4") {
        return frame(titleAndDate(), kCambria10, K::List);
    }
    if (window == u"VSArt5" || window == u"VSKunde2" || window == u"VSVendrak6" || window == u"VSVendrak7" ||
        window == u"VSArt3" || window == u"VSArt4" || window == u"VSVendrak1" || window == u"VSVendrak2") {
        return frame(titleAndDate(), kCambria9, K::List);
    }
    if (window == u"VSLiefer1" || window == u"VSLiefer2") {
        return frame(titleAndDate(), kCambria9, K::Footer);
    }
    if (window == u"VSAng1") {
        return frame(titleAndDate(), kCambria10, K::Footer);
    }
    if (window == u"VSKonten") {
        return frame(titleOnly(10), kCambria9, K::Footer);
    }
    if (window == u"VSAnlagen") {
        return frame(titleOnly(12), kCambria9, K::Footer);
    }
    // Cash-book lists.
    if (window == u"VSList1") {
        return frame(placeAndPeriod(QStringLiteral("Kontobuchungen "), 12), kCambria10, K::Journal);
    }
    if (window == u"VSList7") {
        const QString lead =
            context.Dialog_Ergebnis == 1 ? QStringLiteral("Einnahmen ") : QStringLiteral("Ausgaben ");
        return frame(placeAndPeriod(lead, 12), kCambria9, K::List);
    }
    if (window == u"VSList2") {
        return frame(placeAndPeriod(QStringLiteral("Kontobuchungen "), 10), kCambria8, K::Table,
                     QStringLiteral("Kontoverlauf ") + QString::number(context.Kassenjahr));
    }
    if (window == u"VSList3") {
        return frame(titlePlaceAndPeriod(), kCambria8, K::List, QStringLiteral("Monatliche Buchungen"));
    }
    if (window == u"VSSumme1") {
        return frame(titlePlaceAndPeriod(), kCambria10, K::Footer);
    }
    if (window == u"VSSumme2") {
        return frame(titlePlaceAndPeriod(), kCambria10, K::Footer, QStringLiteral("Monatliche Buchungen"));
    }
    if (window == u"VSAuskunft") {
        return frame(titlePlaceAndPeriod(true), kCambria10, K::Footer,
                     QStringLiteral("Monatliche Buchungen"));
    }
    if (window == u"VSSumme_V1") {
        HeaderSpec h;
        h.kind = HeaderKind::ComparisonOfYears;
        h.firmBlock = true;
        return frame(h, kCambria10, K::Footer);
    }
    // Book-keeping statements.
    if (window == u"VSJournal1") {
        return frame(statement(kCambria, PeriodLineKind::Journal), kCambria8, K::Journal,
                     QStringLiteral("Buchungen"));
    }
    if (window == u"VSJournal3") {
        return frame(statement(kCambria, PeriodLineKind::Journal, kVoucherOrder), kCambria8, K::Table,
                     QStringLiteral("Einnahmen-Buchungen"));
    }
    if (window == u"VSJournal4") {
        return frame(statement(kCambria, PeriodLineKind::Journal, kVoucherOrder), kCambria8, K::Table,
                     QStringLiteral("Ausgaben-Buchungen"));
    }
    if (window == u"VSJournal2") {
        HeaderSpec h = statement(kCambria, PeriodLineKind::Journal);
        h.showPlace = false;
        ReportFrameSpec f = frame(h, kCambria8, K::Journal,
                                  QStringLiteral("Buchungsjournal ") +
                                      journalPlaceName(context.Auswahl_Kasse_Bank, context.Firmenbanken));
        f.pageFrame.footerDate = true;
        return f;
    }
    if (window == u"VSJournal5" || window == u"VSJournal6" || window == u"VSJournal7" ||
        window == u"VSJournal8") {
        static const QString kFooters[] = {
            QStringLiteral("Einnahmen pro Monat"), QStringLiteral("Ausgaben pro Monat"),
            QStringLiteral("Einnahmen pro Quartal"), QStringLiteral("Ausgaben pro Quartal")};
        const int n = window.right(1).toInt() - 5;
        return frame(statement(kCambria, std::nullopt), kCambria10, K::Footer, kFooters[n]);
    }
    if (window == u"VSBericht" || window == u"VSBericht2") {
        return frame(statement(kArial, PeriodLineKind::Statement), kCourier11, K::None);
    }
    if (window == u"VSUst") {
        return frame(statement(kArial, PeriodLineKind::Statement), kCourier12, K::None);
    }
    if (window == u"VSProzent1" || window == u"VSProzent2") {
        return frame(statement(kCambria, std::nullopt), kCourier10, K::None);
    }
    if (window == u"VSGewinn") {
        return frame(statement(kArial, std::nullopt), kCourier10, K::None);
    }
    if (window == u"VSAnlVerm") {
        HeaderSpec h = statement(kCambria, std::nullopt);
        h.showPlace = false;
        h.firmBlockFirst = true;
        return frame(h, kCambria8, K::Footer);
    }
    throw std::invalid_argument("no report window named " + window.toStdString());
}

} // namespace zv
