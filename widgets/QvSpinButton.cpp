/*
 * Stacks two arrow buttons and passes their clicks on as spinUp and spinDown; auto-repeat makes a
 * held arrow emit its signal repeatedly.
 */
#include "QvSpinButton.h"

#include <QToolButton>

QvSpinButton::QvSpinButton(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setObjectName(QStringLiteral("SpinUp"));
    m_down->setObjectName(QStringLiteral("SpinDown"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : { m_up, m_down }) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &QvSpinButton::spinUp);
    connect(m_down, &QToolButton::clicked, this, &QvSpinButton::spinDown);
}

void QvSpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    m_down->setGeometry(0, half, width(), height() - half);
}
