/*
 * Builds, fills and saves the entry window of a master from a layout table, so the masters differ
 * by data and not by code. The constructor turns a Tata into widgets and files the boxes in
 * m_kotak under their column names; reading, filling and focusing go through that map. FormLoad
 * styles and centres the window, and the opener picks a mode, held by which of the two save
 * buttons is hidden. Both buttons end in simpan, which gathers and checks the boxes, writes them
 * through DataMaster, and either reports why it stopped or refills the list and closes.
 */
#include "IsianMaster.h"

#include "JendelaMaster.h"

#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "posting/KodeAuto.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using platform::Kind;
using DataMaster::Tabel;

namespace {

// One box of an entry window and its label, in twips.
struct Kotak
{
    const char *nama;
    QString kolom;
    const char *namaLabel;
    QString label;
    int lx, ly, lw, lh;
    int x, y, w, h;
    bool banyakBaris = false;
    bool tersembunyi = false; // the balance box: never shown, only carries its value
};

struct Tata
{
    QString judul;
    int lebar, tinggi;   // client area
    QList<Kotak> kotak;  // in tab order
    int simpanX, simpanY, keluarX;
    QList<int> garis;    // the rules, from x 240 to 6360
    Qt::Alignment rataLabel = Qt::AlignLeft;
    bool kotakPutih = true;
    bool scrollKeterangan = false;
    bool auto_ = false;
};

// The supplier entry's layout, which the sales staff and doctor entries share.
Tata tataMitra(const QString &judul, const QString &labelNama, bool kotakPutih)
{
    Tata t;
    t.judul = judul;
    t.lebar = 6840;
    t.tinggi = 5740;
    // A row at the shared left edge, with label and box at the same height. The address box, with
    // y 1080 and h 600, ends at 1680, which leaves 120 before the telephone row at 1800.
    auto baris = [](const char *nama, const char *kolom, const char *namaLabel, const char *label, int y, int h,
                    bool banyak = false) {
        return Kotak{nama, QLatin1String(kolom), namaLabel, QLatin1String(label), 240, y, 1455, 255, 1680, y, 4695, h, banyak};
    };
    t.kotak = {
        {"TxtKode", QStringLiteral("Kode"), "Label1", QStringLiteral("Kode *"), 240, 120, 1455, 255, 1680, 120, 2055, 360},
        {"TxtNama", QStringLiteral("Nama"), "Label8", labelNama, 240, 600, 1935, 255, 1680, 600, 4695, 360},
        baris("TxtAlamat", "Alamat", "Label2", "Alamat", 1080, 600, true),
        baris("TxtTelpon", "Telpon", "Label3", "Telpon", 1800, 360),
        baris("TxtEmail", "Email", "Label4", "Email", 2280, 360),
        baris("TxtKontak", "Kontak", "Label5", "Kontak Person", 2760, 360),
        baris("TxtRekening", "Rekening", "Label6", "Rekening", 3240, 360),
        baris("TxtKeterangan", "Keterangan", "Label7", "Keterangan", 3720, 840, true),
        {"TxtSaldoHutang", QStringLiteral("SaldoHutang"), "Label9", QStringLiteral("Saldo Hutang"), 8400, 3360, 1455,
         255, 8400, 3600, 1815, 360, false, true},
    };
    t.simpanX = 1680;
    t.simpanY = 4920;
    t.keluarX = 4680;
    // The rules enclose the button row: the last visible box ends at 3720 + 840 = 4560, the first
    // rule is at 4800, the buttons span 4920 to 5295 and the second rule is at 5400.
    t.garis = {4800, 5400};
    t.kotakPutih = kotakPutih;
    return t;
}

Tata tataPelanggan()
{
    Tata t;
    t.judul = QStringLiteral("Input Data Pelanggan");
    t.lebar = 6630;
    t.tinggi = 5950;
    auto baris = [](const char *nama, const char *kolom, const char *namaLabel, const char *label, int y, int w, int h,
                    bool banyak = false) {
        return Kotak{nama, QLatin1String(kolom), namaLabel, QLatin1String(label), 240, y, 1125, 240, 1440, y, w, h, banyak};
    };
    // The code box ends at 1440 + 2175 = 3615, which leaves room for the "Auto" button that the
    // constructor puts at 3720 for this layout.
    t.kotak = {
        baris("TxtKode", "Kode", "Label1", "Kode :", 360, 2175, 360),
        baris("TxtNama", "Nama", "Label8", "Nama :", 840, 4815, 360),
        baris("TxtAlamat", "Alamat", "Label2", "Alamat :", 1320, 4815, 600, true),
        baris("TxtTelpon", "Telpon", "Label3", "Telpon :", 2040, 4815, 360),
        {"TxtSaldoPiutang", QStringLiteral("SaldoPiutang"), "Label9", QStringLiteral("Saldo Piutang"), 8760, 2280,
         1455, 240, 8760, 2520, 1815, 360, false, true},
        baris("TxtKeterangan", "Keterangan", "Label7", "Keterangan :", 2520, 4815, 2400, true),
    };
    t.simpanX = 1440;
    t.simpanY = 5280;
    t.keluarX = 4320;
    // The rules above and below the buttons, as in the other entries.
    t.garis = {5160, 5760};
    t.rataLabel = Qt::AlignRight;
    t.scrollKeterangan = true;
    t.auto_ = true;
    return t;
}

Tata tataEtiket()
{
    Tata t;
    t.judul = QStringLiteral("Input Data Etiket");
    t.lebar = 6840;
    t.tinggi = 2770;
    t.kotak = {
        {"TxtKode", QStringLiteral("Kode"), "Label1", QStringLiteral("Kode *"), 240, 120, 1455, 255, 1680, 120, 2055, 360},
        {"TxtNama", QStringLiteral("Nama"), "Label8", QStringLiteral("Etiket *"), 240, 600, 1935, 255, 1680, 600, 4695,
         1080, true},
    };
    t.simpanX = 1680;
    t.simpanY = 2040;
    t.keluarX = 4680;
    t.garis = {1920, 2520};
    return t;
}

Tata tata(Tabel tabel)
{
    switch (tabel) {
    case Tabel::Suplier:
        return tataMitra(QStringLiteral("Input Data Suplier"), QStringLiteral("Nama suplier *"), false);
    case Tabel::Pelanggan:
        return tataPelanggan();
    case Tabel::Sales:
        return tataMitra(QStringLiteral("Input Data Sales"), QStringLiteral("Nama sales*"), true);
    case Tabel::Dokter:
        return tataMitra(QStringLiteral("Input Data Dokter"), QStringLiteral("Nama *"), true);
    case Tabel::Etiket:
        break;
    }
    return tataEtiket();
}

} // namespace

// Leaves the window without a mode, so tampilkanModeBaru or tampilkanModeEdit has to follow before
// it is used. m_def is a reference, so the definition has to outlive the window.
IsianMaster::IsianMaster(Tabel tabel) : m_def(DataMaster::definisi(tabel)), m_ui(this)
{
    const Tata t = tata(tabel);
    setWindowTitle(t.judul);
    // A fixed dialog frame with its close box, off the task bar.
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = t.lebar, .height = t.tinggi});
    m_garis = t.garis;

    const QFont huruf = platform::font(QStringLiteral("MS Sans Serif"), 10);
    QList<QWidget *> urutan;
    for (const Kotak &k : t.kotak) {
        auto *label = static_cast<QLabel *>(m_ui.add({k.namaLabel, Kind::Label, k.label, k.lx, k.ly, k.lw, k.lh}));
        label->setFont(huruf);
        label->setAlignment(t.rataLabel | Qt::AlignTop);
        QWidget *w = m_ui.add({k.nama, k.banyakBaris ? Kind::TextArea : Kind::TextBox, QString(), k.x, k.y, k.w, k.h});
        w->setFont(huruf);
        m_kotak.insert(k.kolom, w);
        // False for the supplier entry alone, whose boxes keep the colour they already have.
        if (t.kotakPutih)
            PolaJendela::warnaiKotak(w, Qt::white);
        if (auto *area = qobject_cast<QPlainTextEdit *>(w)) {
            // Enter starts a new line; Tab goes on to the next box.
            area->setTabChangesFocus(true);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            const bool scroll = t.scrollKeterangan && k.kolom == QLatin1String("Keterangan");
            area->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        }
        // The hidden box stays in m_kotak, so isiKotak and kumpulkan can reach it by its column
        // like the others, but it is disabled and kept out of the tab order.
        if (k.tersembunyi) {
            label->hide();
            w->hide();
            w->setEnabled(false);
        } else {
            urutan << w;
        }
    }
    if (t.kotak.size() > 2) {
        // The balance's "Rubah", hidden like its box: nothing shows it.
        QWidget *rubah = m_ui.add({"CmdHutangPiutang", Kind::Button, QStringLiteral("Rubah"), 8400, 4080, 735, 375});
        rubah->hide();
    }
    if (t.auto_) {
        auto *autoKode = static_cast<QPushButton *>(
            m_ui.add({"CmdKodeAuto", Kind::Button, QStringLiteral("Auto"), 3720, 360, 735, 255}));
        // A click leaves the focus in the box being typed in, and Tab does not stop here.
        autoKode->setFocusPolicy(Qt::NoFocus);
        TombolCandy::terapkanBiru(autoKode);
        connect(autoKode, &QPushButton::clicked, this, &IsianMaster::CmdKodeAuto_Click);
    }
    // Both are made in the same place with the same caption; the mode functions show one and hide
    // the other, so the operator sees a single button.
    for (const char *n : {"CmdSimpan", "CmdSimpanEdit"})
        m_ui.add({n, Kind::Button, QStringLiteral("&Simpan"), t.simpanX, t.simpanY, 1215, 375});
    m_ui.add({"CmdKeluar", Kind::Button, QStringLiteral("&Keluar"), t.keluarX, t.simpanY, 1215, 375});
    for (const char *n : {"CmdSimpan", "CmdSimpanEdit", "CmdKeluar"})
        TombolCandy::terapkanBiru(m_ui.get<QPushButton>(n));
    // The boxes, the save button of the mode (the hidden one is passed over), then "Keluar".
    urutan << m_ui.widget("CmdSimpanEdit") << m_ui.widget("CmdSimpan") << m_ui.widget("CmdKeluar");
    platform::beginTabOrder(urutan);

    connect(m_ui.get<QPushButton>("CmdSimpan"), &QPushButton::clicked, this, &IsianMaster::CmdSimpan_Click);
    connect(m_ui.get<QPushButton>("CmdSimpanEdit"), &QPushButton::clicked, this, &IsianMaster::CmdSimpanEdit_Click);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &IsianMaster::CmdKeluar_Click);
    // Ctrl or Alt with K leaves, with S saves in the mode shown; each acts once and goes on to
    // the focused box.
    auto *kunci = new PolaJendela::Pintasan(this);
    kunci->teruskan(true);
    kunci->tambah(Qt::Key_K, {}, [this] { CmdKeluar_Click(); });
    // The two entries for S test different buttons, and the mode functions hide exactly one of
    // them, so a press runs the save of the current mode.
    kunci->tambah(Qt::Key_S, [this] { return !m_ui.widget("CmdSimpan")->isHidden(); }, [this] { CmdSimpan_Click(); });
    kunci->tambah(Qt::Key_S, [this] { return !m_ui.widget("CmdSimpanEdit")->isHidden(); },
                  [this] { CmdSimpanEdit_Click(); });
}

void IsianMaster::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The hidden balance box takes the window's colour.
    const QColor latar = palette().color(QPalette::Window);
    // A layout has at most one of these columns, and the label entry has neither; kotak returns
    // null for a missing one. The colour was read after Tampilan::terapkan, so a window colour set
    // there is the one used.
    for (const char *k : {"SaldoHutang", "SaldoPiutang"})
        if (QWidget *w = kotak(QLatin1String(k)))
            PolaJendela::warnaiKotak(w, latar);
    if (m_def.tabel == Tabel::Pelanggan)
        ModKoneksi::BukaKoneksiJendela();
    if (const QScreen *layar = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(layar->availableGeometry().center());
        move(r.topLeft());
    }
    // Every layout has a "Kode" box, so the lookup needs no check here or in simpan.
    kotak(QStringLiteral("Kode"))->setFocus();
}

// Clears no boxes: the new row starts from what they hold, which is nothing in a freshly loaded
// window.
void IsianMaster::tampilkanModeBaru(JendelaMaster *daftar)
{
    m_daftar = daftar;
    m_kodeLama.clear();
    m_ui.widget("CmdSimpan")->show();
    m_ui.widget("CmdSimpanEdit")->hide();
}

// The old code is kept apart from the code box, because the operator may type another code there
// while the row is still stored under the old one. An empty `nilai`, which the list passes for a
// row that is gone, blanks the boxes.
void IsianMaster::tampilkanModeEdit(JendelaMaster *daftar, const QString &kodeLama, const DataMaster::Nilai &nilai)
{
    m_daftar = daftar;
    m_kodeLama = kodeLama;
    isiKotak(nilai);
    m_ui.widget("CmdSimpan")->hide();
    m_ui.widget("CmdSimpanEdit")->show();
}

bool IsianMaster::modeBaru() const
{
    // isHidden reports the button's own state and not whether it is on the screen, so the answer
    // also holds before the window is shown, when isVisible would be false.
    return !m_ui.widget("CmdSimpan")->isHidden();
}

QWidget *IsianMaster::kotak(const QString &kolom) const
{
    return m_kotak.value(kolom);
}

// Tries both box types, since a column can be a single line in one master and an area in another,
// as the name is in the label entry. A column without a box gives an empty string, because
// qobject_cast accepts null.
QString IsianMaster::teks(const QString &kolom) const
{
    QWidget *w = kotak(kolom);
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

void IsianMaster::aturTeks(const QString &kolom, const QString &nilai)
{
    QWidget *w = kotak(kolom);
    if (auto *t = qobject_cast<QLineEdit *>(w))
        t->setText(nilai);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->setPlainText(nilai);
}

// Walks the definition's columns and not the boxes, so the result has an entry for each of them,
// empty when the layout has no such box. The text is taken as typed, spaces included.
DataMaster::Nilai IsianMaster::kumpulkan() const
{
    DataMaster::Nilai n;
    for (const QString &k : m_def.kolomIsian)
        n.insert(k, teks(k));
    return n;
}

void IsianMaster::isiKotak(const DataMaster::Nilai &nilai)
{
    // A column missing from `nilai` yields an empty string, so its box is emptied and no text of
    // an earlier row remains.
    for (const QString &k : m_def.kolomIsian)
        aturTeks(k, nilai.value(k));
}

void IsianMaster::CmdSimpan_Click()
{
    simpan(true);
}

void IsianMaster::CmdSimpanEdit_Click()
{
    simpan(false);
}

// Each failure returns before the closing lines, so the window stays open and the operator can
// correct the entry and press again.
void IsianMaster::simpan(bool baru)
{
    const DataMaster::Nilai n = kumpulkan();
    // Checked before anything is written. The column reported has to be one with a box in this
    // layout, because the focus goes to it without a null check.
    if (const std::optional<DataMaster::Kekurangan> k = DataMaster::periksa(m_def, n)) {
        platform::plain(this, k->pesan);
        kotak(k->kolom)->setFocus();
        return;
    }
    const DataMaster::HasilTulis h = baru ? DataMaster::simpanBaru(m_def, n) : DataMaster::simpanEdit(m_def, m_kodeLama, n);
    switch (h.hasil) {
    case DataMaster::Hasil::Berhasil:
        break;
    case DataMaster::Hasil::KodeSudahAda:
        platform::plain(this, m_def.pesanKodeSama());
        kotak(QStringLiteral("Kode"))->setFocus();
        return;
    case DataMaster::Hasil::TidakDitemukan:
        platform::plain(this, m_def.pesanEditTidakAda());
        return;
    case DataMaster::Hasil::TidakBerhak:
        platform::plain(this, m_def.pesanTanpaHak(baru ? QStringLiteral("menambah") : QStringLiteral("mengubah")));
        return;
    case DataMaster::Hasil::Gagal:
        // Told apart from a taken code: the write itself failed; everything typed stays.
        PesanGagal::tampilkan(this, baru ? "master save" : "master edit", m_def.pesanGagalSimpan(), *h.galat);
        kotak(QStringLiteral("Kode"))->setFocus();
        return;
    }
    platform::info(this, m_def.pesanTersimpan());
    // The QPointer is null once the list window has been destroyed; the save then ends without a
    // refill.
    if (m_daftar)
        m_daftar->IsiLV1();
    close();
}

void IsianMaster::CmdKeluar_Click()
{
    close();
}

// Only the code box changes; the customer row itself is written by simpan, which can still find
// the code taken.
void IsianMaster::CmdKodeAuto_Click()
{
    ModKoneksi::BukaKoneksiJendela();
    try {
        aturTeks(QStringLiteral("Kode"), KodeAuto::ambil(KodeAuto::pelanggan()));
    } catch (const db::DbError &e) {
        // Nothing was drawn: the box keeps its text, the operator knows why, and the next press
        // tries again.
        PesanGagal::tampilkan(this, "master entry: automatic code",
                              QStringLiteral("    Kode otomatis gagal diambil. Silakan ulangi     "), e);
    }
}

void IsianMaster::paintEvent(QPaintEvent *event)
{
    // The base call comes first, so the rules lie over whatever it draws. They are painted and are
    // not widgets, so they have to be drawn again at each repaint.
    QWidget::paintEvent(event);
    // The two red rules above and below the buttons.
    QPainter p(this);
    p.setPen(QPen(Qt::red, 2));
    for (int y : std::as_const(m_garis))
        p.drawLine(platform::px(240), platform::px(y), platform::px(6360), platform::px(y));
}
