#pragma once
// What the main window keeps for working with its quote graph: the read-out
// and quote box state, the four trend lines Lijn(0..3) drawn over the graph,
// the mouse-button flags and the two series of a comparison. It also turns
// the Qt mouse, key and drop events of the graph, the quote box and the
// window into the main window's handlers.

#include <QObject>
#include <array>
#include <cstdint>

#include "core/charting/Compare.h"
#include "core/charting/Interaction.h"

class QDropEvent;
class QWidget;

namespace chartelion::gui {

class frmMainChartelion;

class ChartInteraction : public QObject {
    Q_OBJECT
public:
    explicit ChartInteraction(frmMainChartelion& main);

    bool bShowQuoteValue = false;
    std::int16_t ActiveLine = 0;
    bool bLeftDown = false, bRightDown = false;
    float MarkerX = 0.0f;
    std::array<TrendLine, 4> Lijn = InitialTrendLines();
    CompareSeries compare;

    // All lines hidden, the Draw menu unchecked, drawing mode off.
    void SwitchOffLines();
    // Repaints the trend lines after a change.
    void linesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startQuoteBoxDrag();
    bool dropQuoteBox(QWidget* target, QDropEvent* event);

    frmMainChartelion& main_;
    QWidget* lines_ = nullptr;  // transparent layer over the quote graph
};

// Shift-state value of Qt's keyboard modifiers: 1 Shift, 2 Ctrl, 4 Alt, added.
int ShiftState(Qt::KeyboardModifiers modifiers);

// Puts the mouse pointer on the point (Xoffset, Yoffset), in twips from the
// window's outer top-left corner.
void PosMuis(QWidget* Formulier, int Xoffset, int Yoffset);

}  // namespace chartelion::gui
