#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/editing/text_laid_out_when_drawn.h"
#include "support/drawn_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace
{

struct Look {
    const char* name;
    QString text;
    int width;
    Qt::Alignment alignment;
    bool cursorAtStart;
};

void PrintTo(const Look& look, std::ostream* out)
{
    *out << look.name;
}

// A box of a browsing record window against a plain line edit that is off, in the same colours:
// both must look the same to the pixel.
class TextLaidOutWhenDrawnLook : public testing::TestWithParam<Look>
{
};

QImage picture(QWidget& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_P(TextLaidOutWhenDrawnLook, LooksLikeAPlainBoxThatIsOff)
{
    const Look& look = GetParam();
    QLineEdit browsing;
    zv::ui::readableWhenDisabled(&browsing);
    QLineEdit plain;
    plain.setPalette(browsing.palette());
    for (QLineEdit* box : {&browsing, &plain}) {
        box->setFixedSize(look.width, box->sizeHint().height());
        box->setAlignment(look.alignment);
        box->setEnabled(false);
        box->setText(QStringLiteral("Ein anderer Kunde mit einem langen Namen"));
        box->grab(); // drawn once with another text
        box->setText(look.text);
        if (look.cursorAtStart)
            box->setCursorPosition(0);
    }
    EXPECT_EQ(picture(browsing), picture(plain)) << look.name;
    EXPECT_EQ(browsing.text(), look.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLaidOutWhenDrawnLook,
    testing::Values(
        Look{"short", QStringLiteral("Müller & Söhne GmbH"), 240, Qt::AlignLeft | Qt::AlignVCenter, false},
        Look{"empty", QString(), 120, Qt::AlignLeft | Qt::AlignVCenter, false},
        Look{"wider than the box", QStringLiteral("DE89370400440532013000 Kreissparkasse Köln"), 90,
             Qt::AlignLeft | Qt::AlignVCenter, false},
        Look{"wider, cursor at the start", QStringLiteral("DE89370400440532013000 Kreissparkasse"), 90,
             Qt::AlignLeft | Qt::AlignVCenter, true},
        Look{"right-aligned", QStringLiteral("1.234,56"), 120, Qt::AlignRight | Qt::AlignVCenter, false},
        Look{"centred", QStringLiteral("DE"), 60, Qt::AlignHCenter | Qt::AlignVCenter, false},
        Look{"control characters", QStringLiteral("Zeile\teins\nzwei"), 200, Qt::AlignLeft | Qt::AlignVCenter,
             false}),
    [](const testing::TestParamInfo<Look>& info) { return "case" + std::to_string(info.index); });

TEST(TextLaidOutWhenDrawn, AnEditableListLooksLikeAPlainOneThatIsOff)
{
    QComboBox browsing;
    browsing.setEditable(true);
    zv::ui::readableWhenDisabled(&browsing);
    QComboBox plain;
    plain.setEditable(true);
    plain.setPalette(browsing.palette());
    plain.lineEdit()->setPalette(browsing.lineEdit()->palette());
    for (QComboBox* list : {&browsing, &plain}) {
        list->addItems({QStringLiteral("Herr"), QStringLiteral("Frau")});
        list->setFixedSize(160, list->sizeHint().height());
        list->setEnabled(false);
        list->setEditText(QStringLiteral("Familie Weiß"));
    }
    EXPECT_EQ(picture(browsing), picture(plain));
    EXPECT_EQ(browsing.currentText(), QStringLiteral("Familie Weiß"));
}

TEST(TextLaidOutWhenDrawn, ABoxThatIsOffKeepsItsTextAndSignalsAndIsPlainOnceOn)
{
    QLineEdit box;
    box.setInputMethodHints(Qt::ImhPreferUppercase);
    zv::ui::readableWhenDisabled(&box);
    box.setEnabled(false);
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    box.setText(QStringLiteral("Bonn"));
    EXPECT_EQ(box.text(), QStringLiteral("Bonn"));
    EXPECT_EQ(changed.count(), 1);

    box.setEnabled(true);
    EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(box.displayText(), QStringLiteral("Bonn"));
    EXPECT_EQ(box.inputMethodHints(), Qt::ImhPreferUppercase);
    box.selectAll();
    EXPECT_EQ(box.selectedText(), QStringLiteral("Bonn"));
}

TEST(TextLaidOutWhenDrawn, PasswordAndMaskedBoxesAreLeftAsTheyAre)
{
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    QLineEdit masked;
    masked.setInputMask(QStringLiteral("00.00.0000"));
    for (QLineEdit* box : {&password, &masked}) {
        zv::ui::readableWhenDisabled(box);
        box->setEnabled(false);
        box->setText(QStringLiteral("01022026"));
        box->grab();
        box->setEnabled(true);
    }
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
    EXPECT_EQ(masked.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(masked.displayText(), QStringLiteral("01.02.2026"));
}

TEST(TextLaidOutWhenDrawn, AShownBoxIsDrawnAgainWithEveryTextItIsGiven)
{
    // A browsing window writes the next record's texts into boxes on the screen; texts of the same
    // length as the ones before (numbers, postal codes) must be drawn as well as any other.
    QWidget window;
    QLineEdit line(&window);
    QComboBox list(&window);
    list.setEditable(true);
    list.move(0, 40);
    QWidget* boxes[] = {&line, &list};
    zv::test::DrawnTexts drawn;
    for (QWidget* box : boxes) {
        zv::ui::readableWhenDisabled(box);
        box->setEnabled(false);
        drawn.watch(box);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString texts[] = {QStringLiteral("500000"), QStringLiteral("500001"), QStringLiteral("58507"),
                             QStringLiteral("80331"),  QStringLiteral("1"),      QString(),
                             QStringLiteral("2")};
    for (const QString& text : texts) {
        line.setText(text);
        list.setEditText(text);
        QApplication::processEvents();
        for (QWidget* box : boxes) {
            EXPECT_EQ(drawn.drawnText(box), text) << box->metaObject()->className();
        }
    }
}

TEST(TextLaidOutWhenDrawn, ARunOfTextsForABoxThatIsOffIsWrittenOnceAndDrawnWithTheLast)
{
    QWidget window;
    QLineEdit box(&window);
    zv::ui::readableWhenDisabled(&box);
    box.setEnabled(false);
    zv::test::DrawnTexts drawn;
    drawn.watch(&box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    for (const char* text : {"500000", "500001", "500002"})
        zv::ui::setLineText(&box, QString::fromLatin1(text));
    EXPECT_EQ(zv::ui::lineText(&box), "500002"); // answered at once
    EXPECT_EQ(box.text(), "");                   // written when the program next waits for events
    EXPECT_EQ(changed.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "500002");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(drawn.drawnTexts(&box), (QStringList{"", "500002"})); // drawn in the same turn

    zv::ui::setLineText(&box, "Bonn");
    zv::ui::setLineText(&box, "500002"); // the text it has: nothing waits
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    QComboBox list(&window); // a list that takes typing, its line alike
    list.setEditable(true);
    zv::ui::readableWhenDisabled(&list);
    list.setEnabled(false);
    list.show();
    drawn.watch(&list);
    QApplication::processEvents();
    QSignalSpy edited(&list, &QComboBox::editTextChanged);
    for (const char* text : {"Stück", "Paket"})
        zv::ui::setEditText(&list, QString::fromUtf8(text));
    EXPECT_EQ(zv::ui::lineText(list.lineEdit()), "Paket");
    EXPECT_EQ(list.currentText(), "");
    QApplication::processEvents();
    EXPECT_EQ(list.currentText(), "Paket");
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(drawn.drawnText(&list), "Paket");
    list.setEnabled(true);
    zv::ui::setEditText(&list, "kg"); // on: at once
    EXPECT_EQ(list.currentText(), "kg");
}

TEST(TextLaidOutWhenDrawn, AWaitingTextIsWrittenBeforeTheBoxIsUsedAndYieldsToADirectOne)
{
    const struct {
        const char* name;
        void (*use)(QLineEdit& box);
        const char* expected;
    } cases[] = {
        {"switched on", [](QLineEdit& box) { box.setEnabled(true); }, "Köln"},
        {"given out", [](QLineEdit& box) { zv::ui::flushLineText(&box); }, "Köln"},
        {"written directly", [](QLineEdit& box) { box.setText("Ulm"); }, "Ulm"},
    };
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.name);
        QLineEdit box;
        zv::ui::readableWhenDisabled(&box);
        box.setEnabled(false);
        zv::ui::setLineText(&box, QString::fromUtf8("Köln"));
        fall.use(box);
        EXPECT_EQ(box.text(), QString::fromUtf8(fall.expected));
        QApplication::processEvents(); // nothing left to overwrite it
        EXPECT_EQ(box.text(), QString::fromUtf8(fall.expected));
        EXPECT_EQ(zv::ui::lineText(&box), QString::fromUtf8(fall.expected));
    }
    QLineEdit on; // a box that is on takes its text at once
    zv::ui::readableWhenDisabled(&on);
    zv::ui::setLineText(&on, "Bonn");
    EXPECT_EQ(on.text(), "Bonn");
}

TEST(TextLaidOutWhenDrawn, AValueWaitingForABoxIsMadeATextOnlyWhenWrittenOrAskedFor)
{
    QLineEdit box;
    zv::ui::readableWhenDisabled(&box);
    box.setMaxLength(6);
    box.setEnabled(false);
    int made = 0;
    const zv::ui::TextMaker zahl = [&made](const QVariant& value) {
        ++made;
        return QString::number(value.toDouble(), 'f', 2);
    };
    for (int i = 1; i <= 3; ++i)
        zv::ui::setLineValue(&box, 1000.0 * i, zahl);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(zv::ui::lineText(&box), "3000.0"); // kept as the box keeps it: six characters
    EXPECT_EQ(made, 1);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "3000.0");
    EXPECT_EQ(made, 1);
    zv::ui::setLineValue(&box, 3000.0, zahl); // the value it shows: nothing waits
    QApplication::processEvents();
    EXPECT_EQ(made, 1);
    zv::ui::setLineValue(
        &box, 3000.0, [](const QVariant&) { return QStringLiteral("3 T"); }, 1); // made anew
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "3 T");
    box.setText("x"); // written directly: the value shown is forgotten
    zv::ui::setLineValue(&box, 3000.0, zahl);
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "3000.0");
    box.setEnabled(true);
    zv::ui::setLineValue(&box, 7.0, zahl); // on: at once
    EXPECT_EQ(box.text(), "7.00");
}

} // namespace
