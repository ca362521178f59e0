/*
 * Lays out the OK and Yes/No boxes from the measured label size: width grows with the label above
 * a minimum, height adds 1450 twips, buttons sit 1000 twips above the bottom edge, and label and
 * buttons are placed about the middle.
 */
#pragma once
// The OK and Yes/No boxes size themselves to their text (all in twips).

#include <algorithm>

namespace chartelion {

struct MsgBoxGeometry {
    int width, height, labelLeft, buttonLeft, buttonTop;
};

inline MsgBoxGeometry OkBoxGeometry(int labelWidth, int labelHeight, int buttonWidth) {
    MsgBoxGeometry g{};
    // A 1000-wide label gives max(1600, 2000) = 2000.
    g.width = std::max(labelWidth + 600, 2000);
    g.height = labelHeight + 1450;
    g.labelLeft = (g.width - labelWidth) / 2 - 80;
    g.buttonLeft = (g.width - buttonWidth) / 2 - 80;
    g.buttonTop = g.height - 1000;
    return g;
}

struct YesNoGeometry {
    int width, height, labelLeft, yesLeft, noLeft, buttonTop;
};

inline YesNoGeometry YesNoBoxGeometry(int labelWidth, int labelHeight) {
    YesNoGeometry g{};
    g.width = std::max(labelWidth + 400, 3650);
    g.height = labelHeight + 1450;
    g.labelLeft = g.width / 2 - labelWidth / 2 - 20;
    g.yesLeft = g.width / 2 - 1400;
    g.noLeft = g.width / 2 + 200;
    g.buttonTop = g.height - 1000;
    return g;
}

}  // namespace chartelion
