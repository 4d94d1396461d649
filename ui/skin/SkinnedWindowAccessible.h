#pragma once

#include <QAccessibleWidget>

namespace parolex {

/// How a screen reader sees a skinned window: its controls without the frame's pictures and
/// whatever else is hidden from screen readers, so reading the window reads what it says.
class SkinnedWindowAccessible : public QAccessibleWidget
{
public:
    explicit SkinnedWindowAccessible(QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> readChildren() const;
};

} // namespace parolex
