#pragma once

#include "platform/report/layout.h"

#include <QByteArray>
#include <QString>

namespace zv::report
{

// The outcome of reading a layout file: the layout, or a result code and a German message.
struct LayoutReadResult {
    bool ok = false;
    Layout layout;
    int code = result::Ok; // result::LayoutMissing or result::LayoutBroken when not ok
    QString message;
};

// What a print says of a layout file that is not there: "Die Layout-Datei "<path>" wurde nicht
// gefunden."
QString layoutMissingText(const QString& path);
// Reads a layout file (".lst", ".lbl", ".crd"; JSON, see LAYOUT_FORMAT.md).
LayoutReadResult readLayoutFile(const QString& path);
// Parses the JSON text of a layout; `origin` names the file in messages.
LayoutReadResult parseLayout(const QByteArray& json, const QString& origin);
// The JSON text of a layout.
QByteArray layoutToJson(const Layout& layout);
// Writes a layout file atomically; false and a German message on failure.
bool writeLayoutFile(const Layout& layout, const QString& path, QString* error);

// The project kind that a layout file's extension stands for (".lbl" label, ".crd" card, else list).
ProjectKind kindOfFileName(const QString& path);
// The extension (without dot) of a kind's layout files.
QString layoutExtension(ProjectKind kind);

} // namespace zv::report
