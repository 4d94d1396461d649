/*
 * Records each RunSink call as one line in calls, in call order, while fields mirror the window:
 * rows live in a real ResultStore, and the progress, selection, clipboard and enabled flags follow
 * the calls. eventPassDue() and stopRequested() answer from values the test sets.
 */
#include "support/FakeRunUi.h"

namespace parolex::fakes {

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QStringLiteral("None");
    case MessageIcon::Warning:
        return QStringLiteral("Warning");
    case MessageIcon::Information:
        return QStringLiteral("Information");
    }
    // Reached only for a value outside the three named icons, which gets an empty name.
    return {};
}

void FakeRunUi::showMessage(const RunMessage &message)
{
    calls << QStringLiteral("message|%1|%2|%3").arg(iconName(message.icon), message.title, message.text);
    messageKinds << message.kind;
    if (onMessage)
        onMessage();
}

void FakeRunUi::showProgress()
{
    calls << QStringLiteral("showProgress");
    progressLoaded = true;
}

void FakeRunUi::setProgressText(const QString &text)
{
    calls << QStringLiteral("text|") + text;
}

void FakeRunUi::closeProgress()
{
    calls << QStringLiteral("closeProgress");
    progressLoaded = false;
}

void FakeRunUi::clearResults()
{
    calls << QStringLiteral("clear");
    results.clear();
}

void FakeRunUi::appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count)
{
    calls << QStringLiteral("append|%1|%2").arg(first).arg(count);
    results.append(block, first, count);
    // The label line and progressLoaded follow every append, as the window shows its progress
    // label once rows arrive.
    calls << QStringLiteral("label");
    progressLoaded = true;
}

void FakeRunUi::insertResultAtTop(QStringView password)
{
    if (recordInserts)
        calls << QStringLiteral("insert|") + password.toString();
    results.insertAtTop(password);
}

void FakeRunUi::choosePassword(QStringView password)
{
    // Select is recorded before clipboard, and selectedRow is whatever the store's indexOf gives
    // for the password.
    calls << QStringLiteral("select|") + password.toString();
    selectedRow = results.indexOf(password);
    calls << QStringLiteral("clipboard|") + password.toString();
    clipboard = password.toString();
}

void FakeRunUi::enableResults()
{
    calls << QStringLiteral("enable");
    resultsEnabled = true;
}

void FakeRunUi::runEnded(const RunOutcome &ended)
{
    outcome = ended;
}

bool FakeRunUi::eventPassDue()
{
    // Post-increment means the first call reads entry 0, so a script of {true, false} answers
    // true, false, then false for good.
    const qsizetype question = eventPassQuestions++;
    return question < eventPassScript.size() && eventPassScript[question];
}

void FakeRunUi::processPendingEvents()
{
    calls << QStringLiteral("events");
    ++eventPasses;
}

bool FakeRunUi::stopRequested()
{
    // With stopAtPass 2, the answer turns true once the second processPendingEvents() has run, and
    // it stays true.
    return stopAtPass > 0 && eventPasses >= stopAtPass;
}

QStringList FakeRunUi::resultTexts() const
{
    QStringList texts;
    for (qsizetype row = 0; row < results.size(); ++row)
        texts << results.text(row);
    return texts;
}

QStringList FakeRunUi::callsStartingWith(const QString &prefix) const
{
    QStringList matching;
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            matching << call;
    }
    return matching;
}

} // namespace parolex::fakes
