#include "handbuch/pdf_gliederung.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

namespace zv::handbuch
{
namespace
{

// A PDF text string: UTF-16 big-endian with its byte-order mark, written in hexadecimal.
QByteArray pdfText(const QString& text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode() + 0x10000, 16).right(4).toUpper();
    return hex + '>';
}

int letzteZahlNach(const QByteArray& pdf, const QByteArray& schluessel, qsizetype ab)
{
    const qsizetype wo = pdf.indexOf(schluessel, ab);
    if (wo < 0)
        return -1;
    const QRegularExpression zahl(QStringLiteral("^\\s*(\\d+)"));
    const auto treffer = zahl.match(QString::fromLatin1(pdf.mid(wo + schluessel.size(), 32)));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// Where the object's text begins, after "N 0 obj" at the start of a line; -1 when there is none.
qsizetype objektText(const QByteArray& pdf, int objekt)
{
    const QByteArray kopf = "\n" + QByteArray::number(objekt) + " 0 obj";
    const qsizetype wo = pdf.lastIndexOf(kopf);
    return wo < 0 ? -1 : wo + kopf.size();
}

// The object's text up to its "endobj", trimmed; empty when there is none.
QByteArray objekt(const QByteArray& pdf, int nummer)
{
    const qsizetype anfang = objektText(pdf, nummer);
    const qsizetype ende = anfang < 0 ? -1 : pdf.indexOf("endobj", anfang);
    return ende < 0 ? QByteArray() : pdf.mid(anfang, ende - anfang).trimmed();
}

struct Knoten {
    int objekt = 0;
    int eltern = 0; // the object of the parent, the outline root for the top level
    int vorher = 0, nachher = 0, erstes = 0, letztes = 0;
    int nachkommen = 0;
};

} // namespace

QString haengeGliederungAn(const QString& pdfDatei, const QList<Gliederungspunkt>& punkte,
                           const QList<Verweis>& verweise)
{
    QFile datei(pdfDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("kann %1 nicht lesen").arg(pdfDatei);
    const QByteArray pdf = datei.readAll();
    datei.close();

    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return QStringLiteral("kein Trailer in %1").arg(pdfDatei);
    const int groesse = letzteZahlNach(pdf, "/Size", trailer);
    const int wurzel = letzteZahlNach(pdf, "/Root", trailer);
    const int info = letzteZahlNach(pdf, "/Info", trailer);
    const int vorigeTabelle = letzteZahlNach(pdf, "startxref", startxref);
    if (groesse <= 0 || wurzel <= 0 || vorigeTabelle <= 0)
        return QStringLiteral("unlesbarer Trailer in %1").arg(pdfDatei);

    // The catalogue's dictionary, to be written again with the outline.
    QByteArray katalog = objekt(pdf, wurzel);
    if (!katalog.startsWith("<<") || !katalog.endsWith(">>") || katalog.contains("/Outlines"))
        return QStringLiteral("unerwarteter Katalog in %1").arg(pdfDatei);
    katalog.chop(2);

    // The pages in their order, from the page tree's kids.
    const QByteArray baum = objekt(pdf, letzteZahlNach(katalog, "/Pages", 0));
    const qsizetype kinder = baum.indexOf("/Kids");
    const qsizetype kinderEnde = baum.indexOf(']', kinder);
    if (kinder < 0 || kinderEnde < 0)
        return QStringLiteral("kein Seitenbaum in %1").arg(pdfDatei);
    std::vector<int> seiten;
    const QRegularExpression verweis(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (const auto& t : verweis.globalMatch(QString::fromLatin1(baum.mid(kinder, kinderEnde - kinder))))
        seiten.push_back(t.captured(1).toInt());
    if (seiten.empty())
        return QStringLiteral("keine Seiten in %1").arg(pdfDatei);
    // The height of the pages, from the first one's media box (all pages of a manual are alike).
    const QRegularExpression medienbox(
        QStringLiteral("/MediaBox\\s*\\[\\s*[-\\d.]+\\s+[-\\d.]+\\s+[-\\d.]+\\s+([-\\d.]+)"));
    const auto box = medienbox.match(QString::fromLatin1(objekt(pdf, seiten.front())));
    const double seitenhoehe = box.hasMatch() ? box.captured(1).toDouble() : 842.0;

    // The outline's tree: each entry under the nearest entry of a lower level before it.
    const int wurzelObjekt = groesse;
    std::vector<Knoten> knoten(punkte.size());
    Knoten kopfknoten{wurzelObjekt};
    std::vector<int> pfad; // indices of the open entries, outer first
    auto elternKnoten = [&](int index) -> Knoten& { return index < 0 ? kopfknoten : knoten[index]; };
    for (int i = 0; i < punkte.size(); ++i) {
        if (punkte[i].seite < 0 || punkte[i].seite >= static_cast<int>(seiten.size()))
            return QStringLiteral("Lesezeichen „%1“ auf fehlender Seite").arg(punkte[i].titel);
        while (!pfad.empty() && punkte[pfad.back()].ebene >= punkte[i].ebene)
            pfad.pop_back();
        const int elternIndex = pfad.empty() ? -1 : pfad.back();
        Knoten& eltern = elternKnoten(elternIndex);
        knoten[i].objekt = wurzelObjekt + 1 + i;
        knoten[i].eltern = eltern.objekt;
        if (eltern.letztes != 0) {
            knoten[i].vorher = eltern.letztes;
            knoten[eltern.letztes - wurzelObjekt - 1].nachher = knoten[i].objekt;
        } else {
            eltern.erstes = knoten[i].objekt;
        }
        eltern.letztes = knoten[i].objekt;
        for (int offen : pfad)
            ++knoten[offen].nachkommen;
        ++kopfknoten.nachkommen;
        pfad.push_back(i);
    }

    QByteArray anhang = "\n";
    std::vector<std::pair<int, qsizetype>> orte;
    auto beginne = [&](int objekt) {
        orte.emplace_back(objekt, pdf.size() + anhang.size());
        anhang += QByteArray::number(objekt) + " 0 obj\n";
    };
    beginne(wurzel);
    anhang += katalog + "/Outlines " + QByteArray::number(wurzelObjekt) +
              " 0 R\n/PageMode /UseOutlines\n>>\nendobj\n";
    beginne(wurzelObjekt);
    anhang += "<<\n/Type /Outlines\n";
    if (kopfknoten.erstes != 0)
        anhang += "/First " + QByteArray::number(kopfknoten.erstes) + " 0 R\n/Last " +
                  QByteArray::number(kopfknoten.letztes) + " 0 R\n";
    anhang += "/Count " + QByteArray::number(kopfknoten.nachkommen) + "\n>>\nendobj\n";
    for (int i = 0; i < punkte.size(); ++i) {
        const Knoten& k = knoten[i];
        beginne(k.objekt);
        // Chapters stand open with their sections; deeper levels start closed.
        const int anzahl = punkte[i].ebene <= 1 ? k.nachkommen : -k.nachkommen;
        anhang +=
            "<<\n/Title " + pdfText(punkte[i].titel) + "\n/Parent " + QByteArray::number(k.eltern) + " 0 R\n";
        if (k.vorher != 0)
            anhang += "/Prev " + QByteArray::number(k.vorher) + " 0 R\n";
        if (k.nachher != 0)
            anhang += "/Next " + QByteArray::number(k.nachher) + " 0 R\n";
        if (k.erstes != 0)
            anhang += "/First " + QByteArray::number(k.erstes) + " 0 R\n/Last " +
                      QByteArray::number(k.letztes) + " 0 R\n/Count " + QByteArray::number(anzahl) + "\n";
        // /XYZ with a null left keeps the viewer's own left.
        const double hoehe = seitenhoehe - punkte[i].abstandOben;
        anhang += "/Dest [" + QByteArray::number(seiten[punkte[i].seite]) + " 0 R /XYZ null " +
                  QByteArray::number(hoehe, 'f', 1) + " null]\n>>\nendobj\n";
    }

    // The links: annotations of their pages, added to each page's list of annotations.
    int naechstesObjekt = wurzelObjekt + 1 + static_cast<int>(punkte.size());
    std::map<int, QByteArray> neueAnmerkungen; // page → references
    for (const Verweis& v : verweise) {
        if (v.seite < 0 || v.seite >= static_cast<int>(seiten.size()) || v.zielSeite < 0 ||
            v.zielSeite >= static_cast<int>(seiten.size()))
            return QStringLiteral("Verweis auf fehlender Seite in %1").arg(pdfDatei);
        beginne(naechstesObjekt);
        const auto zahl = [](double wert) { return QByteArray::number(wert, 'f', 1); };
        anhang += "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + zahl(v.flaeche.left()) + " " +
                  zahl(seitenhoehe - v.flaeche.bottom()) + " " + zahl(v.flaeche.right()) + " " +
                  zahl(seitenhoehe - v.flaeche.top()) + "]\n/Border [0 0 0]\n/Dest [" +
                  QByteArray::number(seiten[v.zielSeite]) + " 0 R /XYZ null " +
                  zahl(seitenhoehe - v.zielAbstandOben) + " null]\n>>\nendobj\n";
        neueAnmerkungen[v.seite] += " " + QByteArray::number(naechstesObjekt) + " 0 R";
        ++naechstesObjekt;
    }
    for (const auto& [seite, verweise] : neueAnmerkungen) {
        const QByteArray seitenText = objekt(pdf, seiten[seite]);
        const int liste = letzteZahlNach(seitenText, "/Annots", 0);
        const QByteArray bisher = liste > 0 ? objekt(pdf, liste) : QByteArray();
        if (!bisher.startsWith('[') || !bisher.endsWith(']'))
            return QStringLiteral("Seite %1 ohne Liste der Anmerkungen in %2").arg(seite + 1).arg(pdfDatei);
        beginne(liste);
        anhang += bisher.chopped(1) + verweise + "]\nendobj\n";
    }

    // The cross-reference section: one subsection for each object written.
    std::sort(orte.begin(), orte.end());
    const qsizetype tabelle = pdf.size() + anhang.size();
    anhang += "xref\n";
    for (const auto& [nummer, ort] : orte)
        anhang += QByteArray::number(nummer) + " 1\n" + QByteArray::number(ort).rightJustified(10, '0') +
                  " 00000 n \n";
    anhang += "trailer\n<<\n/Size " + QByteArray::number(naechstesObjekt) + "\n/Root " +
              QByteArray::number(wurzel) + " 0 R\n";
    if (info > 0)
        anhang += "/Info " + QByteArray::number(info) + " 0 R\n";
    anhang += "/Prev " + QByteArray::number(vorigeTabelle) + "\n>>\nstartxref\n" +
              QByteArray::number(tabelle) + "\n%%EOF\n";

    if (!datei.open(QIODevice::Append) || datei.write(anhang) != anhang.size())
        return QStringLiteral("kann %1 nicht schreiben").arg(pdfDatei);
    return {};
}

} // namespace zv::handbuch
