/*
 * Exercises SystemTextFileLayer against the real file system, in a fresh temporary folder for each
 * test. It covers the failure numbers for bad paths, line splitting through KeyLineReader, code
 * page 936 output, same-file detection, locking between readers and writers, permissions of new
 * files, and full disks. Several tests push a whole RunGeneration through the layer with FakeRunUi
 * and ScriptedRandomSource and check the calls recorded. Some checks depend on Linux paths
 * (/dev/full, /dev/zero, /proc/self/fd), and others are skipped or adjusted on Windows.
 */
#include "io/SystemTextFileLayer.h"
#include "key/KeyLineReader.h"
#include "run/RunGeneration.h"
#include "support/FakeRunUi.h"
#include "support/ProcessLimit.h"
#include "support/ScriptedRandomSource.h"
#include "support/SleepingProgram.h"
#include "text/Cp936.h"
#include "text/OutputFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace parolex;
using namespace parolex::fakes;
using namespace Qt::StringLiterals;

namespace {

// Qt reports "winnt" as the kernel type on Windows. Tests use this to skip checks or change an
// expected failure number.
bool onWindows()
{
    return QSysInfo::kernelType() == u"winnt"_s;
}

// A failing QVERIFY here returns only from this helper; the test is marked failed but the caller
// goes on. The file is flushed and closed when it leaves scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The lines of @p path as the run reads them; a failure ends the list as "failure N".
QStringList readLines(TextFileLayer &layer, const QString &path)
{
    // An open failure yields just "failure N". A read failure yields the lines read so far
    // followed by "failure N", so a row can check both the lines before the failure and its
    // number.
    Result<std::unique_ptr<ByteSource>> opened = layer.openForReading(path);
    if (!opened)
        return {u"failure %1"_s.arg(opened.failure().number())};
    KeyLineReader reader(std::move(*opened));
    QStringList lines;
    QString line;
    while (!reader.atEnd()) {
        // readLine returns a Failure that tests true when set; a successful read appends the line
        // and the loop runs until atEnd.
        if (const Failure failure = reader.readLine(line))
            return lines << u"failure %1"_s.arg(failure.number());
        lines << line;
    }
    return lines;
}

// Writes the content first, then reads it back through the layer.
QStringList readLines(TextFileLayer &layer, const QString &path, const QByteArray &content)
{
    writeFile(path, content);
    return readLines(layer, path);
}

// Counts the process's open descriptors through /proc, so a test can compare the count before and
// after a run.
int openDescriptors()
{
    return int(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size());
}

} // namespace

// No test uses a fixture file from another test: init rebuilds the folder each time.
class TestSystemTextFileLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failuresHaveTheirNumbers_data();
    void failuresHaveTheirNumbers();
    void aFullDiskIsFailure61AtTheHeader();
    void aRunningProgramIsAFileInUse();
    void readsLinesByTheLineRule_data();
    void readsLinesByTheLineRule();
    void aLineEndingSplitAcrossReadsIsOneEnding();
    void anEndlessLineEndsTheReadingAtOnce();
    void oneWriterPerFileAndNoWriterWhileItIsRead();
    void newOutputFilesAreTheOwnersAlone();
    void aFullDiskLeavesOnlyWholeLines();
    void writesCodePage936();
    void tellsWhenTwoPathsAreOneFile();
    void aPathOf300CharactersIsAFileLikeAnyOther();
    void noFileStaysOpenAfterAFailedRun();

private:
    // Held by pointer so init can replace it; the folder from the previous test is removed when
    // its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One layer serves every test; it must hold nothing from one test that affects the next.
    SystemTextFileLayer m_layer;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

// Gives each test file.txt holding "abc" and an empty folder, used as a path through a file, a
// folder in place of a file, and a file to overwrite.
void TestSystemTextFileLayer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(path(u"file.txt"_s), "abc");
    QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));
}

void TestSystemTextFileLayer::failuresHaveTheirNumbers_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");

    // Each row names whether the path is opened as output or as Key file, the name under the
    // temporary folder, and the failure number expected.
    QTest::newRow("a folder as the output file is access refused") << true << u"folder"_s << 75;
    QTest::newRow("a folder as the Key file is access refused") << false << u"folder"_s << 75;
    QTest::newRow("a Key file that is not there") << false << u"absent.txt"_s << 53;
    QTest::newRow("a Key file in a folder that is not there") << false << u"absent/keys.txt"_s << 76;
    QTest::newRow("an output file in a folder that is not there") << true << u"absent/out.txt"_s << 76;
    QTest::newRow("a path through a file") << true << u"file.txt/out.txt"_s << 76;
    // An empty name stays empty (see below) instead of becoming the temporary folder's own path.
    QTest::newRow("an empty output path") << true << QString() << 75;
    QTest::newRow("an empty Key file path") << false << QString() << 75;
    // One path component of 300 characters, longer than a single name may be.
    QTest::newRow("a name longer than the system allows") << true << QString(300, u'x') << 52;
}

void TestSystemTextFileLayer::failuresHaveTheirNumbers()
{
    QFETCH(bool, output);
    QFETCH(QString, name);
    QFETCH(int, number);
    // Windows says of a path longer than it allows that the path is not found.
    if (number == Failure::BadFileName && onWindows())
        number = Failure::PathNotFound;
    // Without this, an empty name would resolve to the folder itself and test the folder row a
    // second time.
    const QString full = name.isEmpty() ? QString() : path(name);
    const Failure failure =
        output ? m_layer.createForWriting(full).failure() : m_layer.openForReading(full).failure();
    QCOMPARE(failure.number(), number);
}

void TestSystemTextFileLayer::aFullDiskIsFailure61AtTheHeader()
{
    // /dev/full opens normally, but every write to it fails as if the disk were full.
    Result<std::unique_ptr<ByteSink>> full = m_layer.createForWriting(u"/dev/full"_s);
    QVERIFY(full);
    QCOMPARE((*full)->write("x\r\n"), Failure::DiskFull);

    // With default options and /dev/full as output, the first write is the header. The run's only
    // calls are the failure message and closeProgress.
    GenerationOptions options;
    options.FileOutput = true;
    options.OutputFilePath = u"/dev/full"_s;
    FakeRunUi ui;
    ScriptedRandomSource random;
    RunGeneration(options, ui, random, m_layer);
    QCOMPARE(ui.calls, (QStringList{u"message|Information||"_s +
                                        QStringLiteral("程序出现内部错误。错误号为 61。请稍后重试，"
                                                       "如果还不能解决问题，请您将此错误告诉我，"
                                                       "不胜感激！我的联系方式请见“关于软件”"),
                                    u"closeProgress"_s}));
}

// A helper program that sleeps is copied into the temporary folder and started, so the layer is
// asked to write over a running program.
void TestSystemTextFileLayer::aRunningProgramIsAFileInUse()
{
    // Linux refuses to write a running program (ETXTBSY), Windows any file another process
    // opened without sharing it, which a running program is.
    const SleepingProgram original = sleepingProgram();
    // The suffix is kept so the copy stays runnable where the system goes by it, such as an .exe.
    const QString suffix = QFileInfo(original.path).suffix();
    const QString program = path(suffix.isEmpty() ? u"sleeper"_s : u"sleeper."_s + suffix);
    QVERIFY(QFile::copy(original.path, program));
    // The copy must be executable for the process to start.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess sleeper;
    sleeper.start(program, original.arguments);
    QVERIFY(sleeper.waitForStarted());

    GenerationOptions options;
    options.FileOutput = true;
    options.OutputFilePath = program;
    FakeRunUi ui;
    ScriptedRandomSource random;
    RunGeneration(options, ui, random, m_layer);
    // Killed and waited for after the run, so the copy is released before the temporary folder is
    // deleted.
    sleeper.kill();
    sleeper.waitForFinished();
    QCOMPARE(ui.calls, (QStringList{u"message|Information||文件的访问被拒绝，可能是该文件正在使用中。"
                                    u"请退出包含该文件的进程并重试。"_s,
                                    u"closeProgress"_s}));
}

void TestSystemTextFileLayer::readsLinesByTheLineRule_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");

    // CR LF ends a line. A file that ends with an ending yields no extra empty line, but an ending
    // followed by another ending yields one empty line.
    QTest::newRow("abc CR LF CR LF is abc and an empty line")
        << QByteArray("abc\r\n\r\n") << QStringList{u"abc"_s, QString()};
    QTest::newRow("an empty file has no line") << QByteArray() << QStringList();
    // CR alone is a full ending, while LF alone below is kept as part of the line.
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF alone stays in the line") << QByteArray("a\nb\n") << QStringList{u"a\nb\n"_s};
    QTest::newRow("a last line without an ending is a line")
        << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("code page 936: D6 D0 is 中 and 0x80 the euro sign")
        << QByteArray("\xd6\xd0\x80\r\n") << QStringList{u"中€"_s};
    // The D6 lead byte before CR, and D0 alone at the end of the file, each become one replacement
    // character. Neither byte joins across the line ending.
    QTest::newRow("a lead byte left at a line's end is no character and does not swallow the next line")
        << QByteArray("x\xd6\r\xd0") << QStringList{u"x\ufffd"_s, u"\ufffd"_s};
}

void TestSystemTextFileLayer::readsLinesByTheLineRule()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    writeFile(path(u"keys.txt"_s), content);
    QCOMPARE(readLines(m_layer, path(u"keys.txt"_s)), lines);
}

void TestSystemTextFileLayer::aLineEndingSplitAcrossReadsIsOneEnding()
{
    // The reader takes 256 KiB at a time: the CR is the last byte of the first piece.
    const qsizetype first = 256 * 1024 - 1;
    const QByteArray line(999, 'a');
    QByteArray content;
    while (content.size() + 2 * 1001 < first)
        content += line + "\r\n";
    const qsizetype lastLength = first - content.size();
    content += QByteArray(lastLength, 'a') + "\r\nb";
    const QStringList lines = readLines(m_layer, path(u"keys.txt"_s), content);
    // If the CR and the LF were taken as two endings, an extra empty line would appear and this
    // count would be one too high.
    QCOMPARE(lines.size(), content.count("\r\n") + 1);
    // With the numbers above, this line is 1,883 bytes long.
    QCOMPARE(lines.at(lines.size() - 2).size(), lastLength);
    QCOMPARE(lines.last(), u"b"_s);
}

void TestSystemTextFileLayer::anEndlessLineEndsTheReadingAtOnce()
{
    // More bytes than any Key the derivation takes, and no line ending: the reading ends
    // with the derivation's failure instead of reading on.
    QCOMPARE(readLines(m_layer, path(u"keys.txt"_s), QByteArray(KeyLineReader::maxLineBytes, 'a')),
             QStringList{u"failure 6"_s});
    // The line before the long run is still delivered; reading then stops with failure 6 without
    // consuming the other 3 × maxLineBytes bytes.
    QCOMPARE(
        readLines(m_layer, path(u"keys.txt"_s), "abc\r" + QByteArray(3 * KeyLineReader::maxLineBytes, 'a')),
        (QStringList{u"abc"_s, u"failure 6"_s}));
    // /dev/zero never ends, so this returns only because the length limit stops the reading.
    QCOMPARE(readLines(m_layer, u"/dev/zero"_s), QStringList{u"failure 6"_s});
    // The longest line that is read whole.
    QCOMPARE(readLines(m_layer, path(u"keys.txt"_s), QByteArray(KeyLineReader::maxLineBytes - 1, 'a')).size(),
             1);
}

void TestSystemTextFileLayer::oneWriterPerFileAndNoWriterWhileItIsRead()
{
    const QString file = path(u"out.txt"_s);
    writeFile(file, "earlier\r\n");
    // Creating for writing empties the file: after close, only "first" is read back, not
    // "earlier".
    Result<std::unique_ptr<ByteSink>> writing = m_layer.createForWriting(file);
    QVERIFY(writing);
    QCOMPARE((*writing)->write("first\r\n"), Failure::None);
    // A second writer and a reader are turned away as "in use", and nothing is emptied.
    QCOMPARE(m_layer.createForWriting(file).failure(), Failure::FileInUse);
    QCOMPARE(m_layer.openForReading(file).failure(), Failure::FileInUse);
    QCOMPARE((*writing)->close(), Failure::None);
    QCOMPARE(readLines(m_layer, file), QStringList{u"first"_s});

    // While a Key file is read, others may read it too, but nobody may write it.
    Result<std::unique_ptr<ByteSource>> reading = m_layer.openForReading(file);
    QVERIFY(reading);
    QCOMPARE(readLines(m_layer, file), QStringList{u"first"_s});
    QCOMPARE(m_layer.createForWriting(file).failure(), Failure::FileInUse);
    QCOMPARE((*reading)->close(), Failure::None);
    // After the reader closes, writing is allowed again; this writer is discarded unused.
    QVERIFY(m_layer.createForWriting(file));

    // Through a run: a second run on the same output file fails with 70 before writing.
    Result<std::unique_ptr<ByteSink>> first = m_layer.createForWriting(file);
    QVERIFY(first);
    QCOMPARE((*first)->write("first run\r\n"), Failure::None);
    GenerationOptions options;
    options.FileOutput = true;
    options.OutputFilePath = file;
    FakeRunUi ui;
    ScriptedRandomSource random;
    RunGeneration(options, ui, random, m_layer);
    QCOMPARE(
        ui.callsStartingWith(u"message"_s),
        QStringList{
            u"message|Information||文件的访问被拒绝，可能是该文件正在使用中。请退出包含该文件的进程并重试。"_s});
    QCOMPARE((*first)->close(), Failure::None);
    QCOMPARE(readLines(m_layer, file), QStringList{u"first run"_s});
}

void TestSystemTextFileLayer::newOutputFilesAreTheOwnersAlone()
{
    if (onWindows())
        QSKIP("a Windows file takes its access list from its folder, the user's own");
    // Group and other read and write bits; a new output file must have none of them.
    const auto othersMay =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QString created = path(u"new.txt"_s);
    QVERIFY(m_layer.createForWriting(created));
    QCOMPARE(QFile::permissions(created) & othersMay, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(created) & QFileDevice::WriteOwner);

    // A file that exists keeps what its owner gave it.
    const QString shared = path(u"shared.txt"_s);
    writeFile(shared, "x");
    QVERIFY(QFile::setPermissions(shared, QFile::permissions(shared) | QFileDevice::ReadOther));
    // Reopening an existing file for writing must leave its permissions as they were, here
    // ReadOther added by the owner.
    QVERIFY(m_layer.createForWriting(shared));
    QVERIFY(QFile::permissions(shared) & QFileDevice::ReadOther);
}

void TestSystemTextFileLayer::aFullDiskLeavesOnlyWholeLines()
{
    GenerationOptions options;
    options.CountText = u"100000"_s;
    options.LengthText = u"26"_s;
    options.FileOutput = true;
    options.OutputFilePath = path(u"out.txt"_s);
    FakeRunUi ui;
    // Count 100,000 with length 26 makes output far larger than the limit, so the run must hit it.
    ScriptedRandomSource random(QByteArray("\x01\x02\x03\x04\x05\x06\x07"));
    {
        // A disk with room for 500,000 bytes: the header and 17,855.3 lines of 28 bytes.
        const ProcessLimit limit(ProcessLimit::Kind::FileSize, 500000);
        // Without a size limit, the run would write about 2.8 MB and never fail.
        if (!limit.isSet())
            QSKIP("This system cannot limit the size of a process's files.");
        // The limit ends with this block, so the file is read back below with no limit in force.
        RunGeneration(options, ui, random, m_layer);
    }
    // Only the first message is checked; it must be the disk-full failure.
    QVERIFY(ui.callsStartingWith(u"message"_s).constFirst().contains(u"错误号为 61"_s));
    QFile file(options.OutputFilePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // A 52-byte header leaves 499,948 bytes, room for 17,855 whole 28-byte lines (26 characters
    // plus CR LF), so 499,992 bytes. The 8 bytes of the partial line must not remain.
    QCOMPARE(content.size(), 52 + 17855 * 28);
    QVERIFY(content.endsWith("\r\n"));
}

void TestSystemTextFileLayer::writesCodePage936()
{
    // file.txt already holds "abc". The bytes compared below show that it is replaced, not
    // appended to.
    Result<std::unique_ptr<ByteSink>> out = m_layer.createForWriting(path(u"file.txt"_s));
    QVERIFY(out);
    OutputFileWriter writer(std::move(*out));
    QCOMPARE(writer.writeLine(u"中€"_s), Failure::None);
    QCOMPARE(writer.writeLine(u"x"_s), Failure::None);
    QCOMPARE(writer.close(), Failure::None);
    QFile file(path(u"file.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 中 is D6 D0 and € is 80 in code page 936, and every line ends with CR LF.
    QCOMPARE(file.readAll(), QByteArray("\xd6\xd0\x80\r\nx\r\n"));
}

void TestSystemTextFileLayer::aPathOf300CharactersIsAFileLikeAnyOther()
{
    // Longer than Windows' MAX_PATH of 260, in folders of 50-character names.
    QString folder = m_dir->path();
    // Appends 50-character folder names until the path reaches 290 characters; "/keys.txt" then
    // brings it to at least 300.
    while (folder.size() < 300 - 10)
        folder += u'/' + QString(50, u'k');
    QVERIFY(QDir().mkpath(folder));
    const QString keys = folder + u"/keys.txt"_s;
    QVERIFY(keys.size() >= 300);

    Result<std::unique_ptr<ByteSink>> out = m_layer.createForWriting(keys);
    // On failure, the message shows the layer's failure number.
    QVERIFY2(out, qPrintable(QString::number(out.failure().number())));
    QCOMPARE((*out)->write("abc\r\n"), Failure::None);
    QCOMPARE((*out)->close(), Failure::None);
    Result<std::unique_ptr<ByteSource>> in = m_layer.openForReading(keys);
    QVERIFY2(in, qPrintable(QString::number(in.failure().number())));
    char bytes[16];
    const Result<qsizetype> got = (*in)->read(bytes, sizeof bytes);
    QVERIFY(got);
    QCOMPARE(QByteArray(bytes, *got), QByteArray("abc\r\n"));
    // sameFile must also work on paths this long, both for a match and for a different file.
    QVERIFY(m_layer.sameFile(keys, keys));
    QVERIFY(!m_layer.sameFile(keys, path(u"file.txt"_s)));
}

void TestSystemTextFileLayer::tellsWhenTwoPathsAreOneFile()
{
    if (onWindows())
        QSKIP("Qt's links on Windows are shortcut files, which the system does not follow");
    const QString file = path(u"file.txt"_s);
    QVERIFY(QFile::link(file, path(u"link.txt"_s)));
    writeFile(path(u"other.txt"_s), "abc");
    // The relative paths below resolve against the temporary folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // A relative path, a path through folder/.., and a symbolic link all name the same file.
    QVERIFY(m_layer.sameFile(file, u"file.txt"_s));
    QVERIFY(m_layer.sameFile(file, u"folder/../file.txt"_s));
    QVERIFY(m_layer.sameFile(file, path(u"link.txt"_s)));
    QVERIFY(!m_layer.sameFile(file, path(u"other.txt"_s)));
    // A file that does not exist, and two empty paths, never count as the same file.
    QVERIFY(!m_layer.sameFile(file, path(u"absent.txt"_s)));
    QVERIFY(!m_layer.sameFile(QString(), QString()));

    // Through a run: the Key file behind a link is neither emptied nor converted.
    GenerationOptions options;
    options.FromKey = true;
    options.FileOutput = true;
    options.KeyFilePath = u"file.txt"_s;
    options.OutputFilePath = path(u"link.txt"_s);
    FakeRunUi ui;
    ScriptedRandomSource random;
    RunGeneration(options, ui, random, m_layer);
    // The run records only two calls and file.txt still holds "abc": the file was neither emptied
    // nor written.
    QCOMPARE(ui.calls.size(), 2);
    QFile keys(file);
    QVERIFY(keys.open(QIODevice::ReadOnly));
    QCOMPARE(keys.readAll(), QByteArray("abc"));
}

void TestSystemTextFileLayer::noFileStaysOpenAfterAFailedRun()
{
    // One short line, then 40,000 bytes with no line ending. The run fails with the memory message
    // below.
    writeFile(path(u"keys.txt"_s), QByteArray("abc\r\n") + QByteArray(40000, 'a'));
    const int before = openDescriptors();
    GenerationOptions options;
    options.FromKey = true;
    options.FileOutput = true;
    options.KeyFilePath = path(u"keys.txt"_s);
    options.OutputFilePath = path(u"out.txt"_s);
    FakeRunUi ui;
    ScriptedRandomSource random;
    RunGeneration(options, ui, random, m_layer);
    QCOMPARE(ui.callsStartingWith(u"message"_s),
             QStringList{u"message|Information||内存溢出，可能是您选择的文件太大了。"_s});
    // The Key file and the output file must both be closed after the failure, leaving the
    // descriptor count as before.
    QCOMPARE(openDescriptors(), before);
    QFile out(path(u"out.txt"_s));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The output file keeps what the run wrote before the failure, ending in a whole line.
    QVERIFY(out.readAll().endsWith("\r\n3002872312\r\n"));
}

QTEST_GUILESS_MAIN(TestSystemTextFileLayer)
#include "TestSystemTextFileLayer.moc"
