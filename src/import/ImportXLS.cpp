#include "ImportXLS.h"

#include "BukuMentah.h"
#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "platform/Processes.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace ImportXLS {

namespace {

QString g_program;
int g_batasWaktuMs = BukuMentah::BatasWaktuMs;

QString programPembaca()
{
    return g_program.isEmpty() ? platform::helperPath(QStringLiteral("sadukel-pembaca")) : g_program;
}

// Runs the reader process on the file and takes what it hands back: the workbook, or why not.
int jalankanPembaca(const QString &path, QByteArray &aliran, BukuMentah::Isi &isi)
{
    using End = platform::HelperRun::End;
    platform::HelperRun run = platform::runHelper(programPembaca(), {path}, g_batasWaktuMs, BukuMentah::BatasKeluaran);
    switch (run.end) {
    case End::NotStarted:
        Catatan::gagal("import: the workbook reader could not be started", programPembaca() + QStringLiteral(": ") + run.error);
        return PembacaGagal;
    case End::TimedOut:
        Catatan::gagal("import: the workbook reader was stopped",
                       QStringLiteral("it took longer than %1 ms: ").arg(g_batasWaktuMs) + path);
        return PembacaBerhenti;
    case End::TooMuchOutput:
        Catatan::gagal("import: the workbook reader was stopped",
                       QStringLiteral("it handed back more than %1 bytes: ").arg(BukuMentah::BatasKeluaran) + path);
        return PembacaBerhenti;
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

// The text of each cell; a column of expiry dates repeats a few dates many times, so the text of
// the date read last is kept.
class TeksSel
{
public:
    explicit TeksSel(bool mode1904) : m_mode1904(mode1904) {}

    QString operator()(const BukuMentah::SelLembar &sel)
    {
        switch (sel.jenis) {
        case BukuMentah::Jenis::Teks:
            return QString::fromUtf8(sel.teks, sel.panjang);
        case BukuMentah::Jenis::Angka:
            return teksAngka(sel.angka);
        default:
            if (!m_adaTanggal || sel.angka != m_serial || sel.jenis != m_jenis) {
                m_teks = teksTanggal(sel.angka, sel.jenis, m_mode1904);
                m_serial = sel.angka;
                m_jenis = sel.jenis;
                m_adaTanggal = true;
            }
            return m_teks;
        }
    }

private:
    bool m_mode1904;
    bool m_adaTanggal = false;
    double m_serial = 0;
    BukuMentah::Jenis m_jenis = BukuMentah::Jenis::Tanggal;
    QString m_teks;
};


// How a sheet comes out as a table: its rows up to the last one with something in it (rows
// past it, formatted but empty, are not records), each as wide as the field names (a cell right
// of the last name can never be asked for by name), and how many cells that makes.
struct Bentuk
{
    quint32 baris;
    quint32 lebar;
    qint64 sel;
};

Bentuk bentukLembar(const BukuMentah::IsiLembar &lembar)
{
    return {lembar.barisAkhir, lembar.lebar, qint64(lembar.barisAkhir) * lembar.lebar};
}

// The most cells a sheet may make: a full sheet of the older format. A larger table (an .xlsx
// of a million rows of many fields) would take more memory than the program can spare.
constexpr qint64 SelTerbanyak = qint64(BukuMentah::BarisXls) * BukuMentah::KolomXls;

} // namespace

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
    return baris.at(b).value(k);
}

QString teksAngka(double nilai)
{
    if (!std::isfinite(nilai))
        return QString();
    if (nilai == std::floor(nilai)) {
        if (nilai == 0.0)
            return QStringLiteral("0");
        if (std::fabs(nilai) < 1e15)
            return QString::number(qint64(nilai));
        // Every digit of the whole number (a double holds it exactly), never an exponent.
        return QString::number(nilai, 'f', 0);
    }
    return Angka::tulis(nilai);
}

QString pesanTidakTerbaca()
{
    return QStringLiteral("File Excel tidak bisa dibaca.");
}

void aturPembaca(const QString &program, int batasWaktuMs)
{
    g_program = program;
    g_batasWaktuMs = batasWaktuMs > 0 ? batasWaktuMs : BukuMentah::BatasWaktuMs;
}

Buku::Buku() = default;

Buku::~Buku() = default;

void Buku::tutup()
{
    m_isi.reset();
    m_aliran.clear();
}

bool Buku::terbuka() const
{
    return m_isi != nullptr;
}

int Buku::BukaExcel(const QString &path)
{
    tutup();
    if (path.isEmpty())
        return TidakAda;
    auto isi = std::make_unique<BukuMentah::Isi>();
    QByteArray aliran;
    const int hasil = jalankanPembaca(path, aliran, *isi);
    if (hasil != 0)
        return hasil;
    for (const BukuMentah::IsiLembar &l : isi->lembar)
        if (bentukLembar(l).sel > SelTerbanyak) {
            Catatan::gagal("import: a sheet has more cells than the program reads", l.nama + QStringLiteral(" in ") + path);
            return MelebihiBatas;
        }
    m_aliran = std::move(aliran);
    m_isi = std::move(isi);
    return 0;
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

std::optional<Lembar> Buku::bacaLembar(int indeks) const
{
    if (!m_isi || indeks < 0 || indeks >= m_isi->lembar.size())
        return std::nullopt;
    const BukuMentah::IsiLembar &isi = m_isi->lembar.at(indeks);
    const Bentuk bentuk = bentukLembar(isi);
    // Row by row as the sheet numbers them: the rows the reader left out (nothing in them) are
    // empty records between the filled ones.
    QList<QStringList> semua(bentuk.baris, QStringList(bentuk.lebar));
    TeksSel teks(m_isi->mode1904);
    BukuMentah::SelLembar sel(m_aliran, isi);
    while (sel.berikut())
        if (sel.kolom < bentuk.lebar)
            semua[sel.baris][sel.kolom] = teks(sel);
    Lembar lembar;
    if (semua.isEmpty())
        return lembar;
    lembar.namaKolom = semua.takeFirst();
    lembar.baris = std::move(semua);
    return lembar;
}

} // namespace ImportXLS
