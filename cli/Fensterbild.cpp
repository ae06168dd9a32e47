// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterbild.h"

#include "Png.h"
#include "TAnwendung.h"
#include "TLabeledEdit.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TTrackBar.h"
#include "Unit_Main.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace solar {

TBild FensterBild(const Bildauftrag& auftrag, const std::function<void()>& warte) {
    TForm_Main form;
    TPanel& panel = *form.Panel_Graph;
    // Every action is followed by what the event loop would do before the next one.
    const auto danach = [&] {
        warte();
        panel.Update();
    };
    form.Show();
    danach();

    TRadioGroup& stufen = *form.RadioGroup_Beleuchtung;
    if (stufen.ItemIndex() != auftrag.stufe) {
        stufen.SetItemIndex(auftrag.stufe);
        stufen.UserClick();
        danach();
    }
    if (auftrag.schieber) {
        // The bar reports only real changes: moving to where it stands draws nothing.
        for (int p : Schieberweg(*auftrag.schieber)) {
            form.TrackBar_Last->SetPosition(p);
            danach();
        }
    }
    const std::string fensterTrenner = TAnwendung::Dezimaltrenner();
    for (std::string text : auftrag.lasten) {
        // A readable load holds no other separator than its own, so exchanging it keeps its value.
        if (auftrag.trenner.size() == 1 && fensterTrenner.size() == 1)
            std::replace(text.begin(), text.end(), auftrag.trenner[0], fensterTrenner[0]);
        form.LabeledEdit_R->SetText(text);
        form.LabeledEdit_R->UserDblClick();
        danach();
    }
    return panel.Image();
}

std::string PngDatei(const TBild& bild, int massstab, int dpi) {
    const int breite = bild.Width() * massstab;
    const int hoehe = bild.Height() * massstab;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 4);
    for (int y = 0; y < hoehe; ++y) {
        const std::uint32_t* zeile = bild.ScanLine(y / massstab);
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t p = zeile[x / massstab];
            rgba.push_back(static_cast<std::uint8_t>(p >> 16));
            rgba.push_back(static_cast<std::uint8_t>(p >> 8));
            rgba.push_back(static_cast<std::uint8_t>(p));
            rgba.push_back(bild.HasAlpha() ? static_cast<std::uint8_t>(p >> 24) : 0xFF);
        }
    }
    return png::Datei(breite, hoehe, rgba, dpi);
}

} // namespace solar
