// How long an item list spends on the scrambler: each shown row decodes its code and its name,
// each search encodes its key.
#include "common/EnkripsiNamaBarang.h"
#include "support/BenchSupport.h"

#include <QStringList>

// The encoded codes and names are prepared before the clock starts, while the search keys stay
// plain because encoding them is what the second figure measures.
int main()
{
    const int baris = 100000;
    QStringList kode, nama, kunci;
    for (int i = 0; i < baris; ++i) {
        kode << EnkripsiNamaBarang::Enkripsi(QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0')));
        nama << EnkripsiNamaBarang::Enkripsi(QStringLiteral("Nama Barang Contoh Nomor %1 Ukuran Besar").arg(i));
        kunci << QStringLiteral("brg%1").arg(i);
    }
    // Adding up the result lengths gives the decoded and encoded texts a visible use, so the work
    // cannot be dropped as unneeded. The sum also decides the exit code: 0 as long as some text
    // came out.
    qsizetype panjang = 0;
    const double dekode = bench::medianMs(11, [&] {
        for (int i = 0; i < baris; ++i)
            panjang += EnkripsiNamaBarang::Dekripsi(kode.at(i)).size() + EnkripsiNamaBarang::Dekripsi(nama.at(i)).size();
    });
    bench::report(QStringLiteral("decoding code and name of 100,000 rows"), dekode, QStringLiteral("ms"),
                  QStringLiteral("one pass per value"));
    const double enkode = bench::medianMs(11, [&] {
        for (const QString &k : kunci)
            panjang += EnkripsiNamaBarang::Enkripsi(k).size();
    });
    bench::report(QStringLiteral("encoding 100,000 search keys"), enkode, QStringLiteral("ms"),
                  QStringLiteral("one pass per value"));
    return panjang > 0 ? 0 : 1;
}
