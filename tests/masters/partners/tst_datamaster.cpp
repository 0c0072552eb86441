// The five master sets without a window: what each list shows and in which order, what the
// search finds, what Edit loads, what a new row and an edit write (the balances the postings
// keep among them), the required boxes, the duplicate code, a row gone meanwhile and the
// rights the writers check themselves.
#include "MasterUji.h"

#include "db/ModVariableGlobal.h"
#include "posting/Saldo.h"
#include "support/TestSupport.h"

#include <QtTest>

using DataMaster::Hasil;
using DataMaster::Tabel;

Q_DECLARE_METATYPE(DataMaster::Tabel)

namespace {

const DataMaster::Definisi &def(Tabel t)
{
    return DataMaster::definisi(t);
}

QStringList kode(const QList<QStringList> &baris)
{
    return uji::kolom(baris, DataMaster::KolKode);
}

} // namespace

class TstDataMaster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }

    void kolomDanPesan();
    void daftarMitra();
    void daftarPelanggan();
    void daftarEtiket();
    void barisPertamaLebihDulu();
    void pencarian_data();
    void pencarian();
    void bacaUntukEdit();
    void yangDitulis_data();
    void yangDitulis();
    void saldoTetapSaatDiubahPosting_data();
    void saldoTetapSaatDiubahPosting();
    void kodeGandaDanGantiKode_data();
    void kodeGandaDanGantiKode();
    void isianWajib();
    void hilangSementara();
    void hakPenulis();
};

void TstDataMaster::kolomDanPesan()
{
    const DataMaster::Definisi &s = def(Tabel::Suplier);
    QCOMPARE(s.pesanKodeKosong(), QStringLiteral("isi kode Suplier "));
    QCOMPARE(s.pesanNamaKosong(), QStringLiteral("isi nama Suplier "));
    QCOMPARE(s.pesanTersimpan(), QStringLiteral("Data Suplier berhasil disimpan  "));
    QCOMPARE(s.pesanKodeSama(), QStringLiteral("Suplier dengan kode yang sama sudah ada dalam daftar   "));
    const DataMaster::Definisi &p = def(Tabel::Pelanggan);
    QCOMPARE(p.pesanKodeKosong(), QStringLiteral("isi kode pelanggan "));
    QCOMPARE(p.pesanTersimpan(), QStringLiteral("Data pelanggan berhasil disimpan  "));
    QCOMPARE(p.pesanKodeSama(), QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "));
    QCOMPARE(def(Tabel::Sales).pesanNamaKosong(), QStringLiteral("isi nama Sales "));
    QCOMPARE(def(Tabel::Dokter).pesanKodeSama(), QStringLiteral("Dokter dengan kode yang sama sudah ada dalam daftar   "));
    QCOMPARE(def(Tabel::Etiket).pesanTersimpan(), QStringLiteral("Data Etiket berhasil disimpan  "));

    // The columns of the lists, their captions and widths in twips.
    auto judul = [](Tabel t) {
        QStringList j;
        for (const DataMaster::Kolom &k : def(t).kolom)
            j << k.judul + u':' + QString::number(k.lebar);
        return j;
    };
    const QStringList mitra = {"NO:800",    "Kode:2000",   "Nama:2500",     "Alamat:4000",    "Telpon:2000",
                               "Email:2000", "Kontak:2000", "Rekening:2000", "Keterangan:4000"};
    QCOMPARE(judul(Tabel::Suplier), mitra);
    QCOMPARE(judul(Tabel::Sales), mitra);
    QCOMPARE(judul(Tabel::Dokter), mitra);
    QCOMPARE(judul(Tabel::Pelanggan), (QStringList{"NO:800", "Kode:2000", "Nama:2500", "Alamat:4000", "Telpon:2000",
                                                   "Keterangan:4000", "RatingTransaksi:3000", "RatingAkumulasi:3000"}));
    QCOMPARE(judul(Tabel::Etiket), (QStringList{"NO:800", "Kode:2000", "Etiket:8500"}));
}

void TstDataMaster::daftarMitra()
{
    testing::TestDatabase base;
    for (Tabel t : {Tabel::Suplier, Tabel::Sales, Tabel::Dokter}) {
        const DataMaster::Definisi &d = def(t);
        uji::tambah(d, {{"Kode", "9"}, {"Nama", "Sembilan"}, {"Alamat", QVariant()}, {"Rekening", "BCA 1"},
                        {"Keterangan", "catatan"}, {"SaldoHutang", "5000"}});
        uji::tambah(d, {{"Kode", "10"}, {"Nama", QVariant()}});
        uji::tambah(d, {{"Kode", "b2"}, {"Nama", "Bee"}});
        uji::tambah(d, {{"Kode", "B1"}, {"Nama", "Bee"}});
        const QList<QStringList> b = DataMaster::semua(d);
        // Every row, by code in text order without regard to letter case; the position first; a
        // column without a value is an empty cell; the balance is not shown.
        QCOMPARE(kode(b), (QStringList{"10", "9", "B1", "b2"}));
        QCOMPARE(uji::kolom(b, 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(b.at(1), (QStringList{"2", "9", "Sembilan", "", "", "", "", "BCA 1", "catatan"}));
        QCOMPARE(b.at(0).value(2), QString());
    }
}

void TstDataMaster::daftarPelanggan()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Pelanggan);
    uji::tambah(d, {{"Kode", "PLG0000011"}, {"Nama", "Ani"}, {"RatingTransaksi", "3"}, {"RatingAkumulasi", "750"}});
    uji::tambah(d, {{"Kode", "PLG0000012"}, {"Nama", "Budi"}});
    uji::tambah(d, {{"Kode", "PLG0000013"}, {"Nama", "Cici"}, {"RatingTransaksi", ""}, {"RatingAkumulasi", "1250.50 rupiah"}});
    // Rows without a name (an import may write them) are not in the full list.
    uji::tambah(d, {{"Kode", "PLG0000014"}, {"Nama", ""}});
    uji::tambah(d, {{"Kode", "PLG0000015"}, {"Nama", QVariant()}});
    const QList<QStringList> b = DataMaster::semua(d);
    QCOMPARE(kode(b), (QStringList{"PLG0000013", "PLG0000012", "PLG0000011"}));
    QCOMPARE(uji::kolom(b, 0), (QStringList{"1", "2", "3"}));
    // The two figures: read as numbers (the leading number, 0 for none) written plainly; never
    // set, two empty cells.
    QCOMPARE(b.at(0).mid(6), (QStringList{"0 kali transaksi", "Nilai Penjualan = 1250.5"}));
    QCOMPARE(b.at(1).mid(6), (QStringList{"", ""}));
    QCOMPARE(b.at(2).mid(6), (QStringList{"3 kali transaksi", "Nilai Penjualan = 750"}));
}

void TstDataMaster::daftarEtiket()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Etiket);
    uji::tambah(d, {{"Kode", "9"}, {"Nama", "3 x sehari\nsesudah makan"}, {"Alamat", "tidak dibaca"}});
    uji::tambah(d, {{"Kode", "10"}, {"Nama", "1 x sehari"}});
    QCOMPARE(DataMaster::semua(d), (QList<QStringList>{{"1", "10", "1 x sehari"}, {"2", "9", "3 x sehari\nsesudah makan"}}));
}

void TstDataMaster::barisPertamaLebihDulu()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Suplier);
    for (int i = 0; i < 250; ++i)
        uji::tambah(d, {{"Kode", QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))}, {"Nama", "Suplier"}});
    // The first hundred come as soon as they are read, the rest after them; numbered throughout.
    QList<qsizetype> bagian;
    QList<QStringList> semua;
    DataMaster::isi(d, [&](QList<QStringList> &&b) {
        bagian << b.size();
        semua.append(b);
    });
    QCOMPARE(bagian, (QList<qsizetype>{100, 150}));
    QCOMPARE(semua.at(100).value(0), QStringLiteral("101"));
    QCOMPARE(semua.last().value(1), QStringLiteral("S249"));
    bagian.clear();
    DataMaster::cari(d, QStringLiteral("S24"), [&](QList<QStringList> &&b) { bagian << b.size(); });
    QCOMPARE(bagian, (QList<qsizetype>{10}));
}

void TstDataMaster::pencarian_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<QStringList>("kode");
    for (Tabel t : {Tabel::Suplier, Tabel::Sales, Tabel::Dokter}) {
        const QString n = def(t).namaTabel;
        // The table's own order, not the code's.
        QTest::newRow(qPrintable(n + QStringLiteral(": empty text, every row"))) << t << "" << QStringList{"S2", "S1", "S3"};
        QTest::newRow(qPrintable(n + QStringLiteral(": across code and name"))) << t << "2bu" << QStringList{"S2"};
        QTest::newRow(qPrintable(n + QStringLiteral(": letter case"))) << t << "BUDI" << QStringList{"S2"};
        QTest::newRow(qPrintable(n + QStringLiteral(": balance searched"))) << t << "75000" << QStringList{"S1"};
        QTest::newRow(qPrintable(n + QStringLiteral(": account not searched"))) << t << "MANDIRI" << QStringList();
        QTest::newRow(qPrintable(n + QStringLiteral(": % is a wildcard"))) << t << "ja%ta" << QStringList{"S3"};
        QTest::newRow(qPrintable(n + QStringLiteral(": _ is a wildcard"))) << t << "s_" << QStringList{"S2", "S1", "S3"};
        QTest::newRow(qPrintable(n + QStringLiteral(": apostrophe"))) << t << "d'Arc" << QStringList{"S1"};
        QTest::newRow(qPrintable(n + QStringLiteral(": nothing"))) << t << "zzz" << QStringList();
    }
    QTest::newRow("customers: level searched") << Tabel::Pelanggan << "GOLD" << QStringList{"P1"};
    QTest::newRow("customers: the unnamed too") << Tabel::Pelanggan << "Jl. Kosong" << QStringList{"P2"};
    QTest::newRow("customers: every row, the unnamed too") << Tabel::Pelanggan << "" << QStringList{"P1", "P2"};
    QTest::newRow("labels: code then text") << Tabel::Etiket << "1B" << QStringList{"E1"};
    QTest::newRow("labels: address not searched") << Tabel::Etiket << "Alamat" << QStringList();
}

void TstDataMaster::pencarian()
{
    QFETCH(Tabel, tabel);
    QFETCH(QString, diketik);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(tabel);
    switch (tabel) {
    case Tabel::Pelanggan:
        uji::tambah(d, {{"Kode", "P1"}, {"Nama", "Ani"}, {"Level", "GOLD"}});
        uji::tambah(d, {{"Kode", "P2"}, {"Nama", ""}, {"Alamat", "Jl. Kosong"}});
        break;
    case Tabel::Etiket:
        uji::tambah(d, {{"Kode", "E1"}, {"Nama", "Bila perlu"}, {"Alamat", "Alamat"}});
        break;
    default:
        uji::tambah(d, {{"Kode", "S2"}, {"Nama", "Budi"}, {"Rekening", "MANDIRI 9"}});
        uji::tambah(d, {{"Kode", "S1"}, {"Nama", "Jeanne d'Arc"}, {"SaldoHutang", "75000"}, {"Alamat", QVariant()}});
        uji::tambah(d, {{"Kode", "S3"}, {"Nama", "PT Jaya"}, {"Alamat", "Jakarta"}});
        break;
    }
    QCOMPARE(::kode(DataMaster::hasilCari(d, diketik)), kode);
}

void TstDataMaster::bacaUntukEdit()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Sales);
    uji::tambah(d, {{"Kode", "S1"}, {"Nama", "Budi"}, {"Telpon", QVariant()}, {"SaldoHutang", "1500"}});
    const std::optional<DataMaster::Nilai> n = DataMaster::baca(d, QStringLiteral("S1"));
    QVERIFY(n);
    QCOMPARE(n->value("Nama"), QStringLiteral("Budi"));
    QCOMPARE(n->value("SaldoHutang"), QStringLiteral("1500"));
    QVERIFY(n->contains("Telpon"));
    QCOMPARE(n->value("Telpon"), QString()); // no value: an empty box
    QCOMPARE(n->size(), 9);
    QVERIFY(!DataMaster::baca(d, QStringLiteral("S9")));
    // A failed read is not "none".
    db::execute(QStringLiteral("DROP TABLE MASTERSALES"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, DataMaster::baca(d, QStringLiteral("S1")));
}

void TstDataMaster::yangDitulis_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::addColumn<QStringList>("baru");  // columns a new row writes
    QTest::addColumn<QStringList>("ubah");  // columns an edit writes
    const QStringList sembilan = {"Kode", "Nama", "Alamat", "Telpon", "Email", "Kontak", "Rekening", "SaldoHutang", "Keterangan"};
    QStringList tanpaSaldo = sembilan;
    tanpaSaldo.removeAll(QStringLiteral("SaldoHutang"));
    QTest::newRow("suppliers: the balance only for a new one") << Tabel::Suplier << sembilan << tanpaSaldo;
    QTest::newRow("sales staff: the balance carried back") << Tabel::Sales << sembilan << sembilan;
    QTest::newRow("doctors: the balance carried back") << Tabel::Dokter << sembilan << sembilan;
    QTest::newRow("customers") << Tabel::Pelanggan
                               << QStringList{"Kode", "Nama", "Alamat", "Telpon", "SaldoPiutang", "Keterangan"}
                               << QStringList{"Kode", "Nama", "Alamat", "Telpon", "Keterangan"};
    QTest::newRow("label texts") << Tabel::Etiket << QStringList{"Kode", "Nama"} << QStringList{"Kode", "Nama"};
}

void TstDataMaster::yangDitulis()
{
    QFETCH(Tabel, tabel);
    QFETCH(QStringList, baru);
    QFETCH(QStringList, ubah);
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(tabel);
    // A new row: the columns of its boxes as typed (a blank stays a blank), the hidden balance
    // box empty; every other column without a value.
    DataMaster::Nilai n;
    for (const QString &k : d.kolomIsian)
        n.insert(k, QStringLiteral(" ") + k + QStringLiteral(" "));
    n.insert(QStringLiteral("Kode"), QStringLiteral(" K1 "));
    for (const QString &saldo : {QStringLiteral("SaldoHutang"), QStringLiteral("SaldoPiutang")})
        if (n.contains(saldo))
            n.insert(saldo, QString());
    // The customers' PIUTANG is the same text as their SaldoPiutang, written by both saves.
    const bool salinan = tabel == Tabel::Pelanggan;
    if (salinan)
        n.insert(QStringLiteral("SaldoPiutang"), QStringLiteral("0 awal"));
    QVERIFY(DataMaster::simpanBaru(d, n).ok());
    const uji::Kolom tersimpan = uji::baris(d, QStringLiteral(" K1 "));
    QVERIFY(!tersimpan.isEmpty());
    for (auto it = tersimpan.constBegin(); it != tersimpan.constEnd(); ++it) {
        if (baru.contains(it.key()))
            QCOMPARE(it.value(), QVariant(n.value(it.key())));
        else if (salinan && it.key() == QLatin1String("PIUTANG"))
            QCOMPARE(it.value(), QVariant(QStringLiteral("0 awal")));
        else
            QVERIFY2(!it.value().isValid(), qPrintable(it.key()));
    }

    // Every column filled as another part of the program might, then an edit of every box.
    uji::Kolom penuh;
    for (auto it = tersimpan.constBegin(); it != tersimpan.constEnd(); ++it)
        penuh.insert(it.key(), QString(QStringLiteral("lama ") + it.key()));
    penuh.insert(QStringLiteral("Kode"), QStringLiteral("K2"));
    uji::tambah(d, penuh);
    DataMaster::Nilai edit;
    for (const QString &k : d.kolomIsian)
        edit.insert(k, QStringLiteral("baru ") + k);
    edit.insert(QStringLiteral("Kode"), QStringLiteral("K3"));
    QVERIFY(DataMaster::simpanEdit(d, QStringLiteral("K2"), edit).ok());
    QVERIFY(uji::baris(d, QStringLiteral("K2")).isEmpty()); // renamed
    const uji::Kolom diubah = uji::baris(d, QStringLiteral("K3"));
    for (auto it = diubah.constBegin(); it != diubah.constEnd(); ++it) {
        if (it.key() == QLatin1String("Kode"))
            continue;
        QString harap = ubah.contains(it.key()) ? QStringLiteral("baru ") + it.key() : QStringLiteral("lama ") + it.key();
        if (salinan && it.key() == QLatin1String("PIUTANG")) // the balance the edit kept
            harap = QStringLiteral("lama SaldoPiutang");
        QCOMPARE(it.value().toString(), harap);
    }
    QCOMPARE(uji::jumlah(d), 2);
}

void TstDataMaster::saldoTetapSaatDiubahPosting_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::newRow("supplier") << Tabel::Suplier;
    QTest::newRow("customer") << Tabel::Pelanggan;
}

// A purchase (or a credit sale) that raises the balance between the edit's load and its save
// keeps its amount.
void TstDataMaster::saldoTetapSaatDiubahPosting()
{
    QFETCH(Tabel, tabel);
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(tabel);
    const QString saldo = tabel == Tabel::Suplier ? QStringLiteral("SaldoHutang") : QStringLiteral("SaldoPiutang");
    const posting::Pihak pihak = tabel == Tabel::Suplier ? posting::Pihak::Suplier : posting::Pihak::Pelanggan;
    uji::tambah(d, {{"Kode", "X1"}, {"Nama", "Lama"}, {saldo, "100000"}});
    DataMaster::Nilai n = *DataMaster::baca(d, QStringLiteral("X1"));
    QCOMPARE(n.value(saldo), QStringLiteral("100000"));
    QVERIFY(posting::ubahPihak(pihak, QStringLiteral("X1"), {posting::saldo(pihak, 25000)}));
    n.insert(QStringLiteral("Nama"), QStringLiteral("Baru"));
    QVERIFY(DataMaster::simpanEdit(d, QStringLiteral("X1"), n).ok());
    const uji::Kolom b = uji::baris(d, QStringLiteral("X1"));
    QCOMPARE(b.value("Nama").toString(), QStringLiteral("Baru"));
    QCOMPARE(b.value(saldo).toString(), QStringLiteral("125000"));
    // Its copy follows the stored balance, not the one the edit loaded.
    if (tabel == Tabel::Pelanggan)
        QCOMPARE(b.value("PIUTANG").toString(), QStringLiteral("125000"));
}

void TstDataMaster::kodeGandaDanGantiKode_data()
{
    QTest::addColumn<Tabel>("tabel");
    for (Tabel t : DataMaster::semuaTabel())
        QTest::newRow(def(t).namaTabel.toLatin1()) << t;
}

void TstDataMaster::kodeGandaDanGantiKode()
{
    QFETCH(Tabel, tabel);
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(tabel);
    uji::tambah(d, uji::contoh(d, QStringLiteral("ABC"), QStringLiteral("Pertama")));
    uji::tambah(d, uji::contoh(d, QStringLiteral("DEF"), QStringLiteral("Kedua")));
    const uji::Kolom abc = uji::baris(d, QStringLiteral("ABC"));
    const uji::Kolom def_ = uji::baris(d, QStringLiteral("DEF"));
    // A code in another letter case is the same code: the key refuses it and the row stays.
    DataMaster::Nilai n = *DataMaster::baca(d, QStringLiteral("DEF"));
    n.insert(QStringLiteral("Kode"), QStringLiteral("abc"));
    QCOMPARE(DataMaster::simpanBaru(d, n).hasil, Hasil::KodeSudahAda);
    // Renaming onto it likewise: neither row changes.
    QCOMPARE(DataMaster::simpanEdit(d, QStringLiteral("DEF"), n).hasil, Hasil::KodeSudahAda);
    QCOMPARE(uji::baris(d, QStringLiteral("ABC")), abc);
    QCOMPARE(uji::baris(d, QStringLiteral("DEF")), def_);
    QCOMPARE(uji::jumlah(d), 2);
    // Renaming to a free code renames the row in place: the list has it in its new place.
    n.insert(QStringLiteral("Kode"), QStringLiteral("AAA"));
    QVERIFY(DataMaster::simpanEdit(d, QStringLiteral("DEF"), n).ok());
    const QStringList harap = d.urutan.endsWith(QLatin1String("DESC")) ? QStringList{"ABC", "AAA"} : QStringList{"AAA", "ABC"};
    QCOMPARE(kode(DataMaster::semua(d)), harap);
}

void TstDataMaster::isianWajib()
{
    for (Tabel t : DataMaster::semuaTabel()) {
        const DataMaster::Definisi &d = def(t);
        DataMaster::Nilai n;
        // No code: the code's message, even with no name either.
        std::optional<DataMaster::Kekurangan> k = DataMaster::periksa(d, n);
        QVERIFY(k);
        QCOMPARE(k->kolom, QStringLiteral("Kode"));
        QCOMPARE(k->pesan, d.pesanKodeKosong());
        n.insert(QStringLiteral("Kode"), QStringLiteral("  "));
        k = DataMaster::periksa(d, n);
        QVERIFY(k);
        QCOMPARE(k->kolom, QStringLiteral("Nama"));
        QCOMPARE(k->pesan, d.pesanNamaKosong());
        // Blanks are characters.
        n.insert(QStringLiteral("Nama"), QStringLiteral(" "));
        QVERIFY(!DataMaster::periksa(d, n));
    }
}

void TstDataMaster::hilangSementara()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Dokter);
    // Another copy deleted the row: an edit writes nothing and adds no row, a delete removes
    // nothing; both say so.
    const DataMaster::Nilai n = {{"Kode", "D1"}, {"Nama", "dr. Ani"}};
    QCOMPARE(DataMaster::simpanEdit(d, QStringLiteral("D1"), n).hasil, Hasil::TidakDitemukan);
    QCOMPARE(DataMaster::hapus(d, QStringLiteral("D1")).hasil, Hasil::TidakDitemukan);
    QCOMPARE(uji::jumlah(d), 0);
    // A write the database refuses for another reason is no duplicate: its reason comes along.
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    const DataMaster::HasilTulis h = DataMaster::simpanBaru(d, n);
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(h.hasil, Hasil::Gagal);
    QVERIFY(h.galat && !db::barisAlasan(*h.galat).isEmpty());
    QCOMPARE(uji::jumlah(d), 0);
}

void TstDataMaster::hakPenulis()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = def(Tabel::Suplier);
    uji::tambah(d, uji::contoh(d, QStringLiteral("S1"), QStringLiteral("Satu")));
    uji::operatorDengan(QStringLiteral("tamu"), {QStringLiteral("suplierB")});
    const DataMaster::Nilai n = {{"Kode", "S2"}, {"Nama", "Dua"}};
    // The writers test the right themselves, whoever calls them.
    for (const QString &nama : {QStringLiteral("tamu"), QStringLiteral("tanpa baris")}) {
        ModVariableGlobal::strNamaUser = nama;
        QCOMPARE(DataMaster::simpanBaru(d, n).hasil, Hasil::TidakBerhak);
        QCOMPARE(DataMaster::hapus(d, QStringLiteral("S1")).hasil, Hasil::TidakBerhak);
    }
    QCOMPARE(uji::jumlah(d), 1);
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");
    QVERIFY(DataMaster::simpanEdit(d, QStringLiteral("S1"), {{"Kode", "S1"}, {"Nama", "Satu lagi"}}).ok());
    ModVariableGlobal::strNamaUser = QStringLiteral("tanpa baris");
    QCOMPARE(DataMaster::simpanEdit(d, QStringLiteral("S1"), n).hasil, Hasil::TidakBerhak);
    QCOMPARE(uji::baris(d, QStringLiteral("S1")).value("Nama").toString(), QStringLiteral("Satu lagi"));
}

QTEST_GUILESS_MAIN(TstDataMaster)
#include "tst_datamaster.moc"
