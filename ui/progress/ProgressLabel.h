#pragma once

#include <QLabel>

#include <functional>

namespace parolex {

/// The progress window's percentage. A screen reader hears it as a progress bar whose value
/// is the share done, told at most a few times a second however often a run reports, and the
/// last share once more when the run ends if it was not told yet. The label keeps one name, so
/// a new text is no new name to announce.
class ProgressLabel : public QLabel
{
    Q_OBJECT

public:
    /// Nanoseconds since any fixed moment, never going back.
    using Clock = std::function<qint64()>;

    /// Time between two announcements, at least.
    static constexpr qint64 announcementIntervalNs = 250'000'000;

    explicit ProgressLabel(QWidget *parent = nullptr);

    /// Shows @p text, a share such as " 39.8%".
    void setProgress(const QString &text);
    /// The run is over: tells the share on view if it has not been told.
    void finish();
    /// The share on view, 0 to 100.
    double share() const;

    /// The clock every label reads from now on; the steady clock unless a test moves its own.
    static void useClock(Clock clock);

Q_SIGNALS:
    /// A screen reader has been told @p share.
    void announced(double share);

private:
    void announce(qint64 now);

    bool m_announced = false;
    bool m_held = false;
    qint64 m_lastAnnouncement = 0;
};

} // namespace parolex
