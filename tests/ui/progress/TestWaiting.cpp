/*
 * Exercises the progress window through a real AppForms, built fresh for each test with a
 * temporary folder, a scripted random source and an in-memory file layer. progress() loads the
 * window, which disables the main window and takes over its stay-on-top layer; unloadProgress and
 * the close picture undo only the disabling. Other tests cover the progress label: its font
 * shrinking to fit long shares, its accessible progress-bar value, and how often a real run
 * announces shares, timed with a clock passed to ProgressLabel::useClock.
 */
#include "AppForms.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "info/FAbout.h"
#include "main/MainForm.h"
#include "progress/ProgressLabel.h"
#include "progress/Waiting.h"
#include "support/MemoryTextFileLayer.h"
#include "support/ScriptedRandomSource.h"
#include "support/ShownWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

using namespace parolex;

namespace {

bool onTop(const QWidget *window)
{
    // True only if the native window exists and carries the stay-on-top flag; a widget with no
    // window handle counts as not on top.
    return window->windowHandle() && (window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

QString progressText(const Waiting &waiting)
{
    return waiting.findChild<QLabel *>(QStringLiteral("Label1"))->text();
}

} // namespace

/// The progress window's load and unload steps and what they do to the main window.
class TestWaiting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installFonts();
        MessageBox::setRecording(true);
    }

    // Each test gets its own AppForms and shown main window. cleanup destroys them, so no loaded
    // window or disabled state carries into the next test.
    void init()
    {
        m_forms =
            std::make_unique<AppForms>(MainFormSetup{m_folder.path(), m_folder.path(), &m_random, &m_files});
        m_main = m_forms->mainForm();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // The main window's stay-on-top box; the first test shows that ticking it puts the main
        // window on top.
        m_top = m_main->findChild<QAbstractButton *>(QStringLiteral("ChTop"));
    }

    void cleanup() { m_forms.reset(); }

    void loadingDisablesTheMainWindowAndTakesItsPlaceOnTop_data()
    {
        QTest::addColumn<bool>("mainWasOnTop");
        QTest::newRow("main window on top: the box is unticked and the layer left") << true;
        QTest::newRow("main window in the normal layer") << false;
    }

    void loadingDisablesTheMainWindowAndTakesItsPlaceOnTop()
    {
        QFETCH(bool, mainWasOnTop);
        if (mainWasOnTop)
            QTest::mouseClick(m_top, Qt::LeftButton);
        QCOMPARE(onTop(m_main), mainWasOnTop);

        // progress() both loads the window and returns it.
        Waiting &waiting = m_forms->progress();
        QCOMPARE(shownWindow<Waiting>(), &waiting);
        QVERIFY(!m_main->isEnabled());
        QVERIFY(!m_top->isChecked());
        QVERIFY(!onTop(m_main));
        QVERIFY(onTop(&waiting));
        QCOMPARE(waiting.size(), QSize(350, 173));
        QCOMPARE(waiting.windowTitle(), QStringLiteral("Morvik Parolex"));
        QCOMPARE(progressText(waiting), QStringLiteral("0%"));
        QCOMPARE(waiting.findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("正在生成，请耐心等待……"));
        QCOMPARE(waiting.mask().boundingRect(), QRect(0, 0, 350, 173));

        m_forms->unloadProgress();
        QVERIFY(!shownWindow<Waiting>());
        QVERIFY(m_main->isEnabled());
        // The box and the layer taken from the main window while loading are not given back on
        // unload.
        QVERIFY2(!m_top->isChecked() && !onTop(m_main), "nothing else is restored");
    }

    void everyLoadStartsAtZeroPercent()
    {
        // A second progress() while the window is loaded returns the same window with its text
        // kept. Only a fresh load after closing resets it to 0%.
        Waiting *first = &m_forms->progress();
        first->setProgressText(QStringLiteral(" 50%"));
        QCOMPARE(&m_forms->progress(), first);
        QCOMPARE(progressText(*first), QStringLiteral(" 50%"));
        // The close picture unloads the window like unloadProgress does, re-enabling the main
        // window.
        QTest::mouseClick(first->findChild<QWidget *>(QStringLiteral("imgTitleClose")), Qt::LeftButton);
        QVERIFY(m_main->isEnabled());
        QCOMPARE(progressText(m_forms->progress()), QStringLiteral("0%"));
        QVERIFY(!m_main->isEnabled());
    }

    void progressTextFitsItsLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fullSize");
        QTest::newRow("a short share keeps the label's 18 points") << " 50%" << true;
        QTest::newRow("a share of fifteen digits gets smaller and shows whole")
            << " 66.6666666666667%" << false;
    }

    void progressTextFitsItsLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, fullSize);
        Waiting &waiting = m_forms->progress();
        waiting.setProgressText(text);
        const auto *label = waiting.findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), text);
        // Exact compare: any shrink fails the short row, and the long row must shrink.
        QCOMPARE(label->font().pointSizeF() == 18, fullSize);
        QVERIFY(QFontMetricsF(label->font()).horizontalAdvance(text) <= label->width());
        waiting.setProgressText(QStringLiteral(" 1%"));
        // Setting a short text again restores 18 points, so the shrink is not kept.
        QCOMPARE(label->font().pointSizeF(), 18);
    }

    void unloadingWhenNotLoadedDoesNothing()
    {
        m_forms->unloadProgress();
        QVERIFY(m_main->isEnabled());
        QVERIFY(!shownWindow<Waiting>());
    }

    void aRunIsHeardAsAProgressValueAFewTimesASecond()
    {
        // Every read of the clock moves it on 10 ms: the run's 201 reports take two seconds.
        qint64 now = 0;
        // The clock counts nanoseconds, and each read adds 10 ms. The lambda holds now by
        // reference and is cleared once the run ends.
        ProgressLabel::useClock([&now] { return now += 10'000'000; });
        m_main->findChild<QComboBox *>(QStringLiteral("CoNum"))->setEditText(QStringLiteral("200000"));

        // The progress window is loaded by the run, which passes events before its first report.
        QList<double> told;
        QAccessibleInterface *progress = nullptr;
        // The window exists only after the run has loaded it, so the connection and the accessible
        // lookup are made from the first event pass inside the run.
        QTimer::singleShot(0, this, [&] {
            auto *label = shownWindow<Waiting>()->findChild<ProgressLabel *>(QStringLiteral("Label1"));
            connect(label, &ProgressLabel::announced, this, [&](double share) { told << share; });
            progress = QAccessible::queryAccessibleInterface(label);
        });
        QTest::mouseClick(m_main->findChild<QWidget *>(QStringLiteral("CmdStart")), Qt::LeftButton);
        ProgressLabel::useClock({});
        QCOMPARE(m_main->findChild<QComboBox *>(QStringLiteral("CoCode"))->count(), 200000);
        QVERIFY(progress);

        // The first share at once, then one every quarter second at most, and the last share
        // once when the run ends.
        QVERIFY2(told.size() >= 2 && told.size() <= now / ProgressLabel::announcementIntervalNs + 2,
                 qPrintable(QString::number(told.size())));
        // The final 100 appears exactly once, and shares never go down.
        QCOMPARE(told.last(), 100.0);
        QCOMPARE(told.count(100.0), 1);
        QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
    }

    void theShareIsAProgressValueUnderOneName()
    {
        Waiting &waiting = m_forms->progress();
        // Set with a leading space, the way the run writes shares.
        waiting.setProgressText(QStringLiteral(" 39.8397445678711%"));
        QAccessibleInterface *node =
            QAccessible::queryAccessibleInterface(waiting.findChild<QLabel *>(QStringLiteral("Label1")));
        QCOMPARE(node->role(), QAccessible::ProgressBar);
        // A name of its own: a new text is no new name for a screen reader to announce.
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("进度"));
        // The value text drops the leading space, and the number is parsed from that text, against
        // a maximum of 100.
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("39.8397445678711%"));
        QAccessibleValueInterface *value = node->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 39.8397445678711);
        QCOMPARE(value->maximumValue().toDouble(), 100.0);
    }

    void messageAndHelpOpenTheAboutDialog_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("the message text") << "Label5";
        QTest::newRow("the help picture") << "imgTitleHelp";
    }

    void messageAndHelpOpenTheAboutDialog()
    {
        QFETCH(QString, control);
        Waiting &waiting = m_forms->progress();
        QVERIFY(!shownWindow<FAbout>());
        // Clicking either control opens About over the progress window, which stays loaded.
        QTest::mouseClick(waiting.findChild<QWidget *>(control), Qt::LeftButton);
        QVERIFY(shownWindow<FAbout>());
        QCOMPARE(shownWindow<Waiting>(), &waiting);
    }

private:
    // Lives for the whole test object, and both paths given to MainFormSetup point into it.
    QTemporaryDir m_folder;
    fakes::ScriptedRandomSource m_random;
    fakes::MemoryTextFileLayer m_files;
    // Owns every form and uses m_random and m_files, which are declared before it and so outlive
    // it.
    std::unique_ptr<AppForms> m_forms;
    // Borrowed from m_forms; both pointers are stale after cleanup until init sets them again.
    MainForm *m_main = nullptr;
    QAbstractButton *m_top = nullptr;
};

QTEST_MAIN(TestWaiting)
#include "TestWaiting.moc"
