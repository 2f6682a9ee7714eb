/*
 * Keeps the state the printing units share, with the functions that set and read it, and lets a
 * caller give up a call running on another thread. The two thread counters are atomic; the other
 * variables have no lock.
 */
#include "QvPrinting.h"

#include "QvPrintThreads.h"
#include "QvPrintingState.h"

namespace QvPrinting {

namespace state {
bool test = false;
QString pdfPath;
bool setupAnswer = true;
std::optional<QStringList> fonts;
int setups = 0;
std::deque<QString> pdfChoices;
QStringList pdfOffered;
QString lastPdfFolder;
bool testPrintSystem = false;
bool testSetupDialog = false;
QList<QPair<QByteArray, QByteArray>> setupOptions;
int jobTimeoutMs = DefaultJobTimeout;
QString knownMissing;
} // namespace state

namespace threads {
std::atomic<int> underway = 0;
std::atomic<int> awaitingWord = 0;
} // namespace threads

Pending::Pending(std::shared_ptr<Delivery> delivery)
    : m_delivery(std::move(delivery))
{
}

void Pending::giveUp()
{
    if (!m_delivery)
        return;
    // deliver posts under this same lock, so an answer is posted either before the give-up or not
    // at all.
    const std::lock_guard lock(m_delivery->mutex);
    m_delivery->givenUp = true;
    // Deleted later, not here, because the receiver's destructor takes this mutex too. The null
    // leaves a second call nothing to delete.
    if (QObject *receiver = std::exchange(m_delivery->receiver, nullptr))
        receiver->deleteLater();
    m_delivery->word.notify_all();
}

void setTestPrintSystem(bool on)
{
    state::testPrintSystem = on;
}

void setTestSetupDialog(bool shown)
{
    state::testSetupDialog = shown;
}

// Resets the other hooks whether on is true or false, so setTestPrintSystem, setSetupOptions and
// queuePdfChoice must come after it.
void setTestMode(bool on, const QString &pdfPath, bool setupAnswer, const std::optional<QStringList> &fonts)
{
    state::test = on;
    state::testPrintSystem = false;
    state::testSetupDialog = false;
    state::jobTimeoutMs = state::DefaultJobTimeout;
    state::pdfPath = pdfPath;
    state::setupAnswer = setupAnswer;
    state::fonts = fonts;
    state::setups = 0;
    state::setupOptions.clear();
    state::pdfChoices.clear();
    state::pdfOffered.clear();
    state::lastPdfFolder.clear();
    state::knownMissing.clear();
}

bool testMode()
{
    return state::test;
}

int setupCount()
{
    return state::setups;
}

void setSetupOptions(const QList<QPair<QByteArray, QByteArray>> &options)
{
    state::setupOptions = options;
}

void queuePdfChoice(const QString &file)
{
    state::pdfChoices.push_back(file);
}

QStringList pdfChoicesOffered()
{
    return state::pdfOffered;
}

QString knownMissing()
{
    return state::knownMissing;
}

void setKnownMissing(const QString &why)
{
    state::knownMissing = why;
}

int callsUnderway()
{
    // Falls once the answer is posted, so 0 can come before done has run.
    return threads::underway;
}

int jobsAwaitingWord()
{
    return threads::awaitingWord;
}

} // namespace QvPrinting
