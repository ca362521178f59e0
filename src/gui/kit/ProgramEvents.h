#pragma once
// What happens in the program that more than one window cares about. A window
// that changes a file or asks for a stock emits here; every open window that
// shows something of it listens here. The main window is one listener among
// others, so no window needs to know which others are open.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace chartelion::gui {

inline constexpr int kHelpContents = -1;

class ProgramEvents : public QObject {
    Q_OBJECT
public:
    using StockShower = std::function<bool(const QString& name, int checkData, const std::string& notFoundText)>;

    explicit ProgramEvents(QObject* parent = nullptr) : QObject(parent) {}

    // The main window shows stocks; the other windows only ask. False when the
    // stock could not be shown (the main window has told the user why).
    void setStockShower(StockShower shower) { shower_ = std::move(shower); }
    bool showStock(const QString& name, int checkData, const std::string& notFoundText) {
        return shower_ && shower_(name, checkData, notFoundText);
    }

signals:
    // A quote file was written; empty when a run changed many files.
    void quotesChanged(const QString& fileName);
    // The stock list changed; a rename carries both names, an add or a delete none.
    void stockListChanged(const QString& oldName, const QString& newName);
    void portfolioChanged();
    void signalsListChanged();
    // Colours or line widths were tried or taken back: the graphs are to be drawn again.
    void looksChanged();
    // The settings were stored; `languageChanged` when texts are to be shown again.
    void settingsSet(bool languageChanged);

    // Requests of the selection window, which only the main window can carry out.
    void compareRequested(const QString& first, const QString& second);
    void comparedStocksChanged(const QString& first, const QString& second);
    void splitRequested(float ratio, int lastLine);
    void selectionClosed();

    // Help on topic `contextId` (or the contents when it is kHelpContents) for window `from`.
    void helpRequested(int contextId, QWidget* from);

private:
    StockShower shower_;
};

}  // namespace chartelion::gui
