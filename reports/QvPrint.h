#pragma once
// "Feng Shui Printing": the font for the reports, the printer set-up, and the
// report of PrintChoice printed from the window that opened this dialog.

#include "QvDialog.h"
#include "QvPrinting.h"
#include "QvWaitCursor.h"

#include <memory>

class QLabel;
class QPushButton;
class QTemporaryFile;
class QvComboBox;
class QvReportCanvas;

class QvPrint : public QvDialog {
    Q_OBJECT
public:
    explicit QvPrint(QWidget *parent = nullptr);
    ~QvPrint() override;

    // Fills the font list and selects PrintFont; false while the fonts are not read yet.
    bool FillPrinterFonts();
    // Whether the fonts are read and the list filled.
    bool fontsReady() const { return m_fontsReady; }
    // "&Print": the report of PrintChoice.
    void printReport();
    // "Printer &Setup".
    void setupPrinter();
    // Whether a job is with the print system and the dialog waits for its answer.
    bool sending() const { return m_sending; }
    // Whether the dialog waits for the print system to tell its printers.
    bool asking() const { return m_asking; }
    // Where the reports go, with the paper Printer Setup left.
    const QvPrinting::Target &target() const { return m_target; }
    // The paper the next report is laid out on, as Printer Setup would leave it.
    void setPageLayout(const QPageLayout &layout) { m_target.layout = layout; }

public slots:
    // Also while the dialog waits on the print system: the wait is given up,
    // its answer dropped, and a job the print system takes after all is cancelled.
    void reject() override;

private:
    // Again: as the dialog opens, after an earlier window found no print
    // system; "&Print" saves a PDF file meanwhile.
    enum class Ask { Opening, Again, Setup };
    // The font chosen where the stored one is not offered and nothing offered stands in for it.
    static QString defaultPrintFont();
    void fontsRead(const std::optional<QStringList> &fonts);
    void noPrinterAvailable();
    void askPrinters(Ask ask);
    // Gives up the call on its way to the print system (the printers asked for, or a job
    // sent): its answer is dropped. No longer asking.
    void giveUpCall();
    void printersAnswered(const QvPrinting::Printers &printers, Ask ask);
    void takeAnswer(const QvPrinting::Printers &printers);
    void printSystemMissing(const QString &why);
    void setupError(const QString &why);
    void showIdle();
    void backToIdle();
    bool savesPdf() const;
    void printingFailed(const QString &description);
    void printToFile(const QvReportCanvas &canvas);
    void sendToPrinter();
    void jobAnswered(const QvPrinting::JobResult &result);
    QString jobTitle(const QvReportCanvas &page) const;

    QvComboBox *m_fonts;
    QLabel *m_status;
    QPushButton *m_print;
    QPushButton *m_setup;
    QPushButton *m_cancel;
    QvPrinting::Target m_target;
    // The call on its way to the print system, given up when the user leaves.
    QvPrinting::Pending m_pending;
    // The fonts' check on its way, and the fonts it found.
    QvPrinting::Pending m_fontsPending;
    QStringList m_fontList;
    bool m_fontsReady = false;
    bool m_noPrinter = false;
    // The print system is known to be missing or silent, or has no printer:
    // "&Print" saves a PDF file until it answers with a printer.
    bool m_toFile = false;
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
    // Asked again in the background while "&Print" saves a PDF file.
    bool m_askingQuietly = false;
    // Which ask the dialog waits for: an answer to an earlier one is not taken.
    int m_askNumber = 0;
    // The hourglass while this dialog works.
    QvHourglass m_hourglass;
    // What the status line says while nothing is under way, and its tooltip.
    QString m_idle;
    QString m_idleTip;
};
