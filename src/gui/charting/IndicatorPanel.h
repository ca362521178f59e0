#pragma once
// The indicator area of the main window: the eleven option buttons, the
// comparison list `cboRS` with its "?" button, the picture box, the value
// labels beside it, the message label over it and the date labels under it.
// It owns these controls; the main window lays it out and calls it, and
// hears of clicks through its signals.
//
// The panel spans the client area's width from where the indicator area
// starts; the layout rules give client positions, which it moves into its own.

#include <QWidget>
#include <array>
#include <optional>

#include "core/charting/MainLayout.h"
#include "core/charting/QuoteGraph.h"
#include "core/indicators/IndicatorTable.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace chartelion {
struct ProgramState;
class UiServices;
struct IndicatorData;
class Catalog;
}  // namespace chartelion

namespace chartelion::gui {

class PictureBox;

class IndicatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorPanel(QWidget* client);

    PictureBox* graph() const { return pcbGraphIndicator; }

    // The tags, sizes and fonts the layout needs; once.
    void ensureControls();
    void applyLanguageTexts(const Catalog& cat);
    void describe(MainLayoutInput& in) const;
    // `topPx`: where the indicator area starts in the client area.
    void applyLayout(const MainLayout& l, int topPx);
    // The date labels of the quote graph, under this graph too; the
    // comparison graph's labels fit their texts.
    void showDates(const std::array<LabelUpdate, 5>& dates, bool fitText);

    // The option button checked, indicator_id::None when none is.
    int selectedIndicator() const;
    bool isChecked(int index) const;
    void check(int index);

    // optIndicator_Click's drawing of indicator `index`.
    void Draw(ProgramState& st, UiServices& ui, IndicatorData& ind, QuoteChart& chart, int index);
    void clear();

    // The comparison list of the relative strength.
    void setComparisonItems(const QStringList& items);
    int comparisonIndex() const;
    void setComparisonIndex(int index);
    int comparisonCount() const;
    // The entry chosen now becomes the list's tool tip.
    void showComparisonChoice();

signals:
    void indicatorClicked(int index);
    void comparisonChosen();
    // The "?" button: the trading rules of the indicator shown.
    void indicatorHelpClicked();

private:
    void showMessage(const QString& text);
    void showEmptyGraph(const QString& why);
    QRadioButton* option(int index) const;
    void fitCaptions();
    void fitComparisonList();
    // The catalogue line that says why the relative strength was not drawn; -1 when it was.
    static int rsFailureLine(const std::optional<RsOutcome>& rs);

    PictureBox* pcbGraphIndicator = nullptr;
    std::array<QRadioButton*, kIndicatorCount> optIndicator{};
    QComboBox* cboRS = nullptr;
    QPushButton* cmdIndicatorHelp = nullptr;
    std::array<QLabel*, 5> lblIndicValue{};
    std::array<QLabel*, 5> lblXaxisI{};
    QLabel* lblMessage = nullptr;
    int valueLabelsLeftPx_ = 0;
    bool controlsReady_ = false;
};

}  // namespace chartelion::gui
