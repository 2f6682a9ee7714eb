#include "QvDirectoryFile.h"

#include <QApplication>
#include <QCursor>
#include <QDir>

#include "QvProgramEnd.h"
#include "QvPeople.h"
#include "QvPlatform.h"

using namespace QvGlobal;

namespace {
QString damagedText(const NamesFileReport &r)
{
    QString text = QStringLiteral("Part of the Directory of Names (") + QDir::toNativeSeparators(NamesFilePath())
        + QStringLiteral(") could not be read");
    if (!r.error.isEmpty())
        text += QStringLiteral(": ") + r.error;
    else if (r.firstBadLine > 0)
        text += QStringLiteral(", from line ") + QString::number(r.firstBadLine);
    text += QStringLiteral(".\n");
    if (!r.backupPath.isEmpty())
        text += QStringLiteral("Every name that could be read has been kept. A copy of the file as it was is in ")
            + QDir::toNativeSeparators(r.backupPath) + QLatin1Char('.');
    else
        text += QStringLiteral("The file will not be replaced until a copy of it can be kept in ")
            + QDir::toNativeSeparators(NamesBackupPath()) + QLatin1Char('.');
    return text;
}
} // namespace

void LoadDirectory(bool askWhenMissing, QWidget *parent)
{
    const NamesFileReport report = LoadNames();
    if (report.status == NamesFileReport::Damaged)
        QvMessage::warn(damagedText(report), QStringLiteral("Feng Shui Warning"), parent);
    if (report.status != NamesFileReport::Missing || !askWhenMissing)
        return;

    PersonCount = 0;
    for (;;) {
        PassedIndex = -1;
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        QvWindows::showModal(QStringLiteral("QvAdd"), parent);
        if (busy)
            QApplication::restoreOverrideCursor();
        if (QvProgramEnd::requested() || PersonCount != 0)
            return;
        QvMessage::beep();
    }
}

bool SaveDirectory(QWidget *parent)
{
    const NamesFileReport report = SaveNames();
    if (report.status == NamesFileReport::Saved)
        return true;
    QvMessage::warn(QStringLiteral("The Directory of Names could not be saved to ")
            + QDir::toNativeSeparators(NamesFilePath()) + QStringLiteral(".\n") + report.error
            + QStringLiteral("\nThe file as it was before is unchanged."),
        QStringLiteral("Feng Shui Error"), parent);
    return false;
}
