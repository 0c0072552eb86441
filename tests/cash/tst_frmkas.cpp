// The cash book and expense book windows with their entry and category windows: what a shop
// owner does with them, end to end on a real database file, with the message, printer and
// drawer seams answering.
#include "cash/CdBiaya.h"
#include "cash/CdBiayaInput.h"
#include "cash/CdBiayaInputKategori.h"
#include "cash/FrmKas.h"
#include "cash/FrmKasInput.h"
#include "cash/FrmKasInputKategori.h"
#include "cash/JendelaEntriUang.h"
#include "cash/KategoriUang.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/SettingsStore.h"
#include "platform/StripedList.h"
#include "posting/Buku.h"
#include "shell/FrmUtama.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using platform::Answer;

namespace {

const QDateTime Sekarang(QDate(2024, 3, 5), QTime(9, 30, 15));

void tutupSemua()
{
    FrmKasInputKategori::Unload();
    CdBiayaInputKategori::Unload();
    FrmKasInput::Unload();
    CdBiayaInput::Unload();
    FrmKas::Unload();
    CdBiaya::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void kas(const QString &faktur, const QDate &tanggal, const QString &arah, double masuk, double keluar,
         const QString &op = QStringLiteral("ani"), const QString &kategori = QStringLiteral("Modal"))
{
    posting::BarisKas k;
    k.faktur = faktur;
    k.tanggal = tanggal;
    k.arah = arah;
    k.pemasukan = masuk;
    k.pengeluaran = keluar;
    k.namaOperator = op;
    k.kategori = kategori;
    k.keterangan = QStringLiteral("ket ") + faktur;
    posting::tulisKas(k);
}

QStringList kolom(const platform::StripedList *lv, int k)
{
    QStringList f;
    for (int r = 0; r < lv->itemCount(); ++r)
        f << lv->text(r, k);
    return f;
}

} // namespace

class TstFrmKas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        Tanggal::aturSekarangUntukUji(Sekarang);
        m_base = std::make_unique<testing::TestDatabase>();
        m_pesan = std::make_unique<testing::MessageLog>();
    }
    // The windows close while the database and the answers are still there.
    void cleanup()
    {
        tutupSemua();
        m_pesan.reset();
        m_base.reset();
        Tanggal::aturSekarangUntukUji(QDateTime());
    }
    void bukuKasTerisiDanDisaring();
    void cariDanCetakMemakaiTotalIsiTerakhir();
    void hapusBarisTerpilih();
    void entriKasBaru();
    void entriKasGagalTetapDiJendela();
    void ubahBarisKas();
    void biayaBaruDanUbahTanpaKembar();
    void kategoriDariJendelaEntri();
    void hakMenyembunyikanTombol();
    void tabKeluarDariKeterangan();
    void angkaDitolakDiJendela();
    void bukuKosongBerpita();
    void kategoriFokusDiKotak();
    void kategoriHakDanBacaGagal();

private:
    std::unique_ptr<testing::TestDatabase> m_base;
    std::unique_ptr<testing::MessageLog> m_pesan;
};

void TstFrmKas::bukuKasTerisiDanDisaring()
{
    testing::MessageLog &pesan = *m_pesan;
    const QDate hari = Sekarang.date();
    kas(QStringLiteral("PJL1"), hari, QStringLiteral("Pemasukan"), 1500.5, 0);
    kas(QStringLiteral("BP-1"), hari.addDays(-30), QStringLiteral("pemasukan"), 1000, 0, QStringLiteral("budi"));
    kas(QStringLiteral("B-1"), hari, QStringLiteral("pengeluaran"), 0, 2500);
    kas(QStringLiteral("LAMA"), hari.addDays(-31), QStringLiteral("PEMASUKAN"), 9, 0);
    FrmKas *w = FrmUtama::Fokus<FrmKas>();
    // The last 30 days, every direction and operator.
    QCOMPARE(w->TxtTanggal1->date(), hari.addDays(-30));
    QCOMPARE(kolom(w->LV1, BukuKas::KolFaktur), (QStringList{"BP-1", "PJL1", "B-1"}));
    QCOMPARE(w->TxtPemasukan->text(), QStringLiteral("2,500")); // 2500.5, half to even
    QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("2,500"));
    QCOMPARE(w->TxtSaldo->text(), QStringLiteral("0"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("CASH FLOW"));
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    // The date copy: the boxes over the pickers show the period.
    QCOMPARE(w->TxtTgl1->text(), QStringLiteral("04 February 2024"));
    QCOMPARE(w->TxtTgl2->text(), QStringLiteral("05 March 2024"));
    // Typing a direction refills at each change; the title and the print button follow.
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("pemasukan"));
    QCOMPARE(kolom(w->LV1, BukuKas::KolFaktur), (QStringList{"BP-1", "PJL1"}));
    QCOMPARE(kolom(w->LV1, BukuKas::KolJenis), (QStringList{"PEMASUKAN", "PEMASUKAN"}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS MASUK"));
    QVERIFY(w->CmdCetak->isHidden() && !w->CmdCetakPemasukan->isHidden());
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("lain"));
    QVERIFY(w->LV1->itemCount() == 0);
    QCOMPARE(w->TxtHeader->text(), QString());
    QVERIFY(!w->CmdCetakPemasukan->isHidden()); // an odd text leaves the buttons as they were
    // An empty list leaves the totals empty, not 0.
    QCOMPARE(w->TxtPemasukan->text(), QString());
    QCOMPARE(w->TxtSaldo->text(), QString());
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("SEMUA"));
    w->TxtOperator->setEditText(QStringLiteral("budi"));
    QCOMPARE(kolom(w->LV1, BukuKas::KolFaktur), QStringList{"BP-1"});
    w->TxtOperator->setEditText(QStringLiteral("SEMUA"));
    w->TxtTanggal1->setDate(hari.addDays(-31));
    QCOMPARE(w->LV1->itemCount(), 4);
    // Coming back to the window refills nothing.
    kas(QStringLiteral("BARU"), hari, QStringLiteral("PEMASUKAN"), 1, 0);
    w->saatAktif();
    QCOMPARE(w->LV1->itemCount(), 4);
    QVERIFY(pesan.messages.isEmpty());
}

void TstFrmKas::cariDanCetakMemakaiTotalIsiTerakhir()
{
    testing::MessageLog &pesan = *m_pesan;
    testing::PrintLog printer;
    const QDate hari = Sekarang.date();
    kas(QStringLiteral("KAS-1"), hari, QStringLiteral("PEMASUKAN"), 100, 0);
    kas(QStringLiteral("KAS-2"), hari.addYears(-1), QStringLiteral("PEMASUKAN"), 700, 0); // outside the period
    FrmKas *w = FrmUtama::Fokus<FrmKas>();
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
    w->TxtCari->setText(QStringLiteral("KAS-"));
    w->cari(w->TxtCari->text());
    QCOMPARE(kolom(w->LV1, BukuKas::KolFaktur), (QStringList{"KAS-1", "KAS-2"}));
    QCOMPARE(w->TxtPemasukan->text(), QStringLiteral("100")); // the last fill's
    // "Cetak" asks first; No prints nothing, Yes prints the search rows with those totals.
    pesan.answerNext(Answer::No);
    w->CmdCetak->click();
    QVERIFY(printer.jobs.isEmpty());
    QCOMPARE(pesan.last().text, QStringLiteral("Cetak Laporan ke printer ?         "));
    QCOMPARE(pesan.last().title, QStringLiteral("Konfirmasi"));
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList lines = printer.lastLines();
    QVERIFY(lines.contains(QStringLiteral("3:Pemasukan | 23:: | 25:100")));
    QCOMPARE(lines.count(QStringLiteral("3:Periode | 24:: | 26:04 February 2024 - 05 March 2024")), 1);
    QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), [](const QString &l) { return l.startsWith(QLatin1String("3: 2  | 10:KAS-2")); }),
             1);
    // The income variant prints at once.
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
    w->CmdCetakPemasukan->click();
    QCOMPARE(printer.jobs.size(), 2);
    QVERIFY(printer.lastLines().contains(QStringLiteral("3:KAS MASUK")));
    // A box full of wide script, past SQLite's pattern limit, is a search like any other.
    const int dilihat = pesan.messages.size();
    w->TxtCari->setText(QString(32767, u'\u65e5'));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(pesan.messages.size(), dilihat);
    QCOMPARE(w->LV1->itemCount(), 0);
}

// Two rows share a number: the delete removes the chosen one; the questions come first.
void TstFrmKas::hapusBarisTerpilih()
{
    testing::MessageLog &pesan = *m_pesan;
    const QDate hari = Sekarang.date();
    kas(QStringLiteral("KAS-1"), hari, QStringLiteral("PEMASUKAN"), 100, 0);
    kas(QStringLiteral("KAS-1"), hari, QStringLiteral("PEMASUKAN"), 200, 0);
    FrmKas *w = FrmUtama::Fokus<FrmKas>();
    w->LV1->setCurrentRow(1);
    pesan.answerNext(Answer::Yes);
    pesan.answerNext(Answer::No);
    w->CmdHapus->click();
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Pemasukan"}).size(), 2);
    QCOMPARE(pesan.messages.at(0).title, QStringLiteral("Hapus"));
    QCOMPARE(pesan.messages.at(0).defaultButton, 2);
    QVERIFY(pesan.messages.at(0).text.contains(QStringLiteral("KAS-1\n05-03-2024\nPEMASUKAN\nModal\n200\n0\nket KAS-1\nani\n\n\n")));
    pesan.clear();
    w->LV1->setCurrentRow(1);
    pesan.answerNext(Answer::Yes);
    pesan.answerNext(Answer::Yes);
    w->CmdHapus->click();
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Pemasukan"}), (QList<QStringList>{{"100"}}));
    QCOMPARE(pesan.last().text, QStringLiteral("KAS-1 05-03-2024 PEMASUKAN Modal\n\nTelah berhasil dihapus"));
    QCOMPARE(w->LV1->itemCount(), 1);
    // Right after a fill the first row is the chosen one.
    db::execute(QStringLiteral("DELETE FROM Kas"));
    pesan.answerNext(Answer::Yes);
    pesan.answerNext(Answer::Yes);
    w->CmdHapus->click();
    QVERIFY(pesan.last().text.endsWith(QStringLiteral("tidak ada data yang dihapus   ")));
    QCOMPARE(w->LV1->itemCount(), 0);
    pesan.clear();
    w->CmdHapus->click(); // an empty list: nothing
    QVERIFY(pesan.messages.isEmpty());
}

void TstFrmKas::entriKasBaru()
{
    testing::MessageLog &pesan = *m_pesan;
    testing::PrintLog printer;
    testing::FifoUji port;
    QVERIFY(port.siap());
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    KategoriUang::tambah(KategoriUang::Daftar::KasMasuk, QStringLiteral("Modal"));
    KategoriUang::tambah(KategoriUang::Daftar::KasKeluar, QStringLiteral("Listrik"));
    FrmKas *daftar = FrmUtama::Fokus<FrmKas>();
    daftar->CmdTambah->click();
    FrmKasInput *w = FrmKasInput::Get();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->TxtTanggal->date(), Sekarang.date());
    QVERIFY(!w->TxtPemasukan->isEnabled() && !w->TxtPengeluaran->isEnabled());
    QVERIFY(!w->CmdKodeAuto->isHidden());
    QVERIFY(!w->CmdSimpan->isHidden() && w->CmdSimpanEdit->isHidden());
    // The direction decides the categories and the amount box.
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PENGELUARAN"));
    QCOMPARE(w->TxtKategori->itemText(0), QStringLiteral("Listrik"));
    QVERIFY(w->TxtPengeluaran->isEnabled() && !w->TxtPemasukan->isEnabled());
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
    QCOMPARE(w->TxtKategori->count(), 1);
    QCOMPARE(w->TxtKategori->itemText(0), QStringLiteral("Modal"));
    QVERIFY(w->TxtPemasukan->isEnabled() && !w->TxtPengeluaran->isEnabled());
    // The checks, in order.
    w->CmdSimpan->click();
    QCOMPARE(pesan.last().text, QStringLiteral("    Isikan faktur    "));
    w->CmdKodeAuto->click();
    QCOMPARE(w->TxtFaktur->text(), QStringLiteral("KAS-05032024-093015"));
    w->TxtKategori->setEditText(QStringLiteral("Modal"));
    w->TxtKeterangan->setPlainText(QStringLiteral("   "));
    w->CmdSimpan->click();
    QCOMPARE(pesan.last().text, QStringLiteral("  Isikan keterangan seperlunya   "));
    w->TxtKeterangan->setPlainText(QStringLiteral("setoran"));
    w->TxtPemasukan->setText(QStringLiteral("1.500.000"));
    QVERIFY(port.bacaSemua().isEmpty());
    pesan.clear();
    w->CmdSimpan->click();
    QCOMPARE(pesan.texts(), QStringList{"Data KAS berhasil disimpan      "});
    QCOMPARE(pesan.last().icon, platform::Icon::Information);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Kategori", "Pemasukan", "Pengeluaran", "PemasukanPengeluaran", "Status"}),
             (QList<QStringList>{{"KAS-05032024-093015", "Modal", "1.5", "0", "PEMASUKAN", "<null>"}}));
    // The saved state, then the drawer kick.
    QVERIFY(!w->CmdSimpan->isEnabled() && w->CmdCetak->isEnabled() && !w->TxtKeterangan->isEnabled());
    QCOMPARE(w->CmdKeluar->text(), QStringLiteral("Selesai"));
    QCOMPARE(port.bacaSemua(), QByteArray::fromHex("1b401b700019fa"));
    // The voucher prints what the window shows.
    w->TxtUkuranFont->setEditText(QStringLiteral("10"));
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    QVERIFY(printer.lastLines().contains(QStringLiteral("1:Total | 13:Rp. | 18:2,-"))); // 1.5, half to even
    QVERIFY(printer.lastLines().contains(QStringLiteral("1:Faktur Kas | 14:: | 16:KAS-05032024-093015")));
    // Closing refills the cash book.
    w->CmdKeluar->click();
    QCOMPARE(kolom(daftar->LV1, BukuKas::KolFaktur), QStringList{"KAS-05032024-093015"});
}

// A write that fails keeps the window as the operator left it, and no confirmation shows.
void TstFrmKas::entriKasGagalTetapDiJendela()
{
    testing::MessageLog &pesan = *m_pesan;
    testing::FifoUji port;
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    FrmKas *daftar = FrmUtama::Fokus<FrmKas>();
    daftar->CmdTambah->click();
    FrmKasInput *w = FrmKasInput::Get();
    w->TxtFaktur->setText(QStringLiteral("KAS-9"));
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PENGELUARAN"));
    w->TxtKategori->setEditText(QStringLiteral("Listrik"));
    w->TxtKeterangan->setPlainText(QStringLiteral("bayar"));
    w->TxtPengeluaran->setText(QStringLiteral("5000"));
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
    w->CmdSimpan->click();
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Data gagal disimpan")));
    QVERIFY(w->CmdSimpan->isEnabled() && !w->CmdCetak->isEnabled() && w->TxtKeterangan->isEnabled());
    QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("5000"));
    QCOMPARE(w->CmdKeluar->text(), QStringLiteral("Keluar"));
    QVERIFY(port.bacaSemua().isEmpty()); // no kick for a save that did not happen
    db::execute(QStringLiteral("DROP TRIGGER tolak"));
    w->CmdSimpan->click();
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Pengeluaran"}), (QList<QStringList>{{"KAS-9", "5000"}}));
}

// An edit opens with the chosen row (one of two that share a number) and rewrites that row only;
// an automatic posting keeps its Status; no drawer kick.
void TstFrmKas::ubahBarisKas()
{
    testing::MessageLog &pesan = *m_pesan;
    testing::FifoUji port;
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    const QDate hari = Sekarang.date();
    kas(QStringLiteral("BP-1"), hari, QStringLiteral("pemasukan"), 100, 0);
    posting::tulisKas(posting::barisPoster(posting::Poster::BayarPiutang, QStringLiteral("BP-1"), hari, 300,
                                           QStringLiteral("Bayar Piutang: BP-1 - P1-Ana"), QStringLiteral("budi")));
    FrmKas *daftar = FrmUtama::Fokus<FrmKas>();
    daftar->LV1->setCurrentRow(1);
    daftar->CmdRubah->click();
    FrmKasInput *w = FrmKasInput::Get();
    QVERIFY(w && !w->CmdSimpanEdit->isHidden() && w->CmdSimpan->isHidden());
    QCOMPARE(w->TxtPemasukanPengeluaran->currentText(), QStringLiteral("pemasukan"));
    QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("Bayar Piutang"));
    QCOMPARE(w->TxtPemasukan->text(), QStringLiteral("300"));
    QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("0")); // shown in the disabled box, saved as 0
    QVERIFY(w->TxtPemasukan->isEnabled() && !w->TxtPengeluaran->isEnabled());
    w->TxtPemasukan->setText(QStringLiteral("350"));
    w->TxtFaktur->setText(QStringLiteral("BP-1b"));
    ModVariableGlobal::strNamaUser = QString();
    w->CmdSimpanEdit->click();
    QCOMPARE(pesan.last().text, QStringLiteral("Data KAS berhasil disimpan      "));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Pemasukan", "Status", "PemasukanPengeluaran"}),
             (QList<QStringList>{{"BP-1", "100", "<null>", "pemasukan"}, {"BP-1b", "350", "Pemasukan", "pemasukan"}}));
    QVERIFY(port.bacaSemua().isEmpty());
    w->close();
    QCOMPARE(kolom(daftar->LV1, BukuKas::KolFaktur), (QStringList{"BP-1", "BP-1b"}));
}

// A new expense lands in both books, with both confirmations after the commit; an edit whose
// twin was deleted in the cash book rewrites the expense and says only that.
void TstFrmKas::biayaBaruDanUbahTanpaKembar()
{
    testing::MessageLog &pesan = *m_pesan;
    KategoriUang::tambah(KategoriUang::Daftar::Biaya2, QStringLiteral("Listrik"));
    CdBiaya *daftar = FrmUtama::Fokus<CdBiaya>();
    QCOMPARE(daftar->TxtHeader->text(), QStringLiteral("BIAYA"));
    QCOMPARE(daftar->TxtPengeluaran->text(), QString());
    QCOMPARE(daftar->TxtKategori->itemText(1), QStringLiteral("Listrik"));
    daftar->CmdTambah->click();
    CdBiayaInput *w = CdBiayaInput::Get();
    QVERIFY(w && w->TxtPemasukanPengeluaran->isHidden() && w->TxtPemasukan->isHidden());
    QVERIFY(w->TxtPengeluaran->isEnabled());
    QCOMPARE(w->TxtKategori->itemText(0), QStringLiteral("Listrik"));
    w->CmdKodeAuto->click();
    w->TxtKategori->setEditText(QStringLiteral(" Listrik "));
    w->TxtKeterangan->setPlainText(QStringLiteral("token"));
    w->TxtPengeluaran->setText(QStringLiteral("150.000"));
    w->CmdSimpan->click();
    QCOMPARE(pesan.texts(), (QStringList{"Data Biaya berhasil disimpan      ", "Data Kas berhasil disimpan      "}));
    const QList<QStringList> satu{{"Biaya-05032024-093015", "Listrik", "0", "150", "PENGELUARAN", "token"}};
    const QStringList k{"Faktur", "Kategori", "Pemasukan", "Pengeluaran", "PemasukanPengeluaran", "Keterangan"};
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), k), satu);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), k), satu);
    w->CmdKeluar->click();
    QCOMPARE(daftar->TxtPengeluaran->text(), QStringLiteral("150"));
    QCOMPARE(kolom(daftar->LV1, BukuKas::KolPengeluaran), QStringList{"150"});

    db::execute(QStringLiteral("DELETE FROM Kas"));
    pesan.clear();
    daftar->CmdRubah->click();
    w = CdBiayaInput::Get();
    QCOMPARE(w->TxtPengeluaran->text(), QStringLiteral("150"));
    w->TxtPengeluaran->setText(QStringLiteral("175"));
    w->CmdSimpanEdit->click();
    QCOMPARE(pesan.texts(), QStringList{"Data Biaya berhasil disimpan      "});
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), {"Pengeluaran"}), (QList<QStringList>{{"175"}}));
    QVERIFY(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur"}).isEmpty());
    w->close();
    // Deleting an expense leaves the cash book as it is.
    BukuKas::simpanBiayaBaru({Sekarang.date(), QStringLiteral("B-2"), QStringLiteral("PENGELUARAN"), QStringLiteral("Sewa"),
                              QStringLiteral("ruko"), QString(), QStringLiteral("10")});
    daftar->IsiLV1();
    daftar->LV1->setCurrentRow(1);
    pesan.answerNext(Answer::Yes);
    pesan.answerNext(Answer::Yes);
    daftar->CmdHapus->click();
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), {"Faktur"}), (QList<QStringList>{{"Biaya-05032024-093015"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur"}), (QList<QStringList>{{"B-2"}}));
}

// The category window from the entry window: add trims and takes a value once, "-" asks once,
// and closing hands the entry the list of its direction with its typed text kept.
void TstFrmKas::kategoriDariJendelaEntri()
{
    testing::MessageLog &pesan = *m_pesan;
    FrmKas *daftar = FrmUtama::Fokus<FrmKas>();
    daftar->CmdTambah->click();
    FrmKasInput *input = FrmKasInput::Get();
    input->TxtPemasukanPengeluaran->setEditText(QStringLiteral("pemasukan"));
    input->TxtKategori->setEditText(QStringLiteral("ketik"));
    input->CmdKategori->click();
    FrmKasInputKategori *w = FrmKasInputKategori::Get();
    QVERIFY(w && !input->isEnabled());
    w->kotak(0)->setText(QStringLiteral("   "));
    w->CmdTambah1_Click();
    QCOMPARE(pesan.last().text, QStringLiteral("Masukkan Kategori"));
    QCOMPARE(w->kotak(0)->text(), QStringLiteral("   "));
    for (const char *t : {"  Modal  Awal ", "MODAL  AWAL", "Jum'at"}) {
        w->kotak(0)->setText(QLatin1String(t));
        w->CmdTambah1_Click();
        QVERIFY(w->kotak(0)->text().isEmpty());
    }
    QCOMPARE(pesan.messages.size(), 1); // the duplicate is refused without a word
    QCOMPARE(w->daftar(0)->topLevelItemCount(), 2);
    QCOMPARE(w->daftar(0)->topLevelItem(0)->text(1), QStringLiteral("Modal  Awal"));
    // "-" right after the fill asks about the first row; No changes nothing.
    pesan.answerNext(Answer::No);
    w->CmdHapus1_Click();
    QCOMPARE(pesan.last().text, QStringLiteral("Hapus Modal  Awal  ?"));
    QCOMPARE(pesan.last().defaultButton, 1);
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk).size(), 2);
    w->daftar(0)->setCurrentItem(w->daftar(0)->topLevelItem(1));
    pesan.answerNext(Answer::Yes);
    w->CmdHapus1_Click();
    QCOMPARE(pesan.last().text, QStringLiteral("Kategori berhasil dihapus "));
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk), QStringList{"Modal  Awal"});
    w->kotak(1)->setText(QStringLiteral("Listrik"));
    w->CmdTambah2_Click();
    w->close();
    QVERIFY(input->isEnabled());
    QCOMPARE(input->TxtKategori->count(), 1);
    QCOMPARE(input->TxtKategori->itemText(0), QStringLiteral("Modal  Awal"));
    QCOMPARE(input->TxtKategori->currentText(), QStringLiteral("ketik"));
}

void TstFrmKas::hakMenyembunyikanTombol()
{
    const testing::MessageLog &pesan = *m_pesan;
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, BiayaA, BiayaB, BiayaC, kasA, kasB, kasC) "
                               "VALUES ('ani', 'True', 'False', 'False', 'False', 'True', 'ya')"));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    BukuKas::Entri e{Sekarang.date(), QStringLiteral("B-1"), QStringLiteral("PENGELUARAN"), QStringLiteral("Sewa"),
                     QStringLiteral("ruko"), QString(), QStringLiteral("10")};
    BukuKas::simpanBiayaBaru(e);
    CdBiaya *biaya = FrmUtama::Fokus<CdBiaya>();
    QVERIFY(!biaya->CmdTambah->isHidden() && biaya->CmdRubah->isHidden() && biaya->CmdHapus->isHidden());
    biaya->pilih(); // a double click without the edit right does nothing
    QVERIFY(!CdBiayaInput::IsLoaded());
    QVERIFY(pesan.messages.isEmpty());
    FrmKas *kas = FrmUtama::Fokus<FrmKas>();
    QVERIFY(kas->CmdTambah->isHidden() && !kas->CmdRubah->isHidden() && kas->CmdHapus->isHidden());
    kas->pilih();
    QVERIFY(FrmKasInput::IsLoaded());
    QCOMPARE(kas->TxtOperator->itemText(1), QStringLiteral("ani"));
}

// Tab in the remark moves on to the amount as the tab order says; the remark keeps no tab.
void TstFrmKas::tabKeluarDariKeterangan()
{
    FrmUtama::Fokus<FrmKas>()->CmdTambah->click();
    FrmKasInput *kas = FrmKasInput::Get();
    kas->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
    FrmUtama::Fokus<CdBiaya>()->CmdTambah->click();
    CdBiayaInput *biaya = CdBiayaInput::Get();
    const std::pair<JendelaEntriUang *, QWidget *> entri[] = {{kas, kas->TxtPemasukan}, {biaya, biaya->TxtPengeluaran}};
    for (const auto &[w, berikut] : entri) {
        w->activateWindow();
        w->TxtKeterangan->setFocus();
        QTest::keyClicks(w->TxtKeterangan, QStringLiteral("setoran"));
        QTest::keyClick(w->TxtKeterangan, Qt::Key_Tab);
        QCOMPARE(w->TxtKeterangan->toPlainText(), QStringLiteral("setoran"));
        QCOMPARE(w->focusWidget(), berikut);
        // The amount typed next lands in the amount box.
        QTest::keyClicks(berikut, QStringLiteral("5000"));
        QCOMPARE(static_cast<QLineEdit *>(berikut)->text(), QStringLiteral("5000"));
        QTest::keyClick(berikut, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w->focusWidget(), w->TxtKeterangan);
    }
}

// An amount the number codec refuses is refused with its box named, the focus in that box, the
// entry kept as typed and nothing written.
void TstFrmKas::angkaDitolakDiJendela()
{
    testing::MessageLog &pesan = *m_pesan;
    FrmUtama::Fokus<FrmKas>()->CmdTambah->click();
    FrmKasInput *kas = FrmKasInput::Get();
    kas->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PENGELUARAN"));
    FrmUtama::Fokus<CdBiaya>()->CmdTambah->click();
    CdBiayaInput *biaya = CdBiayaInput::Get();
    const std::tuple<JendelaEntriUang *, QString, QString> kasus[] = {
        {kas, QStringLiteral("1e309"), QStringLiteral("Pengeluaran Rp")},
        {kas, QStringLiteral("NaN"), QStringLiteral("Pengeluaran Rp")},
        {biaya, QStringLiteral("0x10"), QStringLiteral("Total Biaya Rp")},
        {biaya, QString::fromUtf8("\u0665\u0660\u0660"), QStringLiteral("Total Biaya Rp")},
    };
    for (const auto &[w, diketik, kotak] : kasus) {
        w->TxtFaktur->setText(QStringLiteral("F-1"));
        w->TxtKategori->setEditText(QStringLiteral("Listrik"));
        w->TxtKeterangan->setPlainText(QStringLiteral("bayar"));
        w->TxtPengeluaran->setText(diketik);
        w->TxtKeterangan->setFocus();
        pesan.clear();
        w->CmdSimpan->click();
        QCOMPARE(pesan.texts(), QStringList{Angka::pesanKetikan(kotak)});
        QCOMPARE(pesan.last().icon, platform::Icon::None);
        QCOMPARE(w->focusWidget(), w->TxtPengeluaran);
        QCOMPARE(w->TxtPengeluaran->text(), diketik);
        QVERIFY(w->CmdSimpan->isEnabled() && !w->CmdCetak->isEnabled() && w->TxtKeterangan->isEnabled());
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Biaya")).toInt(), 0);
}

// Opened with no rows in their period, both lists show their bands, measured on a blank row
// that is then taken out again: the cash book in its stripe colours, the expense list in white
// and light grey.
void TstFrmKas::bukuKosongBerpita()
{
    FrmKas *kas = FrmUtama::Fokus<FrmKas>();
    CdBiaya *biaya = FrmUtama::Fokus<CdBiaya>();
    const std::tuple<platform::StripedList *, QColor, QColor> kasus[] = {
        {kas->LV1, QColor(204, 207, 213), Qt::white},
        {biaya->LV1, Qt::white, QColor(225, 225, 225)},
    };
    for (const auto &[lv, pertama, kedua] : kasus) {
        QTRY_VERIFY(lv->isBanded());
        QTRY_COMPARE(lv->rowCount(), 0);
        QCOMPARE(lv->listModel()->firstStripe(), pertama);
        QCOMPARE(lv->listModel()->secondStripe(), kedua);
    }
    // A later search that finds rows keeps them banded.
    ::kas(QStringLiteral("LAMA"), Sekarang.date().addDays(-90), QStringLiteral("PEMASUKAN"), 9, 0);
    kas->TxtCari->setText(QString());
    QTest::keyClick(kas->TxtCari, Qt::Key_Return);
    QCOMPARE(kas->LV1->itemCount(), 1);
    QVERIFY(kas->LV1->isBanded());
}

// The category windows open with the focus in the name box of their first visible list and
// put it back there after "+", so the next name typed is not lost on the button.
void TstFrmKas::kategoriFokusDiKotak()
{
    FrmUtama::Fokus<FrmKas>()->CmdTambah->click();
    FrmKasInput *kas = FrmKasInput::Get();
    kas->CmdKategori->click();
    FrmKasInputKategori *w = FrmKasInputKategori::Get();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(QApplication::focusWidget(), w->kotak(0));
    QTest::keyClicks(w->focusWidget(), QStringLiteral("Modal"));
    auto *tambah1 = qobject_cast<QPushButton *>(w->ui().widget("CmdTambah1"));
    QTest::mouseClick(tambah1, Qt::LeftButton);
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk), QStringList{"Modal"});
    QCOMPARE(w->focusWidget(), w->kotak(0));
    QTest::keyClicks(w->focusWidget(), QStringLiteral("Sewa"));
    QTest::keyClick(tambah1, Qt::Key_Space);
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk), (QStringList{"Modal", "Sewa"}));
    QCOMPARE(w->focusWidget(), w->kotak(0));
    // The second list's "+" gives the focus back to its own box.
    w->kotak(1)->setText(QStringLiteral("Listrik"));
    QTest::mouseClick(qobject_cast<QPushButton *>(w->ui().widget("CmdTambah2")), Qt::LeftButton);
    QCOMPARE(w->focusWidget(), w->kotak(1));
    w->close();

    // The expense window shows only its second list: the focus is in that one's box.
    FrmUtama::Fokus<CdBiaya>()->CmdTambah->click();
    CdBiayaInput::Get()->CmdKategori->click();
    CdBiayaInputKategori *b = CdBiayaInputKategori::Get();
    QCOMPARE(b->focusWidget(), b->kotak(1));
    QTest::keyClicks(b->focusWidget(), QStringLiteral("Listrik"));
    QTest::mouseClick(qobject_cast<QPushButton *>(b->ui().widget("CmdTambah2")), Qt::LeftButton);
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::Biaya2), QStringList{"Listrik"});
    QCOMPARE(b->focusWidget(), b->kotak(1));
}

// The category writes are the entry's, under its rights; a list that cannot be read is told,
// not shown as an empty list of categories.
void TstFrmKas::kategoriHakDanBacaGagal()
{
    testing::MessageLog &pesan = *m_pesan;
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, kasA) VALUES ('ani', 'True')"));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    FrmUtama::Fokus<FrmKas>()->CmdTambah->click();
    FrmKasInput *input = FrmKasInput::Get();
    input->CmdKategori->click();
    FrmKasInputKategori *w = FrmKasInputKategori::Get();
    w->kotak(0)->setText(QStringLiteral("Modal"));
    w->CmdTambah1_Click();
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk), QStringList{"Modal"});
    QVERIFY(pesan.messages.isEmpty());
    // The right taken away meanwhile: the write refuses it, the name stays in the box.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET kasA = 'False'"));
    w->kotak(0)->setText(QStringLiteral("Sewa"));
    w->CmdTambah1_Click();
    QCOMPARE(pesan.texts(), QStringList{Hak::Ditolak(Hak::KasA).pesan()});
    QCOMPARE(w->kotak(0)->text(), QStringLiteral("Sewa"));
    pesan.clear();
    pesan.answerNext(Answer::Yes);
    w->CmdHapus1_Click();
    QCOMPARE(pesan.texts().last(), Hak::Ditolak(Hak::KasA).pesan());
    QCOMPARE(KategoriUang::nilai(KategoriUang::Daftar::KasMasuk), QStringList{"Modal"});

    pesan.clear();
    db::execute(QStringLiteral("ALTER TABLE KasKategori1 RENAME TO KasKategoriLama"));
    w->IsiLV1();
    w->IsiLV1();
    QCOMPARE(pesan.texts().size(), 1);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Kategori gagal dibaca, silakan ulangi")));
    QCOMPARE(w->daftar(0)->topLevelItemCount(), 0);
    w->close();
    // The entry's category box says so as well, and keeps its text.
    pesan.clear();
    input->TxtKategori->setEditText(QStringLiteral("ketik"));
    input->TxtPemasukanPengeluaran->setEditText(QStringLiteral("PEMASUKAN"));
    QCOMPARE(pesan.texts().size(), 1);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Kategori gagal dibaca, silakan ulangi")));
    QCOMPARE(input->TxtKategori->currentText(), QStringLiteral("ketik"));
}

QTEST_MAIN(TstFrmKas)
#include "tst_frmkas.moc"
