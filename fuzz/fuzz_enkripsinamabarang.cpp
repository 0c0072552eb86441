// The item scrambler: a stored form never holds a marker token, keeps the text's length (up to
// 199) and its beginnings, and decodes back; any stored text decodes without harm.
#include "Masukan.h"
#include "common/Cp1252.h"
#include "common/EnkripsiNamaBarang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // As the set's own bytes (every character has a code), and as typed text.
    const QString satuByte = Cp1252::keTeks(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &teks : {satuByte, teksDari(data, size)}) {
        const QString tersimpan = EnkripsiNamaBarang::Enkripsi(teks);
        HARUS(tersimpan.size() == std::min<qsizetype>(teks.size(), EnkripsiNamaBarang::PanjangMaks));
        for (const QString &token : EnkripsiNamaBarang::Penanda())
            HARUS(!tersimpan.contains(token));
        const QString kembali = EnkripsiNamaBarang::Dekripsi(tersimpan);
        HARUS(kembali.size() == tersimpan.size());
        // Characters without a code come back as "?", and so does an SOH that stood where a
        // token would have been completed; everything else comes back as it was.
        for (qsizetype i = 0; i < kembali.size(); ++i)
            HARUS(kembali.at(i) == teks.at(i) || kembali.at(i) == u'?');
        if (!teks.contains(QChar(1)) && !teks.contains(QChar(0)) && teks == satuByte)
            HARUS(kembali == teks.left(EnkripsiNamaBarang::PanjangMaks));
        const qsizetype m = teks.size() / 2;
        HARUS(EnkripsiNamaBarang::Enkripsi(teks.left(m)) == tersimpan.left(m));
    }
    // Anything read from a column decodes.
    const QString dibaca = EnkripsiNamaBarang::Dekripsi(satuByte);
    HARUS(dibaca.size() <= satuByte.size());
    return 0;
}
