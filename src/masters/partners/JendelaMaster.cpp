#include "JendelaMaster.h"

#include "IsianMaster.h"

#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

using platform::Kind;

namespace {

platform::StripedList::Bands pita(DataMaster::Pita p)
{
    switch (p) {
    case DataMaster::Pita::SetiapIsi:
        return platform::StripedList::Bands::EachFill;
    case DataMaster::Pita::SekaliSetelahMuat:
        return platform::StripedList::Bands::AfterLoad;
    case DataMaster::Pita::Tidak:
        break;
    }
    return platform::StripedList::Bands::None;
}

} // namespace

JendelaMaster::JendelaMaster(DataMaster::Tabel tabel)
    : JendelaDaftar(Jenis::Daftar), m_def(DataMaster::definisi(tabel)), m_ui(this)
{
    setWindowTitle(QString());
    resize(platform::twipsSize(10070, 3200));
    // The customer list's title is sized to its longer word.
    const bool pelanggan = tabel == DataMaster::Tabel::Pelanggan;
    m_ui.build({
        {"Label7", Kind::Label, m_def.judul, 120, 0, pelanggan ? 3645 : 2775, pelanggan ? 750 : 735},
        {"TxtCari", Kind::TextBox, platform::JendelaDaftar::petunjukCari(), 5880, 2000, 2415, 360},
        {"CmdTambah", Kind::Button, QStringLiteral("&Tambah"), 240, 2000, 735, 375},
        {"CmdRubah", Kind::Button, QStringLiteral("&Edit"), 1080, 2000, 735, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("&Hapus"), 1920, 2000, 735, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 8640, 2040, 1095, 375},
    });
    auto *judul = m_ui.get<QLabel>("Label7");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 26.5, true));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    auto *txtCari = m_ui.get<QLineEdit>("TxtCari");
    txtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    PolaJendela::warnaiKotak(txtCari, Qt::white);
    txtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    for (const char *n : {"CmdTambah", "CmdRubah", "CmdHapus", "CmdKeluar"})
        TombolCandy::terapkanBiru(m_ui.get<QPushButton>(n));
    for (const char *n : {"CmdTambah", "CmdRubah", "CmdHapus"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Microsoft Sans Serif"), 8.5));

    m_lv1 = new platform::StripedList(this);
    m_lv1->setObjectName(QStringLiteral("LV1"));
    m_lv1->setGeometry(platform::twipsRect(120, 840, 10070 - 500, 3200 - 2000));
    m_lv1->setBands(pita(m_def.pita));
    const QString warna1 = ModVariableGlobal::strWarnaLV1;
    const QString warna2 = ModVariableGlobal::strWarnaLV2;
    if (!warna1.isEmpty() && !warna2.isEmpty())
        m_lv1->setStripes(platform::colorFromNumber(warna1.toLongLong()), platform::colorFromNumber(warna2.toLongLong()));

    connect(m_ui.get<QPushButton>("CmdTambah"), &QPushButton::clicked, this, &JendelaMaster::CmdTambah_Click);
    connect(m_ui.get<QPushButton>("CmdRubah"), &QPushButton::clicked, this, &JendelaMaster::CmdRubah_Click);
    connect(m_ui.get<QPushButton>("CmdHapus"), &QPushButton::clicked, this, &JendelaMaster::CmdHapus_Click);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &JendelaMaster::CmdKeluar_Click);
    // The list takes the focus when the window opens, so the search box keeps its placeholder
    // until the operator goes into it.
    platform::beginTabOrder({m_lv1, m_ui.widget("CmdTambah"), m_ui.widget("CmdRubah"), m_ui.widget("CmdHapus"),
                             txtCari, m_ui.widget("CmdKeluar")});
    pasang(m_lv1, txtCari);
    // The keys act once and go on to the focused control as well.
    kunciDiteruskan(true);
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
    for (auto [key, nama] : {std::pair{Qt::Key_T, "CmdTambah"}, {Qt::Key_E, "CmdRubah"}, {Qt::Key_H, "CmdHapus"}})
        tombolKunci(key, m_ui.get<QPushButton>(nama));
}

void JendelaMaster::FormLoad()
{
    // The columns; the code in the second is the key of Edit, Delete and the edit save.
    QList<platform::ListColumn> kolom;
    for (const DataMaster::Kolom &k : m_def.kolom)
        kolom << platform::ListColumn{k.judul, k.lebar};
    m_lv1->setColumns(kolom);
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    ModKoneksi::BukaKoneksiJendela();
    AturKetersediaanTombol();
}

bool JendelaMaster::isiDari(const std::function<void(platform::ListRows &, const std::function<void()> &)> &baca,
                            const char *di)
{
    // The rows shown so far are let go only once the new ones are on the screen: freeing a
    // long list costs more than showing the first rows of the next.
    platform::ListRows lama = m_lv1->storedRows();
    m_lv1->clear();
    // The rows go into the kept rows as they are read, their texts made only when painted.
    platform::ListRows semua;
    try {
        baca(semua, [this, &semua, &lama] {
            // The first rows show while the rest are read.
            m_lv1->setStoredRows(semua);
            if (isVisible()) {
                repaint();
                m_lv1->viewport()->repaint();
            }
            lama = {};
        });
    } catch (const db::DbError &e) {
        // Nothing of a table that could not be read, not a part of it, and no empty list: the
        // operator is told.
        PesanGagal::daftarGagal(*this, di, m_def.pesanGagalBaca(), e);
        return false;
    }
    if (semua.size() != m_lv1->itemCount())
        m_lv1->setStoredRows(std::move(semua));
    isiBerhasil();
    return true;
}

void JendelaMaster::IsiLV1()
{
    if (isiDari([this](platform::ListRows &baris, const std::function<void()> &pertama) {
            DataMaster::isiDaftar(m_def, baris, pertama);
        }, "master list fill"))
        m_lv1->fillDone();
}

void JendelaMaster::LakukanPencarian()
{
    const QString teks = m_ui.get<QLineEdit>("TxtCari")->text();
    // The bands of the last fill stay; an empty result leaves the list without rows.
    isiDari([this, &teks](platform::ListRows &baris, const std::function<void()> &pertama) {
        DataMaster::cariDaftar(m_def, teks, baris, pertama);
    }, "master list search");
}

void JendelaMaster::AturKetersediaanTombol()
{
    m_ui.widget("CmdTambah")->setVisible(Hak::Dimiliki(m_def.hakTambah));
    m_ui.widget("CmdRubah")->setVisible(Hak::Dimiliki(m_def.hakUbah));
    m_ui.widget("CmdHapus")->setVisible(Hak::Dimiliki(m_def.hakHapus));
}

void JendelaMaster::pilih()
{
    if (!m_ui.widget("CmdRubah")->isHidden())
        CmdRubah_Click();
}

void JendelaMaster::CmdTambah_Click()
{
    // The right is read again now: it may have been withdrawn since the buttons were set.
    if (!PesanGagal::berhak(this, m_def.hakTambah, m_def.pesanTanpaHak(QStringLiteral("menambah")), platform::Icon::None))
        return;
    IsianMaster *isian = muatIsian();
    isian->tampilkanModeBaru(this);
    platform::showOwned(isian, Utama::jendela());
}

void JendelaMaster::CmdRubah_Click()
{
    // Blank filler rows, and no selection, are no rows.
    const int baris = barisTerpilih();
    if (m_lv1->itemCount() == 0 || baris < 0)
        return;
    if (!PesanGagal::berhak(this, m_def.hakUbah, m_def.pesanTanpaHak(QStringLiteral("mengubah")), platform::Icon::None))
        return;
    const QString kode = m_lv1->text(baris, DataMaster::KolKode);
    std::optional<DataMaster::Nilai> nilai;
    try {
        nilai = DataMaster::baca(m_def, kode);
    } catch (const db::DbError &e) {
        // An edit of boxes that could not be filled would save empty values over the row.
        PesanGagal::tampilkan(this, "master list: edit", m_def.pesanGagalBaca(), e);
        return;
    }
    // A row another copy deleted meanwhile opens with empty boxes; its save then finds nothing.
    IsianMaster *isian = muatIsian();
    isian->tampilkanModeEdit(this, kode, nilai.value_or(DataMaster::Nilai{}));
    platform::showOwned(isian, Utama::jendela());
}

void JendelaMaster::CmdHapus_Click()
{
    const int baris = barisTerpilih();
    if (m_lv1->itemCount() == 0 || baris < 0)
        return;
    if (!PesanGagal::berhak(this, m_def.hakHapus, m_def.pesanTanpaHak(QStringLiteral("menghapus")), platform::Icon::None))
        return;
    QStringList nilai;
    for (int k = 1; k <= m_def.nilaiTanya; ++k)
        nilai << m_lv1->text(baris, k);
    if (!tanyaHapus(nilai))
        return;
    const QString kode = m_lv1->text(baris, DataMaster::KolKode);
    const DataMaster::HasilTulis h = DataMaster::hapus(m_def, kode);
    switch (h.hasil) {
    case DataMaster::Hasil::Berhasil:
        platform::info(this, QStringList(nilai.mid(0, m_def.nilaiTerhapus)).join(u' ')
                       + QStringLiteral("\n\nTelah berhasil dihapus"));
        // The list is not filled again: the other rows keep their numbers.
        m_lv1->removeRow(baris);
        break;
    case DataMaster::Hasil::TidakDitemukan:
        platform::plain(this, m_def.pesanTidakAda(kode));
        break;
    case DataMaster::Hasil::TidakBerhak:
        platform::plain(this, m_def.pesanTanpaHak(QStringLiteral("menghapus")));
        break;
    case DataMaster::Hasil::KodeSudahAda:
    case DataMaster::Hasil::Gagal:
        PesanGagal::tampilkan(this, "master delete", m_def.pesanGagalHapus(), *h.galat);
        break;
    }
}

void JendelaMaster::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

void JendelaMaster::aturTampil()
{
    using platform::px;
    // The rules in twips, as the window's outer size gives them; a size the window would
    // refuse (a very small window) is left as it is.
    const int h = height();
    const int w = width();
    const int bawah = h - px(1000);
    if (bawah >= 0) {
        for (const char *n : {"CmdTambah", "CmdRubah", "CmdHapus"})
            m_ui.widget(n)->move(m_ui.widget(n)->x(), bawah);
        if (w - px(1600) >= 0)
            m_ui.widget("CmdKeluar")->move(w - px(1600), bawah);
    }
    if (h - px(2000) > 0 && w - px(500) > 0)
        m_lv1->resize(w - px(500), h - px(2000));
    QWidget *cari = m_ui.widget("TxtCari");
    const int lebar = w / 3 - px(1000);
    if (lebar > 0 && bawah >= 0)
        cari->setGeometry((w - lebar) / 2, bawah, lebar, cari->height());
}

void JendelaMaster::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    aturTampil();
}
