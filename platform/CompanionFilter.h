#pragma once

#include <QSortFilterProxyModel>

// Hides, in the open dialog, the two pictures that go with a sheet (NAMEA.bmp and NAMEB.bmp
// beside NAME.bmp): opening one of them would deal slices of a picture. A picture whose sheet
// is not there stays listed.
class CompanionFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    static bool isCompanionOfASheet(const QString& path);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
