#pragma once

#include <QDialog>
#include <QLocale>
#include <QScopedPointer>

#include <cstdint>

namespace Ui {
class TAboutBox;
}

// The information dialog: title, the credit line that opens the author's web page, two memory
// figures of the machine and short usage notes. A new instance for every display.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static const QString AuthorName;
    static const QString AuthorWebPage;

    explicit TAboutBox(QWidget* owner);
    ~TAboutBox() override;

    // Whole kilobytes of the total, grouped by the locale's thousands separator, then " KB".
    static QString formatPhysMem(std::uint64_t totalBytes, const QLocale& locale);
    // The share of memory in use as "N %".
    static QString formatMemoryLoad(int load);

private:
    void FormCreate();
    void Label7Click();

    QScopedPointer<Ui::TAboutBox> ui;
};
