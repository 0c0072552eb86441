/*
 * Lists held sales and moves a chosen one into the till. The three listings differ just in the
 * reader they pass to isi(), which fills the list and deals with database errors. Choosing runs
 * from Pilih(), which has the till put its open sale on hold, through LIHAT(), which takes the
 * held sale out of storage, to isiTill(), which shows it. That order matters: the till's current
 * sale must be put away before another replaces it.
 */
#include "CcJualPending.h"

#include "common/Catatan.h"

#include "CcJual.h"
#include "CcJualBack.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

namespace {

QString pesanSudahDiambil()
{
    return QStringLiteral("    Transaksi pending ini sudah tidak ada (sudah diambil atau dihapus di kasir lain)     ");
}

// Shared by the delete and the resume, for database errors. A held sale that is already gone gets
// the message above instead.
QString pesanGagal()
{
    return QStringLiteral("    Transaksi pending gagal diproses, tidak ada yang berubah. Silakan ulangi     ");
}

} // namespace

CcJualPending::CcJualPending() : JendelaDaftar(Jenis::Pemilih), m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("CcJualPending"), 14010, 5250);
    setWindowTitle(QStringLiteral("Daftar Transaksi Pending"));
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("CARI ATAU TEKAN ENTER :"), 120, 4740, 2400, 255},
        {"TxtCari", Kind::TextBox, QString(), 2520, 4680, 3600, 375},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 6240, 4680, 2900, 375},
        {"CmdShowAll", Kind::Button, QStringLiteral("Show All"), 9240, 4680, 1335, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("Hapus"), 10680, 4680, 1335, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 12120, 4680, 1695, 375},
    });
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdShowAll = m_ui.get<QPushButton>("CmdShowAll");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 120, 13695, 4455));
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdShowAll);
    setTabOrder(CmdShowAll, CmdHapus);
    setTabOrder(CmdHapus, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &CcJualPending::Pilih);
    connect(CmdShowAll, &QPushButton::clicked, this, &CcJualPending::IsiLV1All);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualPending::HapusPendingPenjualanGlobal);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualPending::CmdKeluar_Click);
    pasang(LV1, TxtCari);
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
}

void CcJualPending::FormLoad()
{
    // The columns are set up before IsiLV1() fills in the first rows.
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

void CcJualPending::Header()
{
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("KODE PENDING"), 4300},
                     {QStringLiteral("TANGGAL"), 3000},
                     {QStringLiteral("PELANGGAN"), 3000},
                     {QStringLiteral("SALES"), 3000}});
    LV1->setColumnHidden(PenjualanTertunda::KolNo, true);
}

// Takes the query as a function so that one error handler serves all three listings. This overload
// is separate from the override without arguments, which loads the operator's own sales.
void CcJualPending::isi(const std::function<QList<QStringList>()> &baca)
{
    QList<QStringList> baris;
    try {
        baris = baca();
    } catch (const db::DbError &e) {
        Catatan::gagal("CcJualPending", e);
        // An unreadable table lists nothing.
    }
    // After a failed read the rows are empty, so this clears the list and leaves no outdated sales
    // to choose from.
    LV1->setRows(std::move(baris));
}

void CcJualPending::IsiLV1()
{
    isi([] { return PenjualanTertunda::daftarOperator(ModVariableGlobal::strNamaUser); });
}

void CcJualPending::IsiLV1All()
{
    isi([] { return PenjualanTertunda::daftarSemua(); });
}

void CcJualPending::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    // Capturing the text by reference is enough, because isi() calls the reader before it returns.
    isi([&teks] { return PenjualanTertunda::cari(teks); });
    // With hits the focus moves to the list, ready for a choice. Without any it goes back to the
    // search box for another try.
    if (LV1->itemCount() > 0)
        LV1->setFocus();
    else
        TxtCari->setFocus();
}

QString CcJualPending::kunciTerpilih() const
{
    const int baris = barisTerpilih();
    // An empty string stands for no selection, which LIHAT() tests for.
    return baris >= 0 ? LV1->text(baris, PenjualanTertunda::KolKunci) : QString();
}

void CcJualPending::HapusPendingPenjualanGlobal()
{
    const int baris = barisTerpilih();
    if (baris < 0)
        return;
    // Key and date are read before the question, so the sale named in it is the one deleted.
    const QString kunci = LV1->text(baris, PenjualanTertunda::KolKunci);
    const QString teks = QStringLiteral("Yakin akan hapus :  ") + kunci + QStringLiteral("  ")
        + LV1->text(baris, PenjualanTertunda::KolTanggal) + QStringLiteral(" ?");
    if (platform::ask(this, teks, QStringLiteral("Hapus"), platform::Icon::Question) != platform::Answer::Yes)
        return;
    try {
        PenjualanTertunda::hapus(kunci);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "CcJualPending", pesanGagal(), e);
    }
    // Reloads after a failed delete too, and returns to the operator's own sales even if a search
    // or the full list was showing.
    IsiLV1();
}

void CcJualPending::Pilih()
{
    CcJual *till = CcJual::Get();
    if (till) {
        // The till is enabled before the sale is shown in it, since a disabled window's code box
        // could not take the focus that isiTill() gives it.
        till->setEnabled(true);
        // An unsaved sale at the till is held first; one that cannot be held stays there, and
        // nothing is taken up over it.
        if (!till->PendingPenjualanGLOBAL()) {
            // This list stays open, so the till is locked again as it was before.
            till->setEnabled(false);
            return;
        }
        LIHAT();
    }
    Unload();
}

bool CcJualPending::LIHAT()
{
    const QString kunci = kunciTerpilih();
    CcJual *till = CcJual::Get();
    if (kunci.isEmpty() || !till)
        return false;
    std::optional<DataPenjualan> t;
    try {
        // There are three outcomes: a sale to show, an empty result when the held sale no longer
        // exists, or an exception. The till's contents are replaced just in the first case.
        t = PenjualanTertunda::lanjutkan(kunci, ModVariableGlobal::strNamaUser);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "CcJualPending", pesanGagal(), e);
        return false;
    }
    if (!t) {
        platform::plain(this, pesanSudahDiambil());
        return false;
    }
    isiTill(*t);
    return true;
}

void CcJualPending::isiTill(const DataPenjualan &p)
{
    // Used without a null check because LIHAT(), the caller, has already made sure a till is
    // loaded.
    CcJual *till = CcJual::Get();
    till->tampilkan(p);
    // The backdrop comes forward and hands the focus on to the till, ready for the next scan.
    if (CcJualBack *latar = CcJualBack::Get()) {
        latar->show();
        latar->raise();
        latar->activateWindow();
    }
    // Set last, because activating the backdrop would otherwise take the focus away again.
    till->TxtKode->setFocus();
}

void CcJualPending::CmdKeluar_Click()
{
    Unload();
}
