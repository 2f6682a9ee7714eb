#include "QvWindowTest.h"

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
