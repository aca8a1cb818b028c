#pragma once

#include <QString>
#include <optional>

// The default message of new documents, "Mitteilung.txt" in the program folder: one quoted item.
namespace zv::belege
{

QString mitteilungsdatei(const QString& programmordner);

// The first item of the file; nothing when there is no file. RuntimeError for a file that cannot
// be read or is empty.
std::optional<QString> liesMitteilung(const QString& programmordner);
void speichereMitteilung(const QString& programmordner, const QString& text);
// False when there was no file.
bool loescheMitteilung(const QString& programmordner);

} // namespace zv::belege
