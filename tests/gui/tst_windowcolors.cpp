// The grey window colour scheme and the Windows-1252 conversion at the GUI edge.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/WindowColors.h"

using namespace chartelion;

namespace {

const QColor kWindowGrey(217, 217, 215);
const QColor kButtonGrey(202, 202, 215);

template <typename W>
W* add(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A control that already has a colour of its own, to see whether it is kept.
template <typename W>
W* addColoured(QWidget* parent, const char* name, QPalette::ColorRole role, const QColor& colour)
{
    W* w = add<W>(parent, name);
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

}  // namespace

class TestWindowColors : public QObject {
    Q_OBJECT

private slots:
    void coloursFollowTheNamePrefix();
    void cp1252RoundTripsEveryByte();
    void cp1252MapsTheWindowsCharacters();
};

void TestWindowColors::coloursFollowTheNamePrefix()
{
    QWidget window;
    window.setObjectName("frmTest");
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);

    auto* upperLabel = addColoured<QLabel>(&window, "LblCaption", QPalette::Window, red);
    auto* text = addColoured<QLineEdit>(&window, "txtNote", QPalette::Base, red);
    auto* graph = addColoured<QWidget>(&window, "pcbGraphQuotes", QPalette::Window, white);
    auto* button = add<QPushButton>(&window, "cmdShow");
    auto* upperButton = add<QPushButton>(&window, "CMDHelp");
    auto* check = add<QCheckBox>(&window, "chkCheckData");
    auto* list = addColoured<QListWidget>(&window, "lstStock", QPalette::Base, white);
    auto* frame = add<QFrame>(&window, "framSignalsList");
    auto* nested = add<QCheckBox>(frame, "optNested");
    auto* nameless = new QLabel(&window);
    auto* menuBar = add<QMenuBar>(&window, "mnuBar");
    // A trend-line overlay draws only its lines over the graph.
    auto* lines = add<QWidget>(graph, "Lijn");
    lines->setAttribute(Qt::WA_NoSystemBackground);

    ApplyWindowColors(&window);

    QCOMPARE(window.palette().color(QPalette::Window), kWindowGrey);
    QVERIFY(window.autoFillBackground());

    // "Lbl" counts as "lbl": unchanged, like "txt".
    QCOMPARE(upperLabel->palette().color(QPalette::Window), red);
    QCOMPARE(text->palette().color(QPalette::Base), red);
    // The graphs keep their own colours.
    QCOMPARE(graph->palette().color(QPalette::Window), white);

    QCOMPARE(button->palette().color(QPalette::Button), kButtonGrey);
    QCOMPARE(upperButton->palette().color(QPalette::Button), kButtonGrey);

    QCOMPARE(check->palette().color(QPalette::Window), kWindowGrey);
    QVERIFY(check->autoFillBackground());
    QCOMPARE(list->palette().color(QPalette::Base), kWindowGrey);
    QCOMPARE(frame->palette().color(QPalette::Window), kWindowGrey);
    QVERIFY(nested->autoFillBackground());  // controls inside frames count too

    // Widgets without a name, and menus, are left as they were.
    QVERIFY(!nameless->autoFillBackground());
    QVERIFY(!menuBar->autoFillBackground());
    // Shapes without a background stay see-through, or they would hide the graph.
    QVERIFY(!lines->autoFillBackground());
}

void TestWindowColors::cp1252RoundTripsEveryByte()
{
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    all.push_back('\0');  // the Dutch catalogue ends with one

    const QString text = fromCp1252(all);
    QCOMPARE(text.size(), qsizetype(256));
    QVERIFY(toCp1252(text) == all);

    const std::string dutch = LoadLanguageTexts("Nederlands");
    QVERIFY(toCp1252(fromCp1252(dutch)) == dutch);
}

void TestWindowColors::cp1252MapsTheWindowsCharacters()
{
    QCOMPARE(fromCp1252("\x80\x85\x9f\xe9\xbd"), QStringLiteral(u"€…Ÿé½"));
    QVERIFY(toCp1252(QStringLiteral(u"€…Ÿé½")) == "\x80\x85\x9f\xe9\xbd");

    // Not in the code page: one '?' per character, also for a surrogate pair.
    QVERIFY(toCp1252(QStringLiteral(u"a\u03A9b\U0001F600c")) == "a?b?c");

    const Catalog nl("Nederlands");
    QCOMPARE(fromCp1252(nl.line(txt::main::menuSelectStock)), QStringLiteral(u"&Kies …"));
}

QTEST_MAIN(TestWindowColors)
#include "tst_windowcolors.moc"
