#include "app/dialogs/folder_choice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace zv
{
namespace
{

FolderChooser& eingesetzterChooser()
{
    static FolderChooser chooser;
    return chooser;
}

QString desktopOrdnerwahl(QWidget* parent, const QString& prompt)
{
    return QFileDialog::getExistingDirectory(parent, prompt, QString(), QFileDialog::ShowDirsOnly);
}

} // namespace

QString BrowseForFolder(const QString& prompt)
{
    const FolderChooser& chooser = eingesetzterChooser();
    const QString ordner = chooser ? chooser(QApplication::activeWindow(), prompt)
                                   : desktopOrdnerwahl(QApplication::activeWindow(), prompt);
    return ordner.isEmpty() ? QString() : QDir::fromNativeSeparators(ordner);
}

FolderChooser setFolderChooser(FolderChooser chooser)
{
    FolderChooser vorher = std::move(eingesetzterChooser());
    eingesetzterChooser() = std::move(chooser);
    return vorher;
}

} // namespace zv
