/*
 * Runs the bytes through the line reader of the text import and gives each line to the functions
 * that take it apart. Values are dropped, as only an unexpected exception counts as a fault.
 */
#include "foreign_file_checks.h"

#include "exchange/import_text_file.h"
#include "platform/runtime/runtime_error.h"

#include <exception>

namespace zv::fuzz
{

QString checkImportText(const QByteArray& bytes)
{
    try {
        exchange::ImportTextLines lines(bytes);
        bool first = true;
        while (!lines.atEnd()) {
            const QString line = lines.next();
            if (first) {
                exchange::importHeaderNames(line);
                first = false;
            }
            // Goes one past the highest position, so that asking beyond the end is tried on every
            // line, including empty and short ones.
            for (int n = 0; n <= exchange::highestTextSourcePosition(true) + 1; ++n)
                exchange::importLineValue(line, n);
            for (const bool articleLine : {false, true}) {
                // A RuntimeError is an accepted answer for the limits alone; the inner handler
                // lets the second kind of line and the rest of the file still be tried.
                try {
                    exchange::checkImportLineLimits(line, articleLine);
                } catch (const runtime::RuntimeError&) {
                }
            }
        }
    } catch (const std::exception& error) {
        return QStringLiteral("unexpected exception: ") + QString::fromLocal8Bit(error.what());
    }
    return {};
}

} // namespace zv::fuzz
