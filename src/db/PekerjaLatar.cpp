/*
 * Runs one QThread at a time. The database start wraps its work so that the worker itself opens,
 * uses and closes the connection, then hands it to the plain start.
 */
#include "PekerjaLatar.h"

#include "ModKoneksi.h"
#include "common/Catatan.h"

#include <QThread>
#include <QUuid>

namespace db {

PekerjaLatar::PekerjaLatar(const QString &nama, QObject *parent) : QObject(parent), m_nama(nama) {}

PekerjaLatar::~PekerjaLatar()
{
    tunggu();
    delete m_thread;
}

bool PekerjaLatar::berjalan() const
{
    return m_thread && m_thread->isRunning();
}

void PekerjaLatar::tunggu()
{
    if (m_thread)
        m_thread->wait();
}

bool PekerjaLatar::mulai(const QString &path, Kerja kerja, GagalBuka gagalBuka)
{
    // A copy, so the worker never reads this object's members.
    const QString nama = m_nama;
    return mulai([path, nama, kerja = std::move(kerja), gagalBuka = std::move(gagalBuka)] {
        const QString koneksi = nama + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces);
        try {
            // The temporary handle dies with this statement, before the connection is removed
            // below.
            kerja(ModKoneksi::bukaKoneksiTerpisah(path, koneksi));
        } catch (const ModKoneksi::KoneksiGagalError &e) {
            Catatan::gagal("worker connection", e.reason());
            if (gagalBuka)
                gagalBuka(e.reason());
        }
        ModKoneksi::tutupKoneksiTerpisah(koneksi);
    });
}

bool PekerjaLatar::mulai(std::function<void()> kerja)
{
    if (berjalan())
        return false;
    // isRunning() can turn false while the thread is still finishing, so wait before deleting.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_thread = QThread::create(std::move(kerja));
    m_thread->setObjectName(m_nama);
    // With `this` as context, the signal is emitted on this object's thread.
    connect(m_thread, &QThread::finished, this, [this] { Q_EMIT selesai(); });
    m_thread->start();
    return true;
}

} // namespace db
