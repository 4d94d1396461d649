/*
 * Overrides what Qt's accessibility reports for chosen widgets. Each public setter marks the
 * widget with a dynamic property, installs one factory and drops any interface Qt has already
 * built for the widget. When the widget is next queried, the factory reads the property and
 * returns a hidden interface or a named combo box interface, or null so that Qt's own description
 * is used.
 */
#include "common/ScreenReader.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace parolex {
namespace {

const char hiddenProperty[] = "parolexHiddenFromScreenReaders";
const char namedBoxProperty[] = "parolexNamedComboBox";

class HiddenAccessible : public QAccessibleWidget
{
public:
    explicit HiddenAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    // Empty text of every kind, no children and an invisible, offscreen state keep the widget and
    // everything under it out of what is read.
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

// A combo box whose name stays its own; the popup list and the text field are its children,
// in the order Qt gives them.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // An editable box reports the typed text, which may match no item of the list. The name is
        // left to the accessible name that nameComboBox sets.
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    // child and indexOfChild follow the same numbering: 0 is the popup list, and 1 is the text
    // field only when the box is editable.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Both actions toggle the popup, closing it when it is open.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *screenReaderFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Hiding is checked first, so a hidden combo box stays hidden even when it is named.
    if (isHiddenFromScreenReaders(widget))
        return new HiddenAccessible(widget);
    if (className == QLatin1String("QComboBox") && widget->property(namedBoxProperty).toBool())
        return new NamedComboBoxAccessible(static_cast<QComboBox *>(widget));
    return nullptr;
}

void installFactory()
{
    // The static's initializer runs once, so the factory is installed once however many widgets
    // are marked.
    static const bool installed = [] {
        QAccessible::installFactory(screenReaderFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// A control describes itself to Qt's accessibility at its first change, before this program
// could say otherwise: that description is dropped, and the next one asked for is ours.
template <typename Ours> void redescribe(QWidget *widget)
{
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(widget);
    // An interface that is already ours is kept, so marking a widget twice does nothing more.
    if (described && !dynamic_cast<Ours *>(described))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

} // namespace

void hideFromScreenReaders(QWidget *widget)
{
    installFactory();
    widget->setProperty(hiddenProperty, true);
    redescribe<HiddenAccessible>(widget);
}

bool isHiddenFromScreenReaders(const QWidget *widget)
{
    return widget->property(hiddenProperty).toBool();
}

void nameComboBox(QComboBox *box, const QString &name)
{
    installFactory();
    box->setProperty(namedBoxProperty, true);
    // The text field gets the name too, so it is announced by the same name as the box.
    box->setAccessibleName(name);
    if (QLineEdit *field = box->lineEdit())
        field->setAccessibleName(name);
    redescribe<NamedComboBoxAccessible>(box);
}

} // namespace parolex
