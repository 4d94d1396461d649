#include "CliProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace parolex::clitest;
using namespace Qt::StringLiterals;

/// A large run to a file that ends before its time: at the size limit of the user's shell,
/// or killed. Either way the file holds whole lines only, and a limit is told, not silent.
class TestCliCutShort : public QObject
{
    Q_OBJECT

private slots:
    void aFileSizeLimitIsAFailureWithItsMessage();
    void aRunKilledBetweenTwoWritesLeavesWholeLines();

private:
    /// Starts a run of 16,777,216 passwords of 26 characters into @p path.
    static void startLargeRun(QProcess &process, const QString &path);
    /// Every line of @p path ends in CR LF, and every line after the header is a password of
    /// 26 characters; returns how many passwords there are.
    static qsizetype wholePasswordLines(const QString &path);
};

void TestCliCutShort::startLargeRun(QProcess &process, const QString &path)
{
    process.setProcessEnvironment(chineseEnvironment());
    process.start(cliPath(),
                  {u"generate"_s, u"--count"_s, u"16777216"_s, u"--length"_s, u"26"_s, u"-o"_s, path});
}

qsizetype TestCliCutShort::wholePasswordLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith("\r\n"))
        return -1;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last LF
    qsizetype passwords = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].endsWith('\r'))
            return -1;
        if (i > 0 && lines[i].size() != 26 + 1)
            return -1;
        passwords += i > 0;
    }
    return passwords;
}

void TestCliCutShort::aFileSizeLimitIsAFailureWithItsMessage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"f.txt"_s);
    // ulimit -f 2000 in the user's shell; the signal as a shell leaves it, whatever this
    // test's own disposition.
    constexpr rlim_t limit = 2000 * 1024;
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    startLargeRun(process, path);
    QVERIFY(process.waitForFinished(120000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 3);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(
        errors.contains(u"磁盘已满（或超出了磁盘配额、文件大小的限制），没能全部写入，请腾出空间后重试。"_s),
        qPrintable(errors));
    QVERIFY2(errors.contains(u"错误号 61"_s), qPrintable(errors));
    QVERIFY(QFile(path).size() <= qint64(limit));
    // Nearly the whole allowance is used, in whole lines.
    QVERIFY(wholePasswordLines(path) > (qint64(limit) - 2 * 1024) / 28);
}

void TestCliCutShort::aRunKilledBetweenTwoWritesLeavesWholeLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"f.txt"_s);
    QProcess process;
    startLargeRun(process, path);
    QVERIFY(process.waitForStarted());
    // Several of the writer's pieces are in the file, more are coming.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(path).size() > 4 * 1024 * 1024, 60000);
    const pid_t pid = pid_t(process.processId());
    // Stopped first: a stop takes effect between two system calls, so the file holds exactly
    // the pieces the program had handed to the system. (A kill that lands inside a write may
    // leave part of that piece: the system stops copying it at a page. No writer can help
    // that; each piece ending at a line end is what the writer can do.)
    ::kill(pid, SIGSTOP);
    QTRY_VERIFY_WITH_TIMEOUT(
        [pid] {
            QFile stat(u"/proc/"_s + QString::number(pid) + u"/stat"_s);
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = stat.readAll();
            return text.mid(text.lastIndexOf(')') + 2, 1) == "T";
        }(),
        60000);
    ::kill(pid, SIGKILL);
    QVERIFY(process.waitForFinished(60000));

    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY(wholePasswordLines(path) > 0);
}

QTEST_GUILESS_MAIN(TestCliCutShort)
#include "TestCliCutShort.moc"
