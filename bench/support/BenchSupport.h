#pragma once
// Small timing helpers for the benchmarks: a fresh database in a temporary folder and the median
// of repeated runs.
#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace bench {

// A temporary folder with a new database file, the shared connection open on it and the schema
// built.
class Database
{
public:
    Database();
    ~Database();
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Runs `fn` `runs` times and returns the median time in milliseconds.
double medianMs(int runs, const std::function<void()> &fn);

// Prints "name: value unit (target ...)" in one line.
void report(const QString &name, double value, const QString &unit, const QString &target);

} // namespace bench
