/*
 * Builds a topic page with one long reading on the left and, on the right, two trigram pictures
 * stacked over a red caption. The trigrams are picked by fixed indices, and their images, names
 * and meanings come from shared tables. load() is called last, when all the controls have been
 * created.
 */
#include "QvChange.h"

#include <QLabel>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvMainAccess.h"
#include "QvTables.h"

namespace {
const char *const Reading
    = "The I Ching, the Book of Changes, is the oldest of the Chinese classics. It holds that nothing stands "
      "still: every situation is changing into the next, and events that seem to come by chance are connected "
      "with the moment in which they happen.\n\n"
      "Pose a clear question about your own situation, not a simple yes or no. The answer is one of 64 "
      "hexagrams, each a pair of the eight trigrams, one above the other. It is found by dividing 50 yarrow "
      "stalks, or by throwing three coins six times, once for each line from the bottom up.";
const char *const Note = "Trigrams Chen and K'an make a Hexagram";
// These two values index the picture store and both text tables, so they must follow the order of
// those tables.
constexpr int Chen = 6;
constexpr int Kan = 4;
} // namespace

QvChange::QvChange(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvChange"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0E0FF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 4080, 2940, QString::fromUtf8(Reading));
    const int trigrams[2] = { Chen, Kan };
    // The pictures touch, so they read as one hexagram with Chen above K'an: they start at 540 and
    // 1170, and the second ends at 1800, leaving 60 twips before the caption at 1860.
    for (int k = 0; k < 2; ++k) {
        const int t = trigrams[k];
        picture(qvArrayName(QStringLiteral("Image1"), k), 5040, 540 + 630 * k, 630, 630,
            QvMain::storePicture(QvGlobal::Store::Trigrams, t),
            QvGlobal::TrigramNames(t) + QStringLiteral(" - ") + QvGlobal::TrigramImages(t));
    }
    QLabel *note = reading(QStringLiteral("Label3"), 4860, 1860, 1095, 900, QString::fromUtf8(Note), 0x0000FF);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    load();
}
