/*
 * Puts message boxes around the loading and saving of the people. LoadDirectory warns about what
 * was found while the place was decided, reads the names, then warns about what the reading found,
 * and may end in a loop of add dialogs. SaveDirectory turns the single report of SaveNames into
 * messages and a yes or no. The functions before them build the wording from a NamesPlace or a
 * NamesFileReport. The people themselves stay in the QvGlobal state, of which PersonCount and
 * PassedIndex are used here to run the add dialog.
 */
#include "QvDirectoryFile.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvProgramEnd.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Has two forms: a refused file gave no people at all, while otherwise part of the file was read
// and the text says what became of the rest.
QString damagedText(const NamesFileReport &r)
{
    // An empty backupPath means no copy has been made yet, so the text names the path where the
    // copy is still to go.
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

// What stood in the way and was set aside (or could not be), and what the
// directory is read from instead.
QString oddFilesText(const NamesPlace &place)
{
    // Saving follows place.folder, which can differ from where the directory is read
    // (place.readPath), so the two are compared below.
    const QString saved = NamesFileIn(place.folder);
    bool savedInTheWay = false;
    bool linkLeft = false;
    QStringList lines;
    for (const NamesOddFile &odd : place.oddFiles) {
        // An entry without keptAs still stands at its old path. If that is the path for saving,
        // the closing sentence must not promise a save there.
        savedInTheWay = savedInTheWay || (odd.keptAs.isEmpty() && odd.path == saved);
        linkLeft = linkLeft || odd.link;
        const QString head
            = QStringLiteral("The Directory of Names (") + native(odd.path) + QStringLiteral(") is ") + odd.what;
        // The link case comes before the keptAs test, so a link gets its own wording and is not
        // reported as a failed renaming.
        if (odd.link) {
            QString line = head + QStringLiteral(". It is left as it is.");
            // The program's folder takes the directory again then: the user
            // should know before this session's people go elsewhere.
            if (place.programRefusal == NamesRefusal::Link && odd.path == NamesFileIn(place.folders.value(0)))
                line += QStringLiteral(" When it leads to a file again, the program reads the directory through it "
                                       "and leaves ")
                    + native(saved) + QStringLiteral(" as it is.");
            lines << line;
        } else if (odd.keptAs.isEmpty()) {
            lines << head + QStringLiteral(" and could not be renamed: ") + odd.error
                    + QStringLiteral(". It is left as it is.");
        } else {
            lines << head + QStringLiteral(", so it has been renamed to ") + native(odd.keptAs) + QLatin1Char('.');
        }
    }
    // One closing sentence serves the whole list of odd files, whatever their number.
    QString then = place.readPath.isEmpty()
        ? QStringLiteral("The directory starts empty.")
        : QStringLiteral("The directory is read from ") + native(place.readPath) + QStringLiteral(" instead.");
    // Where it will be saved, unless the save says so itself (as the
    // directory moves to the per-user folder, or beside what stays in the
    // way), or nothing can be saved.
    const bool moveTold = place.folders.size() > 1 && place.folder != place.folders.first()
        && place.readPath == NamesFileIn(place.folders.first());
    // The place for saving is news only when it differs from the file just read, or when a link
    // was left alone. moveTold checks the number of folders before it calls first(), which must
    // not be called on an empty list; value(0) above needs no such check.
    if ((saved != place.readPath || linkLeft) && !moveTold && !savedInTheWay && NamesUnsavable(place).isEmpty())
        then += QStringLiteral(" It will be saved in ") + native(saved) + QLatin1Char('.');
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + then;
}

// The one text of both start-up and the exit when nothing can be saved.
void warnUnsavable(const QString &why, QWidget *parent)
{
    QvMessage::warn(QStringLiteral("Changes to the Directory of Names cannot be saved: ") + why
            + QStringLiteral(".\nPeople added or changed in this session will be lost when the program ends."),
        QStringLiteral("Feng Shui Warning"), parent);
}
} // namespace

// The steps run in a fixed order: odd files, no way to save, the reading itself, damage, a second
// directory. Several of these warnings can appear in one start.
void LoadDirectory(const NamesPlace &place, bool askWhenMissing, QWidget *parent)
{
    if (!place.oddFiles.isEmpty())
        QvMessage::warn(oddFilesText(place), QStringLiteral("Feng Shui Warning"), parent);
    // Before anyone is added, not only when the exit fails to save.
    if (const QString why = NamesUnsavable(place); !why.isEmpty())
        warnUnsavable(why, parent);

    // Read after the two warnings above, which depend on place alone; what follows depends on this
    // report.
    const NamesFileReport report = LoadNames(place);
    if (report.status == NamesFileReport::Damaged)
        QvMessage::warn(damagedText(report), QStringLiteral("Feng Shui Warning"), parent);
    // Its people would otherwise vanish from view without a word.
    if (!report.otherFile.isEmpty())
        QvMessage::warn(QStringLiteral("The Directory of Names is read from ") + native(report.path)
                + QStringLiteral(", as ") + place.programProblem
                + QStringLiteral(".\nThe directory file beside the program, ") + native(report.otherFile)
                + QStringLiteral(", holds other people; it is left as it is. To use it instead, copy it over ")
                + native(report.path) + QStringLiteral(" while the program is not running."),
            QStringLiteral("Feng Shui Warning"), parent);
    // Only a missing file can lead to the add dialog. A damaged one returns here even if it gave
    // no people, so it is not treated as a first run.
    if (report.status != NamesFileReport::Missing || !askWhenMissing)
        return;

    // The loop below takes a count other than 0 as proof that someone was saved, so it has to
    // start from 0.
    PersonCount = 0;
    for (;;) {
        // Set afresh on each round: -1 asks QvAdd for a new person, as in QvNames::addClicked,
        // whereas QvNames::editClicked passes an existing index.
        PassedIndex = -1;
        // Override cursors form a stack. An arrow is pushed over a busy cursor so the user can
        // work in the dialog, and popped afterwards so the busy cursor returns. Both calls hang on
        // the same flag, which keeps them paired.
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        QvWindows::showModal(QStringLiteral("QvAdd"), parent);
        if (busy)
            QApplication::restoreOverrideCursor();
        // Both outcomes return alike, so a caller that must tell them apart has to ask
        // QvProgramEnd::requested() itself.
        if (QvProgramEnd::requested() || PersonCount != 0)
            return;
        QvMessage::beep();
    }
}

// Decides the place at the moment of the call; a caller that already holds a NamesPlace uses the
// other overload.
void LoadDirectory(bool askWhenMissing, QWidget *parent)
{
    LoadDirectory(PlaceNames(), askWhenMissing, parent);
}

// Ends in one of three ways: saved, with up to two messages and true; no file possible, with a
// message only if changes are lost; or a failed write, which is reported. The last two return
// false.
bool SaveDirectory(QWidget *parent)
{
    const NamesFileReport report = SaveNames();
    if (report.status == NamesFileReport::Saved) {
        // The save succeeded, but in another file, because the one found at leftAlone was not to
        // be overwritten.
        if (!report.leftAlone.isEmpty()) {
            const QString left = native(report.leftAlone);
            const QString path = native(report.path);
            QString text = QStringLiteral("The Directory of Names (") + left + QStringLiteral(") ")
                + report.leftAloneWhy + QStringLiteral(", so it has been left as it is.\n");
            // When the contents of the other file are not known, the advice is to move it away
            // first, so nothing is replaced. When they are known, the text says what the renaming
            // would replace.
            if (report.leftAloneHolds.isEmpty())
                text += path + QStringLiteral(" holds the people of this session. To use them, move ") + left
                    + QStringLiteral(" away and rename that file to qvnames.dat while the program is not running.");
            else
                text += left + QStringLiteral(" holds ") + report.leftAloneHolds + QStringLiteral("; ") + path
                    + QStringLiteral(" holds the people of this session. To use them, rename that file to "
                                     "qvnames.dat while the program is not running: this replaces the directory in ")
                    + left + QLatin1Char('.');
            QvMessage::warn(text, QStringLiteral("Feng Shui Warning"), parent);
        }
        // Once, as the directory moves: every later save and start finds it there.
        if (report.movedToUserFolder) {
            const QString program = native(QvSystem::programDir());
            const QString inProgram = native(NamesFileIn(QvSystem::programDir()));
            // A folder that cannot be written to has its own wording. For other causes the text
            // quotes programProblem and also explains how to carry this copy back.
            const QString text = report.programRefusal == NamesRefusal::FolderShut
                ? QStringLiteral("The program's folder (") + program
                    + QStringLiteral(") cannot be written to, so the Directory of Names has been saved in ")
                    + native(report.path)
                    + QStringLiteral(" instead.\nIt is read from there for as long as the program's folder cannot "
                                     "be written to; once it can, the program reads the directory beside it again "
                                     "and leaves this copy as it is.")
                : QStringLiteral("The Directory of Names could not be saved beside the program, as ")
                    + report.programProblem + QStringLiteral(", so it has been saved in ") + native(report.path)
                    + QStringLiteral(" instead.\nIt is read from there while the program's folder cannot take it; "
                                     "once it can, the program reads ")
                    + inProgram
                    + QStringLiteral(" again and leaves this copy as it is. To go on with this copy then, "
                                     "copy it over ")
                    + inProgram + QStringLiteral(" while the program is not running.");
            // Shown as information, not as a warning, since the people were saved; the function
            // still returns true.
            QvMessage::show(text, QvMessage::Icon::Information, QStringLiteral("Feng Shui Message"),
                QvMessage::Buttons::Ok, parent);
        }
        return true;
    }
    // No file can be made where the directory lives, as start-up said if it
    // was so then: told again, in the same words, only when the session
    // changed something that is now lost.
    if (!report.unsavable.isEmpty()) {
        // The result is false even when nothing changed and no message appears.
        if (NamesChanged())
            warnUnsavable(report.unsavable, parent);
        return false;
    }
    // The disk is looked at after the failed save, so the last sentence speaks of an old file only
    // if one is really there.
    QvMessage::warn(QStringLiteral("The Directory of Names could not be saved to ") + native(report.path)
            + QStringLiteral(".\n") + report.error
            + (QFileInfo(report.path).isFile() ? QStringLiteral(".\nThe file as it was before is unchanged.")
                                               : QStringLiteral(".\nNo file was written there.")),
        QStringLiteral("Feng Shui Error"), parent);
    return false;
}
