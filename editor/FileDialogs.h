#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The editor's file dialogs: one sequence for every save, and the sheet told apart from the two
// pictures that go with it. Each returns the path chosen, or nothing when the teacher cancels.
class FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)

public:
    struct Save {
        QString title;
        QString filter;
        QString suffix; // added to a name without one
    };

    // A model file to open, starting in the folder.
    static QString askOpen(QWidget* parent, const QString& folder);
    // A file to save to, in the folder (made if missing), the suggested name filled in.
    static QString askSave(QWidget* parent, const Save& kind, const QString& folder,
                           const QString& suggested);
    // A sheet, NAME.bmp: a picture chosen (NAMEA.bmp, NAMEB.bmp) means its sheet, and a sheet
    // already there is replaced only when the teacher agrees to the three files named.
    static QString askSheet(QWidget* parent, const QString& title, const QString& folder,
                            const QString& suggested);
    // The sheet that a file chosen in the sheet dialog means.
    static QString sheetOf(const QString& chosen);
};
