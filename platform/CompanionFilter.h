#pragma once

#include <QSortFilterProxyModel>

class QFileDialog;

// Hides, in the open dialog, the two pictures that go with a sheet (NAMEA.bmp and NAMEB.bmp
// beside NAME.bmp): opening one of them would deal slices of a picture. A picture whose sheet
// is not there stays listed.
class CompanionFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    static bool isCompanionOfASheet(const QString& path);
    // The same for a save dialog, by hiding the pictures' rows in the dialog's own views: with
    // a filter model, Qt 6.4's save dialog leaves part of the filter's mapping behind.
    static void hideIn(QFileDialog& dialog);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
