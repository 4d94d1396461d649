/*
 * Turns a clickable label into a link for keyboard and screen reader users. A mouse click, Enter,
 * Space and the accessible press action all end in the same clicked signal, and a focused link
 * paints a dotted mark around its text after the label's own painting.
 */
#include "common/LinkLabel.h"

#include "common/ButtonFace.h"
#include "common/ScreenReader.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace parolex {
namespace {

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; without one, the link is named by its visible
        // text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Q_EMIT link()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : ClickableLabel(parent)
{
    describeAs<LinkLabelAccessible, LinkLabel>();
    // A click focuses a link as it does a button, so Enter follows it again.
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding the key follows the link once; the repeats are still accepted so they do not
        // reach the parent window.
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        event->accept();
        return;
    default:
        ClickableLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    ClickableLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the text, not the whole label: the labels are wider than their addresses.
    const QRect textRect =
        style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), isEnabled(), text());
    QPainter painter(this);
    // The mark is widened one pixel on each side so the dots clear the text, then kept inside the
    // label.
    drawFocusFrame(painter, this, textRect.adjusted(-1, 0, 1, 0).intersected(rect()));
}

} // namespace parolex
