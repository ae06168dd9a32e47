// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vektorbild.h"

#include "Fensterbild.h"
#include "Kennlinienbild.h"
#include "QtBackend.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <functional>
#include <utility>

namespace solar {

namespace {

// Qt's painter on a device that keeps what it is given: points where they fall, texts as text.
class Vektorgrund : public Malgrund {
public:
    // `geraet` makes the device ready for a figure of the size and hands it over.
    explicit Vektorgrund(std::function<QPaintDevice&(TSize)> geraet) : FGeraet(std::move(geraet)) {}

    // Completes the file.
    void Ende() {
        if (FMaler.isActive())
            FMaler.end();
    }

    int Massstab() const override { return 1; }
    bool Genau() const override { return true; }

    void Beginne(TSize groesse) override {
        FMaler.begin(&FGeraet(groesse));
        FMaler.setRenderHint(QPainter::Antialiasing);
    }
    // Everything lies inside the diagram anyway; a clip would only add clip paths to the file.
    void Beschneide(const TRect&) override {}

    void Linienzug(const std::vector<Ort>& punkte, const Strich& strich) override {
        QPolygonF zug;
        for (const Ort& o : punkte)
            zug << QPointF(o.x, o.y);
        FMaler.setPen(QPen(platform::qt::AlsQColor(strich.farbe), strich.breite, Qt::SolidLine,
                           strich.mitEnde ? Qt::SquareCap : Qt::FlatCap, Qt::RoundJoin));
        FMaler.setBrush(Qt::NoBrush);
        FMaler.drawPolyline(zug);
    }
    void Flaeche(const Kasten& k, TColor farbe) override {
        FMaler.fillRect(QRectF(k.x, k.y, k.breite, k.hoehe), platform::qt::AlsQColor(farbe));
    }
    void Marke(Ort mitte, TColor farbe) override {
        FMaler.fillRect(QRectF(mitte.x - 2.5, mitte.y - 2.5, 5, 5), platform::qt::AlsQColor(farbe));
    }
    void Text(double x, double y, const TFont& schrift, const std::string& text) override {
        const QFont f = Schrift(schrift);
        FMaler.setFont(f);
        FMaler.setPen(platform::qt::AlsQColor(schrift.Color()));
        FMaler.drawText(QPointF(x, y + QFontMetricsF(f, FMaler.device()).ascent()),
                        QString::fromStdString(text));
    }
    double Textbreite(const TFont& schrift, const std::string& text) const override {
        return QFontMetricsF(Schrift(schrift), FMaler.device())
            .horizontalAdvance(QString::fromStdString(text));
    }
    double Texthoehe(const TFont& schrift) const override {
        return QFontMetricsF(Schrift(schrift), FMaler.device()).height();
    }

private:
    // The family that stands in for the layout's, by its own name: the file names a font its reader may
    // have, not the layout's.
    static QFont Schrift(const TFont& schrift) {
        QFont f = platform::qt::AlsQFont(schrift);
        f.setFamily(QFontInfo(f).family());
        return f;
    }

    std::function<QPaintDevice&(TSize)> FGeraet;
    QPainter FMaler;
};

QString Titel(const Bildauftrag& auftrag) {
    return QString::fromStdString("Kennlinie der Solarzelle, " + KennlinienTitel(auftrag));
}

} // namespace

std::string SvgDatei(const Bildauftrag& auftrag) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setTitle(Titel(auftrag));
    Vektorgrund grund([&](TSize groesse) -> QPaintDevice& {
        svg.setSize(QSize(groesse.Width, groesse.Height));
        svg.setViewBox(QRect(0, 0, groesse.Width, groesse.Height));
        svg.setResolution(BildschirmDpi);
        return svg;
    });
    ZeichneKennlinie(grund, auftrag);
    grund.Ende();
    return puffer.data().toStdString();
}

std::string PdfDatei(const Bildauftrag& auftrag) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setTitle(Titel(auftrag));
    pdf.setCreator(QStringLiteral("solarzelle-cli"));
    Vektorgrund grund([&](TSize groesse) -> QPaintDevice& {
        // One page the figure's size, in points; the painter counts the window's pixels.
        const double punkte = 72.0 / BildschirmDpi;
        pdf.setPageSize(QPageSize(QSizeF(groesse.Width * punkte, groesse.Height * punkte), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(BildschirmDpi);
        return pdf;
    });
    ZeichneKennlinie(grund, auftrag);
    grund.Ende();
    return puffer.data().toStdString();
}

} // namespace solar
