/*
 * Sends mail with no xdg-email on PATH, first through the mail component itself and then through
 * the form's button. Qt Test runs the slots in the order declared, and that order matters: the
 * first send settles for the whole process that the facility is absent. The second test relies on
 * this, because by then the first one has added a fake xdg-email. Both tests share the fake
 * programs and the temporary folder.
 */
#include "board/PruZovoZad.h"
#include "controls/QuorEmail.h"

#include "BoardFixture.h"
#include "FakePrograms.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Without xdg-email the mail facility is absent for the whole process; this program starts
// with none on PATH, as a machine without the desktop's mail helper would.
class TestMailAbsent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void absentFacilityIsACancel();
    void noMailProgramIsToldAndItsFolderOpens();

private:
    std::unique_ptr<FakePrograms> programs_;
    QTemporaryDir dir_;
};

void TestMailAbsent::initTestCase() {
    programs_ = std::make_unique<FakePrograms>();
    programs_->add(QStringLiteral("xdg-open"), 0);
}

void TestMailAbsent::absentFacilityIsACancel() {
    const QString source = dir_.filePath("r.txt");
    // The temporary QFile closes at the end of the statement and leaves an empty file to attach.
    QFile(source).open(QIODevice::WriteOnly);
    TQuorMail mail;
    mail.setSource(source);
    mail.setAttachment(true);
    QStringList events;
    mail.OnBeginDocument = [&](TQuorMail*, const QString&) { events << "begin"; };
    mail.OnCancelSend = [&](TQuorMail*, const QString&) { events << "cancel"; };
    mail.OnErrorSend = [&](TQuorMail*, std::uint32_t, const QString&) { events << "error"; };
    mail.OnEndDocument = [&](TQuorMail*, const QString&) { events << "end"; };
    mail.Send();
    // Absence is reported as a cancel and not as an error, and the end event still follows.
    QCOMPARE(events, QStringList({"begin", "cancel", "end"}));
    // The decision is not revisited when the helper appears later in the run.
    programs_->addXdgEmail(0);
    events.clear();
    mail.Send();
    QCOMPARE(events, QStringList({"begin", "cancel", "end"}));
    QVERIFY(programs_->recordedRuns().isEmpty());
}

void TestMailAbsent::noMailProgramIsToldAndItsFolderOpens() {
    const QByteArray savedHome = qgetenv("HOME");
    // The report is written below HOME, so the test's folder stands in for it until the click is
    // over.
    qputenv("HOME", dir_.path().toLocal8Bit());
    BoardFixture board;
    board.driver().expectAndClose();
    // This answers the second dialog; both answers are queued before the click, which the dialogs
    // hold up.
    board.driver().expect([](QWidget* modal) {
        for (QAbstractButton* button : qobject_cast<QMessageBox*>(modal)->buttons()) {
            if (button->text() == QStringLiteral("Abrir la carpeta"))
                button->click();
        }
    });
    QTest::mouseClick(board.form().findChild<QPushButton*>("Op1"), Qt::LeftButton);
    qputenv("HOME", savedHome);
    // Told what happened, and not "finalizado" after it.
    QCOMPARE(board.driver().titles.mid(1),
             QStringList({QStringLiteral("Envio de correo"), QStringLiteral("Envío de correo")}));
    const QString report = dir_.filePath("result.txt");
    QCOMPARE(board.driver().texts.value(2),
             QStringLiteral("No se ha encontrado ningún programa de correo. El informe se ha "
                            "guardado en ") +
                 report);
    QVERIFY(QFile::exists(report));
    // The program may record its call after the click has returned, so the list is polled.
    QTRY_COMPARE(programs_->calls(), QStringList{"xdg-open|" + dir_.path()});
}

QTEST_MAIN(TestMailAbsent)
#include "tst_mail_absent.moc"
