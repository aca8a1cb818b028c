#pragma once

#include "banking/banks/bankdaten_pruefung.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QGroupBox;
class QPushButton;
class QWidget;

// Parts the bank-transfer windows share.
namespace zv::banking
{

// The status picture of a verdict (none for Leer).
QPixmap statusbild(bankdaten::Bild bild);

// The legend "Erläuterung" (Frame1): the pictures correct, wrong and no check method with the captions
// given (Image3_k, Label2_k), as many as there are captions.
QGroupBox* baueLegende(QWidget* parent, const QStringList& beschriftungen);

// A stored text as a box shows it: Null as the empty text, control characters as blanks.
QString angezeigt(const QVariant& gespeichert);

// A command button that Enter does not press, at least `breite` pixels wide.
QPushButton* befehlsknopf(QWidget* parent, const QString& name, const QString& text, int breite = 110);

} // namespace zv::banking
