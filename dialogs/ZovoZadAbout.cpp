/*
 * Shows the program's credits and two memory figures, all filled in while the dialog is
 * constructed, so the figures are those of that moment and stay the same while it is open.
 */
#include "dialogs/ZovoZadAbout.h"

#include "ui_ZovoZadAbout.h"

#include "platform/Artwork.h"
#include "platform/FontSetup.h"
#include "platform/MemoryStatus.h"
#include "platform/WebPageOpener.h"
#include "platform/WidgetLook.h"
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cmath>

const QString TAboutBox::AuthorName = QStringLiteral("Taller Revadiz");
const QString TAboutBox::AuthorWebPage = QStringLiteral("https://revadiz.example.org");

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner), ui(new Ui::TAboutBox) {
    setFont(FontSetup::windowFont());
    ui->setupUi(this);
    WidgetLook::apply(this);
    // The notes lie on the window's face colour, not on the white of an edit box.
    QPalette notes = ui->Memo1->palette();
    notes.setColor(QPalette::Base, notes.color(QPalette::Window));
    ui->Memo1->setPalette(notes);
    setFixedSize(size());
    // This call replaces the whole set of window flags, so each wanted one has to be named,
    // Qt::Dialog too.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->ProgramIcon->setPicture(Artwork::image(QStringLiteral("figura2.png")));
    ui->Label7->setText(QStringLiteral("%1 (%2)").arg(AuthorName, AuthorWebPage));
    // Labels size themselves to their text, as the substitute fonts are wider.
    for (QLabel* label :
         std::initializer_list<QLabel*>{ui->Label1, ui->Label3, ui->Label4, ui->Label6, ui->Label7})
        label->adjustSize();
    connect(ui->Label7, &ClickableLabel::clicked, this, &TAboutBox::Label7Click);
    // The button rejects, as Esc does, so the dialog's result does not tell the two apart.
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::reject);
    WindowPlacement::centerOnScreen(this);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

QString TAboutBox::formatPhysMem(std::uint64_t totalBytes, const QLocale& locale) {
    // Rounds to the nearest kilobyte: 1536 bytes give 1.5 and so 2, and 8589934592 bytes give
    // 8388608, shown as 8,388,608 KB where the locale groups with commas.
    const auto kilobytes = static_cast<qlonglong>(std::llround(double(totalBytes) / 1024.0));
    QLocale grouped = locale;
    // A locale may carry the option to leave separators out; clearing that one bit on a copy
    // brings them back and keeps the other options.
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(kilobytes) + QStringLiteral(" KB");
}

QString TAboutBox::formatMemoryLoad(int load) {
    // A % with no digit after it is no place marker and stays as text: 42 gives "42 %".
    return QStringLiteral("%1 %").arg(load);
}

void TAboutBox::FormCreate() {
    const MemoryStatus status = MemoryStatus::read();
    ui->PhysMem->setText(formatPhysMem(status.totalPhys, QLocale::system()));
    ui->PhysMem->adjustSize();
    ui->FreeRes->setText(formatMemoryLoad(status.memoryLoad));
    ui->FreeRes->adjustSize();
}

void TAboutBox::Label7Click() {
    // The message box appears only when open reports failure.
    if (WebPageOpener::open(AuthorWebPage))
        return;
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    tr("Lo siento, no se encontró tu navegador"), QMessageBox::Ok, this);
    box.exec();
}
