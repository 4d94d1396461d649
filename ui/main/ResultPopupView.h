#pragma once

#include <QTableView>

namespace parolex {

/// The result list's open list: a table of one column without headers (it opens a tenth as
/// fast as a list view over 16,777,216 rows), told to a screen reader as the list of
/// passwords it looks like, see ResultPopupAccessible.
class ResultPopupView : public QTableView
{
    Q_OBJECT

public:
    explicit ResultPopupView(QWidget *parent = nullptr);

protected:
    // A table announces its cells by their place among its headers; this one by its row.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};

} // namespace parolex
