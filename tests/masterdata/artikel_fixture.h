#pragma once

#include "masterdata/articles/ArtikelInp.h"
#include "support/firm_fixture.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace zv::test
{

// The firm fixture with German number formats, two VAT groups and a unit list, and the article
// window on it.
class ArtikelTest : public FirmTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts an article (number, description, VAT group); further fields by name.
    void artikel(const QString& nummer, const QString& bezeichnung, const QString& ust = "Voll",
                 const QVariantMap& weitere = {});
    void oeffne();
    QString box(int i) const { return fenster->boxText(i); }
    // A widget of the window by its object name.
    template <class W> W* widget(const char* name) const
    {
        return fenster->findChild<W*>(QString::fromLatin1(name));
    }
    // Types into a box (focus first) and leaves it with Tab.
    void tippe(QWidget* widget, const QString& text, bool verlassen = true);
    void tippe(int box, const QString& text, bool verlassen = true)
    {
        tippe(fenster->Text1(box), text, verlassen);
    }
    void taste(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void beimNaechstenDialog(std::function<void(QDialog*)> aktion)
    {
        dialogs.next([aktion = std::move(aktion)](QDialog& dialog) { aktion(&dialog); });
    }

    std::unique_ptr<ArtikelInp> fenster;
};

} // namespace zv::test
