#pragma once
// What the tests of the print window over a print system of their own share:
// a window test environment, a person whose horoscope window opens the print
// window, printing pointed at the test's print system; and, at the end,
// nothing of a test left for the next. Threads of the last test may still be
// in the library's calls: the next load of it waits for them.

#include <QApplication>
#include <QtTest>

#include <memory>
#include <optional>

#include "QvCups.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPlatform.h"
#include "QvPrinting.h"
#include "QvTestCups.h"
#include "QvWindowTest.h"

inline void qvAddPerson(const QString &first, const QString &surname)
{
    using namespace QvGlobal;
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = surname;
    BirthDate(i) = QDate(1956, 4, 2);
    Sex(i) = QStringLiteral("F");
    BirthHourBand(i) = 1;
    Age(i) = 70;
    PersonCount = static_cast<qint16>(i + 1);
}

class QvPrintSystemTest : public QObject {
protected:
    std::unique_ptr<QvWindowTestEnv> m_env;
    std::unique_ptr<QvTestCups> m_cups;
    std::unique_ptr<QvPerson> m_person;

    QString filePath() const { return m_env->file(QStringLiteral("report.pdf")); }

    // Waits until the queue has done its last job; the job, or none.
    std::optional<QvTestCups::Job> finishedJob(const QString &queue)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            const auto jobs = m_cups->jobs(queue);
            if (!jobs.isEmpty() && jobs.last().state >= IPP_JSTATE_STOPPED
                && QFileInfo(m_cups->output(queue)).size() > 0)
                return jobs.last();
            QTest::qWait(100);
        }
        return std::nullopt;
    }

    // Before each test; a job timeout of 0 keeps the usual one. The print system is the test's to start.
    void setUpPrinting(int jobTimeoutMs = 0)
    {
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        QvPrinting::setTestMode(true, filePath(), true, QStringList { "Liberation Sans" });
        QvPrinting::setTestPrintSystem(true);
        if (jobTimeoutMs > 0)
            QvPrinting::setJobTimeout(jobTimeoutMs);
        QvGlobal::PrintFont = QStringLiteral("Liberation Sans");
        qvAddPerson(QStringLiteral("Anna"), QStringLiteral("Berg"));
        QvGlobal::CurrentPerson = 0;
        m_person = std::make_unique<QvPerson>();
    }

    // After each test: waits for the calls under way (a print system that hangs
    // leaves them waiting up to waitMs) before the library may be loaded anew.
    void tearDownPrinting(int waitMs)
    {
        QvWindows::unload(QStringLiteral("QvPrint"));
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_person.reset();
        if (m_cups)
            m_cups->freeze(false);
        QTRY_COMPARE_WITH_TIMEOUT(QvPrinting::callsUnderway(), 0, waitMs);
        QvPrinting::setTestMode(false);
        QvCups::setLibraryFile({});
        m_cups.reset();
        m_env.reset();
    }
};
