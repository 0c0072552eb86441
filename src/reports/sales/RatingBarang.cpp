#include "RatingBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/EksporTabel.h"
#include "core/Saringan.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/PekerjaLatar.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "posting/PenulisBaris.h"
#include "reports/BingkaiLaporan.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace RatingBarang {

namespace {

const QString Tabel = QStringLiteral("RatingBarang_Temp");

// A code's sale lines and the sum of their quantities. The sum carries the rounding error of its
// additions beside it (Neumaier's summation), so that it comes out the same whichever stretches
// of rows were counted apart and in which order they were joined.
struct Angka2
{
    qint64 transaksi = 0;
    double jumlah = 0;
    double koreksi = 0;

    void tambah(double x)
    {
        const double t = jumlah + x;
        koreksi += std::abs(jumlah) >= std::abs(x) ? (jumlah - t) + x : (x - t) + jumlah;
        jumlah = t;
    }
    void tambah(const Angka2 &lain)
    {
        transaksi += lain.transaksi;
        tambah(lain.jumlah);
        koreksi += lain.koreksi;
    }
    double terjual() const { return jumlah + koreksi; }
};

// The counts by code. The database compares codes without regard to the letter case of A to Z
// (its NOCASE rule), and so does this table: a code's key is its UTF-8 bytes with A to Z folded
// (no byte of a longer character lies in that range), blanks as they are. Open addressing over
// one array whose slots hold the key (a longer one in a block of its own) beside its counts: a
// million rows are counted without a node or a string made for each, and a code of up to 24
// bytes is found by touching its slot alone.
class PerKode
{
public:
    PerKode() : m_slot(1024) {}

    // Counts a row of the code with its quantity. The row is taken in a few rows later, in the
    // order given, its slot fetched from memory meanwhile while the database reads on.
    void tambah(QByteArrayView kode, double jumlah)
    {
        Tunda &t = m_tunda[m_baris % Tertunda];
        if (m_baris >= Tertunda)
            hitung(t);
        t.kunci.isi(kode);
        t.jumlah = jumlah;
#if defined(__GNUC__)
        __builtin_prefetch(&m_slot[size_t(t.kunci.hash) & (m_slot.size() - 1)], 1);
#endif
        ++m_baris;
    }
    // Takes in the rows still waiting: before the counts are read.
    void selesai()
    {
        for (size_t i = m_baris > Tertunda ? m_baris - Tertunda : 0; i < m_baris; ++i)
            hitung(m_tunda[i % Tertunda]);
        m_baris = 0;
    }
    // The counts of the code; 0 and 0 when it has none.
    Angka2 nilai(QByteArrayView kode)
    {
        m_cari.isi(kode);
        return cari(m_cari).angka;
    }
    // Adds the counts of another table, its codes joined with the same ones here.
    void gabung(const PerKode &lain)
    {
        Kunci k;
        for (const Slot &s : lain.m_slot) {
            if (s.tanda == 0)
                continue;
            k.teks.assign(lain.teks(s), s.panjang); // folded already
            k.hash = hashDari(k.teks.data(), k.teks.size());
            slotUntuk(k).angka.tambah(s.angka);
        }
    }

private:
    struct Kunci
    {
        std::string teks;
        quint64 hash = 0;
        void isi(QByteArrayView kode)
        {
            teks.assign(kode.data(), size_t(kode.size()));
            for (char &c : teks)
                if (c >= 'A' && c <= 'Z')
                    c = char(c + 32);
            hash = hashDari(teks.data(), teks.size());
        }
        quint32 tanda() const { return quint32(hash >> 32) | 1; }
    };
    struct Tunda
    {
        Kunci kunci;
        double jumlah = 0;
    };
    struct Slot
    {
        quint32 tanda = 0; // from the key's hash, never 0; 0: an empty slot
        quint32 panjang = 0;
        union {
            char pendek[24];
            size_t awal; // where a longer key lies in m_panjang
        };
        Angka2 angka;
    };
    static constexpr size_t Tertunda = 16;

    static quint64 hashDari(const char *k, size_t n)
    {
        // FNV-1a, mixed so that the low bits the slot is chosen by depend on every byte.
        quint64 h = 14695981039346656037ull;
        for (size_t i = 0; i < n; ++i)
            h = (h ^ quint8(k[i])) * 1099511628211ull;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        return h ^ (h >> 33);
    }
    const char *teks(const Slot &s) const { return s.panjang <= sizeof s.pendek ? s.pendek : m_panjang.data() + s.awal; }

    // The key's slot, or the empty slot where it would go.
    Slot &cari(const Kunci &k)
    {
        const quint32 tanda = k.tanda();
        const size_t sisa = m_slot.size() - 1;
        for (size_t i = size_t(k.hash) & sisa;; i = (i + 1) & sisa) {
            Slot &s = m_slot[i];
            if (s.tanda == 0
                || (s.tanda == tanda && s.panjang == k.teks.size()
                    && std::memcmp(teks(s), k.teks.data(), k.teks.size()) == 0))
                return s;
        }
    }
    // The key's slot, taken for it when it has none.
    Slot &slotUntuk(const Kunci &k)
    {
        Slot *s = &cari(k);
        if (s->tanda == 0) {
            s->tanda = k.tanda();
            s->panjang = quint32(k.teks.size());
            if (k.teks.size() <= sizeof s->pendek) {
                std::memcpy(s->pendek, k.teks.data(), k.teks.size());
            } else {
                s->awal = m_panjang.size();
                m_panjang.append(k.teks);
            }
            if (++m_jumlah * 2 > m_slot.size()) {
                tumbuh();
                s = &cari(k);
            }
        }
        return *s;
    }
    void hitung(const Tunda &t)
    {
        Angka2 &a = slotUntuk(t.kunci).angka;
        ++a.transaksi;
        a.tambah(t.jumlah);
    }
    void tumbuh()
    {
        std::vector<Slot> lama(m_slot.size() * 2);
        lama.swap(m_slot);
        const size_t sisa = m_slot.size() - 1;
        for (const Slot &s : lama) {
            if (s.tanda == 0)
                continue;
            size_t i = size_t(hashDari(teks(s), s.panjang)) & sisa;
            while (m_slot[i].tanda != 0)
                i = (i + 1) & sisa;
            m_slot[i] = s;
        }
    }

    std::vector<Slot> m_slot; // a power of two of them, at most half in use
    size_t m_jumlah = 0;
    std::string m_panjang; // the keys longer than a slot holds, one after the other
    Tunda m_tunda[Tertunda];
    size_t m_baris = 0; // rows given to tambah() since the last selesai()
    Kunci m_cari;
};


// A stretch of the rating rows by rowid, both ends included; the whole table when it has none.
struct Rentang
{
    bool semua = true;
    qint64 awal = 0, akhir = 0;
};

int bagianUntukUji = 0;

// The period's rating rows of a stretch counted by code, in one pass. Throws db::DbError.
void hitung(PerKode &jumlah, const QString &sumber, const QDate &mulai, const QDate &sampai, Rentang r,
            const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.hari("Tanggal", mulai, sampai);
    if (!r.semua)
        s.tambah(QStringLiteral("rowid BETWEEN ? AND ?"), {r.awal, r.akhir});
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT Kode, Rating2 FROM ") + sumber + s.where(), s.nilai(), db);
    while (q.next()) {
        const double terjual = q.angka(1).value_or(0.0);
        jumlah.tambah(q.textUtf8(0), terjual);
    }
    q.selesaiBaca();
    jumlah.selesai();
}

// The list's rows in their order: by the category text as daftarBaris() describes, from the
// rows as written (Kode, Nama, Kategori, Rating1, Rating2) and each row's quantity.
platform::ListRows urutkan(const platform::ListRows &dibaca, const std::vector<double> &terjual, bool semua)
{
    std::vector<qsizetype> urut(size_t(dibaca.size()));
    std::iota(urut.begin(), urut.end(), qsizetype(0));
    if (semua)
        std::stable_sort(urut.begin(), urut.end(),
                         [&](qsizetype x, qsizetype y) { return terjual[size_t(x)] > terjual[size_t(y)]; });
    platform::ListRows baris;
    baris.reserve(dibaca.size());
    for (const qsizetype i : urut) {
        baris.addNumber(baris.size() + 1);
        for (int k = 0; k < 5; ++k)
            baris.addUtf8(dibaca.utf8(i, k));
        baris.endRow();
    }
    return baris;
}

// The stretches of rowid the rating rows are counted in, one to a worker thread: one a core, at
// most four, and one for a small table; the last reaches the table's last row.
std::vector<Rentang> bagiRentang(const QString &sumber, const QSqlDatabase &db)
{
    // Apart: SQLite finds a lone min() or max() of the rowid at the table's end, both at once by
    // reading every row.
    const QVariant pertama = db::scalar(QStringLiteral("SELECT min(rowid) FROM ") + sumber, {}, db);
    const QVariant terakhir = db::scalar(QStringLiteral("SELECT max(rowid) FROM ") + sumber, {}, db);
    const qint64 awal = pertama.toLongLong(), akhir = terakhir.toLongLong();
    // The span in a wider type: rowids may run from below zero to the largest there is.
    const __int128 lebar = __int128(akhir) - awal + 1;
    constexpr qint64 BarisSebagian = 100000; // below this a stretch is not worth its connection
    const qint64 n = bagianUntukUji > 0
        ? bagianUntukUji
        : qint64(std::min<__int128>(std::clamp(QThread::idealThreadCount(), 1, 4), lebar / BarisSebagian + 1));
    if (n == 1)
        return {Rentang{}};
    std::vector<Rentang> r;
    for (qint64 k = 0; k < n; ++k)
        r.push_back({false, qint64(awal + lebar * k / n),
                     k + 1 == n ? std::numeric_limits<qint64>::max() : qint64(awal + lebar * (k + 1) / n - 1)});
    return r;
}

// The rebuild; with `ditulis` it also keeps the rows written as the list reads them back
// (Kode, Nama, Kategori, Rating1, Rating2) and each row's quantity by the codec.
void bangunDan(const Bangun &b, const QDate &mulai, const QDate &sampai, const QSqlDatabase &db,
               platform::ListRows *ditulis, std::vector<double> *terjual)
{
    db::requireIdentifier(b.sumber);
    db::requireIdentifier(b.tujuan);
    // The rating rows are counted in stretches of rowid, each on a connection of its own in a
    // worker thread, while this one empties the work table and reads the items: the transaction
    // writes only the work table and holds the file's write lock, so every count reads what it
    // would read here. Within a caller's transaction or on another connection than the shared
    // one they are counted here, and so they are when the path names another file than the one
    // open (put there since), and a stretch whose connection cannot be opened.
    const bool bersama = db.connectionName() == ModVariableGlobal::Koneksi().connectionName();
    // A file put at the path since the shared connection opened it is not the one written.
    const QString berkas = bersama && !db::Transaksi::berjalan(db) && ModKoneksi::diBerkasAktif(ModVariableGlobal::LokasiDatabase)
        ? ModVariableGlobal::LokasiDatabase
        : QString();
    // The work table is scratch, rebuilt from the rating rows by every run: its commit does not
    // wait for the disk (a crash may leave the previous run's rows, never a mix). The counts
    // start once the transaction is taken, so they read the rows as they are then.
    db::Transaksi trx(db::Transaksi::Immediate, db, db::Transaksi::Coretan);
    struct Bagian
    {
        Rentang rentang;
        PerKode jumlah;
        std::exception_ptr gagal;
        bool dihitung = false;
        // Last: on the way out, the worker ends before the counts it fills go.
        std::unique_ptr<db::PekerjaLatar> pekerja;
    };
    std::vector<Bagian> bagian(berkas.isEmpty() ? 1 : 0);
    if (!berkas.isEmpty()) {
        const std::vector<Rentang> rentang = bagiRentang(b.sumber, db);
        bagian.resize(rentang.size());
        for (size_t k = 0; k < rentang.size(); ++k) {
            Bagian &p = bagian[k];
            p.rentang = rentang[k];
            p.pekerja = std::make_unique<db::PekerjaLatar>(QStringLiteral("RatingBarang"));
            p.pekerja->mulai(berkas, [&p, &b, &mulai, &sampai](const QSqlDatabase &lain) {
                try {
                    hitung(p.jumlah, b.sumber, mulai, sampai, p.rentang, lain);
                    p.dihitung = true;
                } catch (...) {
                    p.gagal = std::current_exception();
                }
            }, {});
        }
    }
    db::execute(QStringLiteral("DELETE FROM ") + b.tujuan, {}, db);

    // The items, their code and name decrypted, every text as the field's UTF-8 bytes.
    platform::ListRows barang;
    {
        db::Query q = db::Query::siap(
            QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG ORDER BY rowid"), db);
        q.run();
        QByteArray sel;
        while (q.next()) {
            for (int k = 0; k < 2; ++k) {
                sel.resize(0);
                EnkripsiNamaBarang::DekripsiUtf8(q.textUtf8(k), sel);
                barang.addUtf8(sel);
            }
            for (int k = 2; k < 5; ++k)
                barang.addUtf8(q.textUtf8(k));
            if (b.stokAkhir)
                barang.addUtf8(Angka::polos(q.value(5)).toUtf8());
            barang.endRow();
        }
        q.selesaiBaca();
    }
    for (Bagian &p : bagian)
        if (p.pekerja)
            p.pekerja->tunggu();
    for (const Bagian &p : bagian)
        if (p.gagal)
            std::rethrow_exception(p.gagal);
    for (Bagian &p : bagian)
        if (!p.dihitung)
            hitung(p.jumlah, b.sumber, mulai, sampai, p.rentang, db);
    PerKode &jumlah = bagian.front().jumlah;
    for (size_t k = 1; k < bagian.size(); ++k)
        jumlah.gabung(bagian[k].jumlah);

    QStringList kolomTulis{QStringLiteral("Kode"),        QStringLiteral("Nama"),    QStringLiteral("Kategori"),
                           QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Rating1"),
                           QStringLiteral("Rating2")};
    if (b.stokAkhir)
        kolomTulis << QStringLiteral("StokAkhir");
    if (ditulis)
        ditulis->reserve(barang.size());
    if (terjual)
        terjual->reserve(size_t(barang.size()));
    qsizetype i = 0;
    QByteArray angka;
    posting::tulisSemuaUtf8(b.tujuan, kolomTulis, [&](posting::SelUtf8 &baris) {
        if (i == barang.size())
            return false;
        auto teks = [&](int k, QByteArrayView t) {
            baris.tambah(t);
            if (ditulis && k != 3 && k != 4) // not the supplier's code and name
                ditulis->addUtf8(t);
        };
        const Angka2 a = jumlah.nilai(barang.utf8(i, 0));
        for (int k = 0; k < 5; ++k)
            teks(k, barang.utf8(i, k));
        angka.resize(0);
        Angka::tulisUtf8(double(a.transaksi), angka);
        teks(5, angka);
        angka.resize(0);
        Angka::tulisUtf8(a.terjual(), angka);
        teks(6, angka);
        if (terjual)
            terjual->push_back(Angka::baca(angka.constData(), angka.size()));
        if (ditulis)
            ditulis->endRow();
        if (b.stokAkhir)
            baris.tambah(barang.utf8(i, 5));
        ++i;
        return true;
    }, db);
    trx.commit();
}

} // namespace

void proses(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    Hak::wajib(Hak::Laporan26);
    bangun({}, mulai, sampai, db);
}

platform::ListRows prosesDanDaftarSemua(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    Hak::wajib(Hak::Laporan26);
    platform::ListRows ditulis;
    std::vector<double> terjual;
    bangunDan({}, mulai, sampai, db, &ditulis, &terjual);
    return urutkan(ditulis, terjual, true);
}

void bangun(const Bangun &b, const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    bangunDan(b, mulai, sampai, db, nullptr, nullptr);
}

void aturBagianUntukUji(int bagian)
{
    bagianUntukUji = bagian;
}

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},
        {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 2200},
        {QStringLiteral("Jumlah Transaksi"), 2200},
        {QStringLiteral("Jumlah Item Terjual"), 2200},
    };
    return semua;
}

QList<QStringList> daftar(const QString &kategori, const QSqlDatabase &db)
{
    return daftarBaris(kategori, db).toList();
}

platform::ListRows daftarBaris(const QString &kategori, const QSqlDatabase &db)
{
    QString sql = QStringLiteral("SELECT Kode, Nama, Kategori, Rating1, Rating2 FROM RatingBarang_Temp");
    QVariantList nilai;
    const bool semua = Teks::tanpaFilter(kategori);
    if (!semua) {
        sql += QStringLiteral(" WHERE Kategori = ?");
        nilai << Teks::trim(kategori);
    }
    db::Query q = BingkaiLaporan::baca(sql + QStringLiteral(" ORDER BY rowid"), nilai, db);
    // The rows as written; every row is ranked by its quantity here (ANGKA's value, no value
    // 0), which spares the database a sort of the whole table by a function of a column.
    platform::ListRows dibaca;
    std::vector<double> terjual;
    QByteArray sementara;
    while (q.next()) {
        for (int k = 0; k < 3; ++k)
            dibaca.addUtf8(q.textUtf8(k));
        // The counts in their plain form; no value: the empty cell.
        for (int k = 3; k < 5; ++k) {
            sementara.resize(0);
            const std::optional<double> v = q.angka(k);
            if (v)
                Angka::tulisUtf8(*v, sementara);
            dibaca.addUtf8(sementara);
            if (k == 4)
                terjual.push_back(v.value_or(0.0));
        }
        dibaca.endRow();
    }
    q.selesaiBaca();
    return urutkan(dibaca, terjual, semua);
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 130);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 8;
    b.perHalaman = 60;
    b.ambang = 10;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::A, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},      {15, "Kode"},     {40, "Nama"},
                                                           {80, "Kategori"}, {100, "Jml Trs"}, {120, "Jumlah Item Terjual"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolKode));
        n.diTab(40, sel.value(KolNama));
        n.diTab(80, sel.value(KolKategori));
        n.diTab(100, sel.value(KolTransaksi));
        n.diTab(120, sel.value(KolTerjual));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        CetakLaporan::barisKosong(n);
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

platform::SpreadsheetResult ekspor()
{
    return EksporTabel::ekspor(Tabel, Hak::Laporan26);
}

} // namespace RatingBarang
