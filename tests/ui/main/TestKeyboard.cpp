/*
 * Drives the main window and its dialogs with keys and mouse events sent through each window's
 * handle, so they reach the focus widget as real input would. Each test builds a fresh
 * MainFormFixture, makes its window active, and then checks focus, box texts, recorded message
 * boxes or the fixture's random-byte counter. The file-scope helpers send a key press and release,
 * read the focus widget's object name, and tab around the focus chain. The window must be active
 * before any key is sent, because keys go to the active window's focus widget.
 */
#include "MainFormFixture.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "info/Customize.h"
#include "info/FAbout.h"
#include "keycheck/FCheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QWindow>

using namespace parolex;

namespace {

// Keys as the window system delivers them: the press to the control that has the focus, the
// release to the one that has it then, which after Tab is the next control.
void pressAndRelease(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Kept in a QPointer so that the null check below notices when the press has closed and
    // destroyed the window.
    const QPointer<QWindow> handle = window->windowHandle();
    QTest::keyPress(handle, key, modifiers);
    // A key that closes its window is released over whatever lies below.
    if (handle)
        QTest::keyRelease(handle, key, modifiers);
}

// Returns an empty string when no widget in the application has the focus, so comparisons with a
// name fail rather than crash.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

/// Tabs (or with Shift, tabs back) until the focus is on @p name; fails after a whole round.
bool tabTo(QWidget *window, const QString &name, Qt::KeyboardModifiers modifiers = {})
{
    // The name is checked before each press, so a control that already has the focus costs no Tab
    // at all; 40 presses is the bound on one round of the order.
    for (int i = 0; i < 40; ++i) {
        if (focusName() == name)
            return true;
        pressAndRelease(window, Qt::Key_Tab, modifiers);
    }
    // One last check after the 40th press, because the loop never looks at the focus that press
    // leaves.
    return focusName() == name;
}

// Raises the window and waits until the window system reports it active; keys sent before then
// would not reach its focus widget.
void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

/// The main window and the dialogs by keyboard alone, with keys delivered through the window
/// system as a person's keys are.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installFonts();
        MessageBox::setRecording(true);
    }

    void init() { MessageBox::takeRecorded(); }

    // Tabs all the way round the main window and back, then starts a run, and checks that passing
    // through the number boxes by focus alone leaves their defaults (length 8, count 10) and gives
    // a normal first run.
    void tabbingThroughEverythingLeavesTheNumbersForAFirstRun()
    {
        MainFormFixture f;
        activate(f.main);
        f.control<QWidget>("CLetter")->setFocus(Qt::TabFocusReason);
        // Twice round the whole order forwards, once backwards, then on to 开始.
        QStringList visited;
        // Starting on CLetter, the second time CLetter is reached marks two full rounds; the
        // 100-press cap ends the loop if CLetter is never reached again.
        while (visited.count(QStringLiteral("CLetter")) < 2 && visited.size() < 100) {
            pressAndRelease(f.main, Qt::Key_Tab);
            visited << focusName();
        }
        // Each number box must appear exactly twice in two rounds, which shows both are in the tab
        // order once each; on failure the visited names are printed.
        QVERIFY2(visited.count(QStringLiteral("CoLong")) == 2 && visited.count(QStringLiteral("CoNum")) == 2,
                 qPrintable(visited.join(u' ')));
        // Half the forward presses taken backwards is one full round back, so Shift+Tab also
        // passes through each control once.
        for (qsizetype i = 0; i < visited.size() / 2; ++i)
            pressAndRelease(f.main, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(f.control<QComboBox>("CoLong")->currentText(), QStringLiteral("8"));
        QCOMPARE(f.control<QComboBox>("CoNum")->currentText(), QStringLiteral("10"));

        QVERIFY(tabTo(f.main, QStringLiteral("CmdStart")));
        // Space on the focused start button begins a run; the empty record proves that no warning
        // or error box was shown.
        pressAndRelease(f.main, Qt::Key_Space);
        QCOMPARE(MessageBox::takeRecorded(), QList<MessageBox::Shown>{});
        const auto *list = f.control<QComboBox>("CoCode");
        // Ten passwords of eight characters, matching the count and length the boxes still showed.
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->currentText().size(), 8);
    }

    // A key release must only count in the box that got its press, but a full press and release in
    // the box still goes through its filter.
    void aKeyPressedElsewhereIsNotTheNumberBoxs()
    {
        MainFormFixture f;
        activate(f.main);
        auto *length = f.control<QComboBox>("CoLong");
        // A letter pressed in the symbols box and released after the focus moved on.
        f.control<QWidget>("TAL")->setFocus();
        QTest::keyPress(f.main->windowHandle(), Qt::Key_A);
        // Moving the focus between press and release mimics a Tab-like change of focus while the
        // key is still down.
        length->setFocus();
        QTest::keyRelease(f.main->windowHandle(), Qt::Key_A);
        QCOMPARE(length->currentText(), QStringLiteral("8"));
        // Its own keys still count: a letter typed here is taken back on its release.
        pressAndRelease(f.main, Qt::Key_B);
        // The release of a letter shows the box's remembered number, which starts at 0 although
        // the box shows 8, as the digit-filter tests also expect.
        QCOMPARE(length->currentText(), QStringLiteral("0"));
    }

    // After a run started by Space, the focus must return to the start button, so a second Space
    // repeats the run and Tab continues from there.
    void theFocusComesBackAfterARun()
    {
        MainFormFixture f;
        activate(f.main);
        f.control<QWidget>("CLetter")->setFocus(Qt::TabFocusReason);
        QVERIFY(tabTo(f.main, QStringLiteral("CmdStart")));
        pressAndRelease(f.main, Qt::Key_Space);
        // The fixture counts the random bytes it has handed out; a nonzero count proves that the
        // first run really drew.
        const qint64 firstRun = f.random.bytesServed;
        QVERIFY(firstRun > 0);
        QVERIFY(f.main->isEnabled());
        // QTRY_COMPARE keeps processing events until the focus is restored, since that may happen
        // only after the run's windows have closed.
        QTRY_COMPARE(focusName(), QStringLiteral("CmdStart"));

        // A second Space starts a second run, and Tab goes on from 开始.
        pressAndRelease(f.main, Qt::Key_Space);
        QVERIFY(f.random.bytesServed > firstRun);
        pressAndRelease(f.main, Qt::Key_Tab);
        // With the password list filled and enabled, it comes straight after the start button in
        // the tab order.
        QCOMPARE(focusName(), QStringLiteral("CoCode"));
    }

    // Each row names the window that holds the button (main, key check or service dialog), the
    // button's object name, and the effect that Return must have.
    void enterPressesAFocusedPushButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("effect");
        QTest::newRow("开始 starts a run") << "main"
                                           << "CmdStart"
                                           << "run";
        QTest::newRow("校验Key opens the key check") << "main"
                                                     << "CmdCheck"
                                                     << "check";
        QTest::newRow("关于软件 opens About") << "main"
                                              << "CmdAbout"
                                              << "about";
        QTest::newRow("软件定制 opens the service dialog") << "main"
                                                           << "CmdExit"
                                                           << "customize";
        QTest::newRow("离开 closes the key check") << "check"
                                                   << "Command2"
                                                   << "closed";
        QTest::newRow("OK closes the service dialog") << "customize"
                                                      << "Command1"
                                                      << "closed";
    }

    void enterPressesAFocusedPushButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, effect);
        MainFormFixture f;
        QWidget *holder = f.main;
        // Opens the dialog through the fixture's form manager and looks up the shown instance; the
        // main window stays the holder for the main rows.
        if (window == u"check") {
            f.forms->showKeyCheck();
            holder = shownWindow<FCheck>();
        } else if (window == u"customize") {
            f.forms->showCustomize();
            holder = shownWindow<Customize>();
        }
        QVERIFY(holder);
        // Guards against the dialog being deleted by its own button, so the closed check can treat
        // deletion the same as hiding.
        const QPointer<QWidget> dialog = holder;
        activate(holder);
        auto *target = holder->findChild<QAbstractButton *>(button);
        target->setFocus(Qt::TabFocusReason);
        // Return rather than Space, to check that a focused push button also reacts to Enter.
        pressAndRelease(holder, Qt::Key_Return);

        // A run fills the list with the default ten passwords; the other effects are checked by
        // looking for a newly shown window of the expected type.
        if (effect == u"run")
            QCOMPARE(f.control<QComboBox>("CoCode")->count(), 10);
        else if (effect == u"check")
            QVERIFY(shownWindow<FCheck>());
        else if (effect == u"about")
            QVERIFY(shownWindow<FAbout>());
        else if (effect == u"customize")
            QVERIFY(shownWindow<Customize>());
        else
            QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // Buttons and check boxes whose click must leave the keyboard focus on themselves, whatever
    // window or dialog the click brings up.
    void aClickLeavesTheFocusOnTheButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("开始") << "main"
                              << "CmdStart";
        QTest::newRow("校验Key") << "main"
                                 << "CmdCheck";
        QTest::newRow("简单模式") << "main"
                                  << "Check1";
        QTest::newRow("总在最前") << "main"
                                  << "ChTop";
        QTest::newRow("关于软件") << "main"
                                  << "CmdAbout";
        QTest::newRow("软件定制") << "main"
                                  << "CmdExit";
        QTest::newRow("确定 of the key check") << "check"
                                               << "Command1";
    }

    // Clicks each button with the mouse and then checks that its own window still remembers it as
    // the focus widget.
    void aClickLeavesTheFocusOnTheButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        MainFormFixture f;
        QWidget *holder = f.main;
        if (window == u"check") {
            f.forms->showKeyCheck();
            holder = shownWindow<FCheck>();
        }
        // When the key check is used it becomes the holder; only the main window and the key check
        // appear in these rows.
        activate(holder);
        auto *target = holder->findChild<QAbstractButton *>(button);
        QTest::mouseClick(target, Qt::LeftButton);
        // The service dialog disables the main window while it is open; the focus comes back
        // with the window.
        if (Customize *service = shownWindow<Customize>())
            service->unload();
        // Whatever the click opened, the button's own window keeps it as its focus.
        QTRY_COMPARE(holder->focusWidget(), target);
    }

    // A run started with the mouse leaves the focus on the start button, so a following Space
    // repeats the run with the same composition settings.
    void spaceRepeatsARunStartedWithTheMouse()
    {
        MainFormFixture f;
        activate(f.main);
        QTest::mouseClick(f.control<QAbstractButton>("CmdStart"), Qt::LeftButton);
        const qint64 firstRun = f.random.bytesServed;
        QVERIFY(firstRun > 0);
        QTRY_COMPARE(focusName(), QStringLiteral("CmdStart"));

        pressAndRelease(f.main, Qt::Key_Space);
        QVERIFY(f.random.bytesServed > firstRun);
        // The second run must not have changed the ticks: letters stay ticked and the upper-case
        // box stays usable.
        QVERIFY(f.control<QAbstractButton>("CLetter")->isChecked());
        QVERIFY(f.control<QAbstractButton>("CChooseBig")->isEnabled());
    }

    // Each row names the dialog to open and, for About, whether a link holds the focus when Escape
    // arrives.
    void escapeLeavesEveryDialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("About, where nothing holds the focus") << "about";
        QTest::newRow("About, from a link") << "about link";
        QTest::newRow("the service dialog, from its hidden box") << "customize";
        QTest::newRow("the key check, from the Key") << "check";
    }

    void escapeLeavesEveryDialog()
    {
        QFETCH(QString, window);
        MainFormFixture f;
        QWidget *dialog = nullptr;
        // Both About rows start with "about", so this one test opens About for both of them.
        if (window.startsWith(u"about")) {
            f.forms->showAbout();
            dialog = shownWindow<FAbout>();
        } else if (window == u"customize") {
            f.forms->showCustomize();
            dialog = shownWindow<Customize>();
        } else {
            f.forms->showKeyCheck();
            dialog = shownWindow<FCheck>();
        }
        QVERIFY(dialog);
        activate(dialog);
        // One Tab in About moves the focus onto a link, so that Escape is tested while a link, not
        // the dialog itself, has the focus.
        if (window == u"about link")
            pressAndRelease(dialog, Qt::Key_Tab);
        // Escape may delete the dialog, so the check below goes through a guarded pointer.
        const QPointer<QWidget> guard = dialog;
        pressAndRelease(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!guard || !guard->isVisible());
        // Leaving a dialog must also give back a usable main window, including after the service
        // dialog, which disables it while open.
        QVERIFY(f.main->isEnabled());
    }

    // The always-on-top box ignores Return and keypad Enter and toggles only on Space.
    void pictureCheckBoxesKeepTheirOwnKeys()
    {
        MainFormFixture f;
        activate(f.main);
        auto *top = f.control<QAbstractButton>("ChTop");
        top->setFocus(Qt::TabFocusReason);
        // Keypad Enter arrives with KeypadModifier, as the window system delivers it, so it counts
        // as a separate case from Return.
        pressAndRelease(f.main, Qt::Key_Return);
        pressAndRelease(f.main, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!top->isChecked());
        pressAndRelease(f.main, Qt::Key_Space);
        QVERIFY(top->isChecked());
    }

    // Dragging the title label moves the frameless main window only with the left button, and the
    // grab ends on release.
    void onlyTheLeftButtonDragsTheWindow()
    {
        MainFormFixture f;
        f.main->move(200, 150);
        auto *title = f.control<QLabel>("lblTitle");
        const QPoint start = f.main->pos();

        // A right-button press, move and release, then a free move: none of them may shift the
        // window or leave a mouse grab behind.
        QTest::mousePress(title, Qt::RightButton, {}, QPoint(20, 8));
        QTest::mouseMove(title, QPoint(60, 40));
        QTest::mouseRelease(title, Qt::RightButton, {}, QPoint(60, 40));
        QTest::mouseMove(title, QPoint(90, 60));
        QCOMPARE(f.main->pos(), start);
        QVERIFY(!QWidget::mouseGrabber());

        // The left button moves it, and lets go on release.
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(20, 8));
        QTest::mouseMove(title, QPoint(60, 40));
        // With the left button down, the move alone must already have shifted the window.
        QVERIFY(f.main->pos() != start);
        // The release goes to the widget holding the mouse grab if there is one, because that is
        // where the window system would deliver it.
        QTest::mouseRelease(QWidget::mouseGrabber() ? QWidget::mouseGrabber() : title, Qt::LeftButton);
        QVERIFY(!QWidget::mouseGrabber());
        const QPoint dropped = f.main->pos();
        // A move after the release must leave the window where it was dropped.
        QTest::mouseMove(title, QPoint(90, 60));
        QCOMPARE(f.main->pos(), dropped);
    }
};

// Creates the application and runs every private slot of TestKeyboard as a test function.
QTEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
