#pragma once
// The About box, which is also the start-up splash.

#include "QvDialog.h"

class QLabel;
class QPushButton;

class ABTQuor : public QvDialog {
    Q_OBJECT
public:
    explicit ABTQuor(QWidget *parent = nullptr);

    // The background picture, drawn to the window's size for a screen of that device pixel ratio.
    static QPixmap background(const QSize &size, qreal ratio = 1.0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMakerPage();
    void openDistributorPage();

    QLabel *m_name;
    QLabel *m_address;
};
