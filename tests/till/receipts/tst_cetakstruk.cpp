// The till's print command: its refusals in their order with their messages and focus, the
// receipt chosen by the variant text and printed from the till's controls and the settings row
// "Header" on the default printer, reprinting, a sale opened for viewing, and a printer that
// fails.
#include "../DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/receipts/CetakStruk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void ketik(CcJual *till, const QString &entri)
{
    till->TxtKode->setText(entri);
    QTest::keyClick(till->TxtKode, Qt::Key_Return);
}

QString garis(int panjang = 70)
{
    return QStringLiteral("1:") + QString(panjang, u'-');
}

const QString PesanSimpanDulu = QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    ");

} // namespace

class TstCetakStruk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void penolakanBerurutan();
    void cetakSetelahSimpan();
    void varianDariKotak();
    void dilihatTanpaSimpan();
    void printerGagal();

private:
    // Rings up 2 x ABC and one XYZ, pays 20000 and saves with F8.
    CcJual *jualDanSimpan();

    testing::TestDatabase *m_db = nullptr;
    testing::MessageLog *m_pesan = nullptr;
    testing::PrintLog *m_printer = nullptr;
};

void TstCetakStruk::init()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseKasir;
    m_pesan = new testing::MessageLog;
    m_printer = new testing::PrintLog;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 5);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 10, 2.5);
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")},
                                              {QStringLiteral("Nilai02"), QStringLiteral("Jl. Pahlawan")},
                                              {QStringLiteral("Nilai03"), QStringLiteral("Telp 123")},
                                              {QStringLiteral("Nilai04"), QStringLiteral("  ")},
                                              {QStringLiteral("Nilai11"), QStringLiteral("Terima kasih")},
                                              {QStringLiteral("Nilai12"), QString()},
                                              {QStringLiteral("Nilai13"), QStringLiteral("Selamat datang")},
                                              {QStringLiteral("Nilai14"), QStringLiteral("kembali")}});
}

void TstCetakStruk::cleanup()
{
    CcJual::Unload();
    CcJualBack::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_printer;
    delete m_pesan;
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

CcJual *TstCetakStruk::jualDanSimpan()
{
    CcJual *till = CcJual::Load();
    ketik(till, QStringLiteral("2*ABC"));
    ketik(till, QStringLiteral("XYZ"));
    till->TxtTunai->setText(QStringLiteral("20000"));
    till->KeyDown(Qt::Key_F8);
    return till;
}

void TstCetakStruk::penolakanBerurutan()
{
    CcJual *till = CcJual::Load();
    const auto tolak = [&](const QString &teks, const QString &judul, QWidget *fokus) {
        m_pesan->clear();
        till->TxtKode->setFocus();
        till->CmdCetak_Click();
        QCOMPARE(m_pesan->messages.size(), 1);
        QCOMPARE(m_pesan->last().text, teks);
        QCOMPARE(m_pesan->last().title, judul);
        QCOMPARE(m_pesan->last().buttons, platform::Buttons::Ok);
        QCOMPARE(till->focusWidget(), fokus);
    };
    // An unsaved sale with no line: the empty list, not the save, is what is refused.
    tolak(QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "), QString(),
          till->TxtKode);
    ketik(till, QStringLiteral("ABC"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    till->TxtPelangganNama->clear();
    till->AturHitungan();
    tolak(QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        "), QString(),
          till->TxtPelangganKode);
    // One blank is a name; a credit sale's negative change is no refusal.
    till->TxtPelangganNama->setText(QStringLiteral(" "));
    QVERIFY(till->TxtKembali->text().startsWith(u'-'));
    tolak(PesanSimpanDulu, QString(), till->CmdSimpan);
    till->TxtTunaiKredit->setEditText(QStringLiteral("tunai"));
    till->TxtTunai->setText(QStringLiteral("1499"));
    till->AturHitungan();
    tolak(QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PENJUALAN TUNAI"), till->TxtTunai);
    till->TxtTunai->setText(QStringLiteral("1500")); // a change of exactly 0 passes
    till->AturHitungan();
    tolak(PesanSimpanDulu, QString(), till->CmdSimpan);
    QVERIFY(m_printer->jobs.isEmpty());
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
}

void TstCetakStruk::cetakSetelahSimpan()
{
    CcJual *till = jualDanSimpan();
    QVERIFY(!till->CmdSimpan->isEnabled());
    QCOMPARE(till->focusWidget(), till->CmdCetak);
    // Enter on the print button, which has the focus after the save.
    QTest::keyClick(till->CmdCetak, Qt::Key_Return);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(m_printer->jobs.size(), 1);
    const QStringList harap = {
        QStringLiteral("1:TOKO MAJU"),
        QStringLiteral("1:Jl. Pahlawan"),
        QStringLiteral("1:Telp 123"),
        garis(),
        QStringLiteral("1:No. Transaksi | 16:: | 18:PJL20230824-0001-KAS-140533"),
        QStringLiteral("1:Kasir | 16:: | 18:kasir"),
        QStringLiteral("1:Tanggal | 16:: | 18:24-08-2023  14:05:33"),
        garis(),
        QStringLiteral("1:Nama | 28:Qty | 34:Harga | 44:Total"),
        garis(),
        QStringLiteral("1:Sabun Mandi | 29:2 | 34:1.500 | 44:3.000"),
        QStringLiteral("1:Minyak Goreng | 29:1 | 33:12.036 | 43:12.036"),
        garis() + QStringLiteral(" | 53: "),
        QStringLiteral("1:Total--- 2 ---item(s). | 25:Rp. | 30:15.036,-"),
        QStringLiteral("1:Tunai | 25:Rp. | 30:20.000,-"),
        QStringLiteral("1:Kembali | 25:Rp. | 30:4.964,-"),
        garis(),
        QStringLiteral("1:Terima kasih"),
        QStringLiteral("1: | 1:Selamat datang"),
        QStringLiteral("1:kembali"),
    };
    QCOMPARE(m_printer->lastLines(), harap);
    QCOMPARE(m_printer->jobs.last()->documents, 1);
    QCOMPARE(m_printer->jobs.last()->documentName, QStringLiteral("Struk PJL20230824-0001-KAS-140533"));
    QCOMPARE(till->focusWidget(), till->CmdBaru);
    // F9 prints the same sale again; only the time of printing changes.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 30, 0)));
    till->KeyDown(Qt::Key_F9);
    QCOMPARE(m_printer->jobs.size(), 2);
    QStringList ulang = harap;
    ulang[6] = QStringLiteral("1:Tanggal | 16:: | 18:24-08-2023  14:30:00");
    QCOMPARE(m_printer->lastLines(), ulang);
    // Printing wrote nothing.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("3"));
}

void TstCetakStruk::varianDariKotak()
{
    CcJual *till = jualDanSimpan();
    till->TxtFontSize->setEditText(QStringLiteral("12"));
    till->TxtStruk->setEditText(QStringLiteral("kecil58mm"));
    till->CmdCetak_Click();
    QCOMPARE(m_printer->jobs.size(), 1);
    const platform::PrintedText &pertama = m_printer->jobs.last()->items.first();
    QCOMPARE(pertama.font.name, QStringLiteral("Verdana"));
    QCOMPARE(pertama.font.size, 12.0);
    QCOMPARE(m_printer->lastLines().at(3), QStringLiteral("1:PJL20230824-0001-KAS-140533"));

    till->TxtStruk->setEditText(QStringLiteral("BESAR"));
    till->CmdCetak_Click();
    QCOMPARE(m_printer->lastLines().first(), QStringLiteral("3:TOKO MAJU"));
    QCOMPARE(m_printer->lastLines().at(3), QStringLiteral("3:Kepada: | 15: | 15: | 15:"));

    // A text the list does not hold prints the standard receipt.
    till->TxtStruk->setEditText(QStringLiteral(" KECIL2"));
    till->CmdCetak_Click();
    QCOMPARE(m_printer->jobs.last()->items.first().font.name, QStringLiteral("Arial"));

    // The delivery notes and invoices print the sale from the till's controls too; the focus
    // goes on as after a receipt.
    const QList<std::pair<const char *, QString>> dokumen = {
        {"FAKTUR", QStringLiteral("20:FAKTUR PENJUALAN")},
        {"faktur2", QStringLiteral("38:                FAKTUR")},
        {"SURATJALAN", QStringLiteral("1:TOKO MAJU | 55:FAKTUR No:  PJL20230824-0001-KAS-140533")},
        {"SuratJalan2", QStringLiteral("1:TOKO MAJU | 55:FAKTUR No:  PJL20230824-0001-KAS-140533")},
        {"SURATJALAN3", QStringLiteral("1:TOKO MAJU | 55:FAKTUR No:  PJL20230824-0001-KAS-140533")}};
    for (const auto &[v, pertamaBaris] : dokumen) {
        const qsizetype tercetak = m_printer->jobs.size();
        till->TxtKode->setFocus();
        till->TxtStruk->setEditText(QString::fromLatin1(v));
        till->CmdCetak_Click();
        QCOMPARE(m_printer->jobs.size(), tercetak + 1);
        QCOMPARE(m_printer->lastLines().first(), pertamaBaris);
        QCOMPARE(till->focusWidget(), till->CmdBaru);
    }
    // The last one, SURATJALAN3, as the till shows the sale: its date box, the operator logged
    // in, the due-date label, the list's lines and the totals.
    const QStringList b = m_printer->lastLines();
    QCOMPARE(b.mid(1, 6), (QStringList{QStringLiteral("1:Jl. Pahlawan | 55:24/08/2023"),
                                       QStringLiteral("1:Telp 123 | 55:Kepada Yth :"), QStringLiteral("51: "),
                                       QStringLiteral("55:"), QStringLiteral("1:Opr: kasir | 55:"),
                                       QStringLiteral("1:Jth Tempo: 24-August-2023 | 55:Sales :  ()")}));
    QCOMPARE(b.mid(10, 2),
             (QStringList{QStringLiteral("1: 1  | 11:Sabun Mandi | 50:2  | 51:PCS | 65:1,500 | 80:0 | 95:3,000"),
                          QStringLiteral("1: 2  | 11:Minyak Goreng | 50:1  | 51:PCS | 65:12,345 | 80:309 | 95:12,036")}));
    QVERIFY(b.contains(QStringLiteral("1:(Lima Belas Ribu Tiga Puluh Enam) | 65:Total | 80:Rp. | 95:15,036,-")));
    QVERIFY(b.contains(QStringLiteral("65:Kembali | 80:Rp. | 95:4,964,-")));
    QCOMPARE(m_printer->jobs.last()->items.first().font.size, 14.0); // 12 from the box, header + 2
    QVERIFY(m_pesan->messages.isEmpty());
}

void TstCetakStruk::dilihatTanpaSimpan()
{
    // A stored sale shown for viewing: its save button is disabled, so it prints as it stands,
    // with the customer and the settings row as they are now.
    CcJual *till = CcJual::Load();
    till->LV1->setRows({{"1", "ABC", "Sabun Mandi", "1", "PCS", "1000", "1500", "0", "1500", "1500", "500", "", "500"}});
    till->TxtPelangganKode->setText(QStringLiteral("PLG0000009"));
    till->TxtPelangganNama->setText(QStringLiteral("Ani"));
    till->TxtFaktur->setText(QStringLiteral("PJL20230801-0003-BUD-090000"));
    till->TxtTunaiKredit->setEditText(QStringLiteral("1 Minggu"));
    till->TxtSubTotal->setText(QStringLiteral("1500"));
    till->TxtKembali->setText(QStringLiteral("-1500"));
    till->CmdSimpan->setEnabled(false);
    posting::ubah(QStringLiteral("Pengaturan"), {{QStringLiteral("Nilai05"), QStringLiteral("NPWP 1")}},
               QStringLiteral("Jenis = ?"), {QStringLiteral("Header")});
    till->TxtStruk->setEditText(QStringLiteral("KECIL"));
    till->CmdCetak_Click();
    QVERIFY(m_pesan->messages.isEmpty());
    const QStringList b = m_printer->lastLines();
    QCOMPARE(b.mid(3, 3), (QStringList{QStringLiteral("1:NPWP 1"), garis(), QStringLiteral("1:Pelanggan | 16:: | 18:PLG0000009")}));
    QVERIFY(b.contains(QStringLiteral("1:No. Transaksi | 16:: | 18:PJL20230801-0003-BUD-090000")));
    QVERIFY(!b.contains(QStringLiteral("1:Kembali | 25:Rp. | 30:-1.500,-")));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);

    // Without the settings row no header or footer line prints.
    db::execute(QStringLiteral("DELETE FROM Pengaturan"));
    till->CmdCetak_Click();
    QCOMPARE(m_printer->lastLines().first(), garis());
    QCOMPARE(m_printer->lastLines().last(), garis());
}

void TstCetakStruk::printerGagal()
{
    CcJual *till = jualDanSimpan();
    m_printer->failure = QStringLiteral("offline");
    till->KeyDown(Qt::Key_F9);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(m_pesan->last().text, CetakStruk::pesanPrinterGagal());
    QCOMPARE(m_pesan->last().buttons, platform::Buttons::Ok);
    QVERIFY(m_printer->jobs.last()->items.isEmpty());
    // The sale stays saved as it was; once the printer is back F9 prints it.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
    QVERIFY(!till->CmdSimpan->isEnabled());
    QCOMPARE(till->TxtFaktur->text(), QStringLiteral("PJL20230824-0001-KAS-140533"));
    QCOMPARE(till->focusWidget(), till->CmdBaru);
    m_printer->failure.clear();
    till->KeyDown(Qt::Key_F9);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(m_printer->lastLines().first(), QStringLiteral("1:TOKO MAJU"));
}

QTEST_MAIN(TstCetakStruk)
#include "tst_cetakstruk.moc"
