#include "QvWindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvTables.h"

QvWindowTestEnv::QvWindowTestEnv(Opening opening, const QDateTime &now, quint32 seed)
    : QvTestEnv(now, seed)
{
    QvGlobal::FillAllTables();
    QvMain::setStoreDrawer(&QvPictures::store);
    qvRecordBoxesAndWindows();
    QvWindows::setRecordOnly(opening == Opening::Record);
    QvShell::setTestMode(true);
    QvShell::clearRequests();
}

QvWindowTestEnv::~QvWindowTestEnv()
{
    QvWindows::setRecordOnly(false);
    QvWindows::clearOpened();
    QvShell::clearRequests();
    QvMessage::clearRecorded();
    QvProgramEnd::clear();
}

void qvAnswerNextModal(const std::function<void(QWidget *window)> &answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget *window = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            window = QApplication::activeModalWidget();
            return window && window->isActiveWindow();
        });
        if (shown)
            answer(window);
        if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            open->reject();
    });
}
