// The item scrambler: a stored form never holds a base token (nor so a marker), keeps the text's
// length (up to 199) and its beginnings, and decodes back, with the import's markers put in at
// any place; any stored text decodes without harm.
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
        for (const QString &token : EnkripsiNamaBarang::PenandaDasar())
            HARUS(!tersimpan.contains(token));
        const QString kembali = EnkripsiNamaBarang::Dekripsi(tersimpan);
        // The import's shapes: marker A inside the name, and A before it with B after it.
        const auto &penanda = EnkripsiNamaBarang::Penanda();
        const QString &a = penanda[size % penanda.size()];
        const QString &b = penanda[(size / penanda.size()) % penanda.size()];
        const qsizetype p = qsizetype(size % size_t(tersimpan.size() + 1));
        HARUS(EnkripsiNamaBarang::Dekripsi(tersimpan.left(p) + a + tersimpan.mid(p)) == kembali);
        HARUS(EnkripsiNamaBarang::Dekripsi(a + tersimpan + b) == kembali);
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
    // Anything read from a column decodes, from its text and from its bytes alike.
    const QString dibaca = EnkripsiNamaBarang::Dekripsi(satuByte);
    HARUS(dibaca.size() <= satuByte.size());
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray dariBytes;
    EnkripsiNamaBarang::DekripsiUtf8(bytes, dariBytes);
    HARUS(dariBytes == EnkripsiNamaBarang::Dekripsi(QString::fromUtf8(bytes)).toUtf8());
    return 0;
}
