#pragma once

#include "banking/transfers/gutschrift_felder.h"
#include "banking/transfers/gutschrift_pruefung.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui
{
class BoundGrid;
}

namespace zv::gutschrift
{

class Zahlscheinbild;

// The transfer-form window: the picture of the paper SEPA transfer form with its 13 fields laid
// over the boxes, the checks of the IBANs, BICs, amount and date with their marks, the form files
// (".gut"), the print and the designer of the form, and the archive Gutschrift_Tabelle in the grid
// below. Aufrufmodus 0 (the menu) starts empty with today's date and offers the placeholders of the
// master form in the lists; 1 (a document's print dialog) loads Gutschrift_Formulardatei and takes
// the amount, currency and references of the document Akt_Belegnummer.
class Gutschrift : public QDialog
{
    Q_OBJECT
  public:
    explicit Gutschrift(QWidget* parent = nullptr);
    ~Gutschrift() override;

    // The fields by number: Combo1[i] for the ten combo fields, Text1[i] for BIC, Datum and IBAN1
    // (nullptr at the other numbers).
    std::array<QComboBox*, Anzahl_Felder> Combo1{};
    std::array<QLineEdit*, Anzahl_Felder> Text1{};
    // The check marks: 0 IBAN2, 1 BIC, 2 IBAN1, 3 BIC2.
    std::array<QLabel*, 4> Image2{};
    ui::BoundGrid* sevgrid1 = nullptr;
    QPushButton *LoadButton = nullptr, *SaveButton = nullptr, *DelButton = nullptr, *PrintButton = nullptr,
                *DesignerButton = nullptr, *EndButton = nullptr, *HelpButton = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *cmdSaveColWidth = nullptr;

    // The line edit of a field (a combo field's editor).
    QLineEdit* eingabe(int feld) const;
    Formularfelder felder() const;
    void setzeFelder(const Formularfelder& felder);
    // The state of a check mark by its number (0 to 3).
    Pruefzeichen zeichen(int marke) const { return zeichen_.at(std::size_t(marke)); }

    void Load_Formular(const QString& pfad);
    void Save_Formular(const QString& pfad);
    void Save_Datenverbund();
    void RefreshDaten();
    void Daten_Uebernahme();
    void Print_Ueberweisung();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void baueFenster();
    void fuelleListen();
    void oeffne();
    bool taste(int feld, QLineEdit* eingabe, QEvent* event);
    void feldVerlassen(int feld);
    void listenwahl(int feld, int eintrag);
    void setzeZeichen(int feld, Pruefzeichen zeichen);
    void laden();
    void speichern();
    void archivLoeschen();
    void spaltenSpeichern();
    // The numbers of the marked archive rows; none marked: the message, and the empty list.
    QList<int> markierteNummern() const;

    Zahlscheinbild* bild_ = nullptr;
    std::array<Pruefzeichen, 4> zeichen_{};
    QString bankAusBic_; // the bank name that the last BIC put into Bank1
};

} // namespace zv::gutschrift
