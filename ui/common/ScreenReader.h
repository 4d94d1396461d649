#pragma once

#include <QAccessible>

class QComboBox;
class QString;
class QWidget;

namespace parolex {

template <typename Interface, typename Object>
QAccessibleInterface *describeWith(const QString &className, QObject *object)
{
    if (className != QLatin1String(Object::staticMetaObject.className()))
        return nullptr;
    return new Interface(static_cast<Object *>(object));
}

/// From now on a screen reader is told of every @p Object through an @p Interface made from
/// it (Qt keeps one factory however often this is called).
template <typename Interface, typename Object> void describeAs()
{
    QAccessible::installFactory(&describeWith<Interface, Object>);
}

// What a screen reader is told about controls that Qt's own descriptions get wrong for this
// program.

/// Leaves @p widget out of what a screen reader reads: its window does not list it, and it
/// reports itself invisible should the focus rest on it.
void hideFromScreenReaders(QWidget *widget);
bool isHiddenFromScreenReaders(const QWidget *widget);

/// Gives @p box (and its text field, when it has one) the name @p name for good: Qt on Linux
/// would announce a combo box by its current text instead, so a number box was heard as "8"
/// and the result list by whichever password was picked. The current text is the box's value.
void nameComboBox(QComboBox *box, const QString &name);

} // namespace parolex
