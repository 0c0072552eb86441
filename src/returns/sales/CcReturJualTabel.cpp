#include "CcReturJualTabel.h"

#include "DaftarReturJual.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/FrmUtama.h"
#include "shell/Tampilan.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using platform::Kind;

CcReturJualTabel::CcReturJualTabel() : JendelaDaftar(Jenis::Daftar), m_ui(this)
{
    setObjectName(QStringLiteral("CcReturJualTabel"));
    setWindowTitle(QString());
    m_ui.build({
        {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
        {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"},
        {"TxtJudul", Kind::Label, QStringLiteral("TABEL RETUR JUAL"), 4800, 120, 0, 0},
        {"Label3", Kind::Label, QStringLiteral("TotalNilaiRetur"), 4800, 720, 0, 0},
        {"Label4", Kind::Label, QStringLiteral("TotalDibayar"), 4800, 960, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("TotalMengurangiPiutang"), 4800, 1200, 0, 0},
        {"TxtTotalNilaiRetur", Kind::Label, QStringLiteral("TxtTotalNilaiRetur"), 7080, 720, 0, 0},
        {"TxtTotalDibayar", Kind::Label, QStringLiteral("TxtTotalDibayar"), 7080, 960, 0, 0},
        {"TxtTotalMengurangiPiutang", Kind::Label, QStringLiteral("TxtTotalMengurangiPiutang"), 7080, 1200, 0, 0},
        {"TxtCari", Kind::TextBox, QStringLiteral("Cari..."), 6000, 8000, 4000, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
    });
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    TxtTotalNilaiRetur = m_ui.get<QLabel>("TxtTotalNilaiRetur");
    TxtTotalDibayar = m_ui.get<QLabel>("TxtTotalDibayar");
    TxtTotalMengurangiPiutang = m_ui.get<QLabel>("TxtTotalMengurangiPiutang");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    QLabel *judul = m_ui.get<QLabel>("TxtJudul");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    judul->adjustSize();
    for (const char *n : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(0, 0, 255));
    }
    for (QLabel *l : {TxtTotalNilaiRetur, TxtTotalDibayar, TxtTotalMengurangiPiutang}) {
        l->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
        l->adjustSize();
    }
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1560, 12000, 6000));
    // A change or a pick of either date refills the list; a search shown gives way to it.
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2})
        connect(d, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &CcReturJualTabel::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void CcReturJualTabel::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    PolaJendela::warnaiKotak(m_ui.widget("Frame1"), palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    Header();
    {
        // The last 30 days; the first fill comes with the activation.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni.addDays(-30));
        TxtTanggal2->setDate(hariIni);
    }
    aturTampil();
}

void CcReturJualTabel::Header()
{
    QList<platform::ListColumn> kolom{{QStringLiteral("No"), 800}};
    for (const char *judul : {"NoRetur", "Faktur", "Tanggal", "PelangganKode", "PelangganNama", "TotalNilaiRetur",
                              "TotalDibayar", "TotalMengurangiPiutang", "Operator"})
        kolom.append({QLatin1String(judul), 2500});
    LV1->setColumns(kolom);
}

void CcReturJualTabel::tampilkan(const std::function<QList<QStringList>()> &baca)
{
    QList<QStringList> baris;
    try {
        baris = baca();
    } catch (const db::DbError &e) {
        // A list that cannot be read stays empty, its totals 0.
        Catatan::gagal("sales returns list", e);
    }
    const DaftarReturJual::Total t = DaftarReturJual::total(baris);
    const std::pair<QLabel *, QString> total[] = {
        {TxtTotalNilaiRetur, t.nilai}, {TxtTotalDibayar, t.dibayar}, {TxtTotalMengurangiPiutang, t.piutang}};
    for (const auto &[label, teks] : total) {
        label->setText(teks);
        label->adjustSize();
    }
    LV1->setRows(std::move(baris));
}

void CcReturJualTabel::IsiLV1()
{
    const QDate dari = TxtTanggal1->date(), sampai = TxtTanggal2->date();
    tampilkan([&] { return DaftarReturJual::retur(dari, sampai); });
}

void CcReturJualTabel::LakukanPencarian()
{
    const QString teks = TxtCari->text();
    tampilkan([&] { return DaftarReturJual::cariRetur(teks); });
}

void CcReturJualTabel::CmdKeluar_Click()
{
    FrmUtama::FokusBeranda();
    close();
}

void CcReturJualTabel::aturTampil()
{
    using platform::px;
    const int w = width();
    const int h = height();
    const int bawah = h - px(1000);
    LV1->setGeometry(px(120), px(1560), qMax(px(1000), w - px(500)), qMax(px(1000), h - px(2700)));
    CmdKeluar->move(w - px(1600), bawah);
    TxtCari->resize(qMax(px(600), w / 3 - px(1000)), TxtCari->height());
    TxtCari->move((w - TxtCari->width()) / 2, bawah);
}

void CcReturJualTabel::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    aturTampil();
}
