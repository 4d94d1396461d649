/*
 * Hands parolex-cli raw argument bytes and standard input through runCliWithBytes to check how it
 * treats encodings. Arguments whose bytes are not UTF-8, whether file names or the characters of
 * --symbols and --exclude, must end with exit code 2 and a Chinese usage note. That note shows
 * each bad byte as a \x escape, and nothing may be written. Under a zh_CN.GB18030 locale, built on
 * demand by localedef, Keys are read and standard output is written in GB18030, while a non-ASCII
 * file name is refused. Under LC_ALL=C, UTF-8 arguments are still read as UTF-8.
 */
#include "CliProcess.h"
#include "key/DeriveKeyPassword.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace parolex;
using namespace parolex::clitest;
using namespace Qt::StringLiterals;

namespace {

using Bytes = QList<QByteArray>;

QByteArray gb18030(const QString &text)
{
    // Gives the exact bytes a GB18030 terminal would pass for the text.
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QString usageNote(const QString &text, const QString &command)
{
    // Builds the two-line refusal printed for a bad argument: the reason, then the pointer to the
    // command's help, each after the program name.
    return u"parolex-cli: "_s + text + u"\nparolex-cli: 运行“parolex-cli "_s + command +
           u" --help”可查看用法。\n"_s;
}

QString password(const QString &key)
{
    // The in-process reference for what derive must print for the same characters.
    return *DeriveKeyPassword(key);
}

} // namespace

/// The terminal's arguments and standard streams in the locale's encoding, and the bytes
/// that are no character there: they never become another file's name or a replacement
/// character in a password.
class TestCliLocale : public QObject
{
    Q_OBJECT

private slots:
    void fileNamesOfBytesThatAreNoCharacterAreRefused_data();
    void fileNamesOfBytesThatAreNoCharacterAreRefused();
    void charactersOfBytesThatAreNoCharacterAreRefused_data();
    void charactersOfBytesThatAreNoCharacterAreRefused();
    void aGb18030LocaleIsReadAndWrittenInGb18030_data();
    void aGb18030LocaleIsReadAndWrittenInGb18030();
    void theCLocaleReadsUtf8();

private:
    /// LOCPATH and LC_ALL for zh_CN.GB18030, built once into the build tree (localedef takes
    /// half a minute); the test is skipped where the system cannot build it.
    QList<std::pair<QString, QString>> gb18030Locale();
};

void TestCliLocale::fileNamesOfBytesThatAreNoCharacterAreRefused_data()
{
    QTest::addColumn<Bytes>("arguments");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");

    // The shown name writes each byte that is no UTF-8 character as \x and two upper-case hex
    // digits, while the readable characters stay as they are.
    QTest::newRow("generate -o v FE .txt, which would have written v U+FFFD .txt")
        << Bytes{"generate", "-c1", "-o", "v\xfe.txt"} << u"generate"_s << uR"(v\xFE.txt)"_s;
    QTest::newRow("generate -o v FF .txt, which would have landed on the same file")
        << Bytes{"generate", "-c1", "--output=v\xff.txt"} << u"generate"_s << uR"(v\xFF.txt)"_s;
    QTest::newRow("convert's Key file")
        << Bytes{"convert", "k\xfe.txt", "out.txt"} << u"convert"_s << uR"(k\xFE.txt)"_s;
    QTest::newRow("convert's output file, a UTF-8 sequence cut short")
        << Bytes{"convert", "keys.txt", "\xe4\xb8.txt"} << u"convert"_s << uR"(\xE4\xB8.txt)"_s;
    QTest::newRow("derive --key-file")
        << Bytes{"derive", "--key-file", "keys\xfe.txt"} << u"derive"_s << uR"(keys\xFE.txt)"_s;
    QTest::newRow("verify --key-file")
        << Bytes{"verify", "--key-file", "keys\xfe.txt", "0"} << u"verify"_s << uR"(keys\xFE.txt)"_s;
}

void TestCliLocale::fileNamesOfBytesThatAreNoCharacterAreRefused()
{
    PAROLEX_NEEDS_POSIX_TOOLS();
    QFETCH(Bytes, arguments);
    QFETCH(QString, command);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile keys(dir.filePath(u"keys.txt"_s));
    QVERIFY(keys.open(QIODevice::WriteOnly));
    // A real Key file, so that the convert row whose bad name is the output has a valid input and
    // fails on that name alone.
    keys.write("abc\r\n");
    keys.close();
    const CliResult result = runCliWithBytes(arguments, dir.path());
    QVERIFY(!result.crashed);
    QCOMPARE(
        result.errText(),
        usageNote(
            u"文件名“"_s + shown +
                u"”中有不是 UTF-8 字符的字节，程序无法照原样把这个文件名交给系统，请给文件改名后重试。"_s,
            command));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.exitCode, 2);
    // The folder must still hold only keys.txt with its five bytes, so nothing was created under a
    // replaced name and the Key file was not touched.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"keys.txt"_s});
    QCOMPARE(keys.size(), 5);
}

void TestCliLocale::charactersOfBytesThatAreNoCharacterAreRefused_data()
{
    QTest::addColumn<QByteArray>("option");

    // Read as U+FFFD, they gave passwords of one character repeated, of no strength at all.
    QTest::newRow("Own symbols, which would all have been one replacement character")
        << QByteArray("--symbols");
    // Read as U+FFFD, the character meant stayed in the passwords without a word.
    QTest::newRow("Excluded characters, which would have excluded nothing") << QByteArray("--exclude");
}

void TestCliLocale::charactersOfBytesThatAreNoCharacterAreRefused()
{
    PAROLEX_NEEDS_POSIX_TOOLS();
    QFETCH(QByteArray, option);

    // Every class is off and the pool is +- plus the bad bytes, so bad bytes read as characters
    // would change the pool or the exclusions.
    const CliResult result =
        runCliWithBytes({"generate", "--entropy", "--symbols", "+-", option, "\xff\xfe\xfd", "--no-letters",
                         "--no-upper", "--no-digits", "--no-underscore"},
                        QDir::tempPath());
    QVERIFY(!result.crashed);
    QCOMPARE(result.errText(),
             usageNote(u"选项 "_s + QString::fromLatin1(option) +
                           uR"( 的值“\xFF\xFE\xFD”中有不是 UTF-8 字符的字节，请重新设置。)"_s,
                       u"generate"_s));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.exitCode, 2);
}

QList<std::pair<QString, QString>> TestCliLocale::gb18030Locale()
{
    const QString folder = QStringLiteral(PAROLEX_TEST_LOCALES);
    const QString name = u"zh_CN.GB18030"_s;
    // The LC_CTYPE file marks a finished build; when it exists, localedef is skipped on later
    // runs.
    if (!QFile::exists(folder + u'/' + name + u"/LC_CTYPE"_s)) {
        QDir().mkpath(folder);
        QProcess localedef;
        localedef.start(u"localedef"_s, {u"-i"_s, u"zh_CN"_s, u"-f"_s, u"GB18030"_s, folder + u'/' + name});
        // Waits up to ten minutes. A timeout or a missing LC_CTYPE returns an empty list, which
        // the test turns into a skip.
        if (!localedef.waitForFinished(600000) || !QFile::exists(folder + u'/' + name + u"/LC_CTYPE"_s))
            return {};
    }
    // LOCPATH points the C library at the built folder, and LC_ALL selects the locale in it over
    // any other setting.
    return {{u"LOCPATH"_s, folder}, {u"LC_ALL"_s, name}};
}

void TestCliLocale::aGb18030LocaleIsReadAndWrittenInGb18030_data()
{
    QTest::addColumn<Bytes>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray key = gb18030(u"密码"_s);
    // The in-process password of the same two characters, plus the LF that derive ends each
    // password with.
    const QByteArray keyPassword = password(u"密码"_s).toLatin1() + '\n';
    QTest::newRow("a Key argument in GB18030 is the Key of the same characters in UTF-8")
        << Bytes{"derive", key} << QByteArray() << 0 << keyPassword << QByteArray();
    QTest::newRow("a Key line on standard input in GB18030 too") << Bytes{"derive"} << key + "\n"
                                                                 << 0 << keyPassword << QByteArray();
    // verify with abc and its password prints a Chinese sentence, which must arrive as GB18030
    // bytes.
    QTest::newRow("standard output is written in GB18030")
        << Bytes{"verify", "abc", "3002872312"} << QByteArray() << 0
        << gb18030(u"此Key由 Morvik Parolex 2.X版本生成。\n"_s) << QByteArray();
    QTest::newRow(
        "a Chinese file name would reach the system as UTF-8: refused, in GB18030 on standard error")
        << Bytes{"generate", "-o", gb18030(u"密码.txt"_s)} << QByteArray() << 2 << QByteArray()
        << gb18030(
               usageNote(u"文件名“密码.txt”中的非 ASCII 字符是按 GB18030 编码输入的，程序只能按 UTF-8 "
                         u"把文件名交给系统，那将是另一个文件。请在 UTF-8 的区域设置下运行，或改用只含 ASCII "
                         u"字符的文件名。"_s,
                         u"generate"_s));
}

void TestCliLocale::aGb18030LocaleIsReadAndWrittenInGb18030()
{
    PAROLEX_NEEDS_POSIX_TOOLS();
    QFETCH(Bytes, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const QList<std::pair<QString, QString>> locale = gb18030Locale();
    if (locale.isEmpty())
        QSKIP("localedef cannot build zh_CN.GB18030 here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The arguments, the standard input and the locale pairs are all passed as given, with the
    // temporary folder as the working directory.
    const CliResult result = runCliWithBytes(arguments, dir.path(), locale, input);
    QVERIFY(!result.crashed);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.exitCode, status);
    // No row may leave a file in the folder, not even the refused generate.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestCliLocale::theCLocaleReadsUtf8()
{
    PAROLEX_NEEDS_POSIX_TOOLS();
    // The C locale names ASCII only, which says that nothing was chosen: UTF-8 holds it.
    const CliResult result =
        runCliWithBytes({"derive", u"密码"_s.toUtf8()}, QDir::tempPath(), {{u"LC_ALL"_s, u"C"_s}});
    QCOMPARE(result.err, QByteArray());
    // The UTF-8 bytes must give the same password as the in-process derivation, with nothing on
    // standard error.
    QCOMPARE(result.out, password(u"密码"_s).toLatin1() + '\n');
    QCOMPARE(result.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestCliLocale)
#include "TestCliLocale.moc"
