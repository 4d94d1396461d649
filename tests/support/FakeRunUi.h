#pragma once

#include "run/RunSink.h"
#include "store/ResultStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace parolex::fakes {

/// Records what a run reports as one line of text each, in one list so that their order
/// shows, as the main window would act on it: appended rows make the progress label
/// visible, the chosen password is selected and then put on the clipboard. Keeps the result
/// list in a real ResultStore, answers eventPassDue() from a script and stopRequested()
/// from the event pass at which the user ends the program.
///
/// Recorded lines: "message|<icon>|<title>|<text>" (icon None, Warning or Information),
/// "showProgress", "label", "text|<progress text>", "closeProgress", "clear",
/// "append|<first>|<count>", "insert|<password>", "select|<password>", "enable",
/// "clipboard|<text>", "events". The kinds of the messages and the outcome are kept apart.
class FakeRunUi : public RunSink
{
public:
    void showMessage(const RunMessage &message) override;
    void showProgress() override;
    void setProgressText(const QString &text) override;
    void closeProgress() override;
    void clearResults() override;
    void appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count) override;
    void insertResultAtTop(QStringView password) override;
    void choosePassword(QStringView password) override;
    void enableResults() override;
    void runEnded(const RunOutcome &outcome) override;
    bool eventPassDue() override;
    void processPendingEvents() override;
    bool stopRequested() override;

    /// The list as texts, top first.
    QStringList resultTexts() const;
    /// Recorded lines that start with @p prefix.
    QStringList callsStartingWith(const QString &prefix) const;

    QStringList calls;
    /// Off: inserted passwords are kept but not recorded (Key files of a million lines).
    bool recordInserts = true;
    ResultStore results;
    qsizetype selectedRow = -1;
    QString clipboard;
    bool progressLoaded = false;
    bool resultsEnabled = false;
    /// Answers of eventPassDue(), one per call; false once the script is used up.
    QList<bool> eventPassScript;
    qsizetype eventPassQuestions = 0;
    /// The user ends the program during this event pass (counted from 1); 0: never.
    qsizetype stopAtPass = 0;
    qsizetype eventPasses = 0;
    /// Called at every message, for looking at files while the message would be up.
    std::function<void()> onMessage;
    QList<RunMessage::Kind> messageKinds;
    /// Set by the run's last call.
    std::optional<RunOutcome> outcome;
};

QString iconName(MessageIcon icon);

} // namespace parolex::fakes
