#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zv
{

// The desktop's folder dialog (QFileDialog::getExistingDirectory) with the prompt as its title, owned
// by the active window; the chosen folder, or the empty text when the user cancels.
QString BrowseForFolder(const QString& prompt);

// What BrowseForFolder asks: the parent window and the prompt; returns a folder or the empty text.
using FolderChooser = std::function<QString(QWidget* parent, const QString& prompt)>;

// Replaces the folder dialog (tests script the user's choice with it); an empty function restores the
// desktop's dialog. Returns the chooser installed before.
FolderChooser setFolderChooser(FolderChooser chooser);

} // namespace zv
