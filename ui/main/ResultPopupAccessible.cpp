/*
 * Presents the password popup to screen readers as a list whose rows are small interfaces made on
 * demand. Each row holds only the view, by QPointer, and its row number, and reads its name, place
 * and state from the view whenever asked. The list caches one registered row per asked index and
 * drops the whole cache when the model's rows are inserted, removed, reset or laid out again,
 * since an index then names another password. It reports the combo box as its parent.
 */
#include "main/ResultPopupAccessible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <utility>

namespace parolex {
namespace {

/// One row of the open list: a list item named by its password.
class ResultRowAccessible : public QAccessibleInterface
{
public:
    ResultRowAccessible(QAbstractItemView *view, int row) : m_view(view), m_row(row) {}

    // A row made for index 7 turns invalid once the model holds 5 rows or fewer, or once the view
    // or its model is gone.
    bool isValid() const override { return m_view && m_view->model() && m_row < m_view->model()->rowCount(); }
    // No QObject stands behind a row; it is known only by its registered id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid() || !m_view->isVisible())
            return {};
        // Clipped to the viewport: a row scrolled out of sight gets an empty rectangle.
        const QRect cell = m_view->visualRect(index()).intersected(m_view->viewport()->rect());
        if (cell.isEmpty())
            return {};
        // The visual rectangle is in viewport coordinates; the screen reader is given screen
        // coordinates.
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const bool current = m_view->currentIndex().row() == m_row;
        const QItemSelectionModel *selection = m_view->selectionModel();
        state.selected = selection && selection->isRowSelected(m_row, {});
        // A closed list has no focused row, whatever its current row was when it closed.
        state.focused = current && m_view->isVisible() && m_view->hasFocus();
        // An empty rectangle means the row is scrolled away or the popup is closed; only the
        // latter makes it invisible.
        if (rect().isEmpty()) {
            state.invisible = !m_view->isVisible();
            state.offscreen = true;
        }
        return state;
    }

    int row() const { return m_row; }
    const QAbstractItemView *view() const { return m_view; }

private:
    QModelIndex index() const { return m_view->model()->index(m_row, 0); }

    QPointer<QAbstractItemView> m_view;
    int m_row;
};

} // namespace

ResultPopupAccessible::ResultPopupAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, QAccessible::List)
{}

ResultPopupAccessible::~ResultPopupAccessible()
{
    // The model signals call back into this object, so they are cut before it goes.
    for (const QMetaObject::Connection &connection : m_modelConnections)
        QObject::disconnect(connection);
    dropRows();
}

QAbstractItemView *ResultPopupAccessible::view() const
{
    // The constructor hands the view to QAccessibleWidget, so widget() is that view.
    return static_cast<QAbstractItemView *>(widget());
}

QAccessibleInterface *ResultPopupAccessible::parent() const
{
    // The list lives in the combo box's popup frame; to a screen reader it is the box's.
    QWidget *frame = view()->parentWidget();
    // The view's parent is the popup window, and that window's parent is the combo box.
    if (frame && frame->isWindow() && frame->parentWidget())
        return QAccessible::queryAccessibleInterface(frame->parentWidget());
    return QAccessibleWidget::parent();
}

int ResultPopupAccessible::childCount() const
{
    return view()->model() ? view()->model()->rowCount() : 0;
}

QAccessibleInterface *ResultPopupAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Checked on each request, because the view's model may have been replaced since the last one.
    watchModel();
    // Repeated requests for one index get the same interface, keeping its identity stable for the
    // screen reader.
    if (const auto found = m_rows.constFind(index); found != m_rows.cend())
        return QAccessible::accessibleInterface(*found);
    auto *row = new ResultRowAccessible(view(), index);
    // Registering hands the row over to QAccessible; only its id is kept, for deleting it later.
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int ResultPopupAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const ResultRowAccessible *>(child);
    // Only valid rows of this view have an index; anything else gives -1.
    return row && row->view() == view() && row->isValid() ? row->row() : -1;
}

QAccessibleInterface *ResultPopupAccessible::focusChild() const
{
    // A closed popup, or one without a current row, has no focused child.
    if (!view()->isVisible() || !view()->currentIndex().isValid())
        return nullptr;
    return child(view()->currentIndex().row());
}

void ResultPopupAccessible::watchModel() const
{
    QAbstractItemModel *model = view()->model();
    if (model == m_watchedModel)
        return;
    // std::exchange leaves the member empty while the old connections are cut.
    for (const QMetaObject::Connection &connection : std::exchange(m_modelConnections, {}))
        QObject::disconnect(connection);
    dropRows();
    m_watchedModel = model;
    // With no model nothing is watched, and the cache stays empty.
    if (!model)
        return;
    // Rows joining at the top or a new run move every row's place.
    const auto drop = [this] {
        dropRows();
    };
    // The view is the context object, so the connections also end when the view is destroyed.
    m_modelConnections = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view(), drop),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view(), drop),
        QObject::connect(model, &QAbstractItemModel::modelReset, view(), drop),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, view(), drop),
    };
}

void ResultPopupAccessible::dropRows() const
{
    // The map is emptied before the ids are deleted, so no entry ever names a deleted interface.
    const auto rows = std::exchange(m_rows, {});
    for (QAccessible::Id id : rows)
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace parolex
