#pragma once
// Work that writes many rows, run in a worker thread on a connection of its own to the database
// file, so the window that started it stays responsive and can show its progress. The end is
// told on the thread that started the work, after the worker has ended and its connection is
// closed. The batch code generator and the spreadsheet imports run through it; so does work that
// needs no connection (a sheet's table made of a workbook read), which runs without one.
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QThread;

namespace db {

class PekerjaLatar : public QObject
{
    Q_OBJECT
public:
    // The work, on its connection. A connection that cannot be opened is told to `gagalBuka`
    // with its reason instead.
    using Kerja = std::function<void(const QSqlDatabase &database)>;
    using GagalBuka = std::function<void(const QString &alasan)>;

    explicit PekerjaLatar(const QString &nama, QObject *parent = nullptr);
    ~PekerjaLatar() override; // waits for running work to end

    // Starts the work on a new connection to the file at `path`. False while work runs.
    bool mulai(const QString &path, Kerja kerja, GagalBuka gagalBuka);
    // Starts work that uses no database. False while work runs.
    bool mulai(std::function<void()> kerja);
    bool berjalan() const;
    // Waits for running work to end (closing, tests).
    void tunggu();

Q_SIGNALS:
    void selesai();

private:
    QString m_nama;
    QThread *m_thread = nullptr;
};

} // namespace db
