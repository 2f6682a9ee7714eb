#pragma once
// "Feng Shui Printing": the font for the reports, the printer set-up, and the
// report of PrintChoice printed from the window that opened this dialog.

#include "QvDialog.h"

#include <QPrinter>

#include <memory>

class QLabel;
class QPushButton;
class QvComboBox;
class QvReportCanvas;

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

private:
    void backToIdle();
    void printingFailed(const QString &description);
    void printToFile(const QvReportCanvas &canvas);

    QvComboBox *m_fonts;
    QLabel *m_status;
    QPushButton *m_print;
    QPushButton *m_setup;
    QPushButton *m_cancel;
    std::unique_ptr<QPrinter> m_printer;
    // Without a printer: after a failed or cancelled try the next one asks for
    // the file again instead of reusing a name the printer dialog set.
    bool m_askForFile = false;
};
