#include "platform/ui/messages/modal_dialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

// A dialog with an entry box and OK; OK opens a second dialog first when asked to.
class AskingDialog : public QDialog
{
  public:
    explicit AskingDialog(const QString& title, bool asksAgain = false)
    {
        setWindowTitle(title);
        box = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        connect(ok, &QPushButton::clicked, this, [this, asksAgain] {
            if (asksAgain) {
                AskingDialog inner(QStringLiteral("Rückfrage"));
                innerResult = execModal(inner);
            }
            accept();
        });
    }
    QLineEdit* box;
    QPushButton* ok;
    int innerResult = -1;
};

TEST(ModalResponder, HandsTheShownDialogToTheNextAnswer)
{
    ModalResponder dialogs;
    QString typed;
    dialogs.next([&](QDialog& dialog) {
        auto& asking = static_cast<AskingDialog&>(dialog);
        EXPECT_TRUE(asking.isVisible());
        QTest::keyClicks(asking.box, QStringLiteral("Nord"));
        typed = asking.box->text();
        QTest::mouseClick(asking.ok, Qt::LeftButton);
    });
    AskingDialog dialog(QStringLiteral("Suche"));
    EXPECT_EQ(execModal(dialog), QDialog::Accepted);
    EXPECT_EQ(typed, "Nord");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.shown(), QStringList{"Suche"});
}

TEST(ModalResponder, RejectsWhatTheAnswerLeavesOpenAndDialogsWithoutAnswer)
{
    ModalResponder dialogs;
    dialogs.next([](QDialog&) {});
    AskingDialog first(QStringLiteral("Erster"));
    AskingDialog second(QStringLiteral("Zweiter"));
    EXPECT_EQ(execModal(first), QDialog::Rejected);
    EXPECT_EQ(execModal(second), QDialog::Rejected);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(dialogs.shown(), (QStringList{"Erster", "Zweiter"}));
}

TEST(ModalResponder, AnswersADialogOpenedFromInsideAnotherInTurn)
{
    ModalResponder dialogs;
    dialogs.next(
        [](QDialog& dialog) { QTest::mouseClick(static_cast<AskingDialog&>(dialog).ok, Qt::LeftButton); });
    dialogs.next([](QDialog& dialog) { dialog.accept(); });
    AskingDialog outer(QStringLiteral("Außen"), true);
    EXPECT_EQ(execModal(outer), QDialog::Accepted);
    EXPECT_EQ(outer.innerResult, QDialog::Accepted);
    EXPECT_EQ(dialogs.shown(), (QStringList{"Außen", "Rückfrage"}));
}

TEST(ModalResponder, NestedResponderGivesBackTheOuterOne)
{
    ModalResponder outer;
    {
        ModalResponder inner;
        AskingDialog dialog(QStringLiteral("Innen"));
        execModal(dialog);
        EXPECT_EQ(inner.shown(), QStringList{"Innen"});
    }
    AskingDialog dialog(QStringLiteral("Wieder außen"));
    execModal(dialog);
    EXPECT_EQ(outer.shown(), QStringList{"Wieder außen"});
}

} // namespace
} // namespace zv::ui
