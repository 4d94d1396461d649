#pragma once

#include "run/RunSink.h"
#include "store/ResultStore.h"

#include <QElapsedTimer>
#include <QStringList>

namespace parolex::bench {

/// A user interface that keeps the list in a ResultStore, as the main window does, asks
/// for an event pass every 10 ms, and measures the longest stretch between two passes.
class BenchRunUi : public RunSink
{
public:
    BenchRunUi();

    void showMessage(const RunMessage &message) override { m_messages << message.text; }
    void setProgressText(const QString &text) override { m_progressText = text; }
    void clearResults() override { m_results.clear(); }
    void appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count) override;
    void insertResultAtTop(QStringView password) override { m_results.insertAtTop(password); }
    void choosePassword(QStringView password) override
    {
        m_selectedRow = m_results.indexOf(password);
        m_clipboard = password.toString();
    }
    /// Reads the clock on every 64th question only: a clock read costs about 30 ns, half a
    /// second over the 16,777,216 questions of the largest run, while 64 candidates take
    /// about 10 µs.
    bool eventPassDue() override { return (++m_questions & 63) == 0 && m_sinceEvents.hasExpired(10); }
    void processPendingEvents() override;

    const ResultStore &results() const { return m_results; }
    qsizetype selectedRow() const { return m_selectedRow; }
    const QStringList &messages() const { return m_messages; }
    /// The longest stretch between two event passes, and the time to the first one.
    qint64 longestGapMs() const { return m_longestGapMs; }
    qint64 firstPassMs() const { return m_firstPassMs; }
    qint64 deliveries() const { return m_deliveries; }
    /// Starts timing the gaps afresh, at the start of a run.
    void restartGapClock();

private:
    ResultStore m_results;
    qsizetype m_selectedRow = -1;
    QString m_clipboard;
    QString m_progressText;
    QStringList m_messages;
    QElapsedTimer m_sinceEvents;
    qint64 m_longestGapMs = 0;
    qint64 m_firstPassMs = -1;
    qint64 m_deliveries = 0;
    quint32 m_questions = 0;
};

} // namespace parolex::bench
