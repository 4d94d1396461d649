/*
 * Checks how a failed run is reported. runErrorText maps failure numbers to texts, and numbers
 * without their own text get the generic internal-error text. ReportRunError closes the Key file
 * and then the output file, shows the message, and then closes the progress window. closeFiles
 * closes both files and reports the output file's failure ahead of the Key file's. RecordedFile
 * writes each close into the UI's call list, so the order of closing and messages can be compared
 * in one list.
 */
#include "run/ReportRunError.h"
#include "run/RunContext.h"
#include "support/RunHarness.h"

#include <QTest>

using namespace parolex;
using namespace parolex::fakes;
using namespace Qt::StringLiterals;

namespace {

/// Notes its closing in the call record, to show the order of closing and message; its
/// closing fails (with @p failure), which must not stop the report.
class RecordedFile : public ByteSource, public ByteSink
{
public:
    // The failure given here is what close returns on the first call; the default is a device
    // input/output error.
    RecordedFile(FakeRunUi &ui, QString name, Failure failure = Failure::DeviceIoError)
        : m_ui(ui), m_name(std::move(name)), m_failure(failure)
    {}
    // Reading, writing and cutting back do nothing and succeed, so only closing affects the
    // report.
    Result<qsizetype> read(char *, qsizetype) override { return qsizetype(0); }
    Failure write(QByteArrayView) override { return Failure::None; }
    qint64 written() const override { return 0; }
    Failure cutBackTo(qint64) override { return Failure::None; }
    Failure close() override
    {
        // A second close returns no failure and records nothing, so a file closed twice appears
        // once in the call list.
        if (m_closed)
            return Failure::None;
        m_closed = true;
        m_ui.calls << u"closed|"_s + m_name;
        return m_failure;
    }

private:
    FakeRunUi &m_ui;
    QString m_name;
    Failure m_failure;
    bool m_closed = false;
};

// Builds the generic text around the number, which follows a blank.
QString internalError(const QString &number)
{
    return u"程序出现内部错误。错误号为 "_s + number +
           u"。请稍后重试，如果还不能解决问题，请您将此错误告诉我，不胜感激！我的联系方式请见“关于软件”"_s;
}

} // namespace

class TestReportRunError : public QObject, RunHarness
{
    Q_OBJECT

private slots:
    void init() { resetFakes(); }
    void everyNumberHasItsText_data();
    void everyNumberHasItsText();
    void closesTheFilesThenShowsTheMessageThenClosesTheProgressWindow();
    void closingTellsTheFailureThatLosesPasswords_data();
    void closingTellsTheFailureThatLosesPasswords();
};

void TestReportRunError::everyNumberHasItsText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("6 overflow") << 6 << u"内存溢出，可能是您选择的文件太大了。"_s;
    QTest::newRow("53 file not found")
        << 53 << u"没有找到文件，可能是您制定了无效的文件（如无效的快捷方式等），也可能该文件已经不存在。"_s;
    QTest::newRow("57 device input/output error") << 57 << u"程序出现输入输出错误，请重试"_s;
    QTest::newRow("70 file in use")
        << 70 << u"文件的访问被拒绝，可能是该文件正在使用中。请退出包含该文件的进程并重试。"_s;
    QTest::newRow("75 access refused")
        << 75
        << u"文件的访问被拒绝，可能文件的属性为只读，请将文件的只读属性去掉问题方可解决；或者是文件路径错误，即文件根本不存在。"_s;
    // Numbers without their own text fall back to the generic text with their number inserted.
    QTest::newRow("13, a length that is no number, gets the generic text with a blank")
        << 13 << internalError(u"13"_s);
    QTest::newRow("61, a full disk, keeps its own number") << 61 << internalError(u"61"_s);
    QTest::newRow("76, a missing folder, keeps its own number") << 76 << internalError(u"76"_s);
    QTest::newRow("7, memory exhausted, keeps its own number") << 7 << internalError(u"7"_s);
}

void TestReportRunError::everyNumberHasItsText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(runErrorText(Failure::Number(number)), text);
}

void TestReportRunError::closesTheFilesThenShowsTheMessageThenClosesTheProgressWindow()
{
    const GenerationOptions options;
    // The context starts with a count of 1 and no files; the two files are attached just below.
    RunContext run{options, ui, random, files, 1, nullptr, nullptr};
    run.keys = std::make_unique<KeyLineReader>(std::make_unique<RecordedFile>(ui, u"keys"_s));
    run.output = std::make_unique<OutputFileWriter>(std::make_unique<RecordedFile>(ui, u"output"_s));
    ReportRunError(Failure::FileNotFound, run);
    // The message has an empty title and comes only after both files are closed; closing the
    // progress window comes last.
    QCOMPARE(ui.calls, (QStringList{u"closed|keys"_s, u"closed|output"_s,
                                    u"message|Information||"_s + runErrorText(Failure::FileNotFound),
                                    u"closeProgress"_s}));
}

void TestReportRunError::closingTellsTheFailureThatLosesPasswords_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("told");

    // A number of 0 stands for a close that does not fail, as the expected results show.
    QTest::newRow("a Key file that fails to close is told") << 57 << 0 << 57;
    QTest::newRow("an output file that fails to close is told") << 0 << 61 << 61;
    QTest::newRow("when both fail, the output file's failure is told: its lines are lost") << 57 << 61 << 61;
}

void TestReportRunError::closingTellsTheFailureThatLosesPasswords()
{
    QFETCH(int, keys);
    QFETCH(int, output);
    QFETCH(int, told);
    const GenerationOptions options;
    RunContext run{options, ui, random, files, 1, nullptr, nullptr};
    run.keys =
        std::make_unique<KeyLineReader>(std::make_unique<RecordedFile>(ui, u"keys"_s, Failure::Number(keys)));
    run.output = std::make_unique<OutputFileWriter>(
        std::make_unique<RecordedFile>(ui, u"output"_s, Failure::Number(output)));
    // Both files are closed even when the Key file fails first. When both fail, the output file's
    // number wins.
    QCOMPARE(run.closeFiles().number(), told);
    // closeFiles shows no message itself; only the two closings are recorded.
    QCOMPARE(ui.calls, (QStringList{u"closed|keys"_s, u"closed|output"_s}));
}

QTEST_GUILESS_MAIN(TestReportRunError)
#include "TestReportRunError.moc"
