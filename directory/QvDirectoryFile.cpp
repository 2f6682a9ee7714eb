#include "QvDirectoryFile.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include "QvProgramEnd.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString damagedText(const NamesFileReport &r)
{
    const QString kept = !r.backupPath.isEmpty()
        ? QStringLiteral("kept unchanged as ") + native(r.backupPath)
        : QStringLiteral("not replaced until a copy of it can be kept in ") + native(NamesBackupPath());
    // Nothing at all was read: say so, and that the directory starts empty.
    if (r.refused) {
        return QStringLiteral("The Directory of Names (") + native(r.path)
            + (r.tooLarge ? QStringLiteral(") is too large to read: ") : QStringLiteral(") could not be read: "))
            + r.error + QStringLiteral(".\nThe file is ") + kept + QStringLiteral(", and the directory starts empty.");
    }
    QString text
        = QStringLiteral("Part of the Directory of Names (") + native(r.path) + QStringLiteral(") could not be read");
    if (!r.error.isEmpty())
        text += QStringLiteral(": ") + r.error;
    else if (r.firstBadLine > 0)
        text += QStringLiteral(", from line ") + QString::number(r.firstBadLine);
    text += QStringLiteral(".\n");
    if (!r.backupPath.isEmpty())
        text += QStringLiteral("Every name that could be read has been kept. A copy of the file as it was is in ")
            + native(r.backupPath) + QLatin1Char('.');
    else
        text += QStringLiteral("The file will not be replaced until a copy of it can be kept in ")
            + native(NamesBackupPath()) + QLatin1Char('.');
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
    if (report.status == NamesFileReport::Saved) {
        // Once, as the directory moves: every later save and start finds it there.
        if (report.movedToUserFolder)
            QvMessage::show(QStringLiteral("The program's folder (") + native(QvSystem::programDir())
                    + QStringLiteral(") cannot be written to, so the Directory of Names has been saved in ")
                    + native(report.path) + QStringLiteral(" instead.\nIt will be read from there from now on."),
                QvMessage::Icon::Information, QStringLiteral("Feng Shui Message"), QvMessage::Buttons::Ok, parent);
        return true;
    }
    QvMessage::warn(QStringLiteral("The Directory of Names could not be saved to ") + native(report.path)
            + QStringLiteral(".\n") + report.error
            + (QFileInfo(report.path).isFile() ? QStringLiteral("\nThe file as it was before is unchanged.")
                                               : QStringLiteral("\nNo file was written there.")),
        QStringLiteral("Feng Shui Error"), parent);
    return false;
}
