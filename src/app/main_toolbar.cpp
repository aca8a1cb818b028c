#include "app/main_toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>

namespace zv
{
namespace
{

struct Bild {
    const char* schluessel;
    QStyle::StandardPixmap bild;
};

constexpr Bild Bilder[] = {
    {"AddKey", QStyle::SP_FileDialogNewFolder}, {"EditKey", QStyle::SP_FileDialogDetailedView},
    {"DelKey", QStyle::SP_TrashIcon},           {"SeekKey", QStyle::SP_FileDialogContentsView},
    {"SortKey", QStyle::SP_FileDialogListView}, {"ViewKey", QStyle::SP_FileDialogInfoView},
    {"EtikettKey", QStyle::SP_FileIcon},        {"GutschriftKey", QStyle::SP_DialogSaveButton},
    {"KontaktKey", QStyle::SP_DirHomeIcon},     {"DatumKey", QStyle::SP_FileDialogStart},
    {"FirstKey", QStyle::SP_MediaSkipBackward}, {"PrevKey", QStyle::SP_MediaSeekBackward},
    {"NextKey", QStyle::SP_MediaSeekForward},   {"LastKey", QStyle::SP_MediaSkipForward},
    {"BreakKey", QStyle::SP_BrowserStop},       {"BestellKey", QStyle::SP_ArrowRight},
    {"AngebotKey", QStyle::SP_ArrowForward},    {"EndKey", QStyle::SP_DialogCloseButton},
};

QStyle::StandardPixmap Bild_zu(const QString& schluessel)
{
    for (const Bild& bild : Bilder) {
        if (schluessel == QLatin1String(bild.schluessel))
            return bild.bild;
    }
    return QStyle::SP_CustomBase;
}

} // namespace

const std::vector<Werkzeugknopf>& Werkzeugleiste()
{
    static const std::vector<Werkzeugknopf> knoepfe = {
        {"AddKey", "Datensatz hinzufügen", 1, true, "AddDaten"},
        {"EditKey", "Datensatz ändern", 1, true, "EditDaten"},
        {"DelKey", "Datensatz löschen", 1, true, "DelDaten"},
        {"SeekKey", "Datensatz suchen", 2, true, "SeekDaten"},
        {"SortKey", "Daten sortieren nach...", 2, true, "SortDaten"},
        {"ViewKey", "Überblick", 2, true, "ViewDaten"},
        {"EtikettKey", "Etikett drucken", 3, true, "Print_Adressetikett"},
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

const Werkzeugknopf* Finde_Werkzeugknopf(const QString& schluessel)
{
    for (const Werkzeugknopf& knopf : Werkzeugleiste()) {
        if (knopf.schluessel == schluessel)
            return &knopf;
    }
    return nullptr;
}

QToolBar* Baue_Werkzeugleiste(QMainWindow* fenster,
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
            leiste->addAction(fenster->style()->standardIcon(Bild_zu(knopf.schluessel)), knopf.tooltip);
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
