/*
 * Presents a window to accessibility clients as a Window whose children are its direct child
 * widgets, minus separate windows and widgets hidden from screen readers. The filtered list is
 * rebuilt on every call, so childCount, child and indexOfChild share indices only while the widget
 * tree stays unchanged between calls.
 */
#include "skin/SkinnedWindowAccessible.h"

#include "common/ScreenReader.h"

#include <QWidget>

namespace parolex {

SkinnedWindowAccessible::SkinnedWindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{}

QList<QWidget *> SkinnedWindowAccessible::readChildren() const
{
    QList<QWidget *> children;
    // Only direct children are listed, kept in the object tree's order.
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !isHiddenFromScreenReaders(child))
            children << child;
    }
    return children;
}

int SkinnedWindowAccessible::childCount() const
{
    return int(readChildren().size());
}

QAccessibleInterface *SkinnedWindowAccessible::child(int index) const
{
    const QList<QWidget *> children = readChildren();
    // With three listed children, index 3 or -1 returns null.
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int SkinnedWindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Non-widget objects cannot be listed, so they give -1; indexOf likewise gives -1 for
    // filtered-out widgets.
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(readChildren().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace parolex
