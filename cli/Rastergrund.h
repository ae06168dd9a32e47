// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet figure drawn into pixels: a TBild, through the window's canvas, every pixel n times as
// large.
#pragma once

#include "Kennlinienbild.h"
#include "TBild.h"
#include "TCanvas.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace solar {

// Draws the figure into a bitmap Fn times the window's size, through two canvases that share it.
// FLinien carries lines and marks and takes the clipping of Beschneide, while FFlaechen carries
// filled boxes and text and is left unclipped by it. Beginne has to come first, because it creates
// the bitmap and points both canvases at it. Boxes and texts arrive in window pixels and are
// multiplied by Fn here; the places of lines and marks are already bitmap pixels and are only
// rounded.
class Rastergrund : public Malgrund {
public:
    explicit Rastergrund(int n) : Fn(n) {}

    TBild& Bild() { return FBild; }

    int Massstab() const override { return Fn; }
    bool Genau() const override { return false; }

    void Beginne(TSize groesse) override {
        FBild = TBild(Fn * groesse.Width, Fn * groesse.Height);
        FLinien.SetTarget(&FBild, {0, 0}, TRegion(FBild.Rect()));
        FFlaechen.SetTarget(&FBild, {0, 0}, TRegion(FBild.Rect()));
    }
    void Beschneide(const TRect& r) override { FLinien.SetTarget(&FBild, {0, 0}, TRegion(r.Scaled(Fn))); }

    void Linienzug(const std::vector<Ort>& punkte, const Strich& strich) override {
        if (punkte.empty())
            return;
        FLinien.Pen().SetColor(strich.farbe);
        FLinien.Pen().SetWidth(Fn * strich.breite);
        TPoint p = Pixel(punkte.front());
        FLinien.MoveTo(p.X, p.Y);
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            p = Pixel(punkte[i]);
            FLinien.LineTo(p.X, p.Y);
        }
        // The canvas leaves out a line's end pixel; a step from it draws just that one.
        if (strich.mitEnde) {
            FLinien.MoveTo(p.X, p.Y);
            FLinien.LineTo(p.X + 1, p.Y);
        }
    }

    void Flaeche(const Kasten& k, TColor farbe) override {
        const int links = Runde(Fn * k.x);
        const int oben = Runde(Fn * k.y);
        FFlaechen.Brush().SetStyle(bsSolid);
        FFlaechen.Brush().SetColor(farbe);
        // Rounds both edges and takes the size from their difference, so boxes that touch leave no
        // gap: at Fn 1, 0 to 2.4 and 2.4 to 5 become 0 to 2 and 2 to 5.
        FFlaechen.FillRect({links, oben, Runde(Fn * k.Rechts()) - links, Runde(Fn * k.Unten()) - oben});
    }

    void Marke(Ort mitte, TColor farbe) override {
        const TPoint m = Pixel(mitte);
        // Steps from the middle of the enlarged window pixel to its top-left corner: at Fn 3 one
        // pixel back, and the square then begins 6 further out and is 15 wide.
        const TPoint e{m.X - (Fn - 1) / 2, m.Y - (Fn - 1) / 2};
        FLinien.Brush().SetStyle(bsSolid);
        FLinien.Brush().SetColor(farbe);
        FLinien.FillRect({e.X - 2 * Fn, e.Y - 2 * Fn, 5 * Fn, 5 * Fn});
    }

    void Text(double x, double y, const TFont& schrift, const std::string& text) override {
        FFlaechen.Brush().SetStyle(bsClear);
        FFlaechen.Font() = Gross(schrift);
        FFlaechen.TextOut(Runde(Fn * x), Runde(Fn * y), text);
    }
    double Textbreite(const TFont& schrift, const std::string& text) const override {
        TCanvas c;
        c.Font() = Gross(schrift);
        // Back to window pixels, unrounded: 25 bitmap pixels at Fn 2 are 12.5.
        return static_cast<double>(c.TextWidth(text)) / Fn;
    }
    double Texthoehe(const TFont& schrift) const override {
        TCanvas c;
        c.Font() = Gross(schrift);
        return static_cast<double>(c.TextHeight("0")) / Fn;
    }

private:
    static int Runde(double v) { return static_cast<int>(std::lround(v)); }
    static TPoint Pixel(Ort o) { return {Runde(o.x), Runde(o.y)}; }
    // Text at the scale: n times as large.
    TFont Gross(const TFont& schrift) const {
        TFont f = schrift;
        f.SetHeight(Fn * schrift.Height());
        return f;
    }

    int Fn;
    TBild FBild;
    TCanvas FLinien;
    TCanvas FFlaechen;
};

} // namespace solar
