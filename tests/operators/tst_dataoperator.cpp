// The operator records without windows: saving and loading the rights, the first-operator rule, names and duplicates, stored passwords, the delete that
// keeps the last settings holder, the rights each writer checks, and the password change.
#include "OperatorUji.h"

#include "common/modEncrypt.h"
#include "db/ModKoneksi.h"
#include "core/DataOperator.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <string>

using DataOperator::Hasil;
using operatoruji::nilai;

Q_DECLARE_METATYPE(DataOperator::Hasil)

namespace {

DataOperator::Isian isian(const QString &nama, const QString &password = QString(), const QStringList &hak = {})
{
    DataOperator::Isian i;
    i.nama = nama;
    i.password1 = password;
    i.password2 = password;
    for (const QString &k : hak)
        i.hak[Hak::indeks(k)] = true;
    return i;
}

// Every right as stored for one operator, in schema order.
QStringList tersimpan(const QString &nama)
{
    QStringList t;
    for (const QString &k : operatoruji::semuaKolom())
        t << nilai(nama, k).toString();
    return t;
}

} // namespace

class TstDataOperator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { ModKoneksi::TutupKoneksi(); }

    void simpanDanMuat_data();
    void simpanDanMuat();
    void operatorPertama();
    void namaDanKunci();
    void tulisGagalBukanNamaGanda();
    void namaLebihDari250Ditolak();
    void passwordSelaluHash();
    void hapusMenjagaPemegangPengaturan();
    void setiapPenulisMemeriksaHak();
    void rubahPassword_data();
    void rubahPassword();
    void daftarMenurutUrutanTulis();
};

void TstDataOperator::simpanDanMuat_data()
{
    QTest::addColumn<QStringList>("dicentang");
    QStringList semua = operatoruji::semuaKolom();
    QStringList tersembunyi;
    for (const Hak::Kolom &b : Hak::semua())
        if (b.jenis == Hak::Kotak::Tersembunyi)
            tersembunyi << b.kolom();
    QTest::newRow("every right") << semua;
    QTest::newRow("none") << QStringList();
    QTest::newRow("hidden ones only") << tersembunyi;
}

void TstDataOperator::simpanDanMuat()
{
    QFETCH(QStringList, dicentang);
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("kasir"), QString(), dicentang)), Hasil::Berhasil);

    // Every column is written: true for a ticked box, false for the rest and for every right
    // without a box, whatever it was given.
    const QStringList awal = tersimpan(QStringLiteral("kasir"));
    for (std::size_t i = 0; i < Hak::Jumlah; ++i) {
        const Hak::Kolom &b = Hak::semua()[i];
        const bool benar = b.jenis != Hak::Kotak::Tanpa && dicentang.contains(b.kolom());
        QCOMPARE(awal.at(int(i)), benar ? QStringLiteral("True") : QStringLiteral("False"));
    }

    // Loaded and saved again without a change: the same values, hidden rights included.
    const DataOperator::Termuat t = DataOperator::muat(QStringLiteral("kasir"));
    QVERIFY(t.ada);
    QCOMPARE(t.nama, QStringLiteral("kasir"));
    for (std::size_t i = 0; i < Hak::Jumlah; ++i)
        QCOMPARE(t.hak[i], awal.at(int(i)) == QLatin1String("True"));
    DataOperator::Isian ulang = isian(t.nama);
    ulang.hak = t.hak;
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("kasir"), ulang), Hasil::Berhasil);
    QCOMPARE(tersimpan(QStringLiteral("kasir")), awal);
}

void TstDataOperator::operatorPertama()
{
    testing::TestDatabase base;
    // The first run: no operator, every right. The first one must hold the settings.
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("admin"), QString(), {QStringLiteral("Barang")})),
             Hasil::PerluPengaturan);
    QCOMPARE(operatoruji::jumlah(), 0);
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("admin"), QString(), {QStringLiteral("pengaturan")})),
             Hasil::Berhasil);
    // The run goes on as the operator it made, with his rights; the unnamed operator (another
    // copy still in its first run) holds nothing from then on.
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("admin"));
    ModVariableGlobal::strNamaUser.clear();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::simpanBaru(isian(QStringLiteral("kasir"))));
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("kasir"))), Hasil::Berhasil);
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("admin")); // the second changes nothing
    QCOMPARE(operatoruji::jumlah(), 2);
    // Renaming himself, he stays the operator at work; renaming another changes nothing.
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("admin"), isian(QStringLiteral("Kepala"), QString(),
                                                                      {QStringLiteral("pengaturan")})),
             Hasil::Berhasil);
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("Kepala"));
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("kasir"), isian(QStringLiteral("kasir2"))), Hasil::Berhasil);
    QCOMPARE(ModVariableGlobal::strNamaUser, QStringLiteral("Kepala"));
    QVERIFY(Hak::Dimiliki(Hak::Pengaturan));
}

void TstDataOperator::namaDanKunci()
{
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("Kasir"))), Hasil::Berhasil);
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("KASIR"))), Hasil::NamaSudahAda);
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("   "))), Hasil::NamaKosong);
    DataOperator::Isian beda = isian(QStringLiteral("Budi"), QStringLiteral("abc"));
    beda.password2 = QStringLiteral("ABC");
    QCOMPARE(DataOperator::simpanBaru(beda), Hasil::PasswordBeda);
    QCOMPARE(operatoruji::jumlah(), 2);

    // Stored trimmed, and found again by the listed name.
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("  O'Neil "))), Hasil::Berhasil);
    QVERIFY(DataOperator::muat(QStringLiteral("O'Neil")).ada);
    // A rename to another operator's name (in another letter case) is refused; to his own name
    // in another letter case it is a rename.
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("O'Neil"), isian(QStringLiteral("kasir"))), Hasil::NamaSudahAda);
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("O'Neil"), isian(QStringLiteral("O'NEIL"))), Hasil::Berhasil);
    QCOMPARE(nilai(QStringLiteral("o'neil"), QStringLiteral("Nama")).toString(), QStringLiteral("O'NEIL"));

    // An older row saved with blanks around the name loads and saves under the one key it is
    // listed by, and is stored trimmed from then on.
    operatoruji::tulis(QStringLiteral(" lama "));
    const DataOperator::Termuat t = DataOperator::muat(QStringLiteral(" lama "));
    QVERIFY(t.ada);
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral(" lama "), isian(t.nama)), Hasil::Berhasil);
    QCOMPARE(nilai(QStringLiteral("lama"), QStringLiteral("Nama")).toString(), QStringLiteral("lama"));
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("hantu"), isian(QStringLiteral("hantu"))), Hasil::TidakDitemukan);
}

void TstDataOperator::tulisGagalBukanNamaGanda()
{
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON MASTERUSER BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::simpanBaru(isian(QStringLiteral("kasir"))));
    db::execute(QStringLiteral("DROP TRIGGER tolak"));
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON MASTERUSER BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::simpanEdit(QStringLiteral("admin"),
                                                                   isian(QStringLiteral("admin"), QString(),
                                                                         {QStringLiteral("pengaturan")})));
    QCOMPARE(operatoruji::jumlah(), 1);
}

void TstDataOperator::namaLebihDari250Ditolak()
{
    // The name column holds 250 characters: a longer name is refused and nothing is stored,
    // whether new or renamed; 250 (also after trimming) is stored whole.
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    const QString panjang(251, u'n');
    QCOMPARE(DataOperator::simpanBaru(isian(panjang)), Hasil::NamaTerlaluPanjang);
    QCOMPARE(operatoruji::jumlah(), 1);
    const QString pas(250, u'n');
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("  ") + pas + QStringLiteral(" "))), Hasil::Berhasil);
    QCOMPARE(nilai(pas, QStringLiteral("Nama")).toString(), pas);
    QCOMPARE(DataOperator::simpanEdit(pas, isian(panjang)), Hasil::NamaTerlaluPanjang);
    QCOMPARE(nilai(pas, QStringLiteral("Nama")).toString(), pas);
    // Characters, not UTF-16 units: 250 characters outside the basic plane fit.
    const QString emoji = QString::fromUcs4(std::u32string(250, U'\U0001F600').c_str(), 250);
    QCOMPARE(DataOperator::simpanEdit(pas, isian(emoji)), Hasil::Berhasil);
    QCOMPARE(operatoruji::jumlah(), 2);
}

void TstDataOperator::passwordSelaluHash()
{
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    auto password = [](const QString &nama) { return nilai(nama, QStringLiteral("Password")).toString(); };

    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("kasir"), QStringLiteral("rahasia"))), Hasil::Berhasil);
    QVERIFY(modEncrypt::AdalahHash(password(QStringLiteral("kasir"))));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("rahasia"), password(QStringLiteral("kasir"))));
    QVERIFY(!password(QStringLiteral("kasir")).contains(modEncrypt::Encrypt(QStringLiteral("rahasia"))));

    // An empty pair keeps the stored hash as it is.
    const QString hash = password(QStringLiteral("kasir"));
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("kasir"), isian(QStringLiteral("kasir"))), Hasil::Berhasil);
    QCOMPARE(password(QStringLiteral("kasir")), hash);
    // A typed pair replaces it.
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("kasir"), isian(QStringLiteral("kasir"), QStringLiteral("baru"))),
             Hasil::Berhasil);
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("baru"), password(QStringLiteral("kasir"))));

    // A new operator without a password: the hash of the empty one.
    QCOMPARE(DataOperator::simpanBaru(isian(QStringLiteral("tamu"))), Hasil::Berhasil);
    QVERIFY(modEncrypt::AdalahHash(password(QStringLiteral("tamu"))));
    QVERIFY(modEncrypt::CocokPassword(QString(), password(QStringLiteral("tamu"))));

    // An older code form kept by an empty pair becomes the hash of the same password.
    operatoruji::tulis(QStringLiteral("lama"), modEncrypt::Encrypt(QStringLiteral("Sandi 1")));
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("lama"), isian(QStringLiteral("lama"))), Hasil::Berhasil);
    QVERIFY(modEncrypt::AdalahHash(password(QStringLiteral("lama"))));
    QVERIFY(modEncrypt::CocokPassword(QStringLiteral("Sandi 1"), password(QStringLiteral("lama"))));
    QVERIFY(!modEncrypt::CocokPassword(QString(), password(QStringLiteral("lama"))));
}

void TstDataOperator::hapusMenjagaPemegangPengaturan()
{
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    operatoruji::tulis(QStringLiteral("kasir"));
    // A value that is not exactly the granted text holds nothing, here as everywhere.
    operatoruji::tulis(QStringLiteral("palsu"), QString(), {}, {QStringLiteral("pengaturan")});
    db::execute(QStringLiteral("UPDATE MASTERUSER SET pengaturan = 'true' WHERE Nama = 'palsu'"));

    QCOMPARE(DataOperator::periksaHapus(QStringLiteral("admin")), Hasil::PengaturanTerakhir);
    QCOMPARE(DataOperator::hapus(QStringLiteral("ADMIN")), Hasil::PengaturanTerakhir);
    // Nor may an edit take the right from him.
    QCOMPARE(DataOperator::simpanEdit(QStringLiteral("admin"), isian(QStringLiteral("admin"))),
             Hasil::PengaturanTerakhir);
    QCOMPARE(nilai(QStringLiteral("admin"), QStringLiteral("pengaturan")).toString(), QStringLiteral("True"));

    QCOMPARE(DataOperator::hapus(QStringLiteral("kasir")), Hasil::Berhasil);
    QCOMPARE(DataOperator::hapus(QStringLiteral("kasir")), Hasil::TidakDitemukan);
    QCOMPARE(operatoruji::jumlah(), 2);

    // With a second holder, the logged-in one may go.
    operatoruji::tulis(QStringLiteral("pemilik"), QString(), {QStringLiteral("pengaturan")});
    QCOMPARE(DataOperator::hapus(QStringLiteral("admin")), Hasil::Berhasil);
    QVERIFY(!nilai(QStringLiteral("admin"), QStringLiteral("Nama")).isValid());
}

void TstDataOperator::setiapPenulisMemeriksaHak()
{
    testing::TestDatabase base;
    operatoruji::tulis(QStringLiteral("admin"), QString(), {QStringLiteral("pengaturan")});
    operatoruji::tulis(QStringLiteral("kasir"), modEncrypt::Encrypt(QStringLiteral("k")), {QStringLiteral("Barang")});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    const QStringList awal = tersimpan(QStringLiteral("kasir"));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::simpanBaru(isian(QStringLiteral("baru"), QString(),
                                                                          {QStringLiteral("pengaturan")})));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak,
                             DataOperator::simpanEdit(QStringLiteral("kasir"), isian(QStringLiteral("kasir"), QString(),
                                                                                     {QStringLiteral("pengaturan")})));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::periksaHapus(QStringLiteral("admin")));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::hapus(QStringLiteral("admin")));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::rubahPassword(QStringLiteral("kasir"), QStringLiteral("k"),
                                                                       QStringLiteral("x"), QStringLiteral("x")));
    QCOMPARE(operatoruji::jumlah(), 2);
    QCOMPARE(tersimpan(QStringLiteral("kasir")), awal);
    QCOMPARE(nilai(QStringLiteral("kasir"), QStringLiteral("Password")).toString(),
             modEncrypt::Encrypt(QStringLiteral("k")));

    // A failed rights test refuses too.
    ModVariableGlobal::strNamaUser = QStringLiteral("admin");
    ModKoneksi::TutupKoneksi();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, DataOperator::simpanBaru(isian(QStringLiteral("baru"), QString(),
                                                                          {QStringLiteral("pengaturan")})));
}

void TstDataOperator::rubahPassword_data()
{
    QTest::addColumn<QString>("tersimpan"); // "hash" or "kode": the stored form of "Lama 1"
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("lama");
    QTest::addColumn<QString>("baru1");
    QTest::addColumn<QString>("baru2");
    QTest::addColumn<Hasil>("hasil");
    QTest::newRow("older code form") << "kode" << "Kasir1" << "Lama 1" << "Baru" << "Baru" << Hasil::Berhasil;
    QTest::newRow("hash") << "hash" << "Kasir1" << "Lama 1" << "Baru" << "Baru" << Hasil::Berhasil;
    QTest::newRow("both new empty") << "kode" << "Kasir1" << "Lama 1" << "" << "" << Hasil::Berhasil;
    QTest::newRow("name in other case") << "kode" << "KASIR1" << "Lama 1" << "Baru" << "Baru"
                                        << Hasil::PasswordLamaSalah;
    QTest::newRow("old in other case") << "hash" << "Kasir1" << "lama 1" << "Baru" << "Baru"
                                       << Hasil::PasswordLamaSalah;
    QTest::newRow("old with a trailing blank") << "kode" << "Kasir1" << "Lama 1 " << "Baru" << "Baru"
                                               << Hasil::PasswordLamaSalah;
    QTest::newRow("new boxes differ") << "kode" << "Kasir1" << "Lama 1" << "Baru" << "baru" << Hasil::PasswordBeda;
    QTest::newRow("wrong old, new differ") << "kode" << "Kasir1" << "salah" << "Baru" << "baru"
                                           << Hasil::PasswordLamaSalah;
    QTest::newRow("unknown name") << "kode" << "Hantu" << "Lama 1" << "Baru" << "Baru" << Hasil::TidakDitemukan;
    QTest::newRow("empty name") << "kode" << "" << "" << "Baru" << "Baru" << Hasil::TidakDitemukan;
}

void TstDataOperator::rubahPassword()
{
    QFETCH(QString, tersimpan);
    QFETCH(QString, nama);
    QFETCH(QString, lama);
    QFETCH(QString, baru1);
    QFETCH(QString, baru2);
    QFETCH(Hasil, hasil);
    testing::TestDatabase base;
    operatoruji::masukSebagaiAdmin();
    const QString awal = tersimpan == QLatin1String("hash") ? modEncrypt::HashPassword(QStringLiteral("Lama 1"))
                                                            : modEncrypt::Encrypt(QStringLiteral("Lama 1"));
    operatoruji::tulis(QStringLiteral("Kasir1"), awal);
    QCOMPARE(DataOperator::rubahPassword(nama, lama, baru1, baru2), hasil);
    const QString sekarang = nilai(QStringLiteral("Kasir1"), QStringLiteral("Password")).toString();
    if (hasil == Hasil::Berhasil) {
        QVERIFY(modEncrypt::AdalahHash(sekarang));
        QVERIFY(modEncrypt::CocokPassword(baru1, sekarang));
        QVERIFY(!modEncrypt::CocokPassword(lama, sekarang));
    } else {
        QCOMPARE(sekarang, awal);
    }
}

void TstDataOperator::daftarMenurutUrutanTulis()
{
    testing::TestDatabase base;
    QCOMPARE(DataOperator::daftar()->size(), 0);
    operatoruji::tulis(QStringLiteral("zaki"), QString(), {QStringLiteral("BarangA")});
    operatoruji::tulis(QStringLiteral("ani"), QString(), {}, {QStringLiteral("Barang")});
    db::execute(QStringLiteral("UPDATE MASTERUSER SET Telepon = '0274' WHERE Nama = 'ani'"));
    const QList<DataOperator::Baris> d = *DataOperator::daftar();
    QCOMPARE(d.size(), 2);
    QCOMPARE(d.at(0).nama, QStringLiteral("zaki"));
    QCOMPARE(d.at(0).hak.at(1), QStringLiteral("True"));
    QCOMPARE(d.at(1).nama, QStringLiteral("ani"));
    QCOMPARE(d.at(1).telepon, QStringLiteral("0274"));
    QCOMPARE(d.at(1).hak.at(0), QString()); // never written
    QCOMPARE(d.at(1).hak.size(), int(Hak::Jumlah));
    ModKoneksi::TutupKoneksi();
    QVERIFY(!DataOperator::daftar()); // unreadable is not empty
    QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::semua());
    QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::muat(QStringLiteral("ani")));
}

QTEST_GUILESS_MAIN(TstDataOperator)
#include "tst_dataoperator.moc"
