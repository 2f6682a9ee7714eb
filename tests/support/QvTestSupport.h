#pragma once
// Every test starts clean: settings and data folder in a temporary directory,
// the clock and the random generator fixed, the shared state reset.

#include <QDateTime>
#include <QTemporaryDir>

class QvTestEnv {
public:
    // now: the fixed clock; seed: the fixed random seed.
    explicit QvTestEnv(const QDateTime &now = QDateTime(QDate(2026, 6, 15), QTime(10, 30)), quint32 seed = 1);
    ~QvTestEnv();
    QString dir() const { return m_dir.path(); }
    QString file(const QString &name) const;
    QString settingsFile() const { return file(QStringLiteral("settings.ini")); }
    // Copies a fixture from tests/data into the temporary folder.
    QString copyFixture(const QString &name, const QString &as = QString()) const;

private:
    QTemporaryDir m_dir;
};
