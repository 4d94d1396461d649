#include "main/ResultPopupView.h"

#include "common/ScreenReader.h"
#include "main/ResultPopupAccessible.h"

#include <QAccessible>

namespace parolex {
namespace {

void announceRow(QAbstractItemView *view, QAccessible::Event type, int row)
{
    if (!QAccessible::isActive() || !view->isVisible() || row < 0)
        return;
    QAccessibleEvent event(view, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ResultPopupView::ResultPopupView(QWidget *parent) : QTableView(parent)
{
    describeAs<ResultPopupAccessible, ResultPopupView>();
}

void ResultPopupView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QTableView's own override announces a table cell; the row is announced below instead.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    if (current.isValid())
        announceRow(this, QAccessible::Focus, current.row());
}

void ResultPopupView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // As above: QTableView's override would announce cells of a table.
    QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
    if (!selected.isEmpty())
        announceRow(this, QAccessible::Selection, selected.first().top());
}

} // namespace parolex
