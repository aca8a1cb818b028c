#pragma once

#include "app/state/system_services.h"

#include <QString>
#include <QStringList>

namespace zv::test
{

// Stands in for the desktop's launcher while it lives: records each file the program hands to the
// desktop, and takes it (a program was found for it) or, with `nimmt` false, takes none (a desktop
// without a program for that kind of file).
class Desktop
{
  public:
    explicit Desktop(bool nimmtAn = true) : nimmt(nimmtAn)
    {
        setzeDesktopstarter([this](const QString& datei, std::function<void(bool)> fertig) {
            gezeigt << datei;
            fertig(nimmt);
        });
    }
    ~Desktop() { setzeDesktopstarter({}); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool nimmt;
    QStringList gezeigt;
};

} // namespace zv::test
