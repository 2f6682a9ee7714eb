#pragma once
// Printing's own state, shared by its units: the test hooks' choices and the
// print system's time limit. Only the printing units include this.

#include "QvPrinting.h"

#include <QPrintEngine>

#include <atomic>
#include <deque>

namespace QvPrinting::state {

extern bool test;
extern QString pdfPath;
extern bool setupAnswer;
extern std::optional<QStringList> fonts;
extern int setups;
extern std::deque<QString> pdfChoices;
extern QStringList pdfOffered;
// The folder of the last PDF written, where the next choice starts.
extern QString lastPdfFolder;
extern bool testPrintSystem;
extern bool testSetupDialog;
extern QList<QPair<QByteArray, QByteArray>> setupOptions;
// Long enough for a busy server on a slow network, short enough that nobody
// waits minutes to hear that it hangs.
constexpr int DefaultJobTimeout = 30000;
extern int jobTimeoutMs;
extern QString knownMissing;
// Where Qt's CUPS print engine keeps the job options its printer dialog chose,
// as a list of names and values.
const auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Whether pages go to the print system (not to a test's PDF file).
inline bool realPrinters()
{
    return !test || testPrintSystem;
}

} // namespace QvPrinting::state
