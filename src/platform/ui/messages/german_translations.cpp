/*
 * Loads Qt's German base catalogue and hands it to the application; if loading fails, the
 * unique_ptr deletes the translator and nothing is installed.
 */
#include "platform/ui/messages/german_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zv::ui
{

bool installGermanTranslations(QCoreApplication& application)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    translator->setParent(&application); // the application owns it from here on
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace zv::ui
