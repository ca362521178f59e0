#pragma once
// A copy of the sample data with a documents folder of its own, for tests
// that drive the real windows. Each test gets a fresh copy.

#include <QApplication>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion::testing {

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes, bool append = false) {
    std::ofstream out(p, append ? std::ios::binary | std::ios::app : std::ios::binary);
    out << bytes;
}

// A control of a window by its object name; a missing one ends the test run.
template <class T>
T* Child(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// The windows named `objectName` that are on screen, as the user would count them.
inline QList<QWidget*> VisibleWindows(const QString& objectName) {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible()) shown.append(w);
    return shown;
}

// The one window of that name on screen; null when there is none, and the
// test run ends when there are two.
template <class T>
T* ShownWindow(const QString& objectName) {
    const QList<QWidget*> shown = VisibleWindows(objectName);
    if (shown.size() > 1) qFatal("%d windows %s on screen", int(shown.size()), qPrintable(objectName));
    return shown.isEmpty() ? nullptr : qobject_cast<T*>(shown.first());
}

struct SampleDataFolder {
    QTemporaryDir dir;
    std::filesystem::path data;  // the Data folder
    std::filesystem::path docs;  // where the error log goes
    ProgramState st;
    std::unique_ptr<RecordingUiServices> ui;

    // `prepare` may change the copied data before anything reads it.
    explicit SampleDataFolder(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        const std::filesystem::path root = dir.path().toStdString();
        data = root / "Data";
        docs = root / "Docs";
        std::filesystem::copy(CHARTELION_SAMPLE_DATA, data, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(docs);
        if (prepare) prepare(data);
        ui = std::make_unique<RecordingUiServices>(docs.string() + "/");
        st.setDataFolder(data.string());
    }

    std::string dataPath() const { return data.string() + "/"; }
    bool errorLogWritten() const { return std::filesystem::exists(docs / "ErrorChartelion.log"); }
    std::string errorLog() const { return ReadFile(docs / "ErrorChartelion.log"); }
};

}  // namespace chartelion::testing
