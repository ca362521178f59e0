#pragma once
// What the main window keeps for working with its quote graph: the read-out
// and quote box state, the four trend lines Lijn(0..3) drawn over the graph,
// the mouse-button flags and the two series of a comparison, with the mouse,
// key and menu handlers that change them. It turns the Qt mouse, key and drop
// events of the graph, the quote box and the client area into those handlers.
//
// It works on the parts it is given (ChartInteraction::Parts) and never on the
// main window itself.

#include <QObject>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

#include "core/charting/Compare.h"
#include "core/charting/Interaction.h"

class QAction;
class QDropEvent;
class QFrame;
class QLabel;
class QWidget;

namespace chartelion {
struct ProgramState;
class UiServices;
}  // namespace chartelion

namespace chartelion::gui {

class QuoteGraphPanel;

class ChartInteraction : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ProgramState& st;
        UiServices& ui;
        QuoteGraphPanel& quotes;  // the graph and the chart shown in it
        QWidget* client;          // the price read-out follows the mouse over it
        QFrame* quoteBox;         // picQuotes, with the field names and the values
        QLabel* quoteNames;       // lblQuotes1
        QLabel* quoteValues;      // lblQuotes2
        QLabel* readOut;          // lblKoerswaarde, right of the graph
        std::function<QAction*(const QString&)> menuItem;
    };

    explicit ChartInteraction(Parts parts);

    bool bShowQuoteValue = false;
    std::int16_t ActiveLine = 0;
    bool bLeftDown = false, bRightDown = false;
    float MarkerX = 0.0f;
    std::array<TrendLine, 4> Lijn = InitialTrendLines();
    CompareSeries compare;

    // Mouse handlers take the button (1 left, 2 right), the shift state
    // (1 Shift, 2 Ctrl, 4 Alt, added) and X, Y in twips: in the quote graph's
    // drawing area, or for Form_MouseMove in the client area.
    void mnuShowQuoteValue_Click();
    void mnuDrawLine_Click(int Index);
    void mnuDrawmodeOnOff_Click();
    void pcbGraphQuotes_MouseDown(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_MouseMove(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_MouseUp(int Button, int Shift, float X, float Y);
    void pcbGraphQuotes_KeyDown(int KeyCode, int Shift);
    void Form_MouseMove(int Button, int Shift, float X, float Y);

    // All lines hidden, the Draw menu unchecked, drawing mode off.
    void SwitchOffLines();
    // Hides the four trend lines without touching the Draw menu (scrolling).
    void HideTrendLines();
    // Repaints the trend lines after a change.
    void linesChanged();
    // The quote box sized for its field names and values.
    void fitQuoteBox();
    // Moves the quote box, kept wholly inside the client area.
    void moveQuoteBox(QPoint topLeft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The graph's place in the client area.
    QRect graphRect() const;
    void startQuoteBoxDrag();
    bool dropQuoteBox(QWidget* target, QDropEvent* event);

    Parts parts_;
    QWidget* lines_ = nullptr;  // transparent layer over the quote graph
};

// Shift-state value of Qt's keyboard modifiers: 1 Shift, 2 Ctrl, 4 Alt, added.
int ShiftState(Qt::KeyboardModifiers modifiers);

// Puts the mouse pointer on the point (Xoffset, Yoffset), in twips from the
// window's outer top-left corner.
void PosMuis(QWidget* Formulier, int Xoffset, int Yoffset);

}  // namespace chartelion::gui
