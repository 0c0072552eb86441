/*
 * Builds the entry form from a control table and passes its code box to the till on each text
 * change. Typing and the automatic code take the same route: both change the box, and its signal
 * calls keTill(). Saving gathers the five boxes into one record, hands it to PelangganUmum and
 * acts on the result: a refusal or failed check leaves the form open with its entries, while
 * success informs the cashier, tells the till the stored code and unloads the form.
 */
#include "CcJualPelangganUmumInput.h"

#include "common/Catatan.h"

#include "CcJual.h"
#include "PelangganUmum.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "platform/PolaPemilih.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using platform::Kind;

namespace {

// Runs on every change of the code box and once more after a save. With no till loaded it does
// nothing.
void keTill(const QString &kode)
{
    if (CcJual *till = CcJual::Get())
        till->pilihPelanggan(kode);
}

} // namespace

CcJualPelangganUmumInput::CcJualPelangganUmumInput() : m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("CcJualPelangganUmumInput"), 6720, 4990);
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    m_ui.build({
        {"LblKode", Kind::Label, QStringLiteral("Kode *"), 120, 420, 0, 0},
        {"TxtKode", Kind::TextBox, QString(), 1320, 360, 2775, 360},
        {"CmdKodeAuto", Kind::Button, QStringLiteral("Auto"), 4080, 360, 735, 255},
        {"LblNama", Kind::Label, QStringLiteral("Nama *"), 120, 900, 0, 0},
        {"TxtNama", Kind::TextBox, QString(), 1320, 840, 5055, 360},
        {"LblAlamat", Kind::Label, QStringLiteral("Alamat"), 120, 1380, 0, 0},
        {"TxtAlamat", Kind::TextArea, QString(), 1320, 1320, 5055, 600},
        {"LblTelpon", Kind::Label, QStringLiteral("Telpon"), 120, 2100, 0, 0},
        {"TxtTelpon", Kind::TextBox, QString(), 1320, 2040, 5055, 360},
        {"LblKeterangan", Kind::Label, QStringLiteral("Keterangan"), 120, 2580, 0, 0},
        {"TxtKeterangan", Kind::TextArea, QString(), 1320, 2520, 5055, 1440},
        {"CmdSimpan", Kind::Button, QStringLiteral("&Simpan"), 1320, 4320, 1215, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("&Keluar"), 4680, 4320, 1215, 375},
    });
    // The controls are fetched by the names in the table above, so this must follow build(), and a
    // renamed row needs the same name here.
    TxtKode = m_ui.get<QLineEdit>("TxtKode");
    TxtNama = m_ui.get<QLineEdit>("TxtNama");
    TxtAlamat = m_ui.get<QPlainTextEdit>("TxtAlamat");
    TxtTelpon = m_ui.get<QLineEdit>("TxtTelpon");
    TxtKeterangan = m_ui.get<QPlainTextEdit>("TxtKeterangan");
    CmdKodeAuto = m_ui.get<QPushButton>("CmdKodeAuto");
    CmdSimpan = m_ui.get<QPushButton>("CmdSimpan");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    for (QWidget *w : std::initializer_list<QWidget *>{TxtKode, TxtNama, TxtAlamat, TxtTelpon, TxtKeterangan})
        w->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    for (QWidget *w : std::initializer_list<QWidget *>{CmdKodeAuto, CmdSimpan, CmdKeluar})
        w->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    // Tab would otherwise be typed into these multi-line boxes, and the tab order set below would
    // stop at the address.
    for (QPlainTextEdit *t : {TxtAlamat, TxtKeterangan})
        t->setTabChangesFocus(true);
    // Clicking Auto leaves the focus where it was, so the cashier can go on typing, and Tab passes
    // the button by.
    CmdKodeAuto->setFocusPolicy(Qt::NoFocus);
    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtKeterangan);
    setTabOrder(TxtKeterangan, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    // textChanged also fires when the program sets the text, unlike textEdited, so a code drawn by
    // Auto reaches the till without a call of its own.
    connect(TxtKode, &QLineEdit::textChanged, this, &keTill);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdKodeAuto_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdSimpan_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualPelangganUmumInput::CmdKeluar_Click);
    auto *keys = new PolaJendela::Pintasan(this);
    keys->tambah(Qt::Key_K, {}, [this] { CmdKeluar_Click(); });
    keys->tambah(Qt::Key_S, {}, [this] { CmdSimpan_Click(); });
}

void CcJualPelangganUmumInput::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
    TxtKode->setFocus();
}

void CcJualPelangganUmumInput::paintEvent(QPaintEvent *event)
{
    // The base paints first so that the rules are drawn over its result.
    QWidget::paintEvent(event);
    // The two red rules above and below the buttons.
    QPainter p(this);
    p.setPen(QPen(Qt::red, 2));
    // The buttons start at 4320 and are 375 high, ending at 4695, so rules at 4200 and 4800
    // enclose them. A button moved in the table needs these two values moved as well.
    for (int y : {4200, 4800})
        p.drawLine(platform::px(120), platform::px(y), platform::px(6360), platform::px(y));
}

void CcJualPelangganUmumInput::CmdKodeAuto_Click()
{
    ModKoneksi::BukaKoneksiJendela();
    try {
        // If drawing the code throws, setText() is not reached and the till keeps the customer it
        // shows. A new code changes the box and so goes to the till at once.
        TxtKode->setText(PelangganUmum::kodeOtomatis());
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
    } catch (const db::DbError &e) {
        // No code was drawn: the box stays as it was, the cashier knows why, and the next press
        // tries again.
        PesanGagal::tampilkan(this, "walk-in customer: automatic code",
                              QStringLiteral("    Kode otomatis gagal diambil. Silakan ulangi     "), e);
    }
}

void CcJualPelangganUmumInput::CmdSimpan_Click()
{
    // The values are matched to the record's members by position, so their order here matters.
    PelangganUmum::Data d{TxtKode->text(), TxtNama->text(), TxtAlamat->toPlainText(), TxtTelpon->text(),
                          TxtKeterangan->toPlainText()};
    PelangganUmum::Hasil hasil;
    try {
        hasil = PelangganUmum::simpan(d);
    } catch (const Hak::Ditolak &e) {
        // A refused permission carries its own message. The form stays open and nothing typed is
        // lost.
        platform::plain(this, e.pesan());
        return;
    }
    // Tersimpan is the one listed result that goes on to the handover below. The others show a
    // message, put the focus on the box to correct and return.
    switch (hasil) {
    case PelangganUmum::Hasil::KodeKosong:
        platform::plain(this, QStringLiteral("isi kode pelanggan "));
        TxtKode->setFocus();
        return;
    case PelangganUmum::Hasil::NamaKosong:
        platform::plain(this, QStringLiteral("isi nama pelanggan "));
        TxtNama->setFocus();
        return;
    case PelangganUmum::Hasil::KodeSudahAda:
        platform::plain(this, QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "));
        TxtKode->setFocus();
        return;
    case PelangganUmum::Hasil::Gagal:
        // Told apart from a duplicate: the code is free, the write itself failed.
        platform::show(this, {QStringLiteral("Data pelanggan gagal disimpan, silakan ulangi   "), QString(),
                              platform::Buttons::Ok, platform::Icon::Critical});
        TxtKode->setFocus();
        return;
    case PelangganUmum::Hasil::Tersimpan:
        break;
    }
    platform::info(this, QStringLiteral("Data pelanggan berhasil disimpan  "));
    // The till shows the new customer under the code as stored.
    keTill(PelangganUmum::kodeTersimpan(d.kode));
    // Unloading comes last, after the message that uses this form as its parent and after the till
    // has been told.
    Unload();
}

void CcJualPelangganUmumInput::CmdKeluar_Click()
{
    Unload();
}
