#pragma once
// The reports the print dialog answers, by report code.

#include <functional>

class QvReportFrame;
class QvReportSource;

namespace QvReports {
// A report draws its page on the frame from what the source window shows.
using Report = std::function<void(QvReportFrame &frame, const QvReportSource &source)>;
void add(int code, Report report);
// The report of a code; null when no report answers it.
const Report *find(int code);

// The reports themselves.
void PrintChineseHoroscope(QvReportFrame &frame, const QvReportSource &source);
void PrintCompatibility(QvReportFrame &frame, const QvReportSource &source);
void PrintPaKua(QvReportFrame &frame, const QvReportSource &source, bool blackHat);
} // namespace QvReports
