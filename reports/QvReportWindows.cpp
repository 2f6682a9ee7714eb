/*
 * Registers the print dialog and its four reports, so that a report code leads to the function
 * that draws it.
 */
#include "QvReportWindows.h"

#include "QvCodes.h"
#include "QvPlatform.h"
#include "QvPrint.h"
#include "QvReports.h"

using namespace QvGlobal;

namespace {
// Enters the code in both places: the report table keeps the function, the window opener only the
// code.
void addReport(int code, QvReports::Report report)
{
    QvReports::add(code, std::move(report));
    QvWindows::registerReport(code);
}
} // namespace

void RegisterReportWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvPrint"), [](QWidget *parent) { return new QvPrint(parent); });
    addReport(ReportHoroscope, &QvReports::PrintChineseHoroscope);
    addReport(ReportCompatibility, &QvReports::PrintCompatibility);
    // One function draws both charts; the lambda fixes its last argument to fit the Report
    // signature.
    addReport(ReportPaKua, [](QvReportFrame &f, const QvReportSource &s) { QvReports::PrintPaKua(f, s, false); });
    addReport(ReportBaGua, [](QvReportFrame &f, const QvReportSource &s) { QvReports::PrintPaKua(f, s, true); });
}
