#pragma once

#include "ExitStatus.h"
#include "ProgressLine.h"
#include "run/RunSink.h"

namespace parolex {

class ErrorStream;
class StandardOutput;
class TerminalFileLayer;

/// What a run reports, on a terminal: the progress line and the run's message on standard
/// error, the passwords on standard output, a failure in the terminal's words, and the exit
/// status that the run's outcome makes. The passwords are only written, never kept, so a
/// run needs no more memory than its own.
class TerminalRunSink : public RunSink
{
public:
    /// @p results takes the passwords that would join the result list; null when the run
    /// writes them to its output file instead and standard output stays empty. @p files is
    /// the run's file layer, asked whether a failure is only the reader of standard output
    /// going away. The completion message names @p outputPath; it is left out when @p quiet
    /// (as the progress line is) and for standard output, which needs no naming.
    TerminalRunSink(ErrorStream &errors, StandardOutput *results, const TerminalFileLayer &files,
                    const QString &outputPath, bool quiet);

    void showProgress() override;
    void setProgressText(const QString &text) override;
    void closeProgress() override;
    void appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count) override;
    void insertResultAtTop(QStringView password) override;
    void showMessage(const RunMessage &message) override;
    void runEnded(const RunOutcome &outcome) override;

    /// What the shell is told, once the run has ended.
    ExitStatus exitStatus() const { return m_status; }

private:
    ErrorStream &m_errors;
    StandardOutput *m_results;
    const TerminalFileLayer &m_files;
    ProgressLine m_progress;
    bool m_quiet;
    bool m_tellCompletion;
    ExitStatus m_status = ExitStatus::Failed;
};

} // namespace parolex
