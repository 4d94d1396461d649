// The commands that drive a whole run: the desktop's stages, in the terminal's order.
#include "Commands.h"

#include "ArgumentBytes.h"
#include "CommandParser.h"
#include "ErrorStream.h"
#include "OptionValues.h"
#include "StandardOutput.h"
#include "TerminalFileLayer.h"
#include "TerminalRunSink.h"
#include "random/SodiumRandomSource.h"
#include "run/ClassCoverage.h"
#include "run/GenerationOptions.h"
#include "run/RunChecks.h"
#include "run/RunStages.h"

#include <QCoreApplication>
#include <memory>

using namespace Qt::StringLiterals;

namespace parolex {

namespace {

// Gives tr() a translation context for the messages of both commands; it holds nothing else.
struct GenerateCommand
{
    Q_DECLARE_TR_FUNCTIONS(GenerateCommand)
};

// Option names shared by the option definitions and the later isSet and value lookups, so the two
// cannot spell them differently.
const QString countOption = u"count"_s;
const QString lengthOption = u"length"_s;
const QString punctuationOption = u"punctuation"_s;

// Options whose pool is the punctuation alone, with letters, digits, underscore and own symbols
// turned off; the help of --punctuation lists that pool by building it, so the text follows
// CharacterPool::build.
GenerationOptions punctuationOnly()
{
    GenerationOptions options;
    options.UseLetters = options.UseUpperCase = options.UseDigits = options.UseUnderscore = false;
    options.OwnSymbols.clear();
    options.usePunctuation = true;
    return options;
}

// Declares -c/--count and -l/--length with the value names N and L; each command passes its own
// help texts because the two commands give these numbers different ranges.
void addCountAndLength(CommandParser &command, const QString &countDescription,
                       const QString &lengthDescription)
{
    command.addOption(QCommandLineOption({u"c"_s, countOption}, countDescription, u"N"_s));
    command.addOption(QCommandLineOption({u"l"_s, lengthOption}, lengthDescription, u"L"_s));
}

/// The texts exactly as given, as the desktop's fields hold them, once they are known to
/// be whole numbers in range: the output file's header quotes them.
std::optional<ExitStatus> applyCountAndLength(CommandParser &command, GenerationOptions &options)
{
    // Taken from the limits already on the options: generate sets terminalLimits before calling,
    // while convert keeps whatever a fresh GenerationOptions holds, so the same length text can be
    // judged differently by the two commands.
    const int maxLength = options.limits.maxLength;
    // An option not given leaves the default text in place, and no refusal check runs on it here.
    if (command.isSet(countOption)) {
        options.CountText = command.value(countOption);
        // The refusal becomes the command's exit status, so the first bad value ends the command
        // and nothing after it is looked at.
        if (const std::optional<QString> refusal = countRefusal(options.CountText))
            return command.refuse(*refusal);
    }
    if (command.isSet(lengthOption)) {
        options.LengthText = command.value(lengthOption);
        if (const std::optional<QString> refusal = lengthRefusal(options.LengthText, maxLength))
            return command.refuse(*refusal);
    }
    return std::nullopt;
}

/// What the options leave to draw from, looked at before the run: --every-class asking for
/// more classes than a password has places is refused in words that say so, and --entropy
/// tells the strength of one password.
std::optional<ExitStatus> weighPasswords(CommandParser &command, ErrorStream &errors,
                                         const GenerationOptions &options, bool entropy)
{
    // The pool after --exclude and --no-lookalikes, the one a run draws from.
    const CharacterPool pool = options.restrictions.apply(CharacterPool::build(options));
    // A pool below minPoolSize is neither weighed nor refused here: the function returns nothing
    // and the run goes on to its own stages.
    if (pool.size() < minPoolSize)
        return std::nullopt;
    // When --length was given, this text has already passed lengthRefusal.
    const int length = options.LengthText.trimmed().toInt();
    const ClassCoverage coverage(options, pool);
    // The number of passwords of this length that hold every required class. It is zero when
    // classes outnumber places: four required classes cannot all fit in a 3-character password.
    const ExactCount qualifying = coverage.qualifyingPasswords(length);
    if (qualifying.isZero())
        return command.refuse(
            GenerateCommand::tr("选项 --every-class 要求每个密码都含有 %1 类字符，%2 位的密码放不下，"
                                "请加大 --length 或减少字符的种类。")
                .arg(coverage.requiredClassCount())
                .arg(length));
    // Printed only with --entropy, on the error stream, so standard output keeps passwords alone;
    // the bits show with two decimals.
    if (entropy)
        errors.note(GenerateCommand::tr("每个密码的强度为 %1 位熵，符合选项的密码共有 %2 个。")
                        .arg(QString::number(coverage.entropyBits(length), 'f', 2), qualifying.toString()));
    return std::nullopt;
}

// Builds the terminal's sink, file layer and random source for one run, drives RunStages through a
// fixed list of stages, and takes the exit status from the sink.
ExitStatus runInTerminal(ErrorStream &errors, const GenerationOptions &options, bool quiet)
{
    // With an output file the passwords go there only, as in the desktop program, and
    // standard output stays empty.
    std::unique_ptr<StandardOutput> results;
    if (!options.FileOutput)
        results = std::make_unique<StandardOutput>(errors);
    TerminalFileLayer files;
    // results is null when an output file is given, and the sink then writes no passwords to
    // standard output.
    TerminalRunSink sink(errors, results.get(), files, options.OutputFilePath, quiet);
    SodiumRandomSource random;
    RunStages run(options, sink, random, files);
    // Every refusal comes before a file is touched, so that a refused run leaves the output
    // file as it was, and the Key file is opened before the output file is emptied. A Key
    // file that is also the output is refused before either is opened: opened first,
    // Windows' share modes would turn that into failure 70.
    run.perform({&RunStages::checkCount, &RunStages::checkSameFile, &RunStages::checkRandomOptions,
                 &RunStages::checkFileNames, &RunStages::checkCodePage, &RunStages::openInputs,
                 &RunStages::openOutput, &RunStages::showProgress, &RunStages::generate, &RunStages::finish});
    // Read after perform returns, so the status reflects however far the stages got.
    return sink.exitStatus();
}

} // namespace

// Parses generate's options into GenerationOptions and refuses the first bad value. It then weighs
// the pool and runs. Each early return carries the parser's status.
ExitStatus runGenerateCommand(ErrorStream &errors, const QStringList &arguments)
{
    CommandParser command(
        errors, u"generate"_s,
        GenerateCommand::tr(
            "随机生成密码，字符、检查和输出文件的格式都与桌面程序的“常规”模式相同。\n"
            "密码写到标准输出，每行一个；给出 --output 时写入文件，标准输出为空，完成的提示写到标准错误。\n"
            "-y、--every-class、--no-lookalikes、--exclude 和 --entropy 只有终端版才有，长于 26 "
            "位的密码和多于 10 个"
            "的自选字符也是。不符合 --every-class "
            "的密码整个丢弃、重新抽取，决不挪动或替换其中的字符，所以每个密码仍是在符合选项的所有密码中"
            "随机抽取的，字符池中每一项的机会都相同。选项留下的字符少于 3 个时，与桌面程序一样拒绝生成。"));
    addCountAndLength(command,
                      GenerateCommand::tr("生成的密码个数，0 至 16777216（默认 10；0 表示什么也不做）。"),
                      GenerateCommand::tr("密码的位数，1 至 128（默认 8）。"));
    command.addOption(QCommandLineOption(u"no-letters"_s, GenerateCommand::tr("不用小写字母 a-z。")));
    command.addOption(QCommandLineOption(u"no-upper"_s, GenerateCommand::tr("不用大写字母 A-Z。")));
    command.addOption(QCommandLineOption(u"no-digits"_s, GenerateCommand::tr("不用数字 0-9。")));
    command.addOption(QCommandLineOption(u"no-underscore"_s, GenerateCommand::tr("不用下划线 _。")));
    command.addOption(QCommandLineOption(
        {u"y"_s, punctuationOption},
        GenerateCommand::tr(
            "加入 ASCII 的 31 个标点符号（下划线自成一类，不在其中）：%1。默认的自选字符都在其中，"
            "所以不给 --symbols 时不再另加。")
            .arg(CharacterPool::build(punctuationOnly()).toString())));
    command.addOption(QCommandLineOption(
        u"symbols"_s,
        GenerateCommand::tr(
            "自选字符，最多 94 个，按输入的顺序加入（默认 +-=\\/）；--symbols \"\" 不用自选字符。"),
        u"TEXT"_s));
    command.addOption(QCommandLineOption(u"filter-duplicates"_s, GenerateCommand::tr("滤掉重复的密码。")));
    command.addOption(QCommandLineOption(
        {u"o"_s, u"output"_s},
        GenerateCommand::tr(
            "把密码写入此文件，格式与桌面程序的输出文件相同（代码页 936，每行以 CR LF 结束）；"
            "FILE 为 - 时写到标准输出，与不给此选项相同。"),
        u"FILE"_s));
    command.addOption(QCommandLineOption(
        u"every-class"_s,
        GenerateCommand::tr(
            "每个密码至少含有所用的每类字符中的一个：小写字母、大写字母、数字、下划线、"
            "标点符号、自选字符；某类字符被 --exclude 或 --no-lookalikes 全部排除时不算在内。")));
    QString lookalikes;
    for (const QChar c : PoolRestrictions::lookalikes())
        lookalikes += u' ' + c;
    command.addOption(QCommandLineOption(u"no-lookalikes"_s,
                                         GenerateCommand::tr("不用容易看错或输错的字符，即这 %1 个：%2。")
                                             .arg(PoolRestrictions::lookalikes().size())
                                             .arg(lookalikes.mid(1))));
    command.addOption(QCommandLineOption(
        u"exclude"_s, GenerateCommand::tr("不用 CHARS 中的字符，自选字符中的也不用。"), u"CHARS"_s));
    command.addOption(QCommandLineOption(
        u"entropy"_s,
        GenerateCommand::tr("在标准错误上显示一个密码的强度（熵，以位计）和符合选项的密码个数。")));
    command.addQuietOption(
        GenerateCommand::tr("只输出密码和错误：不显示进度和完成的提示（--entropy 要求的强度照常显示）。"));
    // No positional arguments are allowed, zero to zero; a returned status means the command ends
    // here with it.
    if (const std::optional<ExitStatus> ended = command.parse(arguments, 0, 0))
        return *ended;

    GenerationOptions options; // the main window's fields after loading
    // The terminal's limits replace the window's before any value is checked, so count, length and
    // symbols are measured against them.
    options.limits = terminalLimits;
    if (const std::optional<ExitStatus> refused = applyCountAndLength(command, options))
        return *refused;
    // Each class stays on unless its --no- option is given.
    options.UseLetters = !command.isSet(u"no-letters"_s);
    options.UseUpperCase = !command.isSet(u"no-upper"_s);
    options.UseDigits = !command.isSet(u"no-digits"_s);
    options.UseUnderscore = !command.isSet(u"no-underscore"_s);
    // Punctuation is off unless -y or --punctuation is given, as the main window's fields load.
    options.usePunctuation = command.isSet(punctuationOption);
    // The default symbols +-=\/ are punctuation already: added again they would stand in two
    // entries each and come up twice as often as the rest.
    if (options.usePunctuation)
        options.OwnSymbols.clear();
    // --symbols replaces whatever the lines above left, even after --punctuation cleared them, so
    // the two together give both; an empty value turns own symbols off.
    if (command.isSet(u"symbols"_s)) {
        options.OwnSymbols = command.value(u"symbols"_s);
        // Undecodable bytes are refused before the symbols' own limits, so a value holding them
        // gets the message about its bytes.
        if (const std::optional<QString> refusal =
                undecodableCharactersRefusal(u"--symbols"_s, options.OwnSymbols))
            return command.refuse(*refusal);
        if (const std::optional<QString> refusal =
                symbolsRefusal(options.OwnSymbols, options.limits.maxOwnSymbols))
            return command.refuse(*refusal);
    }
    options.FilterDuplicates = command.isSet(u"filter-duplicates"_s);
    // "-" stands for standard output, the same as no --output: FileOutput stays false and
    // passwords go to standard output.
    const QString output = command.value(u"output"_s);
    options.FileOutput = command.isSet(u"output"_s) && output != u"-";
    if (options.FileOutput) {
        options.OutputFilePath = output;
        // The path is stored before it is checked; a refusal ends the command, so the stored path
        // is then never used.
        if (const std::optional<QString> refusal = fileNameRefusal(output))
            return command.refuse(*refusal);
    }
    // Checked for undecodable bytes like --symbols: read as U+FFFD they would exclude that
    // character, not the one typed.
    options.restrictions.excluded = command.value(u"exclude"_s);
    if (const std::optional<QString> refusal =
            undecodableCharactersRefusal(u"--exclude"_s, options.restrictions.excluded))
        return command.refuse(*refusal);
    options.restrictions.noLookalikes = command.isSet(u"no-lookalikes"_s);
    options.everyClass = command.isSet(u"every-class"_s);
    // Weighed last, once every option that shapes the pool and the required classes is in place.
    if (const std::optional<ExitStatus> refused =
            weighPasswords(command, errors, options, command.isSet(u"entropy"_s)))
        return *refused;
    return runInTerminal(errors, options, command.isQuiet());
}

// Converts a Key file into a password file. Count and length are only checked and then written
// into the header as given.
ExitStatus runConvertCommand(ErrorStream &errors, const QStringList &arguments)
{
    CommandParser command(
        errors, u"convert"_s,
        GenerateCommand::tr("把Key文件批量转换为密码文件，与桌面程序的“批量输出(输入Key)到文件”相同："
                            "Key文件和输出文件都用代码页 936，输出文件的格式与桌面程序的相同。"));
    addCountAndLength(
        command,
        GenerateCommand::tr("文件头中的密码个数，0 至 16777216，照原样写入（默认 10；0 表示什么也不做）。"),
        GenerateCommand::tr("文件头中的密码位数，1 至 26，照原样写入（默认 8）。"));
    command.addQuietOption(GenerateCommand::tr("只输出错误：不显示进度和完成的提示。"));
    command.addPositional(u"KEYFILE"_s, GenerateCommand::tr("Key文件，每行一个Key；- 为标准输入。"),
                          u"KEYFILE"_s);
    command.addPositional(
        u"OUTFILE"_s, GenerateCommand::tr("输出文件；- 为标准输出，写出的字节与文件的相同。"), u"OUTFILE"_s);
    // Exactly two positional arguments, the Key file and the output file.
    if (const std::optional<ExitStatus> ended = command.parse(arguments, 2, 2))
        return *ended;

    // Unlike generate, the fresh options' own limits stay in force; the help gives lengths of 1 to
    // 26 here.
    GenerationOptions options;
    if (const std::optional<ExitStatus> refused = applyCountAndLength(command, options))
        return *refused;
    // Both flags are always set: convert has no options for classes, symbols or restrictions,
    // which keep their defaults.
    options.FromKey = true;
    options.FileOutput = true;
    options.KeyFilePath = command.positional().at(0);
    options.OutputFilePath = command.positional().at(1);
    // Both names are checked in order before the run, so a bad Key file name is the one reported
    // when both are bad.
    for (const QString &path : {options.KeyFilePath, options.OutputFilePath}) {
        if (const std::optional<QString> refusal = fileNameRefusal(path))
            return command.refuse(*refusal);
    }
    // Runs through the same stage list as generate, with the Key file as input.
    return runInTerminal(errors, options, command.isQuiet());
}

} // namespace parolex
