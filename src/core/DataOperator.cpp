#include "DataOperator.h"

#include "common/Catatan.h"
#include "common/Teks.h"
#include "common/modEncrypt.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <QSqlRecord>

namespace DataOperator {

namespace {

const QString Tabel = QStringLiteral("MASTERUSER");

int indeksPengaturan()
{
    static const int i = Hak::indeks(Hak::Pengaturan.kolom());
    return i;
}

// Nama and Password, then every right: false, or true for a ticked box.
db::Row barisSimpan(const QString &nama, const QString &password, const Centang &hak)
{
    db::Row row{{QStringLiteral("Nama"), nama}, {QStringLiteral("Password"), password}};
    const auto semua = Hak::semua();
    for (std::size_t i = 0; i < semua.size(); ++i) {
        const bool benar = semua[i].jenis != Hak::Kotak::Tanpa && hak[i];
        row.append({semua[i].kolom(), benar ? Hak::teksDiberikan() : Hak::teksDitolak()});
    }
    return row;
}

// The column holds 250 characters; SQLite would store more, which no other copy expects.
bool terlaluPanjang(const QString &nama)
{
    return nama.toUcs4().size() > PanjangNamaMaks;
}

// The number of operators; nullopt when the table cannot be read.
std::optional<qint64> jumlahOperator()
{
    db::Query q(QStringLiteral("SELECT count(*) FROM MASTERUSER"));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

// Writes a row; a name that another operator already has (the key treats names that differ only
// in letter case as one) is refused by the key under the write lock, so no other copy can take
// the name between a check and the write.
template <class Tulis>
bool tulisKecualiNamaGanda(Tulis tulis)
{
    try {
        tulis();
        return true;
    } catch (const db::DbError &e) {
        if (e.jenis() != db::DbError::Jenis::KunciGanda)
            throw;
        return false;
    }
}

// An operator other than `nama` holds the settings right.
bool adaPemegangPengaturanLain(const QString &nama)
{
    db::Query q(QStringLiteral("SELECT pengaturan FROM MASTERUSER WHERE Nama <> ?"));
    q.bind(nama).run();
    while (q.next())
        if (Hak::diberikan(q.value(0)))
            return true;
    q.selesaiBaca();
    return false;
}

// The checks of a delete, on the rows as they are now.
Hasil cekHapus(const QString &nama)
{
    db::Query q(QStringLiteral("SELECT pengaturan FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama).run();
    if (!q.next())
        return Hasil::TidakDitemukan;
    if (Hak::diberikan(q.value(0)) && !adaPemegangPengaturanLain(nama))
        return Hasil::PengaturanTerakhir;
    return Hasil::Berhasil;
}

// The password an edit with empty boxes keeps: a hash stays as it is; an older code form (or an
// empty value) becomes the hash of the password it stands for, so the same password still logs
// in. A code form that cannot be read at all is left as it is.
QString passwordTetap(const QString &tersimpan)
{
    if (modEncrypt::AdalahHash(tersimpan))
        return tersimpan;
    QString polos;
    if (!modEncrypt::DecryptChecked(tersimpan, &polos))
        return tersimpan;
    return modEncrypt::HashPassword(polos);
}

} // namespace

std::optional<QList<Baris>> daftar()
{
    try {
        return semua();
    } catch (const db::DbError &e) {
        Catatan::gagal("operator list", e);
        return std::nullopt;
    }
}

QList<Baris> semua()
{
    // The order the rows were written in (the key's index would otherwise sort them by name).
    db::Query q(QStringLiteral("SELECT * FROM MASTERUSER ORDER BY rowid"));
    q.run();
    const QSqlRecord r = q.raw().record();
    const int iNama = r.indexOf(QStringLiteral("Nama"));
    const int iTelepon = r.indexOf(QStringLiteral("Telepon"));
    std::vector<int> iHak;
    for (const Hak::Kolom &b : Hak::semua())
        iHak.push_back(r.indexOf(b.kolom()));
    QList<Baris> hasil;
    while (q.next()) {
        Baris b;
        b.nama = iNama >= 0 ? q.text(iNama) : QString();
        b.telepon = iTelepon >= 0 ? q.text(iTelepon) : QString();
        for (const int i : iHak)
            b.hak << (i >= 0 ? q.text(i) : QString());
        hasil << b;
    }
    // A page that fails further on ends the rows as the end of the table would.
    q.selesaiBaca();
    return hasil;
}

Termuat muat(const QString &nama)
{
    Termuat t;
    db::Query q(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama).run();
    if (!q.next())
        return t;
    const QSqlRecord r = q.raw().record();
    t.ada = true;
    t.nama = q.text(r.indexOf(QStringLiteral("Nama")));
    const auto semua = Hak::semua();
    for (std::size_t i = 0; i < semua.size(); ++i) {
        const int kolom = r.indexOf(semua[i].kolom());
        t.hak[i] = kolom >= 0 && Hak::diberikan(q.value(kolom));
    }
    return t;
}

Hasil simpanBaru(const Isian &isian)
{
    Hak::wajib(Hak::Pengaturan);
    const bool pengaturan = isian.hak[indeksPengaturan()];
    // The first operator is the one who can reach the settings later: he must hold them. Rows
    // that cannot be counted may be none.
    if (!pengaturan && jumlahOperator().value_or(0) == 0)
        return Hasil::PerluPengaturan;
    const QString nama = Teks::trim(isian.nama);
    if (nama.isEmpty())
        return Hasil::NamaKosong;
    if (isian.password1 != isian.password2)
        return Hasil::PasswordBeda;
    if (terlaluPanjang(nama))
        return Hasil::NamaTerlaluPanjang;

    // The slow hash is made before the write lock is taken.
    const QString hash = modEncrypt::HashPassword(isian.password1);
    db::Transaksi trx;
    // Again under the write lock: the unnamed operator of the first run holds the right only
    // while no other copy has written an operator meanwhile.
    Hak::wajib(Hak::Pengaturan);
    const bool pertama = db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).toLongLong() == 0;
    if (!pengaturan && pertama)
        return Hasil::PerluPengaturan;
    if (!tulisKecualiNamaGanda([&] { posting::tambah(Tabel, barisSimpan(nama, hash, isian.hak)); }))
        return Hasil::NamaSudahAda;
    trx.commit();
    // The login-free first run goes on as the operator it has just made: every right was
    // granted only while the table was empty, from now on that operator's own count.
    if (pertama && ModVariableGlobal::strNamaUser.isEmpty())
        ModVariableGlobal::strNamaUser = nama;
    return Hasil::Berhasil;
}

Hasil simpanEdit(const QString &kunci, const Isian &isian)
{
    Hak::wajib(Hak::Pengaturan);
    const QString nama = Teks::trim(isian.nama);
    if (nama.isEmpty())
        return Hasil::NamaKosong;
    if (isian.password1 != isian.password2)
        return Hasil::PasswordBeda;
    if (terlaluPanjang(nama))
        return Hasil::NamaTerlaluPanjang;
    std::optional<QString> hashBaru;
    if (!isian.password1.isEmpty())
        hashBaru = modEncrypt::HashPassword(isian.password1);

    db::Transaksi trx;
    db::Query q(QStringLiteral("SELECT Password, pengaturan FROM MASTERUSER WHERE Nama = ?"));
    q.bind(kunci).run();
    if (!q.next())
        return Hasil::TidakDitemukan;
    const QString tersimpan = q.text(0);
    const bool memegang = Hak::diberikan(q.value(1));
    q.raw().finish();
    if (memegang && !isian.hak[indeksPengaturan()] && !adaPemegangPengaturanLain(kunci))
        return Hasil::PengaturanTerakhir;
    const QString password = hashBaru ? *hashBaru : passwordTetap(tersimpan);
    int diubah = 0;
    if (!tulisKecualiNamaGanda([&] {
            diubah = posting::ubah(Tabel, barisSimpan(nama, password, isian.hak), QStringLiteral("Nama = ?"), {kunci});
        }))
        return Hasil::NamaSudahAda;
    if (diubah < 1)
        return Hasil::TidakDitemukan;
    trx.commit();
    // The operator at work renamed himself: the run goes on as him, under his new name.
    if (!kunci.isEmpty() && kunci == ModVariableGlobal::strNamaUser)
        ModVariableGlobal::strNamaUser = nama;
    return Hasil::Berhasil;
}

Hasil periksaHapus(const QString &nama)
{
    Hak::wajib(Hak::Pengaturan);
    return cekHapus(nama);
}

Hasil hapus(const QString &nama)
{
    Hak::wajib(Hak::Pengaturan);
    db::Transaksi trx;
    const Hasil cek = cekHapus(nama);
    if (cek != Hasil::Berhasil)
        return cek;
    if (db::execute(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama = ?"), {nama}) < 1)
        return Hasil::TidakDitemukan;
    trx.commit();
    return Hasil::Berhasil;
}

Hasil rubahPassword(const QString &nama, const QString &lama, const QString &baru1, const QString &baru2)
{
    Hak::wajib(Hak::Psw);
    QString namaTersimpan;
    QString tersimpan;
    {
        db::Query q(QStringLiteral("SELECT Nama, Password FROM MASTERUSER WHERE Nama = ?"));
        q.bind(nama).run();
        if (!q.next())
            return Hasil::TidakDitemukan;
        namaTersimpan = q.text(0);
        tersimpan = q.text(1);
    }
    // The row is found without regard to letter case, but the name must be typed as stored.
    if (namaTersimpan != nama || !modEncrypt::CocokPassword(lama, tersimpan))
        return Hasil::PasswordLamaSalah;
    if (baru1 != baru2)
        return Hasil::PasswordBeda;

    const QString hash = modEncrypt::HashPassword(baru1);
    db::Transaksi trx;
    // The password that matched must still be the stored one: a change made meanwhile by another
    // copy is not overwritten by a check against the password it replaced.
    {
        db::Query q(QStringLiteral("SELECT Password FROM MASTERUSER WHERE Nama = ?"));
        q.bind(namaTersimpan).run();
        if (!q.next())
            return Hasil::TidakDitemukan;
        if (q.text(0) != tersimpan)
            return Hasil::PasswordLamaSalah;
    }
    posting::ubah(Tabel, {{QStringLiteral("Password"), hash}}, QStringLiteral("Nama = ?"), {namaTersimpan});
    trx.commit();
    return Hasil::Berhasil;
}

} // namespace DataOperator
