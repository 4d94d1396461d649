#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

/// Both programs, started by an ordinary user, kept from another process of that user: their
/// memory holds every password of a run.
class TestProcessHardening : public QObject
{
    Q_OBJECT

private slots:
    void anotherProcessOfTheUserCannotReadTheProgram_data();
    void anotherProcessOfTheUserCannotReadTheProgram();
};

void TestProcessHardening::anotherProcessOfTheUserCannotReadTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    // A run far larger than the pipe: the program is still writing passwords when it is probed.
    QTest::newRow("The terminal program in the middle of a large run")
        << QStringLiteral(PAROLEX_CLI_PATH)
        << QStringList{u"generate"_s, u"--count"_s, u"16777216"_s, u"--length"_s, u"26"_s};
    // Qt tells of every plugin it loads (QT_DEBUG_PLUGINS), which it does only once main()
    // has begun: the first of those lines is the sign that the program runs its own code.
    QTest::newRow("The desktop program once Qt has started")
        << QStringLiteral(PAROLEX_DESKTOP_PATH) << QStringList{};
}

void TestProcessHardening::anotherProcessOfTheUserCannotReadTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_DEBUG_PLUGINS"_s, u"1"_s);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PAROLEX_PROBE_PATH), QStringList{program} + arguments);
    QVERIFY(probe.waitForFinished(120000));
    const QString report = QString::fromLocal8Bit(probe.readAllStandardOutput());
    if (probe.exitCode() == 77)
        QSKIP(qPrintable(u"Root reads any process; an unprivileged user is needed, and there is none: "_s +
                         report));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0,
             qPrintable(report + QString::fromLocal8Bit(probe.readAllStandardError())));

    const QStringList lines = report.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0] != u"user 0", "the probe must not be root, which reads every process");
    QCOMPARE(lines[1], u"memory denied"_s);
    QCOMPARE(lines[2], u"attach denied"_s);
    // The probe allowed core files of any size before it started the program.
    QCOMPARE(lines[3], u"core 0 0"_s);
}

QTEST_GUILESS_MAIN(TestProcessHardening)
#include "TestProcessHardening.moc"
