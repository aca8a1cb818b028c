#pragma once

#include "masterdata/form/beifeld.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zv::artikel
{

// The picture of a file, read as the file's contents say (not by its name); a file that is
// missing is runtime error 53, any other that is no readable picture 75.
QImage ladeBild(const QString& pfad);

// The article window's picture previews, scaled to the preview's size and kept by path: browsing
// articles that share a picture reads its file once. A file that cannot be read is not kept, so
// it is reported each time it is asked for.
class Bildvorschauen
{
  public:
    explicit Bildvorschauen(QSize groesse) : groesse_(groesse) {}
    QPixmap vorschau(const QString& pfad);
    // The preview of a picture just read (a file chosen anew), kept in place of an older one.
    QPixmap vorschau(const QString& pfad, const QImage& bild);

  private:
    static constexpr int kBilder = 16;
    QSize groesse_;
    QCache<QString, QPixmap> bilder_{kBilder};
};

// The picture of an article in its window: the path as text, the preview (read only while it is
// shown, else when it is shown next; a file that is no readable picture reports its error), the
// buttons that choose a file and remove the picture, and a double click on the preview that opens
// the picture in the desktop's viewer. Its widgets are children of the window; it is the window's
// child too.
class Bildfeld : public QObject, public Beifeld
{
  public:
    // `gezeigt`: whether an article is shown, whose picture may be opened.
    Bildfeld(QWidget& fenster, std::function<bool()> gezeigt);

    QLabel* pfadLabel() const { return pfadLabel_; }
    QString pfad() const;
    // The preview with the buttons beside it, at the top.
    QGridLayout* raster() const;

    void zeige(const QString& pfad);
    void zeige(const std::optional<QString>& pfad); // none: empty
    void leere() override;
    // The preview's pane shown or hidden; shown, it reads the picture it put off.
    void setzeSichtbar(bool sichtbar);
    // The buttons, shown while an article is in hand.
    void schalte(bool eingabe) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void waehle();
    void oeffne();

    static constexpr QSize kGroesse{200, 150};
    QWidget& fenster_;
    std::function<bool()> gezeigt_;
    QLabel* vorschau_;
    QLabel* pfadLabel_;
    QPushButton* auswahlKnopf_;
    QPushButton* loeschKnopf_;
    Bildvorschauen vorschauen_{kGroesse - QSize(4, 4)};
    QString vorschauPfad_; // the picture the preview shows, empty for none
    bool sichtbar_ = true;
};

} // namespace zv::artikel
