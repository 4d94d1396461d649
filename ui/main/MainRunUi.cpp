#include "main/MainRunUi.h"

#include "common/Forms.h"
#include "common/MessageBox.h"
#include "main/Clipboard.h"
#include "main/ResultList.h"
#include "run/RunGeneration.h"

#include <QComboBox>
#include <QCoreApplication>

namespace parolex {
namespace {

// A pass every 10 ms keeps the progress window draggable without costing the run anything
// worth measuring.
constexpr qint64 eventPassIntervalNs = 10'000'000;

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MainRunUi::MainRunUi(Forms &forms, ResultList &results, QComboBox *box)
    : m_forms(forms), m_results(results), m_box(box), m_eventPasses(eventPassIntervalNs)
{}

bool MainRunUi::run(const GenerationOptions &options, RandomSource &random, TextFileLayer &files)
{
    // The progress window disables the main window, but closing it (or the About dialog)
    // enables it again while the run goes on; the run's state belongs to the one run.
    if (m_running)
        return false;
    m_running = true;
    m_stopRequested = false;
    m_eventPasses.restart();
    struct Done
    {
        MainRunUi &ui;
        ~Done()
        {
            ui.m_results.flush();
            ui.m_running = false;
        }
    } done{*this};
    RunGeneration(options, *this, random, files);
    return true;
}

void MainRunUi::requestStop()
{
    m_stopRequested = true;
    closeProgress();
}

void MainRunUi::showMessage(const RunMessage &message)
{
    m_results.flush();
    // Also after a stop: a stopped run has a message only when its file could not take its
    // last lines, which the user must learn before the program ends.
    MessageBox::show(message.text, message.title, boxIcon(message.icon));
}

void MainRunUi::showProgress()
{
    m_forms.progress();
    // The run sets itself up next (its largest memory is touched first then): the window
    // should be painted before that, not after.
    processPendingEvents();
}

void MainRunUi::setProgressText(const QString &text)
{
    m_forms.progress().setProgressText(text);
}

void MainRunUi::closeProgress()
{
    m_forms.unloadProgress();
}

void MainRunUi::clearResults()
{
    m_results.clear();
}

void MainRunUi::appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count)
{
    m_results.append(block, first, count);
    // Addresses the progress window, so a window the user closed during the run is loaded
    // again, as on every password made.
    m_forms.progress().showProgressLabel();
}

void MainRunUi::insertResultAtTop(QStringView password)
{
    m_results.insertAtTop(password);
}

void MainRunUi::choosePassword(QStringView password)
{
    m_results.select(password);
    putPasswordOnClipboard(password.toString());
}

void MainRunUi::enableResults()
{
    m_results.flush();
    m_box->setEnabled(true);
}

bool MainRunUi::eventPassDue()
{
    return m_eventPasses.due();
}

void MainRunUi::processPendingEvents()
{
    // The rows made so far join the list at every pass, so an open list shows them.
    m_results.flush();
    QCoreApplication::processEvents();
    m_eventPasses.restart();
}

} // namespace parolex
