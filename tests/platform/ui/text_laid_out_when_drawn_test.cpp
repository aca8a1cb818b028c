#include "platform/ui/editing/record_editor_fields.h"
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

} // namespace
