// The screen surface paints in batches, fills crisp bars as boxes and leaves
// out boxes that later ones paint over; the picture must be the one that
// painting each call on its own gives.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>
#include <cstdint>
#include <functional>

#include "gui/charting/PictureBox.h"
#include "gui/charting/ScreenSurface.h"
#include "gui/kit/Twips.h"

using namespace chartelion;

namespace {

constexpr int kWidthPx = 320, kHeightPx = 220;

// A small fixed pseudo-random sequence, so that a failure repeats.
class Dice {
public:
    int below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }
    float twips(int n) { return static_cast<float>(below(n)); }
    // A position off the twips grid, as the candles' prices give.
    float fraction(int n) { return static_cast<float>(below(n * 8)) / 8.0f + 0.3f; }

private:
    std::uint64_t state_ = 18;
};

const Colour kColours[] = {kBlack, kRed, kGreen, kBlue, RGB(150, 0, 255), RGB(100, 100, 100)};

// Bars from a base line up and down in every width, many of them in one pixel
// column, with the average line between them (the volume graph's pattern).
void drawBars(Surface& s, Dice& d) {
    const float zero = 2000.0f;
    float avgY = 1500.0f;
    for (int i = 0; i < 900; ++i) {
        const float x = static_cast<float>(150 + i * 4);
        const float ay = d.twips(3000);
        s.line(x - 4.0f, avgY, x, ay, Pen{kBlue, 1, LineStyle::Solid});
        avgY = ay;
        const int width = 1 + d.below(5);
        s.line(x, zero, x, d.below(4) == 0 ? zero : d.twips(3200), Pen{kColours[d.below(3)], width, LineStyle::Solid});
    }
}

// Candles: a body, then two wicks, on positions off the grid as well.
void drawCandles(Surface& s, Dice& d) {
    for (int i = 0; i < 700; ++i) {
        const float x = static_cast<float>(100 + i * 6), w = 1.2f;
        const float open = d.fraction(3000), close = d.fraction(3000);
        const float high = std::min(open, close) - d.fraction(200), low = std::max(open, close) + d.fraction(200);
        s.fillRect(x - w, close, x + w, open, close > open ? kRed : (close < open ? kGreen : kBlack));
        s.line(x, low, x, std::max(open, close), Pen{kBlack, 1, LineStyle::Solid});
        s.line(x, std::min(open, close), x, high, Pen{kBlack, 1, LineStyle::Solid});
    }
}

// Averages and indicator lines: slanted, flat and vertical pieces, points, a
// dotted grid, and lines that leave the picture.
void drawLines(Surface& s, Dice& d) {
    for (int k = 0; k < 6; ++k) {
        const float y = static_cast<float>(300 + 500 * k);
        s.line(0.0f, y, 4800.0f, y, Pen{RGB(100, 100, 100), 1, LineStyle::Solid});
        s.line(static_cast<float>(700 * k), 3300.0f, static_cast<float>(700 * k), 0.0f,
               Pen{RGB(80, 80, 80), 1, LineStyle::Dot});
    }
    for (int series = 0; series < 3; ++series) {
        const Pen pen{kColours[3 + series], 1 + series % 2, LineStyle::Solid};
        float x = 0.0f, y = d.twips(3300);
        for (int i = 0; i < 1500; ++i) {
            const float nx = x + static_cast<float>(d.below(3));
            const float ny = d.below(3) == 0 ? y : y + static_cast<float>(d.below(121) - 60);
            s.line(x, y, nx, ny, pen);
            x = nx;
            y = ny;
        }
    }
    s.line(-900.0f, -50.0f, 9000.0f, 7000.0f, Pen{kRed, 2, LineStyle::Solid});
    s.line(2000.0f, -4000.0f, 2000.0f, 9000.0f, Pen{kGreen, 3, LineStyle::Solid});
}

QImage paintedOnScreen(const std::function<void(Surface&)>& draw) {
    gui::PictureBox box("pcbTest");
    box.resize(kWidthPx, kHeightPx);
    box.clearPicture();
    {
        gui::ScreenSurface surface(&box);
        draw(surface);
    }
    return box.picture().toImage();
}

QImage paintedOneByOne(const std::function<void(Surface&)>& draw) {
    QPixmap pixmap(kWidthPx, kHeightPx);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        gui::PainterSurface surface(painter, 1.0 / gui::kTwipsPerPixel, 1.0, false);
        draw(surface);
    }
    return pixmap.toImage();
}

}  // namespace

class TestScreenSurface : public QObject {
    Q_OBJECT

private slots:
    void batchedPictureEqualsOneCallAtATime_data();
    void batchedPictureEqualsOneCallAtATime();
};

void TestScreenSurface::batchedPictureEqualsOneCallAtATime_data() {
    QTest::addColumn<int>("pattern");
    QTest::newRow("bars and average") << 0;
    QTest::newRow("candles") << 1;
    QTest::newRow("lines, points and grid") << 2;
    QTest::newRow("all on top of each other") << 3;
}

void TestScreenSurface::batchedPictureEqualsOneCallAtATime() {
    QFETCH(int, pattern);
    const auto draw = [pattern](Surface& s) {
        Dice d;
        if (pattern == 0 || pattern == 3) drawBars(s, d);
        if (pattern == 1 || pattern == 3) drawCandles(s, d);
        if (pattern == 2 || pattern == 3) drawLines(s, d);
    };
    const QImage screen = paintedOnScreen(draw).convertToFormat(QImage::Format_RGB32);
    const QImage reference = paintedOneByOne(draw).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), reference.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != reference.pixel(x, y)) {
                if (differing++ == 0) first = QPoint(x, y);
            }
    QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ, the first at (%2, %3)")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

QTEST_MAIN(TestScreenSurface)
#include "tst_screensurface.moc"
