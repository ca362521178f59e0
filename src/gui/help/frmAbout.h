#pragma once
// "About Chartelion": version, release date, the homepage and e-mail links
// (opened by the desktop's browser and mail program), the risk notice, and
// the readme.

#include <QDialog>

class QLabel;
class QPushButton;

namespace chartelion::gui {

class frmMainChartelion;

inline constexpr const char* kHomepage = "https://chartelion.example.org/";
inline constexpr const char* kEmail = "info@chartelion.example.org";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(frmMainChartelion& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    frmMainChartelion& main_;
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
class frmReadme : public QDialog {
    Q_OBJECT
public:
    frmReadme(QWidget* owner, const std::string& dataFolder);
};

}  // namespace chartelion::gui
