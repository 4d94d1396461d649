/*
 * Starts real runs from the main window with the fixture's scripted random source and in-memory
 * files, and checks where the passwords end up: the list, its selection, the clipboard, the output
 * file and any message box. Helpers fill boxes, turn on batch output to a file and press start.
 * Some tests queue timers that fire during a run, because a run processes events while it works,
 * to close the progress window or the main window halfway and check how the run ends. With the
 * counting scripts, draw k gives pool entry k, or k mod 68 once the 68-byte script is served over
 * and over.
 */
#include "MainFormFixture.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "progress/Waiting.h"
#include "run/ReportRunError.h"
#include "text/Cp936.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

using namespace parolex;

namespace {

// The pool of all four classes and the default own symbols, in pool order: with script
// bytes below the rejection limit, byte k draws entry k.
const QString pool = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz+-=\\/");

// Returns bytes 0, 1, …, entries - 1; with 24 bytes and eight-character passwords, password i is
// pool entries 8i to 8i + 7.
QByteArray countingScript(int entries)
{
    QByteArray script;
    for (int i = 0; i < entries; ++i)
        script.append(char(i));
    return script;
}

// Collects every item text of a combo box in list order, for whole-list comparisons.
QStringList listTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Number boxes are combo boxes and get their edit text set; any other name must be a line edit.
void setText(MainFormFixture &f, const char *name, const QString &text)
{
    if (auto *box = f.main->findChild<QComboBox *>(QLatin1String(name)))
        box->setEditText(text);
    else
        f.control<QLineEdit>(name)->setText(text);
}

// Ticks batch output before naming the file, since the output row is only usable once batch output
// is on.
void writeTo(MainFormFixture &f, const QString &outputFile)
{
    f.click("ChMui");
    setText(f, "TOutput", outputFile);
}

void start(MainFormFixture &f)
{
    f.click("CmdStart");
}

} // namespace

/// Runs started from the real main window, with a scripted random source and files in memory.
class TestMainRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installFonts();
        MessageBox::setRecording(true);
    }

    // Clears recorded message boxes and puts known text on the clipboard, so a test can tell
    // whether a run replaced it.
    void init()
    {
        MessageBox::takeRecorded();
        QGuiApplication::clipboard()->setText(QStringLiteral("before the run"));
    }

    void randomRunFillsListSelectionClipboardAndFile()
    {
        MainFormFixture f;
        f.random.script = countingScript(24);
        // The leading space is part of the count text and still gives a count of 3.
        setText(f, "CoNum", QStringLiteral(" 3"));
        writeTo(f, QStringLiteral("out.txt"));
        start(f);

        const auto *list = f.control<QComboBox>("CoCode");
        const QStringList passwords{QStringLiteral("01234567"), QStringLiteral("89ABCDEF"),
                                    QStringLiteral("GHIJKLMN")};
        // 24 counting bytes give exactly three passwords: entries 0–7, 8–15 and 16–23 of the pool.
        QCOMPARE(listTexts(list), passwords);
        // A random run selects its last password, which also goes to the clipboard.
        QCOMPARE(list->currentText(), passwords.last());
        QVERIFY(list->isEnabled());
        QCOMPARE(QGuiApplication::clipboard()->text(), passwords.last());
        QVERIFY(!shownWindow<Waiting>());
        QVERIFY(f.main->isEnabled());

        // The expected file is the CP936 encoding of a header with the count and length, the
        // passwords in order, and the closing lines, each line ending in CRLF.
        const QByteArray file =
            Cp936::encode(QStringLiteral("以下密码由Morvik Parolex生成。共 3个8位密码。\r\n"
                                         "01234567\r\n89ABCDEF\r\nGHIJKLMN\r\n"
                                         "由衷的感谢您使用Morvik Parolex,Tesmo 和 Morvik 的所有软件。\r\n"
                                         "http://www.morvik-parolex.example/\r\n"
                                         "E-mail:tesmo@morvik-parolex.example  QQ:10001\r\n"));
        QCOMPARE(f.files.content(QStringLiteral("out.txt")), file);
        QCOMPARE(MessageBox::takeRecorded(),
                 (QList<MessageBox::Shown>{{QStringLiteral("密码已经被写入out.txt中。"), QStringLiteral(":)"),
                                            QMessageBox::Information}}));
    }

    // A Key-mode run with one Key replaces the ten passwords of the previous random run with its
    // single result, selects it and copies it, without a message.
    void singleKeyRunPutsItsPasswordOnTop()
    {
        MainFormFixture f;
        start(f);
        QCOMPARE(f.control<QComboBox>("CoCode")->count(), 10);
        f.click("OptT");
        setText(f, "Text1", QStringLiteral("abc"));
        start(f);

        const auto *list = f.control<QComboBox>("CoCode");
        QCOMPARE(listTexts(list), QStringList{QStringLiteral("3002872312")});
        QCOMPARE(list->currentText(), QStringLiteral("3002872312"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3002872312"));
        QVERIFY(f.main->isEnabled());
        QVERIFY(MessageBox::takeRecorded().isEmpty());
    }

    // The Key file holds "abc" and an empty line; their results go into the list newest first, so
    // the empty line's "0" ends up above the result for "abc".
    void keyFileRunAddsOnTopInReverseOrderAndSelectsNothing()
    {
        MainFormFixture f;
        f.files.setContent(QStringLiteral("keys.txt"), QByteArrayLiteral("abc\r\n\r\n"));
        f.click("OptT");
        f.click("ChMui");
        setText(f, "Tinput", QStringLiteral("keys.txt"));
        setText(f, "TOutput", QStringLiteral("out.txt"));
        start(f);

        const auto *list = f.control<QComboBox>("CoCode");
        QCOMPARE(listTexts(list), (QStringList{QStringLiteral("0"), QStringLiteral("3002872312")}));
        // After a Key-file run nothing is selected, and the clipboard keeps the text that init put
        // there.
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->isEnabled());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before the run"));
        // The file keeps the results in input order, unlike the list.
        QVERIFY(f.files.content(QStringLiteral("out.txt")).contains("3002872312\r\n0\r\n"));
        QCOMPARE(MessageBox::takeRecorded(),
                 (QList<MessageBox::Shown>{{QStringLiteral("密码已经被写入out.txt中。"), QStringLiteral(":)"),
                                            QMessageBox::Information}}));
        QVERIFY(f.main->isEnabled());
    }

    // Each row puts an out-of-range value into one box and gives the exact message, title and icon
    // that start must show.
    void rejectedRunLeavesTheWindowUsable_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("a length out of range is a warning titled 提示信息")
            << "CoLong"
            << "27"
            << "密码位数太长或太短，无法生成有效的密码。"
            << "提示信息" << int(QMessageBox::Warning);
        // 16777217 is one more than the largest count the message allows.
        QTest::newRow("a count too large shows no icon under the program's title")
            << "CoNum"
            << "16777217"
            << "您设置的密码生成数太大，一次最多只可以生成 16777216个密码。"
            << "Morvik Parolex" << int(QMessageBox::NoIcon);
    }

    // A rejected start shows its one message and leaves the main window enabled, no progress
    // window, and the password list still disabled.
    void rejectedRunLeavesTheWindowUsable()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        MainFormFixture f;
        setText(f, box.toLatin1(), text);
        start(f);
        QCOMPARE(MessageBox::takeRecorded(),
                 (QList<MessageBox::Shown>{{message, title, QMessageBox::Icon(icon)}}));
        QVERIFY(f.main->isEnabled());
        QVERIFY(!shownWindow<Waiting>());
        QVERIFY(!f.control<QComboBox>("CoCode")->isEnabled());
    }

    // Closing the progress window during a run re-enables the main window, but a second start must
    // draw nothing, the running run must bring the progress window back, and only its million
    // passwords are kept.
    void secondRunIsHeldOffWhileTheFirstGoesOn()
    {
        MainFormFixture f;
        f.random.script = countingScript(68);
        setText(f, "CoNum", QStringLiteral("1000000"));

        bool runReturned = false;
        bool closedDuringRun = false;
        bool secondStartDrewNothing = false;
        bool reloaded = false;
        QTimer watch;
        // Runs at the first event pass of the run: the user closes the progress window, which
        // enables the main window, and presses start again.
        QTimer::singleShot(0, f.main, [&] {
            QVERIFY(!runReturned);
            QVERIFY(shownWindow<Waiting>());
            QVERIFY(!f.main->isEnabled());
            QTest::mouseClick(shownWindow<Waiting>()->findChild<QWidget *>(QStringLiteral("imgTitleClose")),
                              Qt::LeftButton);
            QVERIFY(!shownWindow<Waiting>());
            QVERIFY(f.main->isEnabled());
            const qint64 drawn = f.random.bytesServed;
            start(f);
            secondStartDrewNothing = f.random.bytesServed == drawn;
            closedDuringRun = true;
            // Some event passes may come before the run's next progress step loads the window
            // again (a slow build draws a whole batch first): look at every pass until it has.
            watch.callOnTimeout(f.main, [&] {
                if (!runReturned && shownWindow<Waiting>() && !f.main->isEnabled()) {
                    reloaded = true;
                    watch.stop();
                }
            });
            watch.start(0);
        });
        // Returns only when the first run has finished; every check in the timers happens during
        // this call.
        start(f);
        runReturned = true;

        QVERIFY(closedDuringRun);
        QVERIFY(secondStartDrewNothing);
        QVERIFY(reloaded);
        QCOMPARE(f.control<QComboBox>("CoCode")->count(), 1000000);
        QVERIFY(f.main->isEnabled());
        QVERIFY(!shownWindow<Waiting>());
        QVERIFY(MessageBox::takeRecorded().isEmpty());
    }

    // Closing the main window during a batch run stops the run, unloads the main form, writes the
    // settings, shows no message, and leaves a file cut off after whole lines.
    void closingTheMainWindowDuringARunStopsItAndEndsTheProgram()
    {
        MainFormFixture f;
        f.random.script = countingScript(68);
        setText(f, "CoNum", QStringLiteral("1000000"));
        writeTo(f, QStringLiteral("out.txt"));

        bool runReturned = false;
        bool closedDuringRun = false;
        QTimer::singleShot(0, f.main, [&] {
            // The progress window is unloaded first, so that the close reaches the main window
            // itself, as when the user leaves.
            f.forms->unloadProgress();
            f.main->close();
            closedDuringRun = !runReturned && !f.main->isVisible() && !shownWindow<Waiting>();
        });
        start(f);
        runReturned = true;

        QVERIFY(closedDuringRun);
        QVERIFY2(!f.forms->mainForm(), "the main window unloads once the run has stopped");
        QVERIFY(!shownWindow<Waiting>());
        QCOMPARE(f.settingsBytes(), QByteArrayLiteral("#FALSE#\r\n"));
        QVERIFY2(MessageBox::takeRecorded().isEmpty(), "no message after the user has left");

        // The header and the whole lines drawn before the stop, without the closing lines.
        const QByteArray content = f.files.content(QStringLiteral("out.txt"));
        QVERIFY(content.endsWith("\r\n"));
        // Splitting on the line feed leaves an empty piece after the final CRLF, which is dropped;
        // every kept line still ends in its carriage return.
        QList<QByteArray> lines = content.split('\n');
        lines.removeLast();
        QVERIFY2(lines.size() < 1000001, "the run stopped before its end");
        QCOMPARE(lines.first(), Cp936::encode(u"以下密码由Morvik Parolex生成。共1000000个8位密码。\r"));
        // Every line after the header must be a whole password: line row + 1 holds pool entries
        // 8·row to 8·row + 7, taken mod 68.
        for (qsizetype row = 0; row + 1 < lines.size(); ++row) {
            QByteArray expected;
            for (qint64 k = row * 8; k < row * 8 + 8; ++k)
                expected += pool.at(k % 68).toLatin1();
            QCOMPARE(lines.at(row + 1), expected + '\r');
        }
    }

    // When the disk stops taking data after the user leaves, the run still ends the program and
    // shows the single disk-full message.
    void closingTheMainWindowDuringARunTellsOfLinesTheFileCouldNotTake()
    {
        MainFormFixture f;
        f.random.script = countingScript(68);
        setText(f, "CoNum", QStringLiteral("1000000"));
        // Length 1 makes each line three bytes, one character plus CRLF, so a complete file would
        // be the header plus 3 000 000 bytes.
        setText(f, "CoLong", QStringLiteral("1"));
        writeTo(f, QStringLiteral("out.txt"));
        const QByteArray header = Cp936::encode(u"以下密码由Morvik Parolex生成。共1000000个1位密码。\r\n");

        // The user leaves once passwords have been made, and so lines are waiting for the file.
        // From then on the disk takes nothing more: whatever the run had handed over by then is
        // all the file keeps, however many event passes the machine's speed allowed before.
        QByteArray kept;
        QTimer leave;
        // Waits until the list has received passwords, so that lines are waiting for the file,
        // then fixes the write budget at the file's current size and closes the main window.
        QObject::connect(&leave, &QTimer::timeout, f.main, [&] {
            if (f.control<QComboBox>("CoCode")->count() > 0) {
                leave.stop();
                kept = f.files.content(QStringLiteral("out.txt"));
                // From here on no further byte fits, so the file keeps exactly what had been
                // handed over before the close.
                f.files.writeBudget = kept.size();
                f.main->close();
            }
        });
        leave.start(0);
        start(f);

        QVERIFY2(!f.forms->mainForm(), "the program still ends");
        const QList<MessageBox::Shown> shown = MessageBox::takeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, runErrorText(Failure::DiskFull));
        QCOMPARE(shown.first().icon, QMessageBox::Information);
        QVERIFY(kept.startsWith(header));
        QVERIFY2(kept.size() < header.size() + 3 * 1000000, "the user left during the run");
        QCOMPARE(f.files.content(QStringLiteral("out.txt")), kept);
    }

    // A million-password run fills the list completely, selects the last password and copies it,
    // and the opened list shows that selected entry.
    void millionPasswordsReachListSelectionAndClipboard()
    {
        MainFormFixture f;
        f.random.script = countingScript(68);
        setText(f, "CoNum", QStringLiteral("1000000"));
        start(f);

        const auto *list = f.control<QComboBox>("CoCode");
        const int count = 1000000;
        QCOMPARE(list->count(), count);
        // Password i is made of drawn characters 8i to 8i + 7.
        const auto expected = [](int row) {
            QString password;
            for (qint64 k = qint64(row) * 8; k < qint64(row) * 8 + 8; ++k)
                password += pool.at(k % 68);
            return password;
        };
        // Spot checks across the list; row 16, for example, is entries 128 to 135, which mod 68
        // are 60 to 67, the end of the pool "xyz+-=\\/".
        for (int row : {0, 1, 16, 499999, 999998, count - 1})
            QCOMPARE(list->itemText(row), expected(row));
        QCOMPARE(list->itemText(list->currentIndex()), expected(count - 1));
        QCOMPARE(list->currentText(), expected(count - 1));
        QCOMPARE(QGuiApplication::clipboard()->text(), expected(count - 1));
        QVERIFY(list->isEnabled());
        QVERIFY(f.main->isEnabled());
        QVERIFY(MessageBox::takeRecorded().isEmpty());

        auto *box = f.control<QComboBox>("CoCode");
        box->showPopup();
        QAbstractItemView *popup = box->view();
        QVERIFY(popup->isVisible());
        // The popup's current row must be the box's selected one and lie inside the visible
        // viewport, not only somewhere in the model.
        QCOMPARE(popup->currentIndex().row(), box->currentIndex());
        QVERIFY2(popup->viewport()->rect().intersects(popup->visualRect(popup->currentIndex())),
                 "the list opens at the selected password");
        box->hidePopup();
    }

    // Each row gives the own symbols and the character that is repeated 26 times to make the
    // widest possible password.
    void theOpenListShowsTheLongestPasswordsWhole_data()
    {
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<QChar>("character");
        QTest::newRow("26 W, the widest of the four classes") << QStringLiteral("+-=\\/") << QChar(u'W');
        QTest::newRow("26 @, the widest symbol of all") << QStringLiteral("@") << QChar(u'@');
    }

    void theOpenListShowsTheLongestPasswordsWhole()
    {
        QFETCH(QString, symbols);
        QFETCH(QChar, character);
        MainFormFixture f;
        setText(f, "TAL", symbols);
        // The first 63 pool entries are digits, upper case, underscore and lower case; the own
        // symbols follow, so '@' alone is entry 63 and 'W' is entry 32.
        const QString fullPool = pool.left(63) + symbols;
        // A single scripted byte selects that one character; the 26 matches in the first item show
        // that every draw returned it.
        f.random.script = QByteArray(1, char(fullPool.indexOf(character)));
        setText(f, "CoLong", QStringLiteral("26"));
        setText(f, "CoNum", QStringLiteral("2"));
        start(f);
        QVERIFY(MessageBox::takeRecorded().isEmpty());

        auto *box = f.control<QComboBox>("CoCode");
        const QString longest(26, character);
        QCOMPARE(box->itemText(0), longest);
        const QSize closed = box->size();
        box->showPopup();
        QAbstractItemView *popup = box->view();
        QVERIFY(popup->isVisible());
        // The cell's text as the list draws it: whole, not cut short with "…".
        const QRect cell = popup->visualRect(popup->model()->index(0, 0));
        // The usable text width of a list cell is its width minus the focus-frame margin plus one
        // pixel on each side.
        const int margins =
            2 * (popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup) + 1);
        const QFontMetrics metrics(popup->font());
        // Eliding to that width must give back the text unchanged, so no "…" is drawn.
        QCOMPARE(metrics.elidedText(longest, Qt::ElideRight, cell.width() - margins), longest);
        QVERIFY(cell.right() < popup->viewport()->width());
        box->hidePopup();
        // Opening and closing the popup must not resize the closed box.
        QCOMPARE(box->size(), closed);
    }
};

// Creates the application and runs every private slot of TestMainRuns as a test function.
QTEST_MAIN(TestMainRuns)
#include "TestMainRuns.moc"
