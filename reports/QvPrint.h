#pragma once
// "Feng Shui Printing": the font for the reports, the printer set-up, and the
// report of PrintChoice printed from the window that opened this dialog.

#include "QvDialog.h"
#include "QvWaitCursor.h"

#include <QPrinter>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTemporaryFile;
class QvComboBox;
class QvReportCanvas;
namespace QvPrinting {
struct JobResult;
struct Printers;
} // namespace QvPrinting

class QvPrint : public QvDialog {
    Q_OBJECT
public:
    explicit QvPrint(QWidget *parent = nullptr);
    ~QvPrint() override;

    // Fills the font list and selects PrintFont; false when the fonts cannot be read.
    bool FillPrinterFonts();
    // "&Print": the report of PrintChoice.
    void printReport();
    // "Printer &Setup".
    void setupPrinter();
    // Whether a job is with the print system and the dialog waits for its answer.
    bool sending() const { return m_sending; }
    // Whether "Printer &Setup" waits for the print system to tell its printers.
    bool asking() const { return m_asking; }
    // The printer the reports go to, with the paper Printer Setup left.
    QPrinter &printer() { return *m_printer; }

public slots:
    // Not while a job is on its way: its answer is still to be told.
    void reject() override;

private:
    void backToIdle();
    void printersAnswered(const QvPrinting::Printers &printers);
    void printingFailed(const QString &description);
    void printToFile(const QvReportCanvas &canvas);
    void sendToPrinter();
    void jobAnswered(const QvPrinting::JobResult &result);
    void showPrintSystem(bool answers, const QString &why);
    QString jobTitle(const QvReportCanvas &page) const;

    QvComboBox *m_fonts;
    QLabel *m_status;
    QPushButton *m_print;
    QPushButton *m_setup;
    QPushButton *m_cancel;
    std::unique_ptr<QPrinter> m_printer;
    // Without a printer: after a failed or cancelled try the next one asks for
    // the file again instead of reusing a name the printer dialog set.
    bool m_askForFile = false;
    // The page last drawn, kept until the print system has taken it so that
    // it can still be saved as a PDF file when the printer fails.
    std::unique_ptr<QvReportCanvas> m_page;
    std::unique_ptr<QTemporaryFile> m_document;
    QString m_title;
    bool m_sending = false;
    bool m_asking = false;
    // Which ask the dialog waits for: an answer to an earlier one is not taken.
    int m_askNumber = 0;
    // The hourglass while this dialog works.
    QvHourglass m_hourglass;
    // The status line as it was before the printers were asked for.
    QString m_statusBefore;
    QString m_statusTipBefore;
    QPalette m_statusPaletteBefore;
    // What the print system said at opening, while the printers were being asked for.
    std::optional<QPair<bool, QString>> m_printSystemLater;
};
