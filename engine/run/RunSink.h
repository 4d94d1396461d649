#pragma once

#include "failure/Failure.h"
#include "run/MessageIcon.h"
#include "store/PasswordBlock.h"

#include <QString>
#include <QStringView>

namespace parolex {

/// The one message a run has for the user, and why it has it.
struct RunMessage
{
    enum class Kind
    {
        Refusal,    ///< a check refused the options; the run ends
        Failure,    ///< the error report of failure `failure`; the run ends
        Completion, ///< the output file was written
    };
    Kind kind = Kind::Refusal;
    QString text;
    QString title; ///< empty: the program's title
    MessageIcon icon = MessageIcon::None;
    parolex::Failure failure; ///< the failure a Failure message reports
};

/// How a run ended, for front ends that answer with more than what the user was shown
/// (the terminal's exit status).
struct RunOutcome
{
    enum class Kind
    {
        Completed, ///< the ending steps ran
        Silent,    ///< a count of 0: nothing shown, nothing done
        Rejected,  ///< an option check refused the run with its message
        Stopped,   ///< the user ended the program during the run: whole lines kept, nothing shown
        Failed     ///< the error report showed failure number `failure`
    };
    Kind kind = Kind::Completed;
    Failure failure;

    RunOutcome(Kind ended = Kind::Completed, Failure failed = Failure::None) : kind(ended), failure(failed) {}
};

/// Everything a run reports, in the order it happens: its progress, the passwords it makes,
/// its message, how it ended, and the event passes that keep a window responsive while it
/// works. The main window maps it onto its windows and the clipboard, the terminal onto its
/// standard streams, tests onto a record. A front end overrides what it has a use for; the
/// rest does nothing.
class RunSink
{
public:
    virtual ~RunSink() = default;

    /// The run has passed the checks that come before its work, as the front end orders
    /// them: the progress window opens. A front end may handle its events here; the run asks
    /// stopRequested() right after.
    virtual void showProgress() {}
    /// The percentage of a random run, every thousandth password kept (" 50%").
    virtual void setProgressText(const QString &text) { Q_UNUSED(text); }
    /// The run's work is over or refused; also when the progress was never shown.
    virtual void closeProgress() {}

    /// A random run is about to fill the list afresh.
    virtual void clearResults() {}
    /// Rows [first, first + count) of @p block join the end of the results. The block is
    /// shared, not copied; the run only ever adds rows after those it handed over.
    virtual void appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count) = 0;
    /// A Key run's password joins the top of the results.
    virtual void insertResultAtTop(QStringView password) = 0;
    /// The password a random or single-Key run ends with: selected and put on the clipboard.
    virtual void choosePassword(QStringView password) { Q_UNUSED(password); }
    /// The results are complete and may be picked from.
    virtual void enableResults() {}

    /// A modal message with a single OK button: a refusal, the error report or the
    /// completion message. A run shows at most one.
    virtual void showMessage(const RunMessage &message) = 0;
    /// The last call of every run.
    virtual void runEnded(const RunOutcome &outcome) { Q_UNUSED(outcome); }

    /// Asked once per password during a random run: whether the front end wants an event
    /// pass now. Must be cheap (a timer check).
    virtual bool eventPassDue() { return false; }
    /// Lets the front end handle its pending events.
    virtual void processPendingEvents() {}
    /// Asked after every event pass: true once the user has asked to end the program during
    /// the run. The run then stops where it is (see RunStages::perform()).
    virtual bool stopRequested() { return false; }
};

} // namespace parolex
