/*
 * Checks where the skin puts its pieces on the program's windows, the rounded outline mask, and
 * that no background shows between pieces once they are drawn. The layout test builds either a
 * bare SkinnedWindow or the main window through MainFormFixture, then compares each named child's
 * geometry with a table of rectangles for that size. The seam test cannot change the scale inside
 * one process, so it starts this same executable again with QT_SCALE_FACTOR and the probe variable
 * set. Only in that child does everyWindowAtThisScale grab each window and hand the image to
 * seams.
 */
#include "MainFormFixture.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "info/Customize.h"
#include "info/FAbout.h"
#include "keycheck/FCheck.h"
#include "progress/Waiting.h"
#include "skin/Skin.h"
#include "skin/SkinnedWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <cmath>

using namespace parolex;

namespace {

// The twelve object names that each skinned window must hold as direct children;
// everyWindowHoldsTheTwelveSkinControls walks this list.
const char *const skinControls[] = {"imgTitleLeft",        "imgTitleMain",         "imgTitleRight",
                                    "imgWindowLeft",       "imgWindowRight",       "imgWindowBottom",
                                    "imgWindowBottomLeft", "imgWindowBottomRight", "imgTitleHelp",
                                    "imgTitleMinimize",    "imgTitleClose",        "lblTitle"};

// Geometry of the piece with this object name. Only direct children are searched, so a same-named
// widget deeper down is never taken. Returns an empty QRect when there is none, which fails any
// compare against a real rectangle.
QRect skinRect(const QWidget *window, const char *name)
{
    const auto *control = window->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return control ? control->geometry() : QRect();
}

// Set in the child process that looks at the windows at one scale.
const char scaleProbe[] = "PAROLEX_SCALE_PROBE";

/// Columns of the bottom border and rows of the side borders lighter than the pixels on both
/// sides of them: the background showing through between two pieces.
QStringList seams(const QImage &image, qreal scale)
{
    QStringList found;
    // A pixel counts as a seam when its gray level is more than 12 above both neighbours: with
    // neighbours at 100, a middle of 113 is flagged and 112 is not.
    const auto light = [&](QRgb middle, QRgb a, QRgb b) {
        return qGray(middle) > qGray(a) + 12 && qGray(middle) > qGray(b) + 12;
    };
    // Clear of the rounded corners: 14 pixels of the design in from every edge; and of the
    // windows' own controls, which reach into the bottom border as far as 13 pixels from the
    // edge.
    const int inset = int(std::ceil(14 * scale));
    // Device-pixel rows of the bottom border, rounded down so the scan stays inside it. At 1.25,
    // border is floor(13.75) = 13 and inset is ceil(17.5) = 18.
    const int border = int(std::floor(11 * scale));
    // Stops two rows short of the bottom edge. Each pixel is compared with its left and right
    // neighbours, and x starts at inset, which is at least 14, so x - 1 stays inside the image.
    for (int y = image.height() - border; y < image.height() - 2; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            if (light(image.pixel(x, y), image.pixel(x - 1, y), image.pixel(x + 1, y)))
                found << QStringLiteral("bottom border column %1 row %2").arg(x).arg(y);
        }
    }
    // Side-border width in device pixels: at 1.25 it is floor(23.75) = 23, so the middle column
    // checked is 11 in from each edge.
    const int side = int(std::floor(19 * scale));
    // Four columns: 2 in from each outer edge, and the middle of each side border.
    for (int x : {2, side / 2, image.width() - 1 - side / 2, image.width() - 3}) {
        // Below the title bar and its buttons.
        for (int y = int(std::ceil(30 * scale)) + 1; y < image.height() - inset; ++y) {
            // Vertical neighbours are used here, since a seam across a side border is a lighter
            // row. At 1.25 the scan starts at ceil(37.5) + 1 = 39.
            if (light(image.pixel(x, y), image.pixel(x, y - 1), image.pixel(x, y + 1)))
                found << QStringLiteral("side border row %1 column %2").arg(y).arg(x);
        }
    }
    // Every hit is listed; the caller prints only the first five.
    return found;
}

} // namespace

/// The skin laid out around each size a window of the program has.
class TestSkinGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test slot, so message boxes are recorded for the whole run.
    void initTestCase()
    {
        installFonts();
        MessageBox::setRecording(true);
    }

    // Each row gives the window kind, its expected size, and ten rectangles in the order of the
    // names array in layoutForEachWindowSize. The numbers follow one pattern: corners 19 by 30,
    // right pieces at width minus 19, side pieces of height minus 60, a bottom middle of width
    // minus 38, and three title buttons 17 apart. For 396 x 160 that gives 377, 100, 358, and the
    // buttons at 340, 357 and 374.
    void layoutForEachWindowSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("pieces");
        // imgTitleRight, imgTitleMain, imgWindowLeft, imgWindowRight, imgWindowBottomLeft,
        // imgWindowBottom, imgWindowBottomRight, imgTitleHelp, imgTitleMinimize, imgTitleClose
        QTest::newRow("key check dialog, 396 x 160")
            << "plain" << QSize(396, 160)
            << QList<QRect>{{377, 0, 19, 30}, {19, 0, 377, 30},   {0, 30, 19, 100},   {377, 30, 19, 100},
                            {0, 130, 19, 30}, {19, 130, 358, 30}, {377, 130, 19, 30}, {340, 8, 13, 13},
                            {357, 8, 13, 13}, {374, 8, 13, 13}};
        QTest::newRow("main window, 459 x 374")
            << "main" << QSize(459, 374)
            << QList<QRect>{{440, 0, 19, 30}, {19, 0, 440, 30},   {0, 30, 19, 314},   {440, 30, 19, 314},
                            {0, 344, 19, 30}, {19, 344, 421, 30}, {440, 344, 19, 30}, {403, 8, 13, 13},
                            {420, 8, 13, 13}, {437, 8, 13, 13}};
        QTest::newRow("main window in simple mode, 459 x 241")
            << "simple" << QSize(459, 241)
            << QList<QRect>{{440, 0, 19, 30}, {19, 0, 440, 30},   {0, 30, 19, 181},   {440, 30, 19, 181},
                            {0, 211, 19, 30}, {19, 211, 421, 30}, {440, 211, 19, 30}, {403, 8, 13, 13},
                            {420, 8, 13, 13}, {437, 8, 13, 13}};
    }

    void layoutForEachWindowSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, pieces);

        std::unique_ptr<MainFormFixture> fixture;
        std::unique_ptr<SkinnedWindow> plain;
        QWidget *skinned = nullptr;
        // The plain kind is a bare SkinnedWindow, resized before ApplySkin so the skin is laid out
        // for that size. The other kinds take the main window from MainFormFixture, whose size
        // comes from the window itself.
        if (window == QLatin1String("plain")) {
            plain = std::make_unique<SkinnedWindow>(QStringLiteral("Morvik Parolex"));
            plain->resize(size);
            ApplySkin(plain.get());
            skinned = plain.get();
        } else {
            // Only the simple row passes #TRUE# to the fixture; the main row passes an empty
            // array.
            fixture = std::make_unique<MainFormFixture>(
                window == QLatin1String("simple") ? QByteArrayLiteral("#TRUE#") : QByteArray());
            skinned = fixture->main;
        }
        // Checked first, because every expected rectangle is derived from this size.
        QCOMPARE(skinned->size(), size);
        const char *names[] = {"imgTitleRight",        "imgTitleMain",        "imgWindowLeft",
                               "imgWindowRight",       "imgWindowBottomLeft", "imgWindowBottom",
                               "imgWindowBottomRight", "imgTitleHelp",        "imgTitleMinimize",
                               "imgTitleClose"};
        // The index pairs pieces with names, so the table and the names array must keep the same
        // order and count.
        for (int i = 0; i < pieces.size(); ++i)
            QVERIFY2(skinRect(skinned, names[i]) == pieces.at(i), names[i]);
        // imgTitleLeft and lblTitle sit at the same place for every size, so they are checked
        // outside the table.
        QCOMPARE(skinRect(skinned, "imgTitleLeft"), QRect(0, 0, 19, 30));
        QCOMPARE(skinRect(skinned, "lblTitle").topLeft(), QPoint(16, 7));
        // The mask must equal roundRegion for this exact size, and its bounding rectangle must
        // cover the whole window.
        QCOMPARE(skinned->mask(), roundRegion(size.width(), size.height()));
        QCOMPARE(skinned->mask().boundingRect(), QRect(QPoint(0, 0), size));
        QCOMPARE(skinned->windowTitle(), skinned->findChild<QLabel *>(QStringLiteral("lblTitle"))->text());
    }

    void roundOutlineCutsTheCornersAlike()
    {
        // Each pair of points straddles the corner cut along an edge: (8,0) is outside and (9,0)
        // inside at top left. These mirror to columns 387 and 386 on the right (395 - 8) and rows
        // 151 and 150 at the bottom (159 - 8), so all four corners are cut alike. (0,80) checks
        // that a straight edge is kept.
        const QRegion region = roundRegion(396, 160);
        QCOMPARE(region.boundingRect(), QRect(0, 0, 396, 160));
        // Row 0 meets the corner circle 8.6 pixels in; column 0 is inside from row 9 on.
        for (const QPoint &outside : {QPoint(8, 0), QPoint(0, 8), QPoint(387, 0), QPoint(395, 8),
                                      QPoint(8, 159), QPoint(387, 159), QPoint(0, 151), QPoint(395, 151)})
            QVERIFY2(!region.contains(outside),
                     qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
        for (const QPoint &inside :
             {QPoint(9, 0), QPoint(0, 9), QPoint(386, 0), QPoint(395, 9), QPoint(9, 159), QPoint(386, 159),
              QPoint(0, 150), QPoint(395, 150), QPoint(0, 80)})
            QVERIFY2(region.contains(inside),
                     qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    }

    void theFrameIsSeamlessAtEveryScale_data()
    {
        // Passed as raw bytes into QT_SCALE_FACTOR for the child process.
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("at 1") << QByteArray("1");
        QTest::newRow("at 1.25, where a piece's edge falls inside a screen pixel") << QByteArray("1.25");
        QTest::newRow("at 1.5") << QByteArray("1.5");
        QTest::newRow("at 2") << QByteArray("2");
    }

    void theFrameIsSeamlessAtEveryScale()
    {
        // The scale is read when the program starts: each is looked at in a process of its own.
        QFETCH(QByteArray, scale);
        // The child gets this process's environment plus the scale and the probe variable, and
        // runs only the everyWindowAtThisScale slot, named as its argument.
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        environment.insert(QLatin1String(scaleProbe), QStringLiteral("1"));
        probe.setProcessEnvironment(environment);
        // Merged channels, so the failure message carries all of the child's output.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("everyWindowAtThisScale")});
        // Allows up to two minutes for the child to build and grab every window; a timeout fails
        // here.
        QVERIFY(probe.waitForFinished(120'000));
        // A crash or a nonzero exit code fails, with the child's output as the message.
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                 probe.readAll().constData());
    }

    void everyWindowAtThisScale()
    {
        // The probe variable is unset in an ordinary run, so this slot is skipped there and only
        // runs inside the child started above.
        if (!qEnvironmentVariableIsSet(scaleProbe))
            QSKIP("looked at by theFrameIsSeamlessAtEveryScale, one scale a process");
        // Opens About, the key check and the service dialog; the progress window is loaded by the
        // call to progress() in the list.
        MainFormFixture f;
        f.forms->showAbout();
        f.forms->showKeyCheck();
        f.forms->showCustomize();
        const QList<QWidget *> windows{f.main, shownWindow<FAbout>(), shownWindow<FCheck>(),
                                       shownWindow<Customize>(), &f.forms->progress()};
        for (QWidget *window : windows) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The grab is in device pixels, and its devicePixelRatio is the scale that seams
            // multiplies the design's distances by.
            const QImage image = window->grab().toImage();
            const QStringList found = seams(image, image.devicePixelRatio());
            // The class name plus the first five seams keeps the message readable when a whole
            // border is off.
            QVERIFY2(found.isEmpty(),
                     qPrintable(QString::fromLatin1(window->metaObject()->className()) +
                                QStringLiteral(": ") + found.mid(0, 5).join(QStringLiteral(", "))));
        }
    }

    void everyWindowHoldsTheTwelveSkinControls()
    {
        // Only the main window and the progress window are checked.
        MainFormFixture f;
        Waiting *progress = &f.forms->progress();
        for (QWidget *window : std::initializer_list<QWidget *>{f.main, progress})
            for (const char *name : skinControls)
                QVERIFY2(window->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly), name);
    }
};

QTEST_MAIN(TestSkinGeometry)
#include "TestSkinGeometry.moc"
