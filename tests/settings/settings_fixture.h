#pragma once

#include "app/global_state.h"
#include "platform/db/database.h"
#include "platform/ui/scripted_responder.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::test
{

// A fresh global state with a new firm database (all tables, default rows) open as FirmenDB, the
// program folder in a temporary folder, and every message box recorded instead of shown.
class SettingsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().AppPfad = folder.path();
        G().FirmenDB = schema::createFirmDatabase(folder.file("Firma.mdb"));
        G().DB_Offen = true;
        G().Homewaehrung = QStringLiteral("EUR");
        G().Farbe_Dialog_R = G().Farbe_Dialog_G = G().Farbe_Dialog_B = 224;
    }
    void TearDown() override { resetGlobalState(); }

    db::Database& firmenDB() { return G().FirmenDB.value(); }
    void execute(const QString& sql, const QVariantList& values = {}) { firmenDB().execute(sql, values); }
    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        return firmenDB().scalar(sql, values);
    }
    // The rows of a query, each as its values joined by "|" (Null as "<null>").
    QStringList rows(const QString& sql)
    {
        QStringList result;
        for (const auto& row : firmenDB().query(sql)) {
            QStringList values;
            for (const QVariant& v : row.values)
                values << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    // Shows a window and makes it the active one, so that focus moves can be read.
    template <typename W> static W* shown(W* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }

    TempFolder folder;
    ui::ScriptedResponder boxes;
};

} // namespace zv::test
