#pragma once
// "About Chartelion": version, release date, the homepage and e-mail links
// (opened by the desktop's browser and mail program), the risk notice, and
// the readme.

#include "gui/kit/ProgramWindow.h"

class QLabel;
class QPushButton;

namespace chartelion::gui {

inline constexpr const char* kHomepage = "https://chartelion.example.org/";
inline constexpr const char* kEmail = "info@chartelion.example.org";

class frmAbout : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmAbout(const WindowContext& ctx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblTekst0 = nullptr;
    QLabel* lblTekst1 = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdReadme = nullptr;
    QPushButton* cmdOK = nullptr;
};

// "Readme": the data folder's Readme.txt, read-only.
class frmReadme : public ProgramWindow {
    Q_OBJECT
public:
    frmReadme(const WindowContext& ctx, QWidget* owner);
};

}  // namespace chartelion::gui
