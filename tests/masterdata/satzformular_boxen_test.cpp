// The options of the record form's boxes (`Satzformular::Boxen`), on a small form of four boxes
// without a window around it: what each option changes, so that the form can change without the
// four record windows' suites to say what broke.
#include "masterdata/form/satzformular.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::test::satzformular_boxen
{
namespace
{

// Box 0 a line of at most five characters, 1 a fixed list, 2 a list that takes typing, 3 the remark.
enum : int { Zeile, FesteListe, OffeneListe, Bemerkung, Anzahl };

Satzformular::Boxen grundboxen()
{
    Satzformular::Boxen boxen;
    boxen.anzahl = Anzahl;
    boxen.ersteBox = Zeile;
    boxen.memoBox = Bemerkung;
    boxen.istListe = [](int box) { return box == FesteListe || box == OffeneListe; };
    boxen.istEditierbareListe = [](int box) { return box == OffeneListe; };
    boxen.maximaleLaenge = [](int box) { return box == Zeile ? 5 : 30; };
    return boxen;
}

// The form on a widget of its own that hands the boxes' events to it, as a window does.
class Probeformular : public QWidget, public Satzformular
{
  public:
    explicit Probeformular(Boxen boxen) : Satzformular(static_cast<QWidget&>(*this), std::move(boxen))
    {
        auto* spalte = new QVBoxLayout(this);
        baueBoxen([&](int, QWidget* widget) {
            spalte->addWidget(widget);
            widget->installEventFilter(this);
        });
        for (int box = 0; box < Anzahl; ++box) {
            if (auto* liste = Combo1(box))
                liste->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        }
        schalteBoxen(true);
        show();
        activateWindow();
        QApplication::processEvents();
    }

    void schalte(bool an) { schalteBoxen(an); }
    void zeigeText(int box, const QString& text) { setBoxText(box, text); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int box = boxOf(watched);
        return box >= 0 ? boxEreignis(watched, box, event) : QWidget::eventFilter(watched, event);
    }

  private:
    void showCurrentRow() override {}
    void clearFields() override {}
    void showMode() override {}
};

class SatzformularBoxen : public ::testing::Test
{
  protected:
    Probeformular& formular(const std::function<void(Satzformular::Boxen&)>& option = {})
    {
        Satzformular::Boxen boxen = grundboxen();
        if (option)
            option(boxen);
        form_ = std::make_unique<Probeformular>(std::move(boxen));
        return *form_;
    }
    // A key pressed and released in a box that has the focus.
    void taste(int box, int key, QTest::KeyAction aktion = QTest::Click)
    {
        QWidget* ziel = form_->Text1(box);
        ziel->setFocus();
        QApplication::processEvents();
        if (aktion == QTest::Click) {
            QTest::keyClick(ziel, Qt::Key(key));
        } else if (aktion == QTest::Press) {
            QTest::keyPress(ziel, Qt::Key(key));
        } else {
            QTest::keyRelease(ziel, Qt::Key(key));
        }
        QApplication::processEvents();
    }
    int fokusBox() const
    {
        for (int box = 0; box < Anzahl; ++box) {
            QWidget* widget = form_->Text1(box);
            if (widget == QApplication::focusWidget() || widget->isAncestorOf(QApplication::focusWidget()))
                return box;
        }
        return -1;
    }

    std::unique_ptr<Probeformular> form_;
};

TEST_F(SatzformularBoxen, EachBoxIsOfItsKindNamedByItsNumberAndLimitedToItsLength)
{
    Probeformular& form = formular();
    ASSERT_NE(form.lineEdit(Zeile), nullptr);
    EXPECT_EQ(form.lineEdit(Zeile)->maxLength(), 5);
    ASSERT_NE(form.Combo1(FesteListe), nullptr);
    EXPECT_FALSE(form.Combo1(FesteListe)->isEditable());
    ASSERT_NE(form.Combo1(OffeneListe), nullptr);
    EXPECT_TRUE(form.Combo1(OffeneListe)->isEditable());
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(form.Text1(Bemerkung)), nullptr);
    for (int box = 0; box < Anzahl; ++box)
        EXPECT_EQ(form.Text1(box)->objectName(), QStringLiteral("Text1_%1").arg(box));
}

// Enter and the page keys move between the boxes: by default when pressed (Enter) or released (the
// page keys, not back from the first box, not on from the remark); each option changes one of them.
TEST_F(SatzformularBoxen, EnterAndThePageKeysMoveAsTheOptionsSay)
{
    struct Fall {
        const char* name;
        std::function<void(Satzformular::Boxen&)> option;
        int box;
        int key;
        QTest::KeyAction aktion;
        int danach; // the box with the focus after it
    };
    const auto keine = std::function<void(Satzformular::Boxen&)>{};
    const auto beimLoslassen = [](Satzformular::Boxen& b) { b.enterBeimLoslassen = true; };
    const auto vonJederBox = [](Satzformular::Boxen& b) { b.seitentastenVonJederBox = true; };
    const auto beimDruecken = [](Satzformular::Boxen& b) { b.seitentastenBeimDruecken = true; };
    const Fall faelle[] = {
        {"Enter pressed moves on", keine, Zeile, Qt::Key_Return, QTest::Press, FesteListe},
        {"Enter released does not", keine, Zeile, Qt::Key_Return, QTest::Release, Zeile},
        {"Enter pressed stays with enterBeimLoslassen", beimLoslassen, Zeile, Qt::Key_Return, QTest::Press,
         Zeile},
        {"Enter released moves with enterBeimLoslassen", beimLoslassen, Zeile, Qt::Key_Return, QTest::Release,
         FesteListe},
        {"Page Down pressed does not move", keine, Zeile, Qt::Key_PageDown, QTest::Press, Zeile},
        {"Page Down released moves on", keine, Zeile, Qt::Key_PageDown, QTest::Release, FesteListe},
        {"Page Up released moves back", keine, OffeneListe, Qt::Key_PageUp, QTest::Release, FesteListe},
        {"Page Up stops at the first box", keine, Zeile, Qt::Key_PageUp, QTest::Release, Zeile},
        {"Page Down stops at the remark", keine, Bemerkung, Qt::Key_PageDown, QTest::Release, Bemerkung},
        {"Page Up from the first box with seitentastenVonJederBox", vonJederBox, FesteListe, Qt::Key_PageUp,
         QTest::Release, Zeile},
        {"Page Down pressed moves with seitentastenBeimDruecken", beimDruecken, Zeile, Qt::Key_PageDown,
         QTest::Press, FesteListe},
        {"a page key in a list never changes its entry", keine, FesteListe, Qt::Key_PageDown, QTest::Press,
         FesteListe},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        formular(fall.option);
        form_->Combo1(FesteListe)->setCurrentIndex(0);
        taste(fall.box, fall.key, fall.aktion);
        EXPECT_EQ(fokusBox(), fall.danach);
        EXPECT_EQ(form_->Combo1(FesteListe)->currentIndex(), 0);
    }
}

// Del released empties a list; `entfLeertNurFesteListen` leaves a list that takes typing as it is.
TEST_F(SatzformularBoxen, DeleteEmptiesAListUnlessTheOptionKeepsTheOpenOnes)
{
    for (const bool nurFeste : {false, true}) {
        SCOPED_TRACE(nurFeste);
        Probeformular& form = formular([&](Satzformular::Boxen& b) { b.entfLeertNurFesteListen = nurFeste; });
        form.zeigeText(FesteListe, QStringLiteral("Zwei"));
        form.zeigeText(OffeneListe, QStringLiteral("Drei"));
        taste(FesteListe, Qt::Key_Delete, QTest::Release);
        taste(OffeneListe, Qt::Key_Delete, QTest::Release);
        EXPECT_EQ(form.boxText(FesteListe), QString());
        EXPECT_EQ(form.boxText(OffeneListe), nurFeste ? QStringLiteral("Drei") : QString());
    }
}

// The rule for typed characters takes each character for the box, the length of its text and the
// decimal separator; without a rule every box takes what is typed.
TEST_F(SatzformularBoxen, TypedCharactersGoThroughTheRuleOfTheirBox)
{
    formular();
    form_->Text1(Zeile)->setFocus();
    QTest::keyClicks(form_->Text1(Zeile), "a1.b");
    EXPECT_EQ(form_->boxText(Zeile), "a1.b");

    std::vector<std::pair<int, int>> gefragt; // box and length asked
    Probeformular& form = formular([&](Satzformular::Boxen& b) {
        b.zeichenregel = [&gefragt](int box, QChar getippt, int laenge,
                                    QChar dezimal) -> std::optional<QChar> {
            gefragt.emplace_back(box, laenge);
            if (getippt.isDigit())
                return getippt;
            if (getippt == u'.')
                return dezimal;
            return std::nullopt;
        };
    });
    form.Text1(Zeile)->setFocus();
    QTest::keyClicks(form.Text1(Zeile), "a1.b2");
    EXPECT_EQ(form.boxText(Zeile), "1,2");
    EXPECT_EQ(gefragt,
              (std::vector<std::pair<int, int>>{{Zeile, 0}, {Zeile, 0}, {Zeile, 1}, {Zeile, 2}, {Zeile, 2}}));
}

// Boxes that only show their value stay off whenever the boxes are switched on; a box of the
// window's own making takes the place of the box of its kind and is named and limited as it.
TEST_F(SatzformularBoxen, ShowOnlyBoxesStayOffAndAnOwnBoxTakesTheKindsPlace)
{
    QLineEdit* eigene = nullptr;
    Probeformular& form = formular([&](Satzformular::Boxen& b) {
        b.nurAnzeige = [](int box) { return box == OffeneListe; };
        b.eigeneBox = [&eigene](int box, QWidget* eltern) -> QWidget* {
            if (box != FesteListe)
                return nullptr;
            eigene = new QLineEdit(eltern);
            return eigene;
        };
    });
    EXPECT_EQ(form.Text1(FesteListe), eigene);
    EXPECT_EQ(form.Text1(FesteListe)->objectName(), "Text1_1");
    EXPECT_EQ(eigene->maxLength(), 30);
    for (const bool an : {true, false, true}) {
        SCOPED_TRACE(an);
        form.schalte(an);
        EXPECT_EQ(form.Text1(Zeile)->isEnabled(), an);
        EXPECT_EQ(form.Text1(FesteListe)->isEnabled(), an);
        EXPECT_FALSE(form.Text1(OffeneListe)->isEnabled());
    }
}

} // namespace
} // namespace zv::test::satzformular_boxen
