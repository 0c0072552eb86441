// The workbook reader of the reader process, on the bytes of a file: the .xls reader's own pass
// over the compound file (before the library), the .xlsx reader (zip, XML, shared strings,
// styles, sheets), and the pipe's form the program reads back. Which one runs is told by the
// bytes' beginning, as the reader tells a file's format. The library of the older format is
// left out: it is known to crash, which is why the reader is a process of its own.
#include "Masukan.h"
#include "import/BukuMentah.h"

using namespace BukuMentah;

namespace {

// A stream the reader wrote is one the program accepts, every cell within the format's limits,
// and written again cell by cell it is the same bytes.
void periksaAliranPenuh(const QByteArray &aliran, bool dariPembaca)
{
    const std::optional<Isi> isi = periksaAliran(aliran);
    if (dariPembaca)
        HARUS(isi);
    if (!isi)
        return;
    Penulis ulang;
    ulang.mode1904(isi->mode1904);
    for (const IsiLembar &l : isi->lembar) {
        HARUS(l.barisIsi <= l.barisAkhir);
        ulang.lembar(l.nama);
        SelLembar sel(aliran, l);
        quint32 baris = 0;
        bool adaBaris = false;
        while (sel.berikut()) {
            HARUS(sel.baris < BarisXlsx && sel.kolom < KolomXlsx && sel.baris < l.barisAkhir);
            if (!adaBaris || sel.baris != baris) {
                ulang.baris(sel.baris);
                baris = sel.baris;
                adaBaris = true;
            }
            if (sel.jenis == Jenis::Teks)
                ulang.teks(sel.kolom, sel.teks, sel.panjang);
            else
                ulang.angka(sel.kolom, sel.jenis, sel.angka);
        }
    }
    const QByteArray lagi = ulang.selesai();
    HARUS(periksaAliran(lagi));
    if (dariPembaca)
        HARUS(lagi == aliran);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray isi(reinterpret_cast<const char *>(data), qsizetype(size));
    if (isi.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) {
        const PraXls pra = praBacaXls(isi);
        // The copy changes format numbers only: it is the file's size, and a refused file
        // gives none.
        HARUS(pra.salinan.isEmpty() || pra.salinan.size() == isi.size());
        HARUS(!pra.melebihiBatas || pra.salinan.isEmpty());
    } else if (isi.startsWith("PK")) {
        const Hasil h = bacaXlsxData(isi);
        if (h.gagal == Gagal::Tidak)
            periksaAliranPenuh(h.aliran, true);
    } else {
        periksaAliranPenuh(isi, false);
    }
    return 0;
}
