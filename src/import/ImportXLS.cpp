#include "ImportXLS.h"

#include "BukuMentah.h"
#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "db/PekerjaLatar.h"
#include "platform/Processes.h"

#include <QDate>
#include <QObject>
#include <QTime>
#include <charconv>
#include <cmath>
#include <vector>

namespace ImportXLS {

namespace {

QString g_program;
int g_batasWaktuMs = BukuMentah::BatasWaktuMs;

QString programPembaca()
{
    return g_program.isEmpty() ? platform::helperPath(QStringLiteral("sadukel-pembaca")) : g_program;
}

static_assert(BukuMentah::BatasKeluaran == BatasBuku, "the reader stops its stream where the program does");

// What the reader process handed back: the workbook, or why not.
int terimaPembaca(platform::HelperRun &run, const QString &path, QByteArray &aliran, BukuMentah::Isi &isi)
{
    using End = platform::HelperRun::End;
    switch (run.end) {
    case End::NotStarted:
        Catatan::gagal("import: the workbook reader could not be started", programPembaca() + QStringLiteral(": ") + run.error);
        return PembacaGagal;
    case End::Cancelled:
        return Dibatalkan;
    case End::TimedOut:
        Catatan::gagal("import: the workbook reader was stopped",
                       QStringLiteral("it took longer than %1 ms: ").arg(g_batasWaktuMs) + path);
        return PembacaBerhenti;
    case End::TooMuchOutput:
        Catatan::gagal("import: the workbook reader was stopped",
                       QStringLiteral("it handed back more than %1 bytes: ").arg(BatasBuku) + path);
        return TerlaluBesar;
    case End::Crashed:
        Catatan::gagal("import: the workbook reader ended", QStringLiteral("signal or crash (%1) on %2").arg(run.exitCode).arg(path));
        return PembacaBerhenti;
    case End::Exited:
        break;
    }
    switch (run.exitCode) {
    case 0:
        break;
    case int(BukuMentah::Gagal::TidakAda):
        return TidakAda;
    case int(BukuMentah::Gagal::BukanBuku):
        return BukanBuku;
    case int(BukuMentah::Gagal::MelebihiBatas):
        Catatan::gagal("import: the workbook is larger than its format allows", path);
        return MelebihiBatas;
    case int(BukuMentah::Gagal::Rusak):
        Catatan::gagal("import: the workbook is damaged", path);
        return Rusak;
    case int(BukuMentah::Gagal::TerlaluBesar):
        Catatan::gagal("import: the workbook's cells come to more than the program takes", path);
        return TerlaluBesar;
    default:
        Catatan::gagal("import: the workbook reader ended", QStringLiteral("exit code %1 on %2").arg(run.exitCode).arg(path));
        return PembacaBerhenti;
    }
    std::optional<BukuMentah::Isi> hasil = BukuMentah::periksaAliran(run.output);
    if (!hasil) {
        Catatan::gagal("import: the workbook reader handed back a broken stream", path);
        return PembacaBerhenti;
    }
    isi = std::move(*hasil);
    aliran = std::move(run.output);
    return 0;
}

QString teksTanggal(double serial, BukuMentah::Jenis jenis, bool mode1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return teksAngka(serial);
    double hari = std::floor(serial);
    qint64 detik = std::llround((serial - hari) * 86400.0);
    if (detik >= 86400) {
        hari += 1;
        detik -= 86400;
    }
    QDate tanggal;
    if (mode1904)
        tanggal = QDate(1904, 1, 1).addDays(qint64(hari));
    else
        // The 1900 system counts a 29 February 1900 that never was.
        tanggal = QDate(1899, 12, hari < 61 ? 31 : 30).addDays(qint64(hari));
    const QTime waktu = QTime(0, 0).addSecs(int(detik));
    if (jenis == BukuMentah::Jenis::Waktu)
        return Format::enUS().toString(waktu, QStringLiteral("h:mm:ss AP"));
    if (jenis == BukuMentah::Jenis::Tanggal || waktu == QTime(0, 0))
        return Format::tanggalPendek(tanggal);
    return Format::tanggalPendek(QDateTime(tanggal, waktu));
}

// The bytes of a cell's text the table keeps: all of it, or (past PanjangSel characters) its first
// PanjangSel + 1 characters. A character is one unit of a text, two beyond the basic plane (a lead
// byte 11110xxx in UTF-8); a continuation byte is 10xxxxxx.
qsizetype bytesDisimpan(const char *utf8, qsizetype panjang)
{
    if (panjang <= PanjangSel + 1)
        return panjang;
    qsizetype satuan = 0;
    for (qsizetype i = 0; i < panjang; ++i) {
        const uchar c = uchar(utf8[i]);
        if ((c & 0xc0) == 0x80)
            continue;
        satuan += c >= 0xf0 ? 2 : 1;
        if (satuan > PanjangSel + 1)
            return i;
    }
    return panjang;
}

// The text of each cell, appended to the row being written; a column of expiry dates repeats a
// few dates many times, so the text of the date read last is kept.
class TeksSel
{
public:
    explicit TeksSel(bool mode1904) : m_mode1904(mode1904) {}

    void tulis(const BukuMentah::SelLembar &sel, QByteArray &ke)
    {
        switch (sel.jenis) {
        case BukuMentah::Jenis::Teks:
            ke.append(sel.teks, bytesDisimpan(sel.teks, sel.panjang));
            return;
        case BukuMentah::Jenis::Angka:
            ke.append(teksAngka(sel.angka).toUtf8());
            return;
        default:
            if (!m_adaTanggal || sel.angka != m_serial || sel.jenis != m_jenis) {
                m_teks = teksTanggal(sel.angka, sel.jenis, m_mode1904).toUtf8();
                m_serial = sel.angka;
                m_jenis = sel.jenis;
                m_adaTanggal = true;
            }
            ke.append(m_teks);
        }
    }

private:
    bool m_mode1904;
    bool m_adaTanggal = false;
    double m_serial = 0;
    BukuMentah::Jenis m_jenis = BukuMentah::Jenis::Tanggal;
    QByteArray m_teks;
};

// How a sheet comes out as a table: its rows up to the last one with a value under a name (rows
// past it, formatted, empty or filled only right of the names, are not records), each as wide as
// the field names (a cell right of the last name can never be asked for by name), and how many
// cells that makes.
struct Bentuk
{
    quint32 baris;
    quint32 lebar;
    qint64 sel;
};

Bentuk bentukLembar(const BukuMentah::IsiLembar &lembar)
{
    return {lembar.barisIsi, lembar.lebar, qint64(lembar.barisIsi) * lembar.lebar};
}

// The most cells a sheet may make: a full sheet of the older format. A larger table (an .xlsx
// of a million rows of many fields) would take more memory than the program can spare.
constexpr qint64 SelTerbanyak = qint64(BukuMentah::BarisXls) * BukuMentah::KolomXls;

// The fewest bytes of text a cell can make (a number or date as its stream gives it, without
// making the text): a text its bytes as the table keeps them, a whole number its digits, a date
// "M/d/yyyy", with a time " h:mm:ss AM" more, a time alone "h:mm:ss AM".
qint64 teksPalingPendek(const BukuMentah::SelLembar &sel)
{
    const double x = sel.angka;
    switch (sel.jenis) {
    case BukuMentah::Jenis::Teks:
        return bytesDisimpan(sel.teks, sel.panjang);
    case BukuMentah::Jenis::Angka:
        // log10 may come out a little under a power of ten: a digit fewer is still a bound.
        if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) >= 10)
            return qint64(std::floor(std::log10(std::fabs(x)))) + (x < 0 ? 1 : 0);
        return 1;
    default:
        break;
    }
    if (!std::isfinite(x) || x < 0 || x > 2958466)
        return 1;
    if (sel.jenis == BukuMentah::Jenis::Waktu)
        return 10;
    const qint64 detik = std::llround((x - std::floor(x)) * 86400.0);
    return sel.jenis == BukuMentah::Jenis::TanggalWaktu && detik > 0 && detik < 86400 ? 19 : 8;
}

// The fewest bytes a sheet's table can take, read from the stream alone: each record's place
// and cell count, and each cell of a record that is not empty its end and its shortest text (a
// record whose stream names a cell again, or out of order, counts its place only: the last of a
// cell stands). A sheet past the bound by this is refused before a text is made; a cell costs
// some nanoseconds here against a microsecond as text. -1: stopped.
qint64 bytesPalingSedikit(const QByteArray &aliran, const BukuMentah::IsiLembar &isi, const Bentuk &bentuk,
                          const std::atomic<bool> *batal)
{
    qint64 bytes = qint64(bentuk.baris > 0 ? bentuk.baris - 1 : 0) * qint64(sizeof(qsizetype) + sizeof(quint32));
    BukuMentah::SelLembar s(aliran, isi);
    bool adaBaris = false;
    quint32 baris = 0;
    qint64 kolomAkhir = -1;
    qint64 bytesBaris = 0; // the cells of the record read so far; -1: not counted
    while (s.berikut()) {
        if (s.baris >= bentuk.baris)
            break;
        if (!adaBaris || s.baris != baris) {
            if (batal && batal->load(std::memory_order_relaxed))
                return -1;
            bytes += std::max<qint64>(bytesBaris, 0);
            adaBaris = true;
            baris = s.baris;
            kolomAkhir = -1;
            bytesBaris = 0;
        }
        if (s.baris == 0 || s.kolom >= bentuk.lebar || bytesBaris < 0)
            continue;
        if (qint64(s.kolom) <= kolomAkhir) {
            bytesBaris = -1;
            continue;
        }
        kolomAkhir = s.kolom;
        const qint64 teks = teksPalingPendek(s);
        if (teks > 0)
            bytesBaris += qint64(sizeof(quint32)) + teks;
    }
    return bytes + std::max<qint64>(bytesBaris, 0);
}

// A sheet's table made of the stream (see Buku::bacaLembar); `batal` stops it (Dibatalkan).
std::optional<Lembar> buatLembar(const QByteArray &aliran, const BukuMentah::IsiLembar &isi, bool mode1904,
                                 const std::atomic<bool> *batal, int *galat)
{
    if (galat)
        *galat = 0;
    auto gagal = [galat](int g) -> std::optional<Lembar> {
        if (galat)
            *galat = g;
        return std::nullopt;
    };
    const Bentuk bentuk = bentukLembar(isi);
    Lembar lembar;
    if (bentuk.baris == 0)
        return lembar;
    const qint64 paling = bytesPalingSedikit(aliran, isi, bentuk, batal);
    if (paling < 0)
        return gagal(Dibatalkan);
    if (paling > BatasBuku)
        return gagal(TerlaluBesar);
    lembar.namaKolom = QStringList(bentuk.lebar);
    // A row's cells as they come (a stream may name a cell twice, or out of order: the last one
    // stands), then written up to its last one that is not empty.
    QByteArray teksBaris;
    std::vector<std::pair<qsizetype, qsizetype>> sel(bentuk.lebar, {-1, 0}); // where in teksBaris
    std::vector<quint32> tersentuh;
    TeksSel teks(mode1904);
    quint32 baris = 0; // the row being gathered
    auto tutupBaris = [&] {
        if (baris == 0) {
            for (const quint32 k : tersentuh)
                lembar.namaKolom[k] = QString::fromUtf8(teksBaris.constData() + sel[k].first, sel[k].second);
        } else {
            // The blank records before this one have no cells.
            lembar.baris.appendBlank(qsizetype(baris) - 1 - lembar.baris.size());
            quint32 akhir = 0;
            for (const quint32 k : tersentuh)
                if (sel[k].second > 0)
                    akhir = std::max(akhir, k + 1);
            for (quint32 k = 0; k < akhir; ++k)
                lembar.baris.addUtf8(QByteArrayView(teksBaris.constData() + sel[k].first, sel[k].second));
            lembar.baris.endRow();
        }
        for (const quint32 k : tersentuh)
            sel[k] = {-1, 0};
        tersentuh.clear();
        teksBaris.resize(0);
    };
    BukuMentah::SelLembar s(aliran, isi);
    bool adaBaris = false;
    while (s.berikut()) {
        if (s.baris >= bentuk.baris)
            break;
        if (!adaBaris || s.baris != baris) {
            if (adaBaris)
                tutupBaris();
            baris = s.baris;
            adaBaris = true;
            if (lembar.baris.bytes() > BatasBuku)
                return gagal(TerlaluBesar);
            if (batal && batal->load(std::memory_order_relaxed))
                return gagal(Dibatalkan);
        }
        if (s.kolom >= bentuk.lebar)
            continue;
        if (sel[s.kolom].first < 0)
            tersentuh.push_back(s.kolom);
        const qsizetype awal = teksBaris.size();
        teks.tulis(s, teksBaris);
        sel[s.kolom] = {awal, teksBaris.size() - awal};
    }
    if (adaBaris)
        tutupBaris();
    lembar.baris.appendBlank(qsizetype(bentuk.baris) - 1 - lembar.baris.size());
    if (lembar.baris.bytes() > BatasBuku)
        return gagal(TerlaluBesar);
    lembar.baris.squeeze();
    return lembar;
}

} // namespace

// The sheet being made in its thread: what it came to, written there and read here once
// `usai` says it is done.
struct Buku::KerjaLembar
{
    std::atomic<bool> batal{false};
    std::atomic<bool> usai{false};
    int galat = 0;
    std::optional<platform::ListRows> baris;
    LembarSelesai selesai;
};

int Lembar::kolom(const QString &nama) const
{
    const QString dicari = Teks::trim(nama);
    for (int i = 0; i < namaKolom.size(); ++i)
        if (Teks::trim(namaKolom.at(i)).compare(dicari, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Lembar::nilai(int b, int k) const
{
    if (b < 0 || b >= baris.size() || k < 0)
        return QString();
    return baris.text(b, k);
}

QString teksAngka(double nilai)
{
    if (std::isnan(nilai))
        return QStringLiteral("NaN");
    if (std::isinf(nilai))
        return nilai < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (nilai == std::floor(nilai)) {
        if (nilai == 0.0)
            return QStringLiteral("0");
        if (std::fabs(nilai) < 1e15)
            return QString::number(qint64(nilai));
        // Every digit of the whole number (a double holds it exactly), never an exponent; up to
        // 309 of them, written by the standard library's exact conversion (Qt's takes a hundred
        // times as long for the largest, and a sheet may hold a million).
        char digit[320];
        const std::to_chars_result r = std::to_chars(digit, digit + sizeof digit, nilai, std::chars_format::fixed, 0);
        return QString::fromLatin1(digit, r.ptr - digit);
    }
    return Angka::tulis(nilai);
}

QString pesanTidakTerbaca()
{
    return QStringLiteral("File Excel tidak bisa dibaca.");
}

QString pesanTerlaluBesar()
{
    return QStringLiteral("File Excel ini terlalu besar untuk diimport: isinya lebih dari %1 MB.").arg(BatasBuku >> 20);
}

QString pesan(int galat)
{
    switch (galat) {
    case 0:
    case Dibatalkan:
        return QString();
    case TerlaluBesar:
        return pesanTerlaluBesar();
    default:
        return pesanTidakTerbaca();
    }
}

void aturPembaca(const QString &program, int batasWaktuMs)
{
    g_program = program;
    g_batasWaktuMs = batasWaktuMs > 0 ? batasWaktuMs : BukuMentah::BatasWaktuMs;
}

Buku::Buku() = default;

Buku::~Buku()
{
    lepasLembar();
}

void Buku::tutup()
{
    lepasLembar();
    m_isi.reset();
    m_aliran = QByteArray();
}

bool Buku::terbuka() const
{
    return m_isi != nullptr;
}

int Buku::mulaiBaca(const QString &path, std::function<void(int)> selesai)
{
    // A reading under way is let go without its end.
    m_pembaca.reset();
    m_selesai = nullptr;
    tutup();
    if (path.isEmpty())
        return TidakAda;
    m_path = path;
    m_selesai = std::move(selesai);
    m_pembaca = std::make_unique<platform::HelperProcess>();
    QObject::connect(m_pembaca.get(), &platform::HelperProcess::finished, m_pembaca.get(), [this] { bacaanBerakhir(); });
    m_pembaca->start(programPembaca(), {path}, g_batasWaktuMs, BatasBuku);
    return 0;
}

bool Buku::sedangBaca() const
{
    return (m_pembaca && m_pembaca->running()) || m_lembar;
}

void Buku::batalBaca()
{
    if (m_pembaca)
        m_pembaca->cancel();
    if (m_lembar)
        m_lembar->batal.store(true);
}

void Buku::tungguBaca()
{
    if (m_pembaca)
        m_pembaca->waitForFinished();
    if (m_lembar) {
        m_pekerjaLembar->tunggu();
        lembarBerakhir();
    }
}

void Buku::bacaanBerakhir()
{
    auto isi = std::make_unique<BukuMentah::Isi>();
    QByteArray aliran;
    int hasil = terimaPembaca(m_pembaca->result(), m_path, aliran, *isi);
    if (hasil == 0)
        for (const BukuMentah::IsiLembar &l : isi->lembar)
            if (bentukLembar(l).sel > SelTerbanyak) {
                Catatan::gagal("import: a sheet has more cells than the program reads", l.nama + QStringLiteral(" in ") + m_path);
                hasil = MelebihiBatas;
                break;
            }
    if (hasil == 0) {
        m_aliran = std::move(aliran);
        // The room the pipe's reading kept for more goes back.
        m_aliran.squeeze();
        m_isi = std::move(isi);
    }
    // The process object goes once this call is over, not in the middle of its signal.
    m_pembaca.release()->deleteLater();
    const std::function<void(int)> selesai = std::move(m_selesai);
    m_selesai = nullptr;
    if (selesai)
        selesai(hasil);
}

int Buku::BukaExcel(const QString &path)
{
    int hasil = 0;
    const int mulai = mulaiBaca(path, [&hasil](int h) { hasil = h; });
    if (mulai != 0)
        return mulai;
    tungguBaca();
    return hasil;
}

QStringList Buku::daftarLembar() const
{
    QStringList nama;
    if (!m_isi)
        return nama;
    for (const BukuMentah::IsiLembar &l : m_isi->lembar)
        nama << l.nama;
    return nama;
}

std::optional<Lembar> Buku::bacaLembar(int indeks, int *galat) const
{
    if (!m_isi || indeks < 0 || indeks >= m_isi->lembar.size()) {
        if (galat)
            *galat = TidakAda;
        return std::nullopt;
    }
    return buatLembar(m_aliran, m_isi->lembar.at(indeks), m_isi->mode1904, nullptr, galat);
}

int Buku::mulaiLembar(int indeks, Olah olah, LembarSelesai selesai)
{
    lepasLembar();
    if (!m_isi || indeks < 0 || indeks >= m_isi->lembar.size())
        return TidakAda;
    if (!m_pekerjaLembar) {
        m_pekerjaLembar = std::make_unique<db::PekerjaLatar>(QStringLiteral("Lembar"));
        QObject::connect(m_pekerjaLembar.get(), &db::PekerjaLatar::selesai, m_pekerjaLembar.get(), [this] { lembarBerakhir(); });
    }
    auto kerja = std::make_shared<KerjaLembar>();
    kerja->selesai = std::move(selesai);
    m_lembar = kerja;
    // The thread has its own share of the stream and of where the sheet stands in it: the file
    // may be let go while it works.
    m_pekerjaLembar->mulai([kerja, aliran = m_aliran, isi = m_isi->lembar.at(indeks), mode1904 = m_isi->mode1904,
                            olah = std::move(olah)] {
        int galat = 0;
        std::optional<Lembar> lembar = buatLembar(aliran, isi, mode1904, &kerja->batal, &galat);
        if (lembar) {
            kerja->baris = olah(*lembar, kerja->batal);
            if (!kerja->baris)
                galat = TerlaluBesar;
        }
        // The table goes here, before its end is told.
        lembar.reset();
        kerja->galat = galat;
        kerja->usai.store(true, std::memory_order_release);
    });
    return 0;
}

void Buku::lembarBerakhir()
{
    // The end of a sheet let go, while the next one is still being made, is passed over.
    if (!m_lembar || !m_lembar->usai.load(std::memory_order_acquire))
        return;
    const std::shared_ptr<KerjaLembar> kerja = std::move(m_lembar);
    m_lembar.reset();
    const int galat = kerja->batal.load() ? int(Dibatalkan) : kerja->galat;
    std::optional<platform::ListRows> baris;
    if (galat == 0)
        baris = std::move(kerja->baris);
    kerja->baris.reset();
    if (kerja->selesai)
        kerja->selesai(galat, std::move(baris));
}

void Buku::lepasLembar()
{
    if (m_lembar) {
        m_lembar->batal.store(true);
        m_lembar.reset();
    }
    if (m_pekerjaLembar)
        m_pekerjaLembar->tunggu();
}

} // namespace ImportXLS
