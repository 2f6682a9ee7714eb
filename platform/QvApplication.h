#pragma once
// The application object: a run-time error that escapes an event handler of
// any window shows the "Feng Shui Error" box instead of ending the program.

#include <QApplication>

class QvApplication : public QApplication {
public:
    QvApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
