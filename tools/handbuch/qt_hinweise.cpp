#include "handbuch/qt_hinweise.h"

#include <QString>
#include <QtGlobal>

namespace zv::handbuch
{
namespace
{

QtMessageHandler vorheriger = nullptr;

void filtere(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (vorheriger)
        vorheriger(art, ort, text);
}

} // namespace

void ueberhoereOffscreenHinweise()
{
    vorheriger = qInstallMessageHandler(&filtere);
}

} // namespace zv::handbuch
