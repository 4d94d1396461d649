// parolex-cli: the engine of the desktop program on the terminal, for scripts, machines
// without a display and bulk work.
#include "CommandParser.h"
#include "Commands.h"
#include "ErrorStream.h"
#include "LocaleText.h"
#include "StandardOutput.h"
#include "TerminalLanguage.h"
#include "io/SystemFile.h"
#include "process/ProcessHardening.h"
#include "product/ProductInfo.h"

#include <QCoreApplication>

using namespace parolex;
using namespace Qt::StringLiterals;

namespace {

// Exists only to give tr() the translation context CommandLine for the texts of main and
// runCommandLine.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

ExitStatus runCommandLine(ErrorStream &errors, const QStringList &arguments)
{
    CommandParser program(
        errors, QString(),
        CommandLine::tr("Morvik Parolex 的终端版，与桌面程序使用同一个引擎：同样的检查、提示、输出文件格式"
                        "和根据Key生成的密码。\n\n"
                        "命令：\n"
                        "  generate  随机生成密码\n"
                        "  derive    根据Key生成密码\n"
                        "  convert   把Key文件批量转换为密码文件\n"
                        "  verify    校验密码是否由Key生成\n\n"
                        "“parolex-cli COMMAND --help”显示命令的选项。\n\n"
                        "退出状态：0 成功；1 密码与Key不符（verify）；2 选项未通过检查，或命令行有误；"
                        "3 出现带错误号的错误（错误号和说明写到标准错误）。"
                        "读取标准输出的程序提前结束时（如 | head），退出状态仍为 0。"));
    // -V as GNU tools have it; -v too, which is what many other tools answer with their version.
    program.addOption(QCommandLineOption({u"V"_s, u"v"_s, u"version"_s}, CommandLine::tr("显示版本号。")));
    program.addPositional(u"COMMAND"_s,
                          CommandLine::tr("generate、derive、convert 或 verify，其后是命令的参数。"),
                          u"COMMAND [ARGUMENT...]"_s);
    // Everything after the command belongs to the command's own parser.
    program.parser().setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // A value means the parser has already ended the work, and that exit status is returned as it
    // is.
    if (const std::optional<ExitStatus> ended = program.parse(arguments, 0, -1))
        return *ended;
    if (program.isSet(u"version"_s)) {
        StandardOutput out(errors);
        // The version goes through StandardOutput like the passwords, so it is in the locale's
        // encoding and a reader that has gone ends it as for any output.
        out.writeLine(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion());
        return ExitStatus::Success;
    }

    const QStringList positional = program.positional();
    if (positional.isEmpty())
        return program.refuse(CommandLine::tr("缺少命令。"));
    const QString &name = positional.first();
    // Options after COMMAND stay positional, so for `parolex-cli derive -n 3` positional is
    // {derive, -n, 3} and the command's parser gets {the program path, -n, 3}, a command line of
    // its own.
    const QStringList commandArguments = QStringList{arguments.first()} + positional.mid(1);
    if (name == u"generate")
        return runGenerateCommand(errors, commandArguments);
    if (name == u"derive")
        return runDeriveCommand(errors, commandArguments);
    if (name == u"convert")
        return runConvertCommand(errors, commandArguments);
    if (name == u"verify")
        return runVerifyCommand(errors, commandArguments);
    // Names are compared exactly, so a command in another case is unknown.
    return program.refuse(CommandLine::tr("未知的命令“%1”。").arg(name));
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else, and long before any password exists.
    const QString unprotected = ProcessHardening::apply();
    // Ignored before anything is written, so a write past the shell's file size limit fails as
    // failure 61 rather than ending the program by a signal.
    SystemFile::ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"parolex-cli"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(product::versionText));
    const TerminalLanguage language;
    // Ignored before any output, so `| head` closing the pipe shows as a failed write, which ends
    // the program with status 0.
    SystemFile::ignoreBrokenPipeSignal();

    ErrorStream errors;
    // An empty text means the hardening took; otherwise it names what failed, told as a note
    // before the run goes on.
    if (!unprotected.isEmpty())
        errors.note(CommandLine::tr("未能保护本程序的内存（%1）：同一用户的其他进程也许能读取它，"
                                    "程序崩溃时也许会留下含有密码的转储文件。程序照常运行。")
                        .arg(unprotected));
    // LocaleText::arguments rather than argv, so every argument keeps each character the system
    // passed.
    return int(runCommandLine(errors, LocaleText::arguments(argc, argv)));
}
