#pragma once

#include "common/ClickableLabel.h"

namespace parolex {

/// A web or mail link: a clickable label that the keyboard reaches with Tab, marks with the
/// buttons' dotted focus rectangle and follows with Enter or Space, and that a screen reader
/// knows as a link named by its text.
class LinkLabel : public ClickableLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace parolex
