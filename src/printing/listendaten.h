#pragma once

namespace zv::report
{
class JobCore;
}

namespace zv::druck
{

// What a list layout receives in a print or preview: the names before the start, the variables
// before each page and the fields of each row.
class Listendaten
{
  public:
    virtual ~Listendaten() = default;
    virtual int anzahlZeilen() const = 0;
    // Before the start: every name the layout may use, with the values of the first row.
    virtual void definiereVorDemStart(report::JobCore& job) const = 0;
    // Before a page.
    virtual void definiereSeite(report::JobCore& job) const = 0;
    // Before row `index` (0-based).
    virtual void definiereZeile(report::JobCore& job, int index) const = 0;
};

} // namespace zv::druck
