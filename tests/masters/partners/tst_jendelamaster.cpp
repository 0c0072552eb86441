// The master list and entry windows of the five masters: one table of cases run against every
// parameter set (add, edit, a duplicate in another letter case, the delete answered yes and
// no, a failed write that is no duplicate, the rights granted, refused and without the
// operator's row), then what only some of them have: the customer codes, the bands, the
// search box, the keys, the empty list and the rows gone meanwhile.
#include "MasterUji.h"

#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "masters/partners/AaDokter.h"
#include "masters/partners/AaEtiket.h"
#include "masters/partners/AaPelanggan.h"
#include "masters/partners/AaSales.h"
#include "masters/partners/AaSuplier.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "posting/KodeAuto.h"
#include "support/TestSupport.h"
#include "till/PelangganUmum.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

using DataMaster::Tabel;
using platform::Answer;

Q_DECLARE_METATYPE(DataMaster::Tabel)

namespace {

// The two windows of a master.
struct Pasangan
{
    std::function<JendelaMaster *()> muat;
    std::function<IsianMaster *()> isian; // the open entry window, or null
};

template <class D, class I>
Pasangan pasanganDari()
{
    return {[] { return D::Load(); }, []() -> IsianMaster * { return I::Get(); }};
}

Pasangan pasangan(Tabel t)
{
    switch (t) {
    case Tabel::Suplier:
        return pasanganDari<AaSuplier, AaSuplierInput>();
    case Tabel::Pelanggan:
        return pasanganDari<AaPelanggan, AaPelangganInput>();
    case Tabel::Sales:
        return pasanganDari<AaSales, AaSalesInput>();
    case Tabel::Dokter:
        return pasanganDari<AaDokter, AaDokterInput>();
    case Tabel::Etiket:
        break;
    }
    return pasanganDari<AaEtiket, AaEtiketInput>();
}

void tutupSemua()
{
    AaSuplierInput::Unload();
    AaPelangganInput::Unload();
    AaSalesInput::Unload();
    AaDokterInput::Unload();
    AaEtiketInput::Unload();
    AaSuplier::Unload();
    AaPelanggan::Unload();
    AaSales::Unload();
    AaDokter::Unload();
    AaEtiket::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list loaded and activated (filled, its placeholder, its buttons).
JendelaMaster *buka(Tabel t)
{
    JendelaMaster *w = pasangan(t).muat();
    w->saatAktif();
    return w;
}

int barisKode(const JendelaMaster *w, const QString &kode)
{
    for (int i = 0; i < w->daftar()->itemCount(); ++i)
        if (w->daftar()->text(i, DataMaster::KolKode) == kode)
            return i;
    return -1;
}

QStringList kodeDaftar(const JendelaMaster *w)
{
    QStringList k;
    for (int i = 0; i < w->daftar()->itemCount(); ++i)
        k << w->daftar()->text(i, DataMaster::KolKode);
    return k;
}

bool tampak(const JendelaMaster *w, const char *tombol)
{
    return !w->ui().widget(tombol)->isHidden();
}

QString pertanyaanHapus(const QStringList &nilai)
{
    return QStringLiteral("Apakah anda yakin akan menghapus data berikut:\n\n") + nilai.join(u'\n')
        + QStringLiteral("\n\n\nJika yakin HAPUS silakan klik YES\n\n");
}

enum class Kasus {
    Tambah,
    Edit,
    GandaHurufLain,
    HapusYa,
    HapusTidakPertama,
    HapusTidakKedua,
    GagalTulis,
    HakDiberikan,
    HakDitolak,
    TanpaBarisOperator,
    HakDicabutSaatSimpan,
};

// The worker mode of this executable: draws `jumlah` customer codes from the file and prints
// them, one a line.
int pekerja(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ModVariableGlobal::LokasiDatabase = args.at(2);
    try {
        ModKoneksi::BukaKoneksi();
        for (int i = 0; i < args.at(3).toInt(); ++i)
            std::printf("%s\n", qPrintable(KodeAuto::ambil(KodeAuto::pelanggan())));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Kasus)

class TstJendelaMaster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { tutupSemua(); }

    void kasus_data();
    void kasus();
    void kodeOtomatisPelanggan();
    void duaProsesMenarikKode();
    void pita_data();
    void pita();
    void daftarKosong();
    void kotakCari();
    void kunciDaftar();
    void kunciIsian();
    void hapusMeninggalkanCelahNomor();
    void barisHilangSementara();
    void editGagalBaca();
    void daftarRusakMenyebutAlasan();
    void etiketBanyakBaris();
    void tataIsian_data();
    void tataIsian();
};

void TstJendelaMaster::kasus_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::addColumn<Kasus>("kasus");
    const QList<std::pair<const char *, Kasus>> semua = {
        {"add", Kasus::Tambah},
        {"edit", Kasus::Edit},
        {"duplicate in another letter case", Kasus::GandaHurufLain},
        {"delete confirmed", Kasus::HapusYa},
        {"delete declined at the first question", Kasus::HapusTidakPertama},
        {"delete declined at the second question", Kasus::HapusTidakKedua},
        {"failed write, no duplicate", Kasus::GagalTulis},
        {"rights granted", Kasus::HakDiberikan},
        {"rights refused", Kasus::HakDitolak},
        {"operator's row missing", Kasus::TanpaBarisOperator},
        {"right withdrawn before the save", Kasus::HakDicabutSaatSimpan},
    };
    for (Tabel t : DataMaster::semuaTabel())
        for (const auto &[nama, k] : semua)
            QTest::newRow(qPrintable(DataMaster::definisi(t).namaTabel + QStringLiteral(": ") + QLatin1String(nama)))
                << t << k;
}

void TstJendelaMaster::kasus()
{
    QFETCH(Tabel, tabel);
    QFETCH(Kasus, kasus);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(tabel);
    const Pasangan p = pasangan(tabel);
    uji::tambah(d, uji::contoh(d, QStringLiteral("A01"), QStringLiteral("Pertama")));
    uji::tambah(d, uji::contoh(d, QStringLiteral("B02"), QStringLiteral("Kedua")));
    const uji::Kolom a01 = uji::baris(d, QStringLiteral("A01"));
    const QStringList hakSet = {d.hakTambah.kolom(), d.hakUbah.kolom(), d.hakHapus.kolom()};
    switch (kasus) {
    case Kasus::HakDiberikan:
    case Kasus::HakDicabutSaatSimpan:
        uji::operatorDengan(QStringLiteral("kasir"), hakSet);
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        break;
    case Kasus::HakDitolak:
        // Every right of the other masters, none of this one.
        uji::operatorDengan(QStringLiteral("kasir"), [&] {
            QStringList lain;
            for (Tabel t : DataMaster::semuaTabel())
                if (t != tabel)
                    for (const Hak::Kolom &h : {DataMaster::definisi(t).hakTambah, DataMaster::definisi(t).hakUbah,
                                                DataMaster::definisi(t).hakHapus})
                        lain << h.kolom();
            return lain;
        }());
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        break;
    case Kasus::TanpaBarisOperator:
        uji::operatorDengan(QStringLiteral("kasir"), hakSet);
        ModVariableGlobal::strNamaUser = QStringLiteral("dihapus");
        break;
    default:
        break; // the first run: no operator at all
    }
    JendelaMaster *w = buka(tabel);
    // The customer list shows the highest code first.
    const QStringList urut = d.urutan.endsWith(QLatin1String("DESC")) ? QStringList{"B02", "A01"} : QStringList{"A01", "B02"};
    QCOMPARE(kodeDaftar(w), urut);
    const int rA = barisKode(w, QStringLiteral("A01"));
    const int rB = barisKode(w, QStringLiteral("B02"));

    auto tambahBaru = [&](const QString &kode) {
        w->CmdTambah_Click();
        IsianMaster *in = p.isian();
        if (!in)
            return in;
        for (const QString &k : d.kolomIsian)
            if (in->kotak(k)->isVisibleTo(in))
                in->aturTeks(k, QStringLiteral("baru ") + k);
        in->aturTeks(QStringLiteral("Kode"), kode);
        in->CmdSimpan_Click();
        return p.isian();
    };

    switch (kasus) {
    case Kasus::Tambah: {
        QVERIFY(tambahBaru(QStringLiteral("C03")) == nullptr); // saved and closed
        QCOMPARE(pesan.texts(), QStringList{d.pesanTersimpan()});
        QCOMPARE(pesan.last().icon, platform::Icon::Information);
        QCOMPARE(pesan.last().title, QString());
        const uji::Kolom c03 = uji::baris(d, QStringLiteral("C03"));
        QCOMPARE(c03.value("Nama").toString(), QStringLiteral("baru Nama"));
        QVERIFY(barisKode(w, QStringLiteral("C03")) >= 0); // the list is filled again
        QCOMPARE(uji::jumlah(d), 3);
        break;
    }
    case Kasus::Edit: {
        w->daftar()->setCurrentRow(rB);
        w->CmdRubah_Click();
        IsianMaster *in = p.isian();
        QVERIFY(in);
        QVERIFY(!in->modeBaru());
        QVERIFY(!in->ui().widget("CmdSimpanEdit")->isHidden());
        QVERIFY(in->ui().widget("CmdSimpan")->isHidden());
        // The boxes hold the stored row, the hidden balance box included.
        for (const QString &k : d.kolomIsian)
            QCOMPARE(in->teks(k), uji::baris(d, QStringLiteral("B02")).value(k).toString());
        in->aturTeks(QStringLiteral("Nama"), QStringLiteral("Kedua diubah"));
        // A double click (Edit is shown) would open the same; the save goes to the old code.
        in->aturTeks(QStringLiteral("Kode"), QStringLiteral("B02X"));
        in->CmdSimpanEdit_Click();
        QVERIFY(!p.isian());
        QCOMPARE(pesan.texts(), QStringList{d.pesanTersimpan()});
        QVERIFY(uji::baris(d, QStringLiteral("B02")).isEmpty());
        QCOMPARE(uji::baris(d, QStringLiteral("B02X")).value("Nama").toString(), QStringLiteral("Kedua diubah"));
        QCOMPARE(w->daftar()->text(barisKode(w, QStringLiteral("B02X")), 2), QStringLiteral("Kedua diubah"));
        break;
    }
    case Kasus::GandaHurufLain: {
        IsianMaster *in = tambahBaru(QStringLiteral("a01"));
        QVERIFY(in); // still open, with what was typed
        QCOMPARE(pesan.texts(), QStringList{d.pesanKodeSama()});
        QCOMPARE(pesan.last().icon, platform::Icon::None);
        QCOMPARE(pesan.last().title, QString());
        QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("a01"));
        QCOMPARE(in->teks(QStringLiteral("Nama")), QStringLiteral("baru Nama"));
        QCOMPARE(in->focusWidget(), in->kotak(QStringLiteral("Kode")));
        QCOMPARE(uji::jumlah(d), 2);
        QCOMPARE(uji::baris(d, QStringLiteral("A01")), a01);
        // Correcting the code saves.
        in->aturTeks(QStringLiteral("Kode"), QStringLiteral("A02"));
        in->CmdSimpan_Click();
        QVERIFY(!p.isian());
        QCOMPARE(uji::jumlah(d), 3);
        break;
    }
    case Kasus::HapusYa:
    case Kasus::HapusTidakPertama:
    case Kasus::HapusTidakKedua: {
        if (kasus == Kasus::HapusYa)
            pesan.answers = {Answer::Yes, Answer::Yes};
        else if (kasus == Kasus::HapusTidakKedua)
            pesan.answers = {Answer::Yes, Answer::No};
        // (declined at the first question: its default button, No)
        w->daftar()->setCurrentRow(rA);
        QStringList nilai;
        for (int k = 1; k <= d.nilaiTanya; ++k)
            nilai << w->daftar()->text(rA, k);
        w->CmdHapus_Click();
        QVERIFY(!pesan.messages.isEmpty());
        const platform::Message &tanya = pesan.messages.first();
        QCOMPARE(tanya.text, pertanyaanHapus(nilai));
        QCOMPARE(tanya.title, QStringLiteral("Hapus"));
        QCOMPARE(tanya.buttons, platform::Buttons::YesNo);
        QCOMPARE(tanya.icon, platform::Icon::Question);
        QCOMPARE(tanya.defaultButton, 2);
        if (kasus == Kasus::HapusYa) {
            QCOMPARE(pesan.messages.size(), 3);
            QCOMPARE(pesan.messages.at(1).text, QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes"));
            QCOMPARE(pesan.last().text, QStringList(nilai.mid(0, d.nilaiTerhapus)).join(u' ')
                                            + QStringLiteral("\n\nTelah berhasil dihapus"));
            QCOMPARE(pesan.last().icon, platform::Icon::Information);
            QVERIFY(uji::baris(d, QStringLiteral("A01")).isEmpty());
            QCOMPARE(kodeDaftar(w), QStringList{"B02"});
        } else {
            QCOMPARE(pesan.messages.size(), kasus == Kasus::HapusTidakPertama ? 1 : 2);
            QCOMPARE(uji::jumlah(d), 2);
            QCOMPARE(w->daftar()->itemCount(), 2);
        }
        break;
    }
    case Kasus::GagalTulis: {
        db::execute(QStringLiteral("PRAGMA query_only = ON"));
        IsianMaster *in = tambahBaru(QStringLiteral("C03"));
        db::execute(QStringLiteral("PRAGMA query_only = OFF"));
        QVERIFY(in);
        QCOMPARE(pesan.messages.size(), 1);
        QVERIFY(pesan.last().text.startsWith(d.pesanGagalSimpan() + u'\n'));
        QVERIFY(pesan.last().text != d.pesanKodeSama());
        QCOMPARE(pesan.last().icon, platform::Icon::Critical);
        QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("C03"));
        QCOMPARE(uji::jumlah(d), 2);
        break;
    }
    case Kasus::HakDiberikan: {
        QVERIFY(tampak(w, "CmdTambah") && tampak(w, "CmdRubah") && tampak(w, "CmdHapus"));
        QVERIFY(tambahBaru(QStringLiteral("C03")) == nullptr);
        QCOMPARE(uji::jumlah(d), 3);
        break;
    }
    case Kasus::HakDitolak:
    case Kasus::TanpaBarisOperator: {
        QVERIFY(!tampak(w, "CmdTambah") && !tampak(w, "CmdRubah") && !tampak(w, "CmdHapus"));
        // Neither a double click nor the command itself does the work.
        w->daftar()->setCurrentRow(rA);
        w->pilih();
        QVERIFY(!p.isian());
        QVERIFY(pesan.messages.isEmpty());
        w->CmdTambah_Click();
        w->CmdRubah_Click();
        w->CmdHapus_Click();
        QVERIFY(!p.isian());
        QCOMPARE(pesan.texts(), (QStringList{d.pesanTanpaHak(QStringLiteral("menambah")),
                                             d.pesanTanpaHak(QStringLiteral("mengubah")),
                                             d.pesanTanpaHak(QStringLiteral("menghapus"))}));
        QCOMPARE(uji::jumlah(d), 2);
        break;
    }
    case Kasus::HakDicabutSaatSimpan: {
        w->CmdTambah_Click();
        IsianMaster *in = p.isian();
        QVERIFY(in);
        db::execute(QStringLiteral("UPDATE MASTERUSER SET ") + d.hakTambah.kolom() + QStringLiteral(" = 'False'"));
        in->aturTeks(QStringLiteral("Kode"), QStringLiteral("C03"));
        in->aturTeks(QStringLiteral("Nama"), QStringLiteral("Ketiga"));
        in->CmdSimpan_Click();
        QVERIFY(p.isian());
        QCOMPARE(pesan.texts(), QStringList{d.pesanTanpaHak(QStringLiteral("menambah"))});
        QCOMPARE(uji::jumlah(d), 2);
        // The next activation hides the button.
        w->saatAktif();
        QVERIFY(!tampak(w, "CmdTambah"));
        QVERIFY(tampak(w, "CmdRubah"));
        break;
    }
    }
    Q_UNUSED(rB);
}

void TstJendelaMaster::kodeOtomatisPelanggan()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    auto penghitung = [] {
        return db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = 'KodePelanggan'")).toString();
    };
    JendelaMaster *w = buka(Tabel::Pelanggan);
    w->CmdTambah_Click();
    IsianMaster *in = AaPelangganInput::Get();
    QVERIFY(in);
    auto *tombol = in->ui().get<QPushButton>("CmdKodeAuto");
    QCOMPARE(tombol->text(), QStringLiteral("Auto"));
    QCOMPARE(tombol->focusPolicy(), Qt::NoFocus); // not a tab stop
    // The first press on a database without the counter row: the first code, and the row holding
    // it; the second press the next code.
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG0000001"));
    QCOMPARE(penghitung(), QStringLiteral("PLG0000001"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM KodeAuto")).toInt(), 1);
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG0000002"));
    // The till's walk-in entry draws from the same counter.
    QCOMPARE(PelangganUmum::kodeOtomatis(), QStringLiteral("PLG0000003"));
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG0000004"));
    QCOMPARE(penghitung(), QStringLiteral("PLG0000004"));
    // Past seven digits the number grows: no code comes twice.
    db::execute(QStringLiteral("UPDATE KodeAuto SET Nilai = 'PLG9999999'"));
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG10000000"));
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG10000001"));
    // A counter that cannot be read hands out nothing: the box keeps its text, and says so.
    QVERIFY(pesan.messages.isEmpty());
    db::execute(QStringLiteral("DROP TABLE KodeAuto"));
    tombol->click();
    QCOMPARE(in->teks(QStringLiteral("Kode")), QStringLiteral("PLG10000001"));
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("    Kode otomatis gagal diambil. Silakan ulangi     ")});
    QCOMPARE(pesan.last().icon, platform::Icon::Critical);
    pesan.clear();
    // A code typed by hand is saved as typed and moves nothing.
    in->aturTeks(QStringLiteral("Kode"), QStringLiteral("  "));
    in->aturTeks(QStringLiteral("Nama"), QStringLiteral("Pelanggan tanpa kode"));
    in->CmdSimpan_Click();
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Data pelanggan berhasil disimpan  ")});
    const uji::Kolom tersimpan = uji::baris(DataMaster::definisi(Tabel::Pelanggan), QStringLiteral("  "));
    QCOMPARE(tersimpan.value("SaldoPiutang"), QVariant(QString()));
    QCOMPARE(tersimpan.value("PIUTANG"), QVariant(QString())); // the balance box's text, not NULL
    // The other entry windows have no "Auto".
    QVERIFY(!AaSuplierInput::Load()->findChild<QPushButton *>(QStringLiteral("CmdKodeAuto")));
}

void TstJendelaMaster::duaProsesMenarikKode()
{
    testing::TestDatabase base;
    ModKoneksi::TutupKoneksi();
    const int perProses = 25;
    QList<QProcess *> proses;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pekerja"), base.databasePath(), QString::number(perProses)});
        proses << p;
    }
    QSet<QString> kode;
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        const QStringList baris = QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(baris.size(), perProses);
        for (const QString &k : baris)
            kode.insert(k);
    }
    // Every code handed out once, the counter at the last.
    QCOMPARE(kode.size(), 2 * perProses);
    for (int n = 1; n <= 2 * perProses; ++n)
        QVERIFY(kode.contains(KodeAuto::kode(KodeAuto::pelanggan(), n)));
    base.reopen();
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = 'KodePelanggan'")).toString(),
             QStringLiteral("PLG0000050"));
}

void TstJendelaMaster::pita_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::addColumn<bool>("setelahIsi");  // banded by the fill itself
    QTest::addColumn<bool>("setelahMuat"); // banded 50 ms after the load
    QTest::addColumn<bool>("kosongNanti"); // loaded empty: banded after a later fill
    QTest::newRow("suppliers: every fill") << Tabel::Suplier << true << true << true;
    QTest::newRow("customers: the load's paint only") << Tabel::Pelanggan << false << true << false;
    QTest::newRow("sales staff: the load's paint only") << Tabel::Sales << false << true << false;
    QTest::newRow("doctors: none") << Tabel::Dokter << false << false << false;
    QTest::newRow("label texts: none") << Tabel::Etiket << false << false << false;
}

void TstJendelaMaster::pita()
{
    QFETCH(Tabel, tabel);
    QFETCH(bool, setelahIsi);
    QFETCH(bool, setelahMuat);
    QFETCH(bool, kosongNanti);
    testing::TestDatabase base;
    const DataMaster::Definisi &d = DataMaster::definisi(tabel);
    uji::tambah(d, uji::contoh(d, QStringLiteral("A01"), QStringLiteral("Pertama")));
    JendelaMaster *w = buka(tabel);
    QCOMPARE(w->daftar()->isBanded(), setelahIsi);
    QTest::qWait(120);
    QCOMPARE(w->daftar()->isBanded(), setelahMuat);
    // A search keeps what the list had.
    w->kotakCari()->setText(QStringLiteral("zzz"));
    w->LakukanPencarian();
    QCOMPARE(w->daftar()->rowCount(), 0);
    QCOMPARE(w->daftar()->isBanded(), setelahMuat);
    tutupSemua();

    // Opened on an empty table: the load's paint finds no row.
    db::execute(QStringLiteral("DELETE FROM ") + d.namaTabel);
    w = buka(tabel);
    QTest::qWait(120);
    uji::tambah(d, uji::contoh(d, QStringLiteral("A01"), QStringLiteral("Pertama")));
    w->IsiLV1();
    QTest::qWait(120);
    QCOMPARE(w->daftar()->isBanded(), kosongNanti);
}

void TstJendelaMaster::daftarKosong()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    // The supplier list of an empty table: ten blank rows, banded 50 ms later, which are no rows
    // for Edit, Delete and the double click.
    JendelaMaster *w = buka(Tabel::Suplier);
    QCOMPARE(w->daftar()->rowCount(), 10);
    QCOMPARE(w->daftar()->itemCount(), 0);
    QTRY_VERIFY(w->daftar()->isBanded());
    w->daftar()->setCurrentRow(2);
    w->CmdRubah_Click();
    w->CmdHapus_Click();
    w->pilih();
    QVERIFY(!AaSuplierInput::IsLoaded());
    QVERIFY(pesan.messages.isEmpty());
    // A search without a match shows no row at all, blank or not.
    w->kotakCari()->setText(QStringLiteral("x"));
    w->LakukanPencarian();
    QCOMPARE(w->daftar()->rowCount(), 0);
    // The other lists show an empty table as an empty list.
    for (Tabel t : {Tabel::Pelanggan, Tabel::Sales, Tabel::Dokter, Tabel::Etiket})
        QCOMPARE(buka(t)->daftar()->rowCount(), 0);
    // Tambah still works.
    w->CmdTambah_Click();
    QVERIFY(AaSuplierInput::IsLoaded());
}

void TstJendelaMaster::kotakCari()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Sales);
    uji::tambah(d, uji::contoh(d, QStringLiteral("S2"), QStringLiteral("Budi")));
    uji::tambah(d, uji::contoh(d, QStringLiteral("S1"), QStringLiteral("Ani")));
    JendelaMaster *w = buka(Tabel::Sales);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QLineEdit *cari = w->kotakCari();
    QCOMPARE(cari->text(), QStringLiteral("Cari..."));
    QCOMPARE(cari->toolTip(), QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    cari->setFocus();
    QFocusEvent masuk(QEvent::FocusIn);
    QCoreApplication::sendEvent(cari, &masuk);
    QCOMPARE(cari->text(), QString());
    QTest::keyClicks(cari, QStringLiteral("ani"));
    QTest::keyClick(cari, Qt::Key_Return);
    QCOMPARE(kodeDaftar(w), QStringList{"S1"});
    // Enter on an empty box lists every row, in the table's own order.
    cari->clear();
    QTest::keyClick(cari, Qt::Key_Return);
    QCOMPARE(kodeDaftar(w), (QStringList{"S2", "S1"}));
    // The next activation: the full list in code order and the placeholder again.
    w->saatAktif();
    QCOMPARE(kodeDaftar(w), (QStringList{"S1", "S2"}));
    QCOMPARE(cari->text(), QStringLiteral("Cari..."));
}

void TstJendelaMaster::kunciDaftar()
{
    testing::TestDatabase base;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Dokter);
    uji::tambah(d, uji::contoh(d, QStringLiteral("D1"), QStringLiteral("dr. Ani")));
    JendelaMaster *w = buka(Tabel::Dokter);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QLineEdit *cari = w->kotakCari();
    cari->setFocus();
    // With Shift also held, nothing.
    QTest::keyClick(cari, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!AaDokterInput::IsLoaded());
    // Alt+T opens the entry once; the key goes on to the box, which types nothing of it.
    const QString sebelum = cari->text();
    QTest::keyClick(cari, Qt::Key_T, Qt::AltModifier);
    QVERIFY(AaDokterInput::IsLoaded());
    QVERIFY(AaDokterInput::Get()->modeBaru());
    QCOMPARE(cari->text(), sebelum);
    AaDokterInput::Unload();
    // Ctrl+E with no row chosen does nothing; with one it edits.
    w->daftar()->setCurrentRow(-1);
    QTest::keyClick(w->daftar(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!AaDokterInput::IsLoaded());
    w->daftar()->setCurrentRow(0);
    QTest::keyClick(w->daftar(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(AaDokterInput::IsLoaded());
    QCOMPARE(AaDokterInput::Get()->teks(QStringLiteral("Nama")), QStringLiteral("dr. Ani"));
    AaDokterInput::Unload();
    // A hidden button's key does nothing.
    w->ui().widget("CmdRubah")->hide();
    QTest::keyClick(w->daftar(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!AaDokterInput::IsLoaded());
    // Ctrl+K leaves.
    QTest::keyClick(cari, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaDokter::IsLoaded());
}

void TstJendelaMaster::kunciIsian()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Suplier);
    uji::tambah(d, uji::contoh(d, QStringLiteral("S1"), QStringLiteral("Satu")));
    JendelaMaster *w = buka(Tabel::Suplier);
    w->CmdTambah_Click();
    IsianMaster *in = AaSuplierInput::Get();
    in->show();
    QVERIFY(QTest::qWaitForWindowExposed(in));
    auto *nama = qobject_cast<QLineEdit *>(in->kotak(QStringLiteral("Nama")));
    in->aturTeks(QStringLiteral("Kode"), QStringLiteral("S2"));
    nama->setFocus();
    QTest::keyClicks(nama, QStringLiteral("Dua"));
    QTest::keyClick(nama, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pesan.messages.isEmpty());
    // Alt+S saves the new supplier once; the name box types nothing of it.
    QTest::keyClick(nama, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(pesan.texts(), QStringList{d.pesanTersimpan()});
    QCOMPARE(uji::baris(d, QStringLiteral("S2")).value("Nama").toString(), QStringLiteral("Dua"));
    QVERIFY(!AaSuplierInput::IsLoaded());

    // Ctrl+S in the change mode saves the change.
    pesan.clear();
    w->daftar()->setCurrentRow(barisKode(w, QStringLiteral("S1")));
    w->CmdRubah_Click();
    in = AaSuplierInput::Get();
    in->show();
    in->aturTeks(QStringLiteral("Nama"), QStringLiteral("Satu diubah"));
    QTest::keyClick(in->kotak(QStringLiteral("Nama")), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(pesan.texts(), QStringList{d.pesanTersimpan()});
    QCOMPARE(uji::baris(d, QStringLiteral("S1")).value("Nama").toString(), QStringLiteral("Satu diubah"));

    // Ctrl+K leaves without saving; Enter in the address box starts a new line.
    w->CmdTambah_Click();
    in = AaSuplierInput::Get();
    in->show();
    auto *alamat = qobject_cast<QPlainTextEdit *>(in->kotak(QStringLiteral("Alamat")));
    alamat->setFocus();
    QTest::keyClicks(alamat, QStringLiteral("Jl. A"));
    QTest::keyClick(alamat, Qt::Key_Return);
    QTest::keyClicks(alamat, QStringLiteral("Blok B"));
    QCOMPARE(in->teks(QStringLiteral("Alamat")), QStringLiteral("Jl. A\nBlok B"));
    QTest::keyClick(alamat, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!AaSuplierInput::IsLoaded());
    QCOMPARE(uji::jumlah(d), 2);
}

void TstJendelaMaster::hapusMeninggalkanCelahNomor()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Suplier);
    for (const char *k : {"S1", "S2", "S3", "S4", "S5"})
        uji::tambah(d, uji::contoh(d, QLatin1String(k), QStringLiteral("Nama")));
    JendelaMaster *w = buka(Tabel::Suplier);
    pesan.answers = {Answer::Yes, Answer::Yes};
    w->daftar()->setCurrentRow(2);
    w->CmdHapus_Click();
    // The list is not filled again: the others keep their numbers.
    QStringList nomor;
    for (int i = 0; i < w->daftar()->itemCount(); ++i)
        nomor << w->daftar()->text(i, 0);
    QCOMPARE(nomor, (QStringList{"1", "2", "4", "5"}));
    w->saatAktif();
    QCOMPARE(w->daftar()->text(2, 0), QStringLiteral("3"));
}

void TstJendelaMaster::barisHilangSementara()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Pelanggan);
    uji::tambah(d, uji::contoh(d, QStringLiteral("P1"), QStringLiteral("Ani")));
    JendelaMaster *w = buka(Tabel::Pelanggan);
    w->daftar()->setCurrentRow(0);
    // Another copy deletes the customer: the delete says so, claims nothing and keeps the row.
    db::execute(QStringLiteral("DELETE FROM MASTERPELANGGAN"));
    pesan.answers = {Answer::Yes, Answer::Yes};
    w->CmdHapus_Click();
    QCOMPARE(pesan.last().text, d.pesanTidakAda(QStringLiteral("P1")));
    QVERIFY(!pesan.texts().join(u'|').contains(QStringLiteral("Telah berhasil dihapus")));
    QCOMPARE(w->daftar()->itemCount(), 1);
    // Edit opens with empty boxes; its save finds nothing and adds nothing.
    pesan.clear();
    w->CmdRubah_Click();
    IsianMaster *in = AaPelangganInput::Get();
    QVERIFY(in);
    QCOMPARE(in->teks(QStringLiteral("Nama")), QString());
    in->aturTeks(QStringLiteral("Kode"), QStringLiteral("P1"));
    in->aturTeks(QStringLiteral("Nama"), QStringLiteral("Ani"));
    in->CmdSimpanEdit_Click();
    QCOMPARE(pesan.texts(), QStringList{d.pesanEditTidakAda()});
    QVERIFY(AaPelangganInput::IsLoaded());
    QCOMPARE(uji::jumlah(d), 0);
}

void TstJendelaMaster::editGagalBaca()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Sales);
    uji::tambah(d, uji::contoh(d, QStringLiteral("S1"), QStringLiteral("Ani")));
    JendelaMaster *w = buka(Tabel::Sales);
    w->daftar()->setCurrentRow(0);
    db::execute(QStringLiteral("ALTER TABLE MASTERSALES RENAME TO MASTERSALES_LAMA"));
    w->CmdRubah_Click();
    // No entry window of empty boxes whose save would blank the row.
    QVERIFY(!AaSalesInput::IsLoaded());
    QCOMPARE(pesan.texts(), QStringList{d.pesanGagalBaca()});
    QCOMPARE(pesan.last().icon, platform::Icon::Critical);
    // A fill that fails lists nothing, not even blank rows, and says so: once while it repeats
    // at each activation, again at the operator's own search.
    pesan.clear();
    w->IsiLV1();
    QCOMPARE(w->daftar()->rowCount(), 0);
    QCOMPARE(pesan.texts(), QStringList{d.pesanGagalBaca()});
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    w->saatAktif();
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(w->daftar()->rowCount(), 0);
    w->mulaiCari(QStringLiteral("Ani"));
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(w->daftar()->rowCount(), 0);
    // Readable again: the rows come back, and a later failure is told again.
    db::execute(QStringLiteral("ALTER TABLE MASTERSALES_LAMA RENAME TO MASTERSALES"));
    w->IsiLV1();
    QCOMPARE(w->daftar()->itemCount(), 1);
    db::execute(QStringLiteral("ALTER TABLE MASTERSALES RENAME TO MASTERSALES_LAMA"));
    w->IsiLV1();
    QCOMPARE(pesan.messages.size(), 3);
}

void TstJendelaMaster::daftarRusakMenyebutAlasan()
{
    // A damaged supplier table: the list says the file is damaged instead of showing an empty
    // list with ten blank rows.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Suplier);
    uji::tambah(d, uji::contoh(d, QStringLiteral("S1"), QStringLiteral("Ani")));
    base.rusakkanTabel(QStringLiteral("MASTERSUPLIER"));
    JendelaMaster *w = buka(Tabel::Suplier);
    w->IsiLV1();
    QCOMPARE(w->daftar()->rowCount(), 0);
    QVERIFY(!pesan.messages.isEmpty());
    QCOMPARE(pesan.messages.first().text,
             d.pesanGagalBaca() + QStringLiteral("\nBerkas database rusak atau bukan berkas database."));
}

void TstJendelaMaster::etiketBanyakBaris()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const DataMaster::Definisi &d = DataMaster::definisi(Tabel::Etiket);
    JendelaMaster *w = buka(Tabel::Etiket);
    w->CmdTambah_Click();
    IsianMaster *in = AaEtiketInput::Get();
    QVERIFY(qobject_cast<QPlainTextEdit *>(in->kotak(QStringLiteral("Nama"))));
    in->aturTeks(QStringLiteral("Kode"), QStringLiteral("E'1"));
    in->aturTeks(QStringLiteral("Nama"), QStringLiteral("3 x sehari\nsesudah makan"));
    in->CmdSimpan_Click();
    QCOMPARE(uji::baris(d, QStringLiteral("E'1")).value("Nama").toString(), QStringLiteral("3 x sehari\nsesudah makan"));
    // Only the code and the text are written.
    QVERIFY(!uji::baris(d, QStringLiteral("E'1")).value("Alamat").isValid());
    pesan.clear();
    pesan.answers = {Answer::Yes, Answer::Yes};
    w->daftar()->setCurrentRow(0);
    w->CmdHapus_Click();
    QCOMPARE(pesan.messages.first().text, pertanyaanHapus({QStringLiteral("E'1"), QStringLiteral("3 x sehari\nsesudah makan")}));
    QCOMPARE(pesan.last().text, QStringLiteral("E'1 3 x sehari\nsesudah makan\n\nTelah berhasil dihapus"));
    QCOMPARE(uji::jumlah(d), 0);
}

void TstJendelaMaster::tataIsian_data()
{
    QTest::addColumn<Tabel>("tabel");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<QSize>("ukuran");
    QTest::addColumn<QStringList>("label");
    const QStringList mitra = {"Kode *", "Alamat", "Telpon", "Email", "Kontak Person", "Rekening", "Keterangan"};
    QTest::newRow("supplier") << Tabel::Suplier << "Input Data Suplier" << QSize(6840, 5740)
                              << (QStringList(mitra) << "Nama suplier *");
    QTest::newRow("sales") << Tabel::Sales << "Input Data Sales" << QSize(6840, 5740) << (QStringList(mitra) << "Nama sales*");
    QTest::newRow("doctor") << Tabel::Dokter << "Input Data Dokter" << QSize(6840, 5740) << (QStringList(mitra) << "Nama *");
    QTest::newRow("customer") << Tabel::Pelanggan << "Input Data Pelanggan" << QSize(6630, 5950)
                              << QStringList{"Kode :", "Nama :", "Alamat :", "Telpon :", "Keterangan :"};
    QTest::newRow("label text") << Tabel::Etiket << "Input Data Etiket" << QSize(6840, 2770)
                                << QStringList{"Kode *", "Etiket *"};
}

void TstJendelaMaster::tataIsian()
{
    QFETCH(Tabel, tabel);
    QFETCH(QString, judul);
    QFETCH(QSize, ukuran);
    QFETCH(QStringList, label);
    testing::TestDatabase base;
    JendelaMaster *w = buka(tabel);
    QCOMPARE(w->ui().get<QLabel>("Label7")->text(), DataMaster::definisi(tabel).judul);
    w->CmdTambah_Click();
    IsianMaster *in = pasangan(tabel).isian();
    QCOMPARE(in->windowTitle(), judul);
    QCOMPARE(in->size(), platform::twipsSize(ukuran.width(), ukuran.height()));
    QStringList tampil;
    for (QLabel *l : in->findChildren<QLabel *>())
        if (l->isVisibleTo(in))
            tampil << l->text();
    tampil.sort();
    label.sort();
    QCOMPARE(tampil, label);
    // The focus starts in the code box; no balance box is shown.
    QCOMPARE(in->focusWidget(), in->kotak(QStringLiteral("Kode")));
    for (const char *saldo : {"SaldoHutang", "SaldoPiutang"})
        if (QWidget *k = in->kotak(QLatin1String(saldo))) {
            QVERIFY(!k->isVisibleTo(in));
            QVERIFY(!k->isEnabled());
        }
}

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--pekerja") == 0)
        return pekerja(argc, argv);
    QApplication app(argc, argv);
    TstJendelaMaster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jendelamaster.moc"
