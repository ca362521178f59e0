#pragma once
// The quote-graph area of the main window: the picture box, the price labels
// left of it, the date labels under it and the header over it (stock name,
// up or down arrow, change, first close). It owns these controls and the
// chart state of the graph shown; the main window lays it out and calls it.
//
// The panel lies at the client area's top-left corner, so its coordinates
// are the client area's; it reaches down to where the indicator area starts.

#include <QWidget>
#include <array>
#include <string>

#include "core/charting/Compare.h"
#include "core/charting/MainLayout.h"
#include "core/charting/QuoteGraph.h"

class QLabel;

namespace chartelion {
struct ProgramState;
class UiServices;
struct IndicatorData;
}  // namespace chartelion

namespace chartelion::gui {

class PictureBox;

class QuoteGraphPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuoteGraphPanel(QWidget* client);

    PictureBox* graph() const { return pcbGraphQuotes; }
    // View, price scale, XStep and QuoteTable of the graph shown.
    QuoteChart& chart() { return chart_; }
    const QuoteChart& chart() const { return chart_; }

    // The price labels, the label fonts and the decimal separator; once.
    void ensureLabels();
    QuoteGraphLayout graphLayout() const;
    QString stockName() const;
    // The header's sizes as the layout rules take them.
    void describe(MainLayoutInput& in) const;
    // Places the graph, the header and the date labels; `bottomPx` is where
    // the indicator area starts.
    void applyLayout(const MainLayout& l, int bottomPx);
    void setStockNameCaption(const QString& text);
    // Keeps the header right-aligned over the graph.
    void placeHeader();

    // MakeQuotesGraph's drawing; returns the date labels, which the indicator
    // graph shows too.
    std::array<LabelUpdate, 5> Draw(ProgramState& st, UiServices& ui);
    // The comparison graph of two series.
    std::array<LabelUpdate, 5> DrawComparison(ProgramState& st, UiServices& ui, CompareSeries& c,
                                              std::int32_t points, float GraphMax, float GraphMin,
                                              const std::string& Stock1, const std::string& Stock2);
    void DrawBollingerBands(ProgramState& st, UiServices& ui, IndicatorData& ind);

private:
    void applyLabels(const QuoteGraphLabels& labels, const QuoteGraphLayout& layout);
    void applyComparisonLabels(const QuoteGraphLabels& labels);

    QuoteChart chart_;
    PictureBox* pcbGraphQuotes = nullptr;
    std::array<QLabel*, 12> lblYaxisNumbers{};
    std::array<QLabel*, 5> lblXaxisQ{};
    QLabel* lblStockName = nullptr;
    QLabel* picUpDown = nullptr;
    QLabel* lblDifference = nullptr;
    QLabel* lblFirstClose = nullptr;
};

}  // namespace chartelion::gui
