/*
 * Drives the About and service dialogs, each built against a FakeForms registry that init creates
 * fresh and cleanup drops after deleting every skinned top-level window left open. Tests open a
 * dialog through load, which shows it and hands back a guarded pointer, then find its controls by
 * object name through control. Messages are recorded, not shown, and windir is pinned so that
 * composed browser commands can be predicted. Link tests swap in a browser starter lambda that
 * records or refuses each command, and cleanup clears it with an empty function so the next test
 * starts from the same state.
 */
#include "common/ClickableLabel.h"
#include "common/Fonts.h"
#include "common/MessageBox.h"
#include "info/Customize.h"
#include "info/FAbout.h"
#include "info/LinkLauncher.h"
#include "product/ProductInfo.h"
#include "support/FakeForms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace parolex;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(parolex::LinkKind)

namespace {

// Finds a descendant of window by type and object name. qFatal ends the whole test process rather
// than failing a single check, so a renamed control stops the run at once.
template <typename T> T *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void clickPicture(QWidget *window, const char *name)
{
    // With no position given, the click lands at the widget's centre. Any widget type is accepted,
    // since the title-bar pictures are looked up as plain QWidgets.
    QTest::mouseClick(control<QWidget>(window, name), Qt::LeftButton);
}

// Deletes each top-level SkinnedWindow so that dialogs left open do not carry into the next test.
// Other top-level widgets are left alone.
void unloadAll()
{
    // topLevelWidgets returns a list by value, so deleting windows while looping does not disturb
    // the iteration.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<SkinnedWindow *>(window))
            delete window;
    }
}

} // namespace

/// The About and service dialogs against a stand-in registry: their texts, who they enable
/// and disable, and the links they open.
class TestInfoDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fonts are installed once, before any dialog is built, so text widths and pixel checks are
    // measured with them.
    void initTestCase() { installFonts(); }

    void init()
    {
        // With recording on, later checks read the shown messages back through
        // MessageBox::takeRecorded.
        MessageBox::setRecording(true);
        // The link tests build their expected commands from this same folder, so it must match
        // what the launcher reads from the environment.
        qputenv("windir", "C:\\WINDOWS");
        // A new registry each test, so aboutRequests and the main window's enabled state start
        // from scratch.
        m_forms = std::make_unique<FakeForms>();
    }

    void cleanup()
    {
        // Dialogs go first because each was constructed against *m_forms, which must still exist
        // while they are destroyed.
        unloadAll();
        m_forms.reset();
        // An empty function clears whatever starter a link test installed.
        setBrowserStarter({});
    }

    void aboutShowsVersionAndTheAuthorsContacts()
    {
        const QPointer<FAbout> about = load<FAbout>();
        QCOMPARE(about->windowTitle(), u"Morvik Parolex"_s);
        // Every number carries the blank of the program's number-to-text conversion.
        QCOMPARE(control<QLabel>(about, "Ver")->text(), u" 2. 8. 2641"_s);
        QCOMPARE(control<QTextEdit>(about, "Text3")->toPlainText(),
                 u"MSN:tesmo@morvik-parolex.example\nQQ:10001\n欢迎来我的主页和我一起交流经验！\n"_s);
        QCOMPARE(control<QLabel>(about, "A3")->text(), product::mailAddress());
        QCOMPARE(control<QLabel>(about, "Label1")->text(), product::webAddress());
        QCOMPARE(control<QTextEdit>(about, "Text3")->palette().color(QPalette::Base), QColor(207, 207, 207));
    }

    void customizeShowsTheServiceDescriptionLineByLine()
    {
        const QPointer<Customize> customize = load<Customize>();
        QCOMPARE(customize->windowTitle(), u"Tesmo的软件定制服务"_s);
        const QStringList lines = {
            u""_s,
            u"  每个用户都有自己的特别的需要，适合所有用户的软件是不存"_s,
            u"在的。"_s,
            u"  在使用电脑过程中遇到的某些小问题甚至大问题，思考一下，"_s,
            u"都可能都会被一个软件轻易解决。"_s,
            u""_s,
            u"  现在我们提供了根据客户需要，在已开发软件基础上进行修改"_s,
            u"，或者开发全新软件的软件定制服务。这项服务是收费的，也许"_s,
            u"这点费用对您来说微不足道，但对我们来说却是鼓励和动力，意"_s,
            u"义非凡。"_s,
        };
        // The text box turns each CR LF into one line break.
        QCOMPARE(control<QTextEdit>(customize, "Text1")->toPlainText(), lines.join(u'\n') + u'\n');
        // Labels keep their CR LF pairs untouched, unlike the text box above.
        QCOMPARE(control<QLabel>(customize, "Label2")->text(),
                 u"\r\n访问Tesmo的网站查询 软件定制成功案例 等更多信息....\r\n"_s);
        QCOMPARE(control<QLabel>(customize, "Label3")->text(),
                 u"\r\n请将您的问题、意见与定制要求寄给我：\r\n"_s);
        QCOMPARE(control<QLabel>(customize, "Label4")->text(), u"您亦可以在QQ上给我留言：\r\n"_s);
        QCOMPARE(control<QTextEdit>(customize, "Text2")->toPlainText(), u"QQ:10001\n"_s);
        QCOMPARE(control<QLabel>(customize, "Label6")->text(), product::webAddress());
        QCOMPARE(control<QLabel>(customize, "Label7")->text(), product::mailAddress());
    }

    // Renders the description box and counts separate blocks of inked pixel rows.
    void theServiceDescriptionsLinesStandApart()
    {
        const QPointer<Customize> customize = load<Customize>();
        // Waits for exposure so the grab shows the laid-out text and not an unpainted viewport.
        QVERIFY(QTest::qWaitForWindowExposed(customize));
        auto *box = control<QTextEdit>(customize, "Text1");
        const QImage image = box->viewport()->grab().toImage();
        // Rows with ink, in runs: eight lines that say something, each apart from the next and
        // the last one whole inside the box.
        QList<int> runs;
        // Tracks whether the previous row had ink. A run begins at a row with ink after a row
        // without. For example, ink on rows 3 to 14, blank rows 15 to 17 and ink on 18 to 29 gives
        // runs {3, 18}.
        bool inInk = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 140;
            if (ink && !inInk)
                runs << y;
            inInk = ink;
        }
        // Eight separate runs mean none of the eight text lines touches its neighbour, because
        // touching lines would merge into one run.
        QCOMPARE(runs.size(), 8);
        // The bottom row is blank, so the last run ended inside the box rather than being cut off
        // at its lower edge.
        QVERIFY(!inInk);
    }

    void customizeFloatsOnTopAndKeepsTheMainWindowDisabledWhileOpen()
    {
        const QPointer<Customize> customize = load<Customize>();
        QVERIFY(FakeForms::isOnTop(customize));
        // Opening the service dialog alone is enough to disable the main window.
        QVERIFY(!m_forms->main.isEnabled());

        QVERIFY(QTest::qWaitForWindowActive(customize));
        // The focus sits in the box outside the window, so no visible control is marked.
        QCOMPARE(customize->focusWidget(), control<QLineEdit>(customize, "Text3"));

        control<QPushButton>(customize, "Command1")->click();
        // OK may either delete or hide the dialog. The guarded pointer turns null on deletion, so
        // both outcomes pass, and either way the main window must be enabled again.
        QVERIFY(customize.isNull() || !customize->isVisible());
        QVERIFY(m_forms->main.isEnabled());
    }

    void closingAboutEnablesTheMainWindowWhateverDisabledIt()
    {
        const QPointer<FAbout> about = load<FAbout>();
        QVERIFY(m_forms->main.isEnabled());
        const QPointer<Customize> customize = load<Customize>();
        QVERIFY(!m_forms->main.isEnabled());

        // Closing About enables the main window even though the service dialog, still open, was
        // what disabled it.
        clickPicture(about, "imgTitleClose");
        QVERIFY(!about || !about->isVisible());
        QVERIFY(m_forms->main.isEnabled());
        QVERIFY(customize->isVisible());

        // Disabled by someone else, say the progress window: About leaves it so until it closes.
        m_forms->main.setEnabled(false);
        const QPointer<FAbout> second = load<FAbout>();
        QVERIFY(!m_forms->main.isEnabled());
        // unload is called directly here rather than through the title close picture, and it also
        // enables the main window.
        second->unload();
        QVERIFY(m_forms->main.isEnabled());
    }

    void helpAsksForTheAboutDialogExceptInTheServiceDialog()
    {
        const QPointer<FAbout> about = load<FAbout>();
        clickPicture(about, "imgTitleHelp");
        QTest::mouseClick(control<QLabel>(about, "Label5"), Qt::LeftButton);
        // Both the help picture and Label5 in About count as requests for the About dialog, hence
        // two.
        QCOMPARE(m_forms->aboutRequests, 2);

        const QPointer<Customize> customize = load<Customize>();
        clickPicture(customize, "imgTitleHelp");
        // The help picture in the service dialog adds no request, and the dialog stays open.
        QCOMPARE(m_forms->aboutRequests, 2);
        QVERIFY(customize->isVisible());
    }

    void linkLabelsOpenTheAuthorsAddresses_data()
    {
        QTest::addColumn<bool>("inAbout");
        QTest::addColumn<QString>("label");
        QTest::addColumn<LinkKind>("kind");
        QTest::addColumn<QString>("address");

        // Each row gives the dialog (true for About), the link label's name, the link kind and the
        // address the command must carry.
        QTest::newRow("About's web address opens the web page")
            << true << u"Label1"_s << LinkKind::Web << product::webAddress();
        QTest::newRow("About's mail address opens a mail link")
            << true << u"A3"_s << LinkKind::Mail << product::mailAddress();
        QTest::newRow("The service dialog's web address opens the web page")
            << false << u"Label6"_s << LinkKind::Web << product::webAddress();
        QTest::newRow("The service dialog's mail address opens a mail link")
            << false << u"Label7"_s << LinkKind::Mail << product::mailAddress();
    }

    void linkLabelsOpenTheAuthorsAddresses()
    {
        QFETCH(bool, inAbout);
        QFETCH(QString, label);
        QFETCH(LinkKind, kind);
        QFETCH(QString, address);

        // The static_cast gives both branches of the conditional the type QWidget*, and the
        // QPointer returned by load converts to a raw pointer.
        QWidget *dialog = inAbout ? static_cast<QWidget *>(load<FAbout>()) : load<Customize>();
        auto *link = dialog->findChild<ClickableLabel *>(label);
        QVERIFY(link);
        // The whole address shows, clear of the window's right border.
        QVERIFY(link->sizeHint().width() <= link->width());
        // The label's right edge must lie more than 19 pixels inside the dialog. With a dialog 400
        // wide, right() may be at most 380.
        QVERIFY(link->geometry().right() < dialog->width() - 19);
        // Only the service dialog's links carry a pointer of their own.
        QCOMPARE(link->testAttribute(Qt::WA_SetCursor), !inAbout);
        if (!inAbout)
            QCOMPARE(link->cursor().pixmap().size(), QSize(32, 32));

        QList<BrowserCommand> started;
        // The starter records each command and reports success, so no process is started.
        setBrowserStarter([&](const BrowserCommand &command) {
            started.append(command);
            return true;
        });
        QTest::mouseClick(link, Qt::LeftButton);
        // One click must produce exactly one command, built from the windir set in init.
        QCOMPARE(started, QList<BrowserCommand>{composeBrowserCommand(u"C:\\WINDOWS", kind, address)});

        // Without a browser the user is told so, and the dialog stays open.
        setBrowserStarter([](const BrowserCommand &) { return false; });
        QTest::mouseClick(link, Qt::LeftButton);
        // takeRecorded returns the messages shown since recording began, and the comparison
        // expects exactly one.
        const QList<MessageBox::Shown> shown = MessageBox::takeRecorded();
        QCOMPARE(shown, (QList<MessageBox::Shown>{
                            {u"无法找到Internet Explorer，可能是您没有正确的安装IE。请手动访问。"_s,
                             u"Morvik Parolex"_s, QMessageBox::NoIcon}}));
        QVERIFY(dialog->isVisible());
        // The message sits on the dialog whose link failed.
        QCOMPARE(shown.first().over, dialog);
        // Moves the dialog, then shows a message box over it. The centres of the two frames may
        // differ by at most 2 pixels summed over both axes, for example an offset of (1, 1).
        dialog->move(30, 20);
        auto box = MessageBox::create(shown.first().text, {}, QMessageBox::NoIcon, dialog);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QPoint offset = box->frameGeometry().center() - dialog->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void theKeyboardReachesTheLinksInTheirOrderAndFollowsThem_data()
    {
        QTest::addColumn<bool>("inAbout");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<QList<LinkKind>>("kinds");

        // tabOrder lists where the focus lands after each Tab press. In About the third Tab wraps
        // back to A3. In the service dialog the first Tab leaves the hidden box.
        QTest::newRow("About: the mail address, then the web address, as they stand")
            << true << QStringList{u"A3"_s, u"Label1"_s, u"A3"_s}
            << QList<LinkKind>{LinkKind::Mail, LinkKind::Web};
        QTest::newRow("The service dialog: from the hidden box to the web address, the mail address, then OK")
            << false << QStringList{u"Label6"_s, u"Label7"_s, u"Command1"_s}
            << QList<LinkKind>{LinkKind::Web, LinkKind::Mail};
    }

    void theKeyboardReachesTheLinksInTheirOrderAndFollowsThem()
    {
        QFETCH(bool, inAbout);
        QFETCH(QStringList, tabOrder);
        QFETCH(QList<LinkKind>, kinds);

        QWidget *dialog = inAbout ? static_cast<QWidget *>(load<FAbout>()) : load<Customize>();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QList<BrowserCommand> started;
        setBrowserStarter([&](const BrowserCommand &command) {
            started.append(command);
            return true;
        });

        // Keys go to the dialog's window, so they reach whichever widget holds the focus, as real
        // typing would.
        const auto key = [&](Qt::Key k) {
            QTest::keyClick(dialog->windowHandle(), k);
        };
        QStringList visited;
        for (qsizetype i = 0; i < tabOrder.size(); ++i) {
            key(Qt::Key_Tab);
            // Records the focus owner's object name after each Tab, or an empty name when nothing
            // has focus.
            visited << (dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString());
        }
        QCOMPARE(visited, tabOrder);

        // Only the first kinds.size() entries of tabOrder are links. The rest are the wrap-around
        // or the OK button.
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            auto *link = control<QLabel>(dialog, tabOrder.at(i).toLatin1().constData());
            link->clearFocus();
            const QImage unfocused = link->grab().toImage();
            // Focus is set with the Tab reason, as keyboard navigation would set it.
            link->setFocus(Qt::TabFocusReason);
            // The buttons' dotted rectangle marks the focused link.
            QVERIFY(link->grab().toImage() != unfocused);
            started.clear();
            key(Qt::Key_Return);
            key(Qt::Key_Space);
            const BrowserCommand expected = composeBrowserCommand(u"C:\\WINDOWS", kinds.at(i), link->text());
            // Return and Space each follow the link, so two identical commands are expected,
            // composed from the label's own text.
            QCOMPARE(started, (QList<BrowserCommand>{expected, expected}));
        }
        QVERIFY(dialog->isVisible());
    }

private:
    // Unloading a dialog discards it, so the tests hold them by guarded pointers.
    template <typename Dialog> QPointer<Dialog> load()
    {
        // The dialog refers to the registry, which must outlive it. cleanup therefore deletes
        // dialogs before resetting m_forms.
        auto *dialog = new Dialog(*m_forms);
        dialog->show();
        // Converting to QPointer means the pointer reads null once the dialog has deleted itself.
        return dialog;
    }

    // Recreated in init and released in cleanup after the windows that use it.
    std::unique_ptr<FakeForms> m_forms;
};

// QTEST_MAIN builds a full widget application, since these tests show windows.
QTEST_MAIN(TestInfoDialogs)
#include "TestInfoDialogs.moc"
