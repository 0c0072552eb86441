/*
 * Hands out customer codes and appends a customer row, both behind the same right. simpan checks
 * the input first, then looks for the code and inserts inside one transaction, and reports bad
 * input, a taken code or a database error as a Hasil. A code drawn by kodeOtomatis is recorded at
 * once, so it is used up even if no customer is saved with it.
 */
#include "PelangganUmum.h"

#include "common/Catatan.h"

#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/KodeAuto.h"
#include "posting/PenulisBaris.h"

namespace PelangganUmum {

QString kodeOtomatis()
{
    Hak::wajib(Hak::PenjualanA);
    return KodeAuto::ambil(KodeAuto::pelanggan());
}

QString kodeTersimpan(const QString &kode)
{
    return Teks::trim(kode);
}

Hasil simpan(const Data &data)
{
    // Outside the try block, so a missing right reaches the caller as an exception and not as
    // Hasil::Gagal.
    Hak::wajib(Hak::PenjualanA);
    const QString kode = kodeTersimpan(data.kode);
    if (kode.isEmpty())
        return Hasil::KodeKosong;
    if (data.nama.isEmpty())
        return Hasil::NamaKosong;
    try {
        // Immediate takes the write lock before the SELECT, so no other connection can add the
        // same code between the check and the insert.
        db::Transaksi trx(db::Transaksi::Immediate);
        // The key compares codes as the column does (without regard to letter case).
        if (db::scalar(QStringLiteral("SELECT 1 FROM MASTERPELANGGAN WHERE Kode = ? LIMIT 1"), {kode}).isValid())
            return Hasil::KodeSudahAda;
        posting::tambah(QStringLiteral("MASTERPELANGGAN"), {
                                                          {QStringLiteral("Kode"), kode},
                                                          {QStringLiteral("Nama"), data.nama},
                                                          {QStringLiteral("Alamat"), data.alamat},
                                                          {QStringLiteral("Telpon"), data.telpon},
                                                          {QStringLiteral("SaldoPiutang"), QStringLiteral("")},
                                                          {QStringLiteral("PIUTANG"), QStringLiteral("")},
                                                          {QStringLiteral("Keterangan"), data.keterangan},
                                                      });
        trx.commit();
    } catch (const db::DbError &e) {
        Catatan::gagal("PelangganUmum", e);
        return Hasil::Gagal;
    }
    return Hasil::Tersimpan;
}

} // namespace PelangganUmum
