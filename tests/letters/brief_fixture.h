#pragma once

#include "letters/editor/BriefForm.h"
#include "platform/ui/editing/command_table.h"
#include "support/firm_fixture.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace zv::test
{

// The firm fixture with customers and the letter window on it.
class BriefTest : public FirmTest
{
  protected:
    void TearDown() override;

    // Inserts a customer (number, name); further fields by name.
    void kunde(const QString& nummer, const QString& name, const QVariantMap& weitere = {});
    // Opens the letter window in a mode (3: for the customer with the layout).
    briefe::BriefForm& oeffne(int modus = 1, const QString& kundennummer = {}, const QString& datei = {});
    // Writes "Kunde: {Kundennummer} {Name_Firma} in {Ort}" into the letter through the field list.
    void schreibeBrief();
    // Types text into the letter at the caret.
    void tippe(const QString& text);
    // Chooses an entry of the field list as the user does.
    void feld(int index);
    // The pages of a PDF as pdftotext reads them.
    static QStringList pdfSeiten(const QString& pfad);

    std::unique_ptr<briefe::BriefForm> fenster;
};

} // namespace zv::test
