#pragma once

class QCoreApplication;

namespace zv::ui
{

// Loads Qt's own German translations (qtbase_de) from Qt's translation folder and installs them
// on the application, so standard buttons and dialogs speak German. Returns false when the
// translation file is missing; the message boxes then set their German button texts themselves.
bool installGermanTranslations(QCoreApplication& application);

} // namespace zv::ui
