/*
 * Runs RunStages with the same options under two stage orders, the desktop's and the terminal's,
 * against the fakes from RunHarness. It checks the UI calls, the message kinds, the returned and
 * reported outcome, and the final bytes of out.txt. Each run seeds out.txt with `earlier`, so a
 * row can tell three results apart: the file left untouched, the file replaced by only a header,
 * or a whole run written. The first test covers refusals, failures, a silent zero count and a
 * completion. The second stops a run part-way and checks whether a full disk turns the stop into a
 * failure.
 */
#include "run/RunStages.h"
#include "support/RunHarness.h"
#include "text/Cp936.h"

#include <QTest>

using namespace parolex;
using namespace parolex::fakes;
using namespace Qt::StringLiterals;

namespace {

using Order = QList<RunStages::Stage>;

// The desktop writes the output file's header before it looks at the options; the terminal
// refuses what it can before it touches a file.
const Order desktopOrder{&RunStages::checkCount,     &RunStages::checkSameFile,
                         &RunStages::checkCodePage,  &RunStages::openOutput,
                         &RunStages::showProgress,   &RunStages::checkRandomOptions,
                         &RunStages::checkFileNames, &RunStages::openInputs,
                         &RunStages::generate,       &RunStages::finish};
// Both orders hold the same ten stages and differ only in position, so any difference between a
// pair of rows comes from the order alone.
const Order terminalOrder{&RunStages::checkCount,         &RunStages::checkSameFile,
                          &RunStages::checkRandomOptions, &RunStages::checkFileNames,
                          &RunStages::checkCodePage,      &RunStages::openInputs,
                          &RunStages::openOutput,         &RunStages::showProgress,
                          &RunStages::generate,           &RunStages::finish};

// Expecting this content back after a run means that run never opened out.txt for writing.
const QByteArray earlier = "earlier content\r\n";
// The expected entries of ui.calls for each message take the form of fields joined by '|', as the
// rows compare them.
const QString written = u"message|Information|:)|密码已经被写入out.txt中。"_s;
const QString badLength = u"message|Warning|提示信息|密码位数太长或太短，无法生成有效的密码。"_s;
const QString namesMissing = u"message|Information|:)|使用本功能您必须将输入输出文件填写完全。"_s;
const QString sameFile = u"message|Information|:)|输入文件和输出文件不能是同一个文件，请重新选择。"_s;
const QString notFound =
    u"message|Information||没有找到文件，可能是您制定了无效的文件（如无效的快捷方式等），也可能该文件已经不存在。"_s;

// Builds the output file's first line in code page 936 from the count and length as typed. For
// example, header("10", "0") is what the desktop's order leaves when it refuses a length after
// writing the header.
QByteArray header(const QString &count, const QString &length)
{
    return Cp936::encode(u"以下密码由Morvik Parolex生成。共%1个%2位密码。\r\n"_s.arg(count, length));
}

// The lines written after the last password of a completed run, compared byte for byte.
QByteArray closingLines()
{
    return Cp936::encode(u"由衷的感谢您使用Morvik Parolex,Tesmo 和 Morvik 的所有软件。\r\n"
                         u"http://www.morvik-parolex.example/\r\n"
                         u"E-mail:tesmo@morvik-parolex.example  QQ:10001\r\n"_s);
}

// Count and length stay text, so the stages must parse them. A length of "0" is what
// checkRandomOptions refuses in the rows below.
GenerationOptions randomToFile(const QString &count, const QString &length)
{
    GenerationOptions o;
    o.CountText = count;
    o.LengthText = length;
    o.FileOutput = true;
    o.OutputFilePath = u"out.txt"_s;
    return o;
}

// Count 10 and length 8 are why header("10", "8") appears when the desktop's order reaches
// openOutput before the Key file checks.
GenerationOptions keyFileRun(const QString &keyFile)
{
    GenerationOptions o = randomToFile(u"10"_s, u"8"_s);
    o.FromKey = true;
    o.KeyFilePath = keyFile;
    return o;
}

// Turns the recorded kinds into words, so a row states them as one comma-joined string; an empty
// string stands for no message.
QString kindName(RunMessage::Kind kind)
{
    switch (kind) {
    case RunMessage::Kind::Refusal:
        return u"refusal"_s;
    case RunMessage::Kind::Failure:
        return u"failure"_s;
    case RunMessage::Kind::Completion:
        return u"completion"_s;
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

} // namespace

// QTest columns and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(parolex::GenerationOptions)
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(parolex::RunOutcome::Kind)

class TestRunStages : public QObject, RunHarness
{
    Q_OBJECT

private slots:
    // Each row starts from fresh fakes, so calls, scripts and file contents do not carry over from
    // the row before.
    void init() { resetFakes(); }
    void eachOrderTouchesTheFilesItsFrontEndPromises_data();
    void eachOrderTouchesTheFilesItsFrontEndPromises();
    void aStoppedRunIsSilentUnlessItsFileLosesLines_data();
    void aStoppedRunIsSilentUnlessItsFileLosesLines();
};

void TestRunStages::eachOrderTouchesTheFilesItsFrontEndPromises_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<GenerationOptions>("options");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("messageKind");
    QTest::addColumn<RunOutcome::Kind>("outcome");
    QTest::addColumn<QByteArray>("output");

    // The desktop's order has already run openOutput and showProgress when checkRandomOptions
    // refuses the length, so out.txt holds the header. The terminal's order refuses first and
    // leaves `earlier`.
    const GenerationOptions badLengthRun = randomToFile(u"10"_s, u"0"_s);
    QTest::newRow("in the desktop's order a refused length leaves the output file with its header")
        << desktopOrder << badLengthRun << QStringList{u"showProgress"_s, badLength, u"closeProgress"_s}
        << u"refusal"_s << RunOutcome::Kind::Rejected << header(u"10"_s, u"0"_s);
    QTest::newRow("in the terminal's order a refused length leaves the output file as it was")
        << terminalOrder << badLengthRun << QStringList{badLength, u"closeProgress"_s} << u"refusal"_s
        << RunOutcome::Kind::Rejected << earlier;

    // missing.txt is never given content in the fake files, so openInputs fails: a Failure kind
    // and a Failed outcome, not a refusal.
    const GenerationOptions missingKeys = keyFileRun(u"missing.txt"_s);
    QTest::newRow("in the desktop's order a Key file that is not there fails after the header")
        << desktopOrder << missingKeys << QStringList{u"showProgress"_s, notFound, u"closeProgress"_s}
        << u"failure"_s << RunOutcome::Kind::Failed << header(u"10"_s, u"8"_s);
    QTest::newRow("in the terminal's order a Key file that is not there fails before the output is emptied")
        << terminalOrder << missingKeys << QStringList{notFound, u"closeProgress"_s} << u"failure"_s
        << RunOutcome::Kind::Failed << earlier;

    // An empty Key file name is refused by checkFileNames, with namesMissing as the message.
    const GenerationOptions noKeyFile = keyFileRun(QString());
    QTest::newRow("in the desktop's order a missing Key file name is told after the header")
        << desktopOrder << noKeyFile << QStringList{u"showProgress"_s, namesMissing, u"closeProgress"_s}
        << u"refusal"_s << RunOutcome::Kind::Rejected << header(u"10"_s, u"8"_s);
    QTest::newRow("in the terminal's order a missing Key file name is told before any file is touched")
        << terminalOrder << noKeyFile << QStringList{namesMissing, u"closeProgress"_s} << u"refusal"_s
        << RunOutcome::Kind::Rejected << earlier;

    // checkSameFile is second in both orders, so both refuse this run before openOutput and
    // out.txt keeps `earlier`.
    const GenerationOptions intoItself = keyFileRun(u"out.txt"_s);
    for (const auto &[name, order] :
         {std::pair{"desktop", desktopOrder}, std::pair{"terminal", terminalOrder}})
        QTest::addRow("in the %s's order a Key file converted into itself is refused before either is opened",
                      name)
            << order << intoItself << QStringList{sameFile, u"closeProgress"_s} << u"refusal"_s
            << RunOutcome::Kind::Rejected << earlier;

    // checkCount comes first in both orders. A count of 0 ends the run as Silent, with
    // closeProgress as the only call and no message kind.
    const GenerationOptions zeroCount = randomToFile(u"0"_s, u"0"_s);
    for (const auto &[name, order] :
         {std::pair{"desktop", desktopOrder}, std::pair{"terminal", terminalOrder}})
        QTest::addRow("in the %s's order a count of 0 touches nothing and says nothing", name)
            << order << zeroCount << QStringList{u"closeProgress"_s} << QString() << RunOutcome::Kind::Silent
            << earlier;

    // Bytes 0 and 10 alternate: pool entries '0' and 'A'.
    const GenerationOptions completed = randomToFile(u"3"_s, u"2"_s);
    // Count 3 and length 2 with the alternating script give "0A" three times. Both completed rows
    // share these calls; only the order of clear and showProgress before them differs.
    const QStringList ending{u"append|0|3"_s,    u"label"_s, u"select|0A"_s, u"clipboard|0A"_s,
                             u"closeProgress"_s, written,    u"enable"_s};
    // The header for 3 passwords of 2, then three "0A" lines, then the closing lines.
    const QByteArray completedFile = header(u"3"_s, u"2"_s) + "0A\r\n0A\r\n0A\r\n" + closingLines();
    QTest::newRow("in the desktop's order a completed run clears the list once the progress shows")
        << desktopOrder << completed << QStringList{u"showProgress"_s, u"clear"_s} + ending << u"completion"_s
        << RunOutcome::Kind::Completed << completedFile;
    QTest::newRow("in the terminal's order a completed run writes the same file, the list cleared first")
        << terminalOrder << completed << QStringList{u"clear"_s, u"showProgress"_s} + ending
        << u"completion"_s << RunOutcome::Kind::Completed << completedFile;
}

void TestRunStages::eachOrderTouchesTheFilesItsFrontEndPromises()
{
    QFETCH(Order, order);
    QFETCH(GenerationOptions, options);
    QFETCH(QStringList, calls);
    QFETCH(QString, messageKind);
    QFETCH(RunOutcome::Kind, outcome);
    QFETCH(QByteArray, output);

    // Seeded before the run, so rows expecting `earlier` prove out.txt was never rewritten.
    files.setContent(u"out.txt"_s, earlier);
    // The length is given explicitly because the first byte is NUL, which would end the string
    // literal if read as a C string.
    random.script = QByteArray("\x00\x0a", 2);
    RunStages run(options, ui, random, files);
    // The outcome is checked twice: as perform returns it here, and as the UI received it below.
    QCOMPARE(run.perform(order).kind, outcome);

    QCOMPARE(ui.calls, calls);
    QStringList kinds;
    for (const RunMessage::Kind kind : std::as_const(ui.messageKinds))
        kinds << kindName(kind);
    // Joining gives "" when no message was shown, which matches the silent rows' empty QString.
    QCOMPARE(kinds.join(u','), messageKind);
    QVERIFY(ui.outcome.has_value());
    QCOMPARE(ui.outcome->kind, outcome);
    QCOMPARE(files.content(u"out.txt"_s), output);
    // Even rows that stop after openOutput must have closed every file they opened.
    QCOMPARE(files.openCount(), 0);
}

void TestRunStages::aStoppedRunIsSilentUnlessItsFileLosesLines_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("diskFills");
    QTest::addColumn<RunOutcome::Kind>("outcome");
    QTest::addColumn<QStringList>("ending");

    // The message expected when the file cannot take the lines already made.
    const QString diskFull =
        u"message|Information||程序出现内部错误。错误号为 61。请稍后重试，如果还不能解决问题，"
        u"请您将此错误告诉我，不胜感激！我的联系方式请见“关于软件”"_s;
    for (const auto &[name, order] :
         {std::pair{"desktop", desktopOrder}, std::pair{"terminal", terminalOrder}}) {
        // Without a full disk, the stop ends as Stopped, with only events and closeProgress from
        // the first events call on.
        QTest::addRow("in the %s's order a stopped run whose file takes its lines ends without a word", name)
            << order << false << RunOutcome::Kind::Stopped << QStringList{u"events"_s, u"closeProgress"_s};
        // With a full disk, the same stop becomes Failed and shows diskFull between events and
        // closeProgress.
        QTest::addRow("in the %s's order a stopped run whose file cannot take its lines reports it", name)
            << order << true << RunOutcome::Kind::Failed
            << QStringList{u"events"_s, diskFull, u"closeProgress"_s};
    }
}

void TestRunStages::aStoppedRunIsSilentUnlessItsFileLosesLines()
{
    QFETCH(Order, order);
    QFETCH(bool, diskFills);
    QFETCH(RunOutcome::Kind, outcome);
    QFETCH(QStringList, ending);

    // The user ends the program at the pass before the third password: two lines are made.
    const GenerationOptions options = randomToFile(u"5"_s, u"2"_s);
    ui.eventPassScript = {false, false, true};
    ui.stopAtPass = 1;
    random.script = QByteArray("\x00\x0a", 2);
    // A budget the size of the header lets the header through and refuses the first password line,
    // so out.txt ends with the header alone.
    if (diskFills)
        files.writeBudget = header(u"5"_s, u"2"_s).size();
    RunStages run(options, ui, random, files);
    const RunOutcome ended = run.perform(order);

    QCOMPARE(ended.kind, outcome);
    QCOMPARE(ui.outcome->kind, outcome);
    // The comparison starts at the first events call because the calls before it (clear and
    // showProgress) differ between the two orders.
    QCOMPARE(ui.calls.mid(ui.calls.indexOf(u"events"_s)), ending);
    QCOMPARE(ui.messageKinds, diskFills ? QList{RunMessage::Kind::Failure} : QList<RunMessage::Kind>());
    // Two "0A" lines match the two passwords made before the stop. On a full disk neither reaches
    // the file.
    QCOMPARE(files.content(u"out.txt"_s),
             header(u"5"_s, u"2"_s) + (diskFills ? QByteArray() : QByteArray("0A\r\n0A\r\n")));
    QCOMPARE(files.openCount(), 0);
}

QTEST_GUILESS_MAIN(TestRunStages)
#include "TestRunStages.moc"
