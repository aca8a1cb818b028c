#include "app/main_toolbar.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

namespace zv
{
namespace
{

// Each button's picture: a freedesktop icon name of the desktop's icon theme, and the picture of the
// widget style that Qt brings along when no theme has that icon.
struct Bild {
    const char* schluessel;
    const char* themenname;
    QStyle::StandardPixmap ersatz;
};

constexpr Bild Bilder[] = {
    {"AddKey", "contact-new", QStyle::SP_FileDialogNewFolder},
    {"EditKey", "document-properties", QStyle::SP_FileDialogDetailedView},
    {"DelKey", "edit-delete", QStyle::SP_TrashIcon},
    {"SeekKey", "edit-find", QStyle::SP_FileDialogContentsView},
    {"SortKey", "view-sort-ascending", QStyle::SP_FileDialogListView},
    {"ViewKey", "system-file-manager", QStyle::SP_FileDialogInfoView},
    {"EtikettKey", "document-print", QStyle::SP_FileIcon},
    {"GutschriftKey", "document-send", QStyle::SP_DialogSaveButton},
    {"KontaktKey", "address-book-new", QStyle::SP_DirHomeIcon},
    {"DatumKey", "appointment-new", QStyle::SP_FileDialogStart},
    {"FirstKey", "go-first", QStyle::SP_MediaSkipBackward},
    {"PrevKey", "go-previous", QStyle::SP_MediaSeekBackward},
    {"NextKey", "go-next", QStyle::SP_MediaSeekForward},
    {"LastKey", "go-last", QStyle::SP_MediaSkipForward},
    {"BreakKey", "process-stop", QStyle::SP_BrowserStop},
    {"BestellKey", "document-new", QStyle::SP_ArrowRight},
    {"AngebotKey", "mail-message-new", QStyle::SP_DialogYesButton},
    {"EndKey", "application-exit", QStyle::SP_DialogCloseButton},
};

// The theme that the install script brings: the icon theme where the desktop names none (a bare X
// session), else the theme that the desktop's theme falls back to.
constexpr auto Ersatzthema = "Adwaita";

void richteSymbolthemaEin()
{
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    // The icon folders of the desktop's data folders, also where the platform names none.
    QStringList pfade = QIcon::themeSearchPaths();
    for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString symbole = QDir(ordner).filePath(QStringLiteral("icons"));
        if (!pfade.contains(symbole))
            pfade << symbole;
    }
    QIcon::setThemeSearchPaths(pfade);
    const QString thema = QIcon::themeName();
    if (thema.isEmpty() || thema == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(Ersatzthema));
    else if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QString::fromLatin1(Ersatzthema));
}

} // namespace

QIcon werkzeugknopfBild(const QString& schluessel, const QStyle* stil)
{
    richteSymbolthemaEin();
    for (const Bild& bild : Bilder) {
        if (schluessel != QLatin1String(bild.schluessel))
            continue;
        // The style's picture is read from its file only when the theme has none: the theme's icon
        // is read when first drawn, the style's at once.
        QIcon ausDemThema = QIcon::fromTheme(QString::fromLatin1(bild.themenname));
        if (!ausDemThema.isNull() && !ausDemThema.availableSizes().isEmpty())
            return ausDemThema;
        return stil->standardIcon(bild.ersatz);
    }
    return {};
}

const std::vector<Werkzeugknopf>& Werkzeugleiste()
{
    static const std::vector<Werkzeugknopf> knoepfe = {
        {"AddKey", "Datensatz hinzufügen", 1, true, "AddDaten"},
        {"EditKey", "Datensatz ändern", 1, true, "EditDaten"},
        {"DelKey", "Datensatz löschen", 1, true, "DelDaten"},
        {"SeekKey", "Datensatz suchen", 2, true, "SeekDaten"},
        {"SortKey", "Daten sortieren nach...", 2, true, "SortDaten"},
        {"ViewKey", "Überblick", 2, true, "ViewDaten"},
        {"EtikettKey", "Etikett drucken", 3, true, {}},
        {"GutschriftKey", "Überweisung drucken", 3, false, "Print_Überweisung"},
        {"KontaktKey", "Kontakte", 3, true, "KontaktInp"},
        {"DatumKey", "Kalender einblenden", 4, false, {}},
        {"FirstKey", "Erster Datensatz", 5, true, "FirstDaten"},
        {"PrevKey", "Vorheriger Datensatz", 5, true, "PrevDaten"},
        {"NextKey", "Nächster Datensatz", 5, true, "NextDaten"},
        {"LastKey", "Letzter Datensatz", 5, true, "LastDaten"},
        {"BreakKey", "Suche beenden", 5, false, {}},
        {"BestellKey", "Bestellung (aktueller Kunde)", 6, true, "BestellDaten"},
        {"AngebotKey", "Angebot an aktuellen Kunden", 6, true, "AngebotDaten"},
        {"EndKey", "Programm beenden", 7, false, {}},
    };
    return knoepfe;
}

const Werkzeugknopf* findeWerkzeugknopf(const QString& schluessel)
{
    for (const Werkzeugknopf& knopf : Werkzeugleiste()) {
        if (knopf.schluessel == schluessel)
            return &knopf;
    }
    return nullptr;
}

QToolBar* baueWerkzeugleiste(QMainWindow* fenster,
                             const std::function<void(const QString& schluessel)>& ausloesen)
{
    QToolBar* leiste = fenster->addToolBar(QString());
    leiste->setObjectName(QStringLiteral("Toolbar1"));
    leiste->setMovable(false);
    int gruppe = Werkzeugleiste().front().gruppe;
    for (const Werkzeugknopf& knopf : Werkzeugleiste()) {
        if (knopf.gruppe != gruppe)
            leiste->addSeparator();
        gruppe = knopf.gruppe;
        QAction* aktion =
            leiste->addAction(werkzeugknopfBild(knopf.schluessel, fenster->style()), knopf.tooltip);
        aktion->setObjectName(knopf.schluessel);
        aktion->setToolTip(knopf.tooltip);
        aktion->setVisible(knopf.schluessel != QLatin1String("BreakKey"));
        const QString schluessel = knopf.schluessel;
        QObject::connect(aktion, &QAction::triggered, leiste,
                         [ausloesen, schluessel] { ausloesen(schluessel); });
    }
    return leiste;
}

} // namespace zv
