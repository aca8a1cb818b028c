#pragma once

#include "app/state/global_state.h"
#include "median.h"
#include "platform/db/database/database.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <vector>

// A first opening graded cold: each timed run on a connection of its own to the firm file, opened
// before the clock, so that nothing a connection keeps (compiled statements, row counts kept while
// the file is unchanged, pages read) carries from one run into the next. The sides compared open
// their connections alike; the run's own statements are compiled inside the clock on every side.
namespace zv::bench
{

// The bare or raw side: `schritt` is given a new connection's handle for each run (it finalizes
// what it prepares on it, or leaves that to `danach`). `danach` runs after each run, outside the
// clock and before the run's connection is closed (a window opened by the run closed with it). The
// median of the runs.
inline double kaltGemessen(const QString& datei, int laeufe, const std::function<void(sqlite3*)>& schritt,
                           const std::function<void()>& danach = {})
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        const db::Database verbindung = db::Database::open(datei);
        QElapsedTimer uhr;
        uhr.start();
        schritt(verbindung.handle());
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (danach)
            danach();
    }
    return median(zeiten);
}

// The program's side: the firm's connection is a new one for each run; the bench's own connection
// is the firm's again after the last run (what the runs opened on theirs the caller opens anew, or
// `danach` closes: it runs after each run, outside the clock, before the run's connection goes).
inline double kaltGemessenProgramm(const QString& datei, int laeufe, const std::function<void()>& schritt,
                                   const std::function<void()>& danach = {})
{
    std::optional<db::Database> eigene = std::move(G().FirmenDB);
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        G().FirmenDB = db::Database::open(datei);
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (danach)
            danach();
    }
    G().FirmenDB = std::move(eigene);
    return median(zeiten);
}

} // namespace zv::bench
