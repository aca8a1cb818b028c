#include "platform/ui/messages/german_translations.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/message_dialogs.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

TEST(ScriptedResponder, RecordsEveryBoxWithCaptionTextButtonsAndIcon)
{
    ScriptedResponder responder;
    information("Gespeichert");
    responder.answer(MessageButton::No);
    const auto answer =
        question("Aktuellen Datensatz löschen?", MessageButtons::YesNo, MessageButton::No, "Löschen");

    EXPECT_EQ(answer, MessageButton::No);
    ASSERT_EQ(responder.shown().size(), 2);
    const ShownBox& info = responder.shown()[0];
    EXPECT_EQ(info.kind, ShownBox::Kind::Message);
    EXPECT_EQ(info.icon, MessageIcon::Information);
    EXPECT_EQ(info.caption, "Vendrak"); // no caption given: the application's title
    EXPECT_EQ(info.text, "Gespeichert");
    EXPECT_EQ(info.buttons, MessageButtons::Ok);
    const ShownBox& ask = responder.shown()[1];
    EXPECT_EQ(ask.icon, MessageIcon::Question);
    EXPECT_EQ(ask.caption, "Löschen");
    EXPECT_EQ(ask.buttons, MessageButtons::YesNo);
    EXPECT_EQ(ask.defaultButton, MessageButton::No);
    EXPECT_EQ(ask.answer, MessageButton::No);
    EXPECT_EQ(responder.pendingAnswers(), 0);
}

TEST(ScriptedResponder, WithoutScriptAnswersWithTheDefaultButtonOrTheDefaultAnswer)
{
    ScriptedResponder responder;
    EXPECT_EQ(question("Weiter?", MessageButtons::YesNoCancel), MessageButton::Yes); // first button
    EXPECT_EQ(showMessage({.text = "Nochmal?",
                           .buttons = MessageButtons::RetryCancel,
                           .defaultButton = MessageButton::Cancel}),
              MessageButton::Cancel);
    // A default button the set does not hold falls back to the first button.
    EXPECT_EQ(question("Ja?", MessageButtons::YesNo, MessageButton::Retry), MessageButton::Yes);

    responder.setDefaultAnswer(MessageButton::No);
    EXPECT_EQ(question("Speichern?", MessageButtons::YesNo), MessageButton::No);
    EXPECT_EQ(showMessage({.text = "OK?", .buttons = MessageButtons::OkCancel}), MessageButton::Ok);
}

TEST(ConfirmAll, AsksEachQuestionCriticallyWithNoPreselectedUntilTheFirstNo)
{
    struct Fall {
        QList<MessageButton> antworten;
        bool bestaetigt;
        QStringList gefragt;
    };
    const Fall faelle[] = {
        {{MessageButton::Yes, MessageButton::Yes}, true, {"Alle löschen?", "Sicher?"}},
        {{MessageButton::Yes, MessageButton::No}, false, {"Alle löschen?", "Sicher?"}},
        {{MessageButton::No}, false, {"Alle löschen?"}},
    };
    for (const Fall& fall : faelle) {
        ScriptedResponder responder;
        for (MessageButton antwort : fall.antworten) {
            responder.answer(antwort);
        }
        EXPECT_EQ(confirmAll({"Alle löschen?", "Sicher?"}), fall.bestaetigt);
        EXPECT_EQ(responder.shownTexts(), fall.gefragt);
        for (const ShownBox& box : responder.shown()) {
            EXPECT_EQ(box.icon, MessageIcon::Critical);
            EXPECT_EQ(box.buttons, MessageButtons::YesNo);
            EXPECT_EQ(box.defaultButton, MessageButton::No);
        }
    }
}

TEST(ScriptedResponder, AnswersInputBoxes)
{
    ScriptedResponder responder;
    responder.answerInput("Müller & Söhne");
    responder.cancelInput();
    responder.answer(MessageButton::Ok);

    EXPECT_EQ(inputBox("Name der Firma:", "Neue Firma", "Firma"), std::optional<QString>("Müller & Söhne"));
    EXPECT_EQ(inputBox("Jahr:"), std::nullopt);
    EXPECT_EQ(inputBox("Ordner:", {}, "/tmp"), std::optional<QString>("/tmp")); // OK keeps the proposal
    EXPECT_EQ(inputBox("Noch einer:", {}, "x"), std::optional<QString>("x"));   // queue empty: OK

    ASSERT_EQ(responder.shown().size(), 4);
    const ShownBox& first = responder.shown()[0];
    EXPECT_EQ(first.kind, ShownBox::Kind::Input);
    EXPECT_EQ(first.caption, "Neue Firma");
    EXPECT_EQ(first.text, "Name der Firma:");
    EXPECT_EQ(first.defaultText, "Firma");
    EXPECT_EQ(responder.shown()[1].caption, "Vendrak");
    EXPECT_EQ(responder.shown()[1].answer, MessageButton::Cancel);
}

TEST(ScriptedResponder, RefusesAnAnswerTheBoxDoesNotOffer)
{
    ScriptedResponder responder;
    responder.answer(MessageButton::Yes);
    EXPECT_THROW(information("Nur OK"), std::logic_error);
    responder.answerInput("Text");
    EXPECT_THROW(question("Ja oder nein?"), std::logic_error);
    responder.answer(MessageButton::Yes);
    EXPECT_THROW(inputBox("Eingabe:"), std::logic_error);
}

TEST(ScriptedResponder, NestedGuardsRestoreTheOuterOne)
{
    ScriptedResponder outer;
    {
        ScriptedResponder inner;
        information("innen");
        EXPECT_EQ(inner.shownTexts(), QStringList{"innen"});
    }
    information("außen");
    EXPECT_EQ(outer.shownTexts(), QStringList{"außen"});
}

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const auto* button : box.buttons()) {
        texts << button->text().remove('&');
    }
    texts.sort();
    return texts;
}

TEST(RealMessageBox, SpeaksGermanWithAndWithoutQtTranslations)
{
    const MessageRequest request{.text = "Zeile 1\r\nZeile 2",
                                 .icon = MessageIcon::None,
                                 .buttons = MessageButtons::YesNoCancel,
                                 .defaultButton = MessageButton::No,
                                 .caption = "Frage"};
    const QStringList german{"Abbrechen", "Ja", "Nein"};
    EXPECT_EQ(buttonTexts(*buildMessageBox(request, nullptr)), german);

    ASSERT_TRUE(installGermanTranslations(*QCoreApplication::instance()));
    const auto box = buildMessageBox(request, nullptr);
    EXPECT_EQ(buttonTexts(*box), german);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowTitle(), "Frage");
    EXPECT_EQ(box->text(), "Zeile 1\nZeile 2");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(buttonTexts(*buildMessageBox({.text = "x", .buttons = MessageButtons::RetryCancel}, nullptr)),
              (QStringList{"Abbrechen", "Wiederholen"}));

    const auto input =
        buildInputDialog({.prompt = "Name:", .caption = "Vendrak", .defaultText = "A"}, nullptr);
    EXPECT_EQ(input->okButtonText(), "OK");
    EXPECT_EQ(input->cancelButtonText(), "Abbrechen");
    EXPECT_EQ(input->textValue(), "A");
}

TEST(RealMessageBox, ShortMessagesKeepTheirWholeCaption)
{
    const QString caption = "Zorbel-Vendrak - Datenbank/Firma laden";
    const auto box = buildMessageBox({.text = "OK?", .caption = caption}, nullptr);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(caption) + 80);
    box->hide();
}

// A report of many lines (an import's result) scrolls in a box that stays on the screen with its
// buttons; a short message shows its text as it is.
TEST(RealMessageBox, LongMessagesScrollInsideTheScreen)
{
    QStringList zeilen;
    for (int i = 1; i <= 120; ++i)
        zeilen << QStringLiteral("Zeile %1: Name gekürzt auf 40 Zeichen").arg(i);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const auto lang = buildMessageBox({.text = zeilen.join('\n'), .caption = "Import"}, nullptr);
    lang->show();
    EXPECT_TRUE(frei.contains(lang->frameGeometry()))
        << lang->frameGeometry().height() << " of " << frei.height();
    const auto* pane = lang->findChild<QScrollArea*>("MessageScroll");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_GT(pane->widget()->height(), pane->height()); // the lines scroll
    EXPECT_TRUE(lang->button(QMessageBox::Ok)->isVisible());
    lang->hide();

    const auto kurz = buildMessageBox({.text = zeilen.mid(0, 3).join('\n')}, nullptr);
    EXPECT_EQ(kurz->findChild<QScrollArea*>("MessageScroll"), nullptr);
}

// Without a responder the box is shown modally; a click on one of its buttons is the answer.
TEST(RealMessageBox, ReturnsTheButtonClicked)
{
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Speichern?");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(question("Speichern?", MessageButtons::YesNoCancel), MessageButton::No);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue("2024");
        dialog->accept();
    });
    EXPECT_EQ(inputBox("Jahr:"), std::optional<QString>("2024"));
}

} // namespace
} // namespace zv::ui
