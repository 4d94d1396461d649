/*
 * Acts as a run sink for the benchmark that stores results, messages and the chosen row, and times
 * event passes. It records the delay to the first pass and the longest stretch between later ones.
 */
#include "BenchRunUi.h"

namespace parolex::bench {

BenchRunUi::BenchRunUi()
{
    m_sinceEvents.start();
}

void BenchRunUi::appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count)
{
    m_results.append(block, first, count);
    ++m_deliveries;
}

void BenchRunUi::processPendingEvents()
{
    // The first pass after a restart has no earlier pass to measure from, so its delay is kept
    // apart rather than counted as a gap.
    if (m_firstPassMs < 0)
        m_firstPassMs = m_sinceEvents.elapsed();
    else
        m_longestGapMs = qMax(m_longestGapMs, m_sinceEvents.elapsed());
    m_sinceEvents.restart();
}

void BenchRunUi::restartGapClock()
{
    m_longestGapMs = 0;
    m_firstPassMs = -1;
    m_sinceEvents.restart();
}

} // namespace parolex::bench
