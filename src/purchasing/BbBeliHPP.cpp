/*
 * Shows what a purchase line does to an item's cost and sale price before the line is accepted.
 * isi() takes the code, quantity and buying price as text, reads the item and has HargaPokok
 * propose a new cost and sale price. From then on a timer and the sale price box keep the markups
 * and the state of CmdLanjut up to date. Confirming packs the boxes into a BarisBeli, unloads the
 * window and hands the line to BbBeli. The boxes are the working state: the line is made from
 * their text, not from the figures kept in members.
 */
#include "BbBeliHPP.h"

#include "BbBeli.h"
#include "HargaPokok.h"
#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "masters/items/DataBarang.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/PolaJendela.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::Kind;

namespace {

const QColor Navy(0, 0, 128);

using PolaJendela::aturTeks;

} // namespace

BbBeliHPP::BbBeliHPP() : m_ui(this)
{
    setObjectName(QStringLiteral("BbBeliHPP"));
    setWindowTitle(QStringLiteral("Atur Harga"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, true, 10560, 6090});
    // jcFrames2 reads downwards as a calculation, in rows 720 apart (240, 960, 1680): the old
    // stock and cost, this purchase, the result. The runs of blanks in the two markup captions are
    // the room for their boxes, so shortening a caption leaves its box without space.
    m_ui.build({
        {"jcFrames3", Kind::Frame, QString(), 360, 120, 9855, 1575},
        {"LblKode", Kind::Label, QStringLiteral("Kode"), 120, 180, 1100, 300, "jcFrames3"},
        {"TxtKode", Kind::TextBox, QString(), 1320, 120, 4215, 405, "jcFrames3"},
        {"LblNama", Kind::Label, QStringLiteral("Nama"), 120, 660, 1100, 300, "jcFrames3"},
        {"TxtNama", Kind::TextBox, QString(), 1320, 600, 7695, 405, "jcFrames3"},
        {"LblSatuan", Kind::Label, QStringLiteral("Satuan"), 120, 1140, 1100, 300, "jcFrames3"},
        {"TxtSatuan", Kind::TextBox, QString(), 1320, 1080, 1935, 405, "jcFrames3"},

        {"jcFrames2", Kind::Frame, QString(), 360, 1800, 9855, 2175},
        {"LblStokLama", Kind::Label, QStringLiteral("Stok Lama"), 480, 20, 1215, 220, "jcFrames2"},
        {"TxtStokLama", Kind::TextBox, QString(), 480, 240, 1215, 405, "jcFrames2"},
        {"LblJumlah", Kind::Label, QStringLiteral("Jumlah Beli"), 480, 740, 1215, 220, "jcFrames2"},
        {"TxtJumlah", Kind::TextBox, QString(), 480, 960, 1215, 405, "jcFrames2"},
        {"LblStokBaru", Kind::Label, QStringLiteral("Stok Baru"), 480, 1460, 1215, 220, "jcFrames2"},
        {"TxtStokBaru", Kind::TextBox, QString(), 480, 1680, 1215, 405, "jcFrames2"},
        {"LblHargaBeliLama", Kind::Label, QStringLiteral("Harga Pokok Lama"), 1920, 20, 1935, 220, "jcFrames2"},
        {"TxtHargaBeliLama", Kind::TextBox, QString(), 1920, 240, 1935, 405, "jcFrames2"},
        {"LblHargaBeli", Kind::Label, QStringLiteral("Harga Beli Saat Ini"), 1920, 740, 1935, 220, "jcFrames2"},
        {"TxtHargaBeli", Kind::TextBox, QString(), 1920, 960, 1935, 405, "jcFrames2"},
        {"LblHargaBeliBaru", Kind::Label, QStringLiteral("Harga Pokok Baru"), 1920, 1460, 1935, 220, "jcFrames2"},
        {"TxtHargaBeliBaru", Kind::TextBox, QString(), 1920, 1680, 1935, 405, "jcFrames2"},
        {"LblTotalHargaBeli", Kind::Label, QStringLiteral("Total Harga Beli"), 4080, 740, 1935, 220, "jcFrames2"},
        {"TxtTotalHargaBeli", Kind::TextBox, QString(), 4080, 960, 1935, 405, "jcFrames2"},

        {"jcFrames1", Kind::Frame, QString(), 360, 4080, 9855, 975},
        {"LblHargaJual", Kind::Label, QStringLiteral("Harga Jual"), 480, 420, 1335, 300, "jcFrames1"},
        {"LblHargaJualLama1", Kind::Label, QStringLiteral("Harga Jual Lama"), 1920, 120, 1935, 220, "jcFrames1"},
        {"TxtHargaJualLama1", Kind::TextBox, QString(), 1920, 360, 1935, 405, "jcFrames1"},
        {"LblHargaJualBaru1", Kind::Label, QStringLiteral("Harga Jual Baru"), 4080, 120, 1935, 220, "jcFrames1"},
        {"TxtHargaJualBaru1", Kind::TextBox, QString(), 4080, 360, 1935, 405, "jcFrames1"},
        {"LblLabaLama1", Kind::Label, QStringLiteral("Laba Lama                %"), 6240, 390, 0, 0, "jcFrames1"},
        {"TxtLabaLama1", Kind::TextBox, QString(), 7320, 360, 615, 360, "jcFrames1"},
        {"LblLabaBaru1", Kind::Label, QStringLiteral(" Baru               %"), 8400, 390, 0, 0, "jcFrames1"},
        {"TxtLabaBaru1", Kind::TextBox, QString(), 8760, 360, 615, 360, "jcFrames1"},

        {"Line1", Kind::Line, QString(), 0, 5280, 10560, 0},
        {"CmdBatal", Kind::Button, QStringLiteral("Batal"), 7080, 5400, 735, 375},
        {"CmdLanjut", Kind::Button, QStringLiteral("Lanjutkan"), 7920, 5400, 2175, 375},
        {"Line2", Kind::Line, QString(), 0, 5880, 10560, 0},
    });
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    TxtKode = kotak("TxtKode");
    TxtNama = kotak("TxtNama");
    TxtSatuan = kotak("TxtSatuan");
    TxtStokLama = kotak("TxtStokLama");
    TxtJumlah = kotak("TxtJumlah");
    TxtStokBaru = kotak("TxtStokBaru");
    TxtHargaBeliLama = kotak("TxtHargaBeliLama");
    TxtHargaBeli = kotak("TxtHargaBeli");
    TxtHargaBeliBaru = kotak("TxtHargaBeliBaru");
    TxtTotalHargaBeli = kotak("TxtTotalHargaBeli");
    TxtHargaJualLama1 = kotak("TxtHargaJualLama1");
    TxtHargaJualBaru1 = kotak("TxtHargaJualBaru1");
    TxtLabaLama1 = kotak("TxtLabaLama1");
    TxtLabaBaru1 = kotak("TxtLabaBaru1");
    jcFrames1 = m_ui.get<QGroupBox>("jcFrames1");
    jcFrames2 = m_ui.get<QGroupBox>("jcFrames2");
    jcFrames3 = m_ui.get<QGroupBox>("jcFrames3");
    CmdBatal = m_ui.get<QPushButton>("CmdBatal");
    CmdLanjut = m_ui.get<QPushButton>("CmdLanjut");

    // Only the new sale price is the operator's; it takes the focus, the two commands follow it.
    for (QLineEdit *k : {TxtKode, TxtNama, TxtSatuan, TxtStokLama, TxtJumlah, TxtStokBaru, TxtHargaBeliLama, TxtHargaBeli,
                         TxtHargaBeliBaru, TxtTotalHargaBeli, TxtHargaJualLama1, TxtLabaLama1, TxtLabaBaru1}) {
        // Read-only stops typing and NoFocus keeps Tab and the mouse out, while setText still
        // works. So these boxes change only through code, and baris() can read them back as
        // figures the operator has not edited.
        k->setReadOnly(true);
        k->setFocusPolicy(Qt::NoFocus);
        k->setFont(platform::font(QStringLiteral("Arial"), 12, true));
        PolaJendela::warnaTeks(k, Navy);
    }
    TxtHargaJualBaru1->setFont(platform::font(QStringLiteral("Arial"), 12, true));
    PolaJendela::warnaTeks(TxtHargaJualBaru1, Navy);
    // These two boxes are in the loop above as well, so this font has to be set after it, or Arial
    // 12 bold would stay.
    for (QLineEdit *k : {TxtLabaLama1, TxtLabaBaru1})
        k->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    for (const char *n : {"LblLabaLama1", "LblLabaBaru1"})
        PolaJendela::warnaTeks(m_ui.widget(n), Qt::darkGray);
    // Each markup box sits in the blanks of its label, the "%" after it.
    m_ui.setIntoLabel("TxtLabaLama1", "LblLabaLama1");
    m_ui.setIntoLabel("TxtLabaBaru1", "LblLabaBaru1");
    for (const char *n : {"Line1", "Line2"})
        PolaJendela::warnaTeks(m_ui.widget(n), Qt::red);
    setTabOrder(TxtHargaJualBaru1, CmdLanjut);
    setTabOrder(CmdLanjut, CmdBatal);

    TimerLaba = new QTimer(this);
    TimerLaba->setObjectName(QStringLiteral("TimerLaba"));
    // At 10 ms the slot runs up to about a hundred times a second, so it must stay cheap and
    // change widgets only when something differs. The textChanged connection below answers a
    // keystroke at once, without waiting for a tick.
    TimerLaba->setInterval(10);
    connect(TimerLaba, &QTimer::timeout, this, &BbBeliHPP::TimerLaba_Timer);
    connect(TxtHargaJualBaru1, &QLineEdit::textChanged, this, &BbBeliHPP::TimerLaba_Timer);
    connect(CmdLanjut, &QPushButton::clicked, this, &BbBeliHPP::IsiKolomBelanja);
    connect(CmdBatal, &QPushButton::clicked, this, &BbBeliHPP::CmdBatal_Click);
}

void BbBeliHPP::FormLoad()
{
    // The cost-price window's look: PictureRegistrasi behind everything but the sale price.
    Tampilan::terapkan(this, Tampilan::Jenis::Registrasi);
    const QColor latar = Tampilan::warna(Tampilan::Jenis::Registrasi);
    for (QWidget *w : std::initializer_list<QWidget *>{jcFrames1, jcFrames2, jcFrames3, TxtKode, TxtNama, TxtSatuan,
                                                       TxtHargaBeliLama, TxtStokLama, TxtJumlah, TxtTotalHargaBeli,
                                                       TxtHargaBeli, TxtStokBaru, TxtHargaBeliBaru, TxtHargaJualLama1})
        PolaJendela::warnaiKotak(w, latar);
    PolaJendela::warnaiKotak(TxtHargaJualBaru1, Qt::white);
    TimerLaba->start();
    TxtHargaJualBaru1->setFocus();
}

void BbBeliHPP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::centreOnScreen(this);
}

// The three boxes must be filled before TampilkanDataBarang runs, because the lookup takes its
// code from TxtKode and the proposal takes its quantity and price from TxtJumlah and TxtHargaBeli.
// A quantity of 12 at 1500 gives a total of 18000.
void BbBeliHPP::isi(const QString &kode, const QString &jumlah, const QString &hargaBeli)
{
    TxtKode->setText(kode);
    TxtJumlah->setText(jumlah);
    TxtHargaBeli->setText(hargaBeli);
    TampilkanDataBarang();
    // A figure beyond a double's range shows no text, never a 0 the line would carry on.
    TxtTotalHargaBeli->setText(Angka::tulisAtauKosong(Angka::baca(jumlah) * Angka::baca(hargaBeli)));
    // Called directly so that the markups and CmdLanjut match the new item at once, not only after
    // the next tick.
    TimerLaba_Timer();
    TxtHargaJualBaru1->setFocus();
    // With the proposal selected, the first digit typed replaces it, and leaving it alone accepts
    // it.
    TxtHargaJualBaru1->selectAll();
}

void BbBeliHPP::TampilkanDataBarang()
{
    // Cleared before the read, so an item that is missing or cannot be read never inherits the
    // figures or the failure of the one before. The proposal is then worked out from an old stock,
    // cost and sale price of 0.
    m_stokLama = m_pokokLama = m_jualLama = 0;
    m_gagalBaca = false;
    std::optional<Barang> d;
    try {
        d = DataBarang::baca(TxtKode->text());
    } catch (const db::DbError &e) {
        // Not "no item": prices worked out from nothing would go into the item.
        m_gagalBaca = true;
        PesanGagal::tampilkan(this, "cost price item read",
                              QStringLiteral("    Data barang gagal dibaca, harga pokok tidak dapat dihitung.\n"
                                             "    Tekan Batal lalu ulangi     "),
                              e);
    }
    // d is empty both when there is no such item and when the read failed; only m_gagalBaca tells
    // the two apart, and it alone keeps CmdLanjut off whatever price is typed.
    if (d) {
        m_stokLama = Angka::baca(d->jumlah);
        m_pokokLama = Angka::baca(d->hargaBeli);
        m_jualLama = Angka::baca(d->hargaJual);
        aturTeks(TxtNama, d->nama);
        aturTeks(TxtSatuan, d->satuan);
        aturTeks(TxtHargaBeliLama, Angka::tulis(m_pokokLama));
        aturTeks(TxtStokLama, Angka::tulis(m_stokLama));
        // Adds the texts of the boxes, so TxtStokLama has to be written first: an old stock of 10
        // and a purchase of 5 give 15. A sum out of range leaves the box empty.
        aturTeks(TxtStokBaru, Angka::tulisAtauKosong(Angka::baca(TxtStokLama->text()) + Angka::baca(TxtJumlah->text())));
        aturTeks(TxtHargaJualLama1, Angka::tulis(m_jualLama));
    } else {
        for (QLineEdit *k : {TxtNama, TxtSatuan, TxtHargaBeliLama, TxtHargaJualLama1})
            k->clear();
    }
    // Runs in every case, also after a failed read, so the proposal of an earlier item does not
    // stay in the boxes.
    TampilkanHargaHPP();
}

void BbBeliHPP::TampilkanHargaHPP()
{
    // The old figures come from the members set by TampilkanDataBarang, the purchase's own from
    // the boxes set by isi(); both must be in place before this call.
    const HargaPokok::Usulan u = HargaPokok::usul(m_stokLama, m_pokokLama, m_jualLama, Angka::baca(TxtJumlah->text()),
                                                  Angka::baca(TxtHargaBeli->text()));
    // A proposal beyond a double's range (a stored markup of 1e300 on a cost of 1e-300) has no
    // text: the sale price box stays empty, for the operator to type one, where a "0" would go
    // into the item as its price.
    aturTeks(TxtHargaBeliBaru, Angka::tulisAtauKosong(u.pokokBulat()));
    // Written after the cost, so that a textChanged from this box works out the markup against the
    // new cost and not the previous one.
    aturTeks(TxtHargaJualBaru1, Angka::tulisAtauKosong(u.hargaJualBulat()));
}

// Runs from the timer, from typing, from isi() and once more on confirming, so it may be repeated
// at any moment and works only from what the boxes hold now.
void BbBeliHPP::TimerLaba_Timer()
{
    // The item master's markup: (sale - cost) / cost in percent, two decimals; empty while the
    // sale price is 0; red below 0, blue above 100.
    const QColor biasa = palette().color(QPalette::Window);
    // A cost of 10000 and a sale price of 12500 give 25, in the plain window colour; 9000 gives
    // -10 in red and 25000 gives 150 in blue.
    auto tampilkan = [&](QLineEdit *kotak, const QLineEdit *pokok, const QLineEdit *jual) {
        const DataBarang::Laba l = DataBarang::hitungLaba(pokok->text(), jual->text());
        // A sale price of 0 would work out as -100 on any cost above 0. The same flag guards the
        // colours below, so the empty box does not turn red.
        const bool ada = Angka::bacaKetikan(jual->text(), nullptr) != 0;
        aturTeks(kotak, ada ? l.teks : QString());
        QColor c = biasa;
        if (ada && l.warna == DataBarang::Laba::Merah)
            c = QColor(255, 0, 0);
        else if (ada && l.warna == DataBarang::Laba::Biru)
            c = QColor(0, 0, 255);
        // Compared with the colour already there, so the box is not restyled and repainted on
        // every tick.
        if (kotak->palette().color(QPalette::Base) != c)
            PolaJendela::warnaiKotak(kotak, c);
    };
    // The old pair sets the stored price against the stored cost, the new pair the typed price
    // against the proposed cost, so the operator sees how the margin moves while typing.
    tampilkan(TxtLabaLama1, TxtHargaBeliLama, TxtHargaJualLama1);
    tampilkan(TxtLabaBaru1, TxtHargaBeliBaru, TxtHargaJualBaru1);
    // A sale price that is no number (or one the codec refuses: too large, NaN, hexadecimal, ...)
    // would go into the item as 0 or as another number.
    const QString jualBaru = TxtHargaJualBaru1->text();
    // All three must hold: the item was read without error, the text begins as a number, and the
    // whole of it passes the codec's check.
    const bool boleh = !m_gagalBaca && Angka::diawaliAngka(jualBaru)
        && Angka::periksaKetikan(jualBaru) == Angka::Ketikan::Sah;
    if (CmdLanjut->isEnabled() != boleh)
        CmdLanjut->setEnabled(boleh);
}

// Takes the line as the window shows it: the total and the new cost are the texts on the screen,
// not worked out again. It has to run while the boxes still exist, that is before Unload().
BarisBeli BbBeliHPP::baris() const
{
    auto angka = [](const QLineEdit *k) { return Angka::polos(k->text()); };
    BarisBeli b;
    b.kode = Teks::trim(TxtKode->text());
    b.nama = Teks::trim(TxtNama->text());
    b.jumlah = angka(TxtJumlah);
    b.satuan = Teks::trim(TxtSatuan->text());
    b.hargaBeli = angka(TxtHargaBeli);
    b.hppBaru = angka(TxtHargaBeliBaru);
    b.total = angka(TxtTotalHargaBeli);
    b.hargaJual = angka(TxtHargaJualBaru1);
    return b;
}

void BbBeliHPP::IsiKolomBelanja()
{
    // Judges the text as it stands at the press instead of relying on the last tick. A refused
    // price leaves the window open with nothing handed over.
    TimerLaba_Timer();
    if (!CmdLanjut->isEnabled())
        return;
    const BarisBeli b = baris();
    // Set before Unload(), because hideEvent reads it while the window goes and would otherwise
    // send the focus back to the price box.
    m_lanjut = true;
    // Closed first, so the purchase entry is enabled again when it takes the line.
    Unload();
    // Only the local copy b is used from here on. If the purchase entry is gone, the line is
    // dropped.
    if (BbBeli *beli = BbBeli::Get())
        beli->tambahBaris(b);
}

void BbBeliHPP::CmdBatal_Click()
{
    // m_lanjut is still false here, so hideEvent puts the operator back in the price box and no
    // line is added.
    Unload();
}

void BbBeliHPP::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The purchase entry is enabled again by now (its owner guard sees the hide first): back in
    // its price box, where Enter opens this window again. A line that went on moves it on to
    // the code box instead.
    if (BbBeli *beli = BbBeli::Get(); beli && !m_lanjut)
        beli->TxtHargaBeli->setFocus();
}
