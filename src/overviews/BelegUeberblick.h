#pragma once

#include "documents/documents_registration.h"
#include "overviews/beleg_ueberblick_art.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

class BelegFormularwahl;

// The overview of customer documents, one design in three variants (ViewRechn2, ViewAngebot,
// ViewSammel below): the documents of Rechnungsfilter in a grid ordered by date and number, the
// selected one as the current document (Akt_Belegnummer, its positions in the work table) with its
// preview and form choice, and the menu's commands on it. Opens maximized.
class BelegUeberblick : public QDialog
{
    Q_OBJECT

  public:
    ~BelegUeberblick() override;

    ui::BoundGrid* sevgrid1 = nullptr;
    BelegFormularwahl* formularwahl = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuRechnung = nullptr;
    // The menu items by their names (mnuRechnungWork, ...).
    QAction* menuepunkt(const QString& name) const { return menue_.value(name); }

    const ueberblick::Variante& variante() const { return variante_; }

    // Fills the grid anew with the rows of Rechnungsfilter and makes row `aktZeile` current
    // (from 1; 0 none), which makes its document the current one.
    void RefreshGrid(int aktZeile);
    // The selected row (from 1; 0 none).
    int ausgewaehlteZeile() const;
    // The quote take-over closed the window: the opener goes on with the editor.
    bool uebernahmeAngefordert() const { return uebernahme_; }

    // The menu's commands.
    void bearbeiten();
    void duplizieren();
    void uebernehmen();
    void drucken();
    void loeschen();
    void abschliessen();

  protected:
    BelegUeberblick(ueberblick::Fenster fenster, QWidget* parent);
    void changeEvent(QEvent* event) override;

  private:
    void baueOberflaeche();
    void lade();
    void zeilenwechsel();
    void richteSpaltenEin();
    QString zelle(int zeile, int spalte) const;
    // Hands the selected document's customer to the editor; the document number, or nothing when
    // the command ends here (its message shown).
    std::optional<QString> uebergib(const QString& keineAuswahl);
    void editorzyklus(int zeile, const std::function<void()>& editor);
    // Edit or duplicate: the hand-over, then the editor cycle.
    void oeffneImEditor(Belegoeffnung art, int belegArt);
    bool briefkunde();

    const ueberblick::Variante& variante_;
    QHash<QString, QAction*> menue_;
    int letzteZeile_ = -2; // the row whose document is current
    bool fuellt_ = false;
    bool uebernahme_ = false;
};

class ViewRechn2 : public BelegUeberblick
{
    Q_OBJECT
  public:
    explicit ViewRechn2(QWidget* parent = nullptr);
};

class ViewAngebot : public BelegUeberblick
{
    Q_OBJECT
  public:
    explicit ViewAngebot(QWidget* parent = nullptr);
};

class ViewSammel : public BelegUeberblick
{
    Q_OBJECT
  public:
    explicit ViewSammel(QWidget* parent = nullptr);
};

} // namespace zv
