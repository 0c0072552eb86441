#include "ImportData.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "common/Catatan.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "posting/PenulisBaris.h"

#include <QElapsedTimer>
#include <QHash>
#include <memory>

namespace ImportData {

namespace {

enum class Jalan { Disimpan, Diubah, Dilewati, Ditolak };

// What became of a row, and why a refused row was refused (for the operator).
struct Nasib
{
    Jalan jalan;
    QString alasan;
};

Nasib tolak(const QString &alasan)
{
    return {Jalan::Ditolak, alasan};
}

const Nasib Disimpan{Jalan::Disimpan, {}};
const Nasib Diubah{Jalan::Diubah, {}};
const Nasib Dilewati{Jalan::Dilewati, {}};

QString alasanKunci()
{
    return QStringLiteral("Kode ini sudah dipakai.");
}

QString alasanDatabase()
{
    return QStringLiteral("Database menolak baris ini.");
}

// The reason the first refused row of a run was refused, for the log (one line per import,
// not one per row).
thread_local QString alasanTolakPertama;

enum class Tulis { Ok, KunciGanda, Ditolak };

// Runs the one write of a row: whether it ran, or the database refused the row (a key that is
// there already, any other constraint of that row). Any other failure (a missing table or
// column, busy past the wait, read-only, a full disk, a damaged file) would fail every later row
// too: it is thrown on and stops the import.
template <class F>
Tulis tulisSatu(F &&tulis)
{
    try {
        tulis();
        return Tulis::Ok;
    } catch (const db::DbError &e) {
        if (!e.barisDitolak())
            throw;
        if (alasanTolakPertama.isEmpty())
            alasanTolakPertama = e.reason();
        return e.jenis() == db::DbError::Jenis::KunciGanda ? Tulis::KunciGanda : Tulis::Ditolak;
    }
}

// A preview row from the column of its first field on.
struct Baris
{
    const QStringList &sel;
    int awal;
};

QString sel(const Baris &baris, int k)
{
    return baris.sel.value(baris.awal + k);
}

bool terisi(const Baris &baris, int k)
{
    return !Teks::trim(sel(baris, k)).isEmpty();
}

QVariant angka(const QString &teks)
{
    return Angka::baca(teks);
}

// The first of the number cells `kolom` that the codec flags (too large, NaN, hexadecimal,
// digits of another script): the refusal naming its column. Such a cell is not read as 0.
std::optional<QString> angkaTakTerbaca(const Baris &baris, Sasaran sasaran, std::initializer_list<int> kolom)
{
    for (int k : kolom)
        if (Angka::periksaKetikan(sel(baris, k)) != Angka::Ketikan::Sah)
            return Teks::trim(Angka::pesanKetikan(DefinisiImport::definisi(sasaran).kolom.value(k).judul)) + u'.';
    return std::nullopt;
}

// The first of the cells `kolom` longer than a cell can hold (the table keeps one character more
// of it than PanjangSel, ImportXLS.h): the refusal naming its column. Such a cell is cut; a value
// the import stores or reads whole is not stored cut.
std::optional<QString> terlaluPanjang(const Baris &baris, Sasaran sasaran, std::initializer_list<int> kolom)
{
    for (int k : kolom)
        if (sel(baris, k).size() > ImportXLS::PanjangSel)
            return QStringLiteral("Isi kolom %1 lebih dari %2 karakter.")
                .arg(DefinisiImport::definisi(sasaran).kolom.value(k).judul)
                .arg(ImportXLS::PanjangSel);
    return std::nullopt;
}

QString teks(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

class Penulis
{
public:
    virtual ~Penulis() = default;
    // Row i (from 1) of the preview. `bolehUbah`: the operator may change stored items.
    virtual Nasib tulis(int i, const Baris &baris, bool bolehUbah) = 0;
};

// The back office's item import: new items only; a code already stored is passed over. The
// code is the table's key, so the insert itself finds a stored code: the key refuses the row.
class PenulisBarang : public Penulis
{
public:
    explicit PenulisBarang(const QSqlDatabase &database)
        : m_db(database), m_sisip(QStringLiteral("MASTERBARANG"),
                  {QStringLiteral("Kode"), QStringLiteral("Kode2"), QStringLiteral("Nama"), QStringLiteral("Nama2"),
                   QStringLiteral("Kategori"), QStringLiteral("Satuan"), QStringLiteral("HargaBeli"),
                   QStringLiteral("HargaJual"), QStringLiteral("Jumlah"), QStringLiteral("SuplierKode"),
                   QStringLiteral("SuplierNama"), QStringLiteral("StokMin"), QStringLiteral("Expired"),
                   QStringLiteral("Lokasi"), QStringLiteral("DiskonPersen")},
                  database)
    {
    }

    Nasib tulis(int, const Baris &b, bool) override
    {
        // One code for the lookup and the row: trimmed and cut to 50 characters.
        const QString kode = Teks::trim(sel(b, 0)).left(50);
        if (kode.isEmpty())
            return Dilewati;
        const DataBarang::KunciTersimpan kunci = DataBarang::bentukKunci(kode, Teks::trim(sel(b, 1)));
        // The codes, names and texts are stored cut (to 50 characters, a name to its stored
        // form's 199); the numbers are read whole.
        std::optional<QString> salah = angkaTakTerbaca(b, Sasaran::Barang, {4, 5, 6, 9, 12});
        if (!salah)
            salah = terlaluPanjang(b, Sasaran::Barang, {4, 5, 6, 9, 12});
        if (salah)
            // An item already stored is passed over whatever the row holds.
            return tersimpan(kunci.kode) ? Dilewati : tolak(*salah);
        auto pendek = [&b](int k) { return teks(Teks::trim(sel(b, k)).left(50)); };
        // A cell that is not a date leaves the item without an expiry.
        const QDate expired = Tanggal::bacaRegional(sel(b, 10));
        const Tulis hasil = tulisSatu([&] {
            m_sisip.tulis({
            kunci.kode,
            kunci.kode2,
            kunci.nama,
            kunci.nama2,
            pendek(2),
            pendek(3),
            angka(sel(b, 4)),
            angka(sel(b, 5)),
            angka(sel(b, 6)),
            pendek(7),
            pendek(8),
            angka(sel(b, 9)),
            expired.isValid() ? QVariant(expired) : QVariant(),
            pendek(11),
            angka(sel(b, 12)),
            });
        });
        switch (hasil) {
        case Tulis::Ok:
            return Disimpan;
        case Tulis::KunciGanda:
            return Dilewati;
        case Tulis::Ditolak:
            break;
        }
        return tolak(alasanDatabase());
    }

private:
    bool tersimpan(const QString &kode)
    {
        db::Query q = db::Query::siap(QStringLiteral("SELECT 1 FROM MASTERBARANG WHERE Kode = ?"), m_db);
        q.bind(kode).run();
        const bool ada = q.next();
        q.selesai();
        return ada;
    }

    QSqlDatabase m_db;
    posting::PenulisBaris m_sisip;
};

// The item list's import: new and changed items, found by the code or by the name.
class PenulisMasterBarang : public Penulis
{
public:
    PenulisMasterBarang(const QSqlDatabase &database, const Permintaan &p)
        : m_db(database), m_mode(p.mode), m_hariIni(p.hariIni)
    {
    }

    Nasib tulis(int i, const Baris &b, bool bolehUbah) override
    {
        // Only codes that read as a number above 100000000 are items of this import.
        if (!(Angka::baca(sel(b, 0)) > 100000000.0))
            return Dilewati;
        if (const std::optional<QString> salah = angkaTakTerbaca(b, Sasaran::MasterBarang, {4, 5, 6}))
            return tolak(*salah);
        // Every value but the name (stored as its stored form's 199 characters) and the expiry
        // (today's date + 10000 days when it is filled) is stored or read whole.
        if (const std::optional<QString> salah =
                terlaluPanjang(b, Sasaran::MasterBarang, {0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}))
            return tolak(*salah);
        const QString kode = Teks::trim(sel(b, 0));
        const QString nama = Teks::trim(sel(b, 1));
        // The item the row names, by its stored code.
        const std::optional<QString> ada = cari(kode, nama);
        if (ada && !bolehUbah)
            return tolak(QStringLiteral("Anda tidak memiliki hak akses untuk mengubah data barang."));

        db::Row row;
        const DataBarang::KunciTersimpan kunci = DataBarang::bentukKunci(kode, Teks::hurufAwalBesar(nama));
        row << std::pair{QStringLiteral("Kode"), QVariant(kunci.kode)}
            << std::pair{QStringLiteral("Kode2"), QVariant(kunci.kode2)};
        if (!nama.isEmpty()) {
            const auto &penanda = EnkripsiNamaBarang::Penanda();
            static const int TokenA[6] = {1, 2, 3, 4, 5, 7};
            static const int TokenB[7] = {3, 1, 2, 5, 4, 6, 6};
            const QString a = penanda[size_t(TokenA[i % 6] - 1)];
            const QString bb = penanda[size_t(TokenB[i % 7] - 1)];
            const int p = i % 9;
            const QString dengan = kunci.nama.left(p) + a + kunci.nama.mid(p);
            row << std::pair{QStringLiteral("Nama"), QVariant(dengan)}
                << std::pair{QStringLiteral("Nama2"), QVariant(a + kunci.nama2 + bb)};
        }
        row << std::pair{QStringLiteral("Urut"), QVariant(teks(nama.left(1)))};
        auto tambahJikaTerisi = [&](int k, const QString &kolom, const QVariant &nilai) {
            if (terisi(b, k))
                row << std::pair{kolom, nilai};
        };
        tambahJikaTerisi(2, QStringLiteral("Kategori"), Teks::hurufAwalBesar(Teks::trim(sel(b, 2))));
        tambahJikaTerisi(3, QStringLiteral("Satuan"), Teks::hurufAwalBesar(Teks::trim(sel(b, 3))));
        tambahJikaTerisi(4, QStringLiteral("HargaBeli"), angka(sel(b, 4)));
        tambahJikaTerisi(5, QStringLiteral("HargaJual"), angka(sel(b, 5)));
        tambahJikaTerisi(6, QStringLiteral("Jumlah"), angka(sel(b, 6)));
        tambahJikaTerisi(7, QStringLiteral("SuplierKode"), Teks::trim(sel(b, 7)));
        tambahJikaTerisi(8, QStringLiteral("SuplierNama"), Teks::trim(sel(b, 8)));
        tambahJikaTerisi(9, QStringLiteral("StokMin"), Teks::trim(sel(b, 9)));
        // An empty cell keeps the stored expiry, and leaves a new item without one.
        if (terisi(b, 10)) {
            const QDate tanggal = Tanggal::bacaRegional(sel(b, 10));
            row << std::pair{QStringLiteral("Expired"), QVariant(tanggal.isValid() ? tanggal : m_hariIni.addDays(10000))};
        }
        tambahJikaTerisi(11, QStringLiteral("Lokasi"), Teks::trim(sel(b, 11)));
        tambahJikaTerisi(12, QStringLiteral("DiskonPersen"), Teks::trim(sel(b, 12)));
        tambahJikaTerisi(13, QStringLiteral("BarangJasa"), Teks::trim(sel(b, 13)));

        const Tulis hasil = tulisSatu([&] {
            if (ada)
                posting::ubah(QStringLiteral("MASTERBARANG"), row, QStringLiteral("Kode = ?"), {*ada}, m_db);
            else
                posting::tambah(QStringLiteral("MASTERBARANG"), row, m_db);
        });
        if (hasil != Tulis::Ok)
            return tolak(hasil == Tulis::KunciGanda ? alasanKunci() : alasanDatabase());
        if (m_mode == Mode::Nama && !nama.isEmpty()) {
            // The name now belongs to the item under its new code; a new item's name is found by
            // the rows after it, unless an earlier item holds that name already.
            const QString k = kunciNama(nama);
            if (ada || !m_nama.contains(k))
                m_nama.insert(k, kunci.kode);
        }
        return ada ? Diubah : Disimpan;
    }

private:
    static QString kunciNama(const QString &nama)
    {
        return nama.left(EnkripsiNamaBarang::PanjangMaks).toCaseFolded();
    }

    std::optional<QString> cari(const QString &kode, const QString &nama)
    {
        if (m_mode == Mode::Nama) {
            if (nama.isEmpty())
                return std::nullopt;
            if (!m_namaTerbaca)
                bacaNama();
            const auto it = m_nama.constFind(kunciNama(nama));
            return it == m_nama.cend() ? std::nullopt : std::optional<QString>(*it);
        }
        const QString tersimpan = EnkripsiNamaBarang::Enkripsi(kode);
        db::Query q = db::Query::siap(QStringLiteral("SELECT 1 FROM MASTERBARANG WHERE Kode = ?"), m_db);
        q.bind(tersimpan).run();
        const bool ketemu = q.next();
        q.selesai();
        return ketemu ? std::optional<QString>(tersimpan) : std::nullopt;
    }

    // The decoded name of every stored item; of two items with one name the first stored wins.
    void bacaNama()
    {
        m_namaTerbaca = true;
        db::Query q(m_db, QStringLiteral("SELECT Kode, Nama FROM MASTERBARANG ORDER BY rowid"));
        q.run();
        while (q.next()) {
            const QString nama = EnkripsiNamaBarang::Dekripsi(q.value(1));
            if (nama.isEmpty())
                continue;
            const QString k = kunciNama(nama);
            if (!m_nama.contains(k))
                m_nama.insert(k, q.text(0));
        }
        q.selesaiBaca();
    }

    QSqlDatabase m_db;
    Mode m_mode;
    QDate m_hariIni;
    QHash<QString, QString> m_nama; // the folded decoded name -> the stored code
    bool m_namaTerbaca = false;
};

// The partner imports: every row with a code is offered to the table; the key refuses a code
// already stored.
class PenulisMitra : public Penulis
{
public:
    PenulisMitra(const QSqlDatabase &database, Sasaran sasaran)
        : m_sasaran(sasaran), m_sisip(DefinisiImport::definisi(sasaran).tabel, kolom(sasaran), database)
    {
    }

    Nasib tulis(int, const Baris &b, bool) override
    {
        if (Teks::trim(sel(b, 0)).isEmpty())
            return Dilewati;
        if (m_sasaran == Sasaran::Pelanggan)
            if (const std::optional<QString> salah = angkaTakTerbaca(b, m_sasaran, {5, 6}))
                return tolak(*salah);
        const int n = int(kolom(m_sasaran).size());
        // Every value is stored as shown, or read as a number, whole.
        for (int k = 0; k < n; ++k)
            if (const std::optional<QString> salah = terlaluPanjang(b, m_sasaran, {k}))
                return tolak(*salah);
        QVariantList nilai;
        for (int k = 0; k < n; ++k) {
            // The customers' two ratings are numbers; every other value is stored as shown.
            if (m_sasaran == Sasaran::Pelanggan && k >= 5)
                nilai << angka(sel(b, k));
            else
                nilai << teks(sel(b, k));
        }
        switch (tulisSatu([&] { m_sisip.tulis(nilai); })) {
        case Tulis::Ok:
            return Disimpan;
        case Tulis::KunciGanda:
            return tolak(alasanKunci());
        case Tulis::Ditolak:
            break;
        }
        return tolak(alasanDatabase());
    }

    static QStringList kolom(Sasaran sasaran)
    {
        switch (sasaran) {
        case Sasaran::Pelanggan:
            return {QStringLiteral("Kode"),       QStringLiteral("Nama"),
                    QStringLiteral("Alamat"),     QStringLiteral("Telpon"),
                    QStringLiteral("Keterangan"), QStringLiteral("RatingTransaksi"),
                    QStringLiteral("RatingAkumulasi")};
        case Sasaran::Etiket:
            return {QStringLiteral("Kode"), QStringLiteral("Nama")};
        default:
            return {QStringLiteral("Kode"),   QStringLiteral("Nama"),     QStringLiteral("Alamat"),
                    QStringLiteral("Telpon"), QStringLiteral("Email"),    QStringLiteral("Kontak"),
                    QStringLiteral("Rekening"), QStringLiteral("Keterangan")};
        }
    }

private:
    Sasaran m_sasaran;
    posting::PenulisBaris m_sisip;
};

std::unique_ptr<Penulis> buatPenulis(const QSqlDatabase &database, const Permintaan &p)
{
    switch (p.sasaran) {
    case Sasaran::Barang:
        return std::make_unique<PenulisBarang>(database);
    case Sasaran::MasterBarang:
        return std::make_unique<PenulisMasterBarang>(database, p);
    default:
        return std::make_unique<PenulisMitra>(database, p.sasaran);
    }
}

void hitung(Hasil &h, int baris, const Nasib &nasib)
{
    switch (nasib.jalan) {
    case Jalan::Disimpan:
        ++h.disimpan;
        break;
    case Jalan::Diubah:
        ++h.diubah;
        break;
    case Jalan::Dilewati:
        ++h.dilewati;
        break;
    case Jalan::Ditolak:
        ++h.ditolak;
        if (h.penolakan.size() < PenolakanDicatat)
            h.penolakan << Penolakan{baris, nasib.alasan};
        break;
    }
}

// The rights of the request's operator, read on the import's own connection (any failure to
// read them refuses).
struct HakImpor
{
    bool tambah = false;
    bool ubah = false;
};

HakImpor bacaHak(const QSqlDatabase &database, const Permintaan &p)
{
    HakImpor hak;
    hak.tambah = Hak::Dimiliki(hakTambah(p.sasaran), p.operatorSaatIni, database);
    hak.ubah = hak.tambah && p.sasaran == Sasaran::MasterBarang
               && Hak::Dimiliki(Hak::BarangB, p.operatorSaatIni, database);
    return hak;
}

bool tabelAda(const QSqlDatabase &database, const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                                     "COLLATE NOCASE"),
                      {tabel}, database)
               .toLongLong()
           > 0;
}

} // namespace

QString barisHitungan(const Hasil &h)
{
    return QStringLiteral("Disimpan %1, diubah %2, dilewati %3, ditolak %4")
        .arg(h.disimpan)
        .arg(h.diubah)
        .arg(h.dilewati)
        .arg(h.ditolak);
}

QString pesanAkhir(const QString &pesan, const Hasil &h)
{
    QString teks = pesan;
    if (h.dilewati > 0 || h.ditolak > 0 || h.berhenti)
        teks += u'\n' + barisHitungan(h);
    for (const Penolakan &t : h.penolakan)
        teks += u'\n' + QStringLiteral("Baris %1 ditolak: %2").arg(t.baris).arg(t.alasan);
    if (h.ditolak > h.penolakan.size() && !h.penolakan.isEmpty())
        teks += u'\n' + QStringLiteral("... dan %1 baris lain ditolak.").arg(h.ditolak - h.penolakan.size());
    if (h.berhenti) {
        if (h.barisBerhenti <= 0)
            teks += u'\n' + QStringLiteral("Import tidak dijalankan. ") + h.keterangan;
        else
            teks += u'\n' + QStringLiteral("Import berhenti di baris %1. ").arg(h.barisBerhenti) + h.keterangan + u'\n'
                    + QStringLiteral("Baris %1 dan sesudahnya tidak disimpan.").arg(h.barisSelesai + 1);
    }
    return teks;
}

Mode modeDari(const QString &teks)
{
    const QString t = Teks::trim(teks);
    if (Teks::samaTanpaHuruf(t, QStringLiteral("normal")) || Teks::samaTanpaHuruf(t, QStringLiteral("UPDATE COLOM 1 BASED")))
        return Mode::Kode;
    if (Teks::samaTanpaHuruf(t, QStringLiteral("UPDATE COLOM 2 BASED")))
        return Mode::Nama;
    return Mode::TidakDikenal;
}

Hak::Kolom hakTambah(Sasaran sasaran)
{
    switch (sasaran) {
    case Sasaran::Barang:
    case Sasaran::MasterBarang:
        return Hak::BarangA;
    case Sasaran::Pelanggan:
        return Hak::PelangganA;
    case Sasaran::Suplier:
        return Hak::SuplierA;
    case Sasaran::Dokter:
        return Hak::DokterA;
    case Sasaran::Sales:
        return Hak::SalesA;
    case Sasaran::Etiket:
        return Hak::EtiketA;
    }
    return Hak::BarangA;
}

QString pesanTanpaHak(Sasaran sasaran)
{
    return QStringLiteral("Anda tidak memiliki hak akses untuk menambah data ") + DefinisiImport::definisi(sasaran).namaObjek
           + QStringLiteral(".");
}

std::optional<QString> periksaHak(Sasaran sasaran)
{
    if (!Hak::Dimiliki(hakTambah(sasaran)))
        return pesanTanpaHak(sasaran);
    return std::nullopt;
}

Hasil jalankan(const QSqlDatabase &database, const Permintaan &p, std::atomic<int> *kemajuan)
{
    Hasil h;
    const int n = int(p.baris.size());
    if (p.sasaran == Sasaran::MasterBarang && p.mode == Mode::TidakDikenal) {
        // A mode the import does not know changes nothing.
        h.dilewati = n;
        h.barisSelesai = n;
        if (kemajuan)
            kemajuan->store(n);
        return h;
    }
    alasanTolakPertama.clear();
    const QString tabel = DefinisiImport::definisi(p.sasaran).tabel;
    // The row being written when a failure stops the import (0: none yet).
    int baris = 0;
    try {
        if (!tabelAda(database, tabel)) {
            h.berhenti = true;
            h.alasan = QStringLiteral("no table ") + tabel;
            h.keterangan = QStringLiteral("Tabel ") + tabel + QStringLiteral(" tidak ada di database ini.");
            return h;
        }
        const std::unique_ptr<Penulis> penulis = buatPenulis(database, p);
        int i = 0;
        do {
            // A transaction holds the write lock: it ends after a short while, so another copy
            // waiting to post a sale waits only that long.
            Hasil transaksi;
            db::Transaksi trx(db::Transaksi::Immediate, database);
            // The rights as they stand now: another copy may have changed them since the last
            // transaction.
            const HakImpor hak = bacaHak(database, p);
            if (!hak.tambah) {
                h.berhenti = true;
                h.barisBerhenti = i == 0 ? 0 : i + 1;
                h.alasan = QStringLiteral("the operator holds no add right");
                h.keterangan = pesanTanpaHak(p.sasaran);
                break;
            }
            QElapsedTimer waktu;
            waktu.start();
            const int akhir = std::min(n, i + std::max(1, p.barisPerTransaksi));
            for (int k = 0; i < akhir && (k == 0 || waktu.elapsed() < p.msPerTransaksi); ++i, ++k) {
                // Each row is written by one statement, which the database applies whole or not at
                // all: a refused row leaves nothing of itself, and the rows before and after stand.
                baris = i + 1;
                const QStringList sel = p.baris.row(i);
                hitung(transaksi, baris, penulis->tulis(baris, Baris{sel, p.kolomPertama}, hak.ubah));
                if (kemajuan)
                    kemajuan->store(baris);
            }
            trx.commit();
            h.disimpan += transaksi.disimpan;
            h.diubah += transaksi.diubah;
            h.dilewati += transaksi.dilewati;
            h.ditolak += transaksi.ditolak;
            for (const Penolakan &t : std::as_const(transaksi.penolakan))
                if (h.penolakan.size() < PenolakanDicatat)
                    h.penolakan << t;
            h.barisSelesai = i;
        } while (i < n);
    } catch (const db::DbError &e) {
        // Nothing of the transaction that failed stays; the ones committed before do.
        Catatan::gagal("import", e);
        h.berhenti = true;
        h.barisBerhenti = baris == 0 ? 0 : std::max(baris, h.barisSelesai + 1);
        h.alasan = e.reason();
        h.keterangan = db::barisAlasan(e);
        if (h.keterangan.isEmpty())
            h.keterangan = QStringLiteral("Database tidak bisa ditulis: ") + e.reason();
    }
    if (!alasanTolakPertama.isEmpty())
        Catatan::gagal("import: refused rows", QString::number(h.ditolak + h.dilewati)
                                                    + QStringLiteral(" rows refused or passed over by the key, the first: ")
                                                    + alasanTolakPertama);
    return h;
}

} // namespace ImportData
