#include "EnkripsiNamaBarang.h"

#include "Cp1252.h"
#include "Teks.h"

#include <algorithm>
#include <cstring>

namespace EnkripsiNamaBarang {

namespace {

// The offset of each position 1..199. Stored forms can be read and found only with the table
// that wrote them: never change a value.
constexpr std::array<unsigned char, PanjangMaks> kGeser = {
    97,  120, 110, 112, 96,  104, 101, 107, 111, 102, 126, 116, 109, 125, 109, 116, 113, 125, 103, 101,
    100, 96,  122, 110, 120, 124, 99,  110, 116, 104, 105, 119, 117, 104, 126, 121, 124, 112, 103, 122,
    98,  109, 115, 119, 108, 104, 100, 126, 125, 96,  124, 101, 124, 96,  109, 123, 97,  118, 122, 113,
    114, 99,  107, 119, 98,  103, 125, 127, 121, 104, 101, 98,  103, 113, 102, 104, 121, 112, 107, 122,
    113, 121, 114, 126, 122, 119, 112, 105, 106, 101, 101, 108, 100, 123, 103, 125, 110, 106, 126, 125,
    107, 125, 116, 96,  122, 96,  117, 110, 107, 122, 103, 102, 96,  118, 97,  105, 121, 103, 120, 126,
    96,  116, 106, 101, 116, 102, 109, 111, 103, 113, 107, 110, 117, 99,  119, 98,  105, 125, 110, 112,
    99,  111, 117, 113, 127, 113, 97,  107, 99,  125, 116, 96,  125, 126, 107, 112, 125, 113, 118, 113,
    105, 102, 99,  123, 97,  104, 124, 104, 109, 97,  124, 103, 100, 109, 104, 122, 109, 105, 97,  103,
    108, 117, 100, 106, 127, 125, 123, 120, 96,  118, 117, 96,  104, 108, 108, 121, 112, 102, 112,
};

// Codes run 1..255 (255 values); a shift is a rotation within them.
constexpr int kJumlahKode = 255;
constexpr int kTanya = '?';
// The control character SOH, which no name holds: its stored character stands in for the one
// character that would complete a marker token.
constexpr int kPengganti = 1;

int kodeAtauTanya(QChar c)
{
    const int k = Cp1252::kode(c);
    return k > 0 ? k : kTanya;
}

int putar(int kode, size_t posisi, int arah)
{
    int baru = (kode - 1 + arah * int(kGeser[posisi])) % kJumlahKode;
    if (baru < 0)
        baru += kJumlahKode;
    return baru + 1;
}

// The longest base token.
constexpr qsizetype PanjangDasarMaks = 7;

// When the stored characters before `posisi` end with a base token less its last character,
// the code of that last character; else 0. A token's "#" stands only at its start and no token
// begins another, so at most one token can be completed at a position.
int penutupToken(const QChar *tersimpan, qsizetype posisi, qsizetype pagarTerakhir)
{
    if (pagarTerakhir < 0 || posisi - pagarTerakhir >= PanjangDasarMaks)
        return 0;
    const QStringView sebelum(tersimpan + pagarTerakhir, posisi - pagarTerakhir);
    for (const QString &token : PenandaDasar())
        if (token.size() - 1 == sebelum.size() && QStringView(token).chopped(1) == sebelum)
            return token.back().unicode();
    return 0;
}

// Stored forms never hold a base token: where the next stored character would complete one,
// the stored character of SOH takes its place (a stored character no plain name gives there,
// since an SOH at such a place is stored as "?"), and decoding reads it back as the character it
// stands for. Everywhere else each character is shifted by its position's offset alone, so
// stored forms written before this rule (which never hold SOH after a token's start) read as
// they always did. Both directions look only at the stored characters before a position, so the
// stored form of a text's beginning is still the beginning of its stored form.
QString enkode(const QString &teks)
{
    const qsizetype n = std::min<qsizetype>(teks.size(), PanjangMaks);
    QString hasil(n, Qt::Uninitialized);
    QChar *keluar = hasil.data();
    qsizetype pagar = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const size_t posisi = size_t(i);
        int kode = kodeAtauTanya(teks.at(i));
        int tersimpan = putar(kode, posisi, +1);
        if (const int penutup = penutupToken(keluar, i, pagar)) {
            if (kode == kPengganti)
                tersimpan = putar(kTanya, posisi, +1);
            else if (tersimpan == Cp1252::kode(QChar(penutup)))
                tersimpan = putar(kPengganti, posisi, +1);
        }
        keluar[i] = Cp1252::karakter(tersimpan);
        if (keluar[i] == u'#')
            pagar = i;
    }
    return hasil;
}

QString dekode(const QString &tersimpan)
{
    const qsizetype n = std::min<qsizetype>(tersimpan.size(), PanjangMaks);
    QString hasil(n, Qt::Uninitialized);
    QChar *keluar = hasil.data();
    const QChar *masuk = tersimpan.constData();
    qsizetype pagar = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const size_t posisi = size_t(i);
        int kode = putar(kodeAtauTanya(masuk[i]), posisi, -1);
        if (kode == kPengganti)
            if (const int penutup = penutupToken(masuk, i, pagar))
                kode = putar(Cp1252::kode(QChar(penutup)), posisi, -1);
        keluar[i] = Cp1252::karakter(kode);
        if (masuk[i] == u'#')
            pagar = i;
    }
    return hasil;
}

} // namespace

const std::array<QString, 8> &PenandaDasar()
{
    // Each starts with "#", which stands nowhere else in one of them, and none begins another, so
    // tokens put side by side are removed cleanly whatever their order.
    static const std::array<QString, 8> daftar = {
        QStringLiteral("#Q7@"),   QStringLiteral("#K2!V"),   QStringLiteral("#X9="),
        QStringLiteral("#M4?Z"),  QStringLiteral("#R8$"),    QStringLiteral("#W6&HJ"),
        QStringLiteral("#P3+D5N"), QStringLiteral("#Z1<F0"),
    };
    return daftar;
}

const std::array<QString, 8> &Penanda()
{
    // Runs of the base tokens: stored forms never hold a base token the import did not put
    // there, so they never hold a marker either, and every copy of the program, one built before
    // the markers had these lengths included, removes them whole.
    static const std::array<QString, 8> daftar = [] {
        const auto &d = PenandaDasar();
        return std::array<QString, 8>{d[0], d[1], d[3], d[2], d[4], d[0] + d[1] + d[5], d[2] + d[4] + d[6], d[3] + d[7]};
    }();
    return daftar;
}

QString Enkripsi(const QString &teks)
{
    return enkode(teks);
}

QString Enkripsi(const QVariant &nilai)
{
    return Enkripsi(Teks::dari(nilai));
}

QString Dekripsi(const QString &tersimpan)
{
    return dekode(BuangPenanda(tersimpan));
}

QString Dekripsi(const QVariant &nilai)
{
    return Dekripsi(Teks::dari(nilai));
}

void DekripsiUtf8(QByteArrayView tersimpan, QByteArray &keluar)
{
    // Without a "#" there is no marker to remove and no token to complete: each character is
    // shifted back by its position's offset alone. A stored form with one, a character outside
    // the Basic Multilingual Plane (two positions as a text) or bytes that are not UTF-8 go the
    // way of the text.
    const char *b = tersimpan.data();
    const qsizetype nb = tersimpan.size();
    if (nb > 0 && std::memchr(b, '#', size_t(nb)) != nullptr) {
        keluar += Dekripsi(QString::fromUtf8(tersimpan)).toUtf8();
        return;
    }
    const qsizetype awal = keluar.size();
    // A character of the stored form gives one of at most three bytes: the room for them all is
    // made first and what is not written is cut off at the end.
    keluar.resize(awal + 3 * std::min(nb, qsizetype(PanjangMaks)));
    char *o = keluar.data() + awal;
    qsizetype i = 0;
    for (size_t posisi = 0; i < nb && posisi < size_t(PanjangMaks); ++posisi) {
        const unsigned char c0 = static_cast<unsigned char>(b[i]);
        char32_t cp;
        if (c0 < 0x80) {
            cp = c0;
            i += 1;
        } else if (c0 >= 0xC2 && c0 <= 0xDF && i + 1 < nb && (static_cast<unsigned char>(b[i + 1]) & 0xC0) == 0x80) {
            cp = char32_t(c0 & 0x1F) << 6 | char32_t(static_cast<unsigned char>(b[i + 1]) & 0x3F);
            i += 2;
        } else if (c0 >= 0xE0 && c0 <= 0xEF && i + 2 < nb && (static_cast<unsigned char>(b[i + 1]) & 0xC0) == 0x80
                   && (static_cast<unsigned char>(b[i + 2]) & 0xC0) == 0x80) {
            cp = char32_t(c0 & 0x0F) << 12 | char32_t(static_cast<unsigned char>(b[i + 1]) & 0x3F) << 6
                | char32_t(static_cast<unsigned char>(b[i + 2]) & 0x3F);
            i += 3;
            // Overlong forms and surrogates are not UTF-8; the noncharacters and the byte-order
            // mark are left to the text's own decoder too.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xFDD0 && cp <= 0xFDEF) || cp >= 0xFFFE
                || cp == 0xFEFF) {
                keluar.truncate(awal);
                keluar += Dekripsi(QString::fromUtf8(tersimpan)).toUtf8();
                return;
            }
        } else {
            keluar.truncate(awal);
            keluar += Dekripsi(QString::fromUtf8(tersimpan)).toUtf8();
            return;
        }
        const char16_t u = Cp1252::karakter(putar(kodeAtauTanya(QChar(char16_t(cp))), posisi, -1)).unicode();
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    keluar.truncate(o - keluar.constData());
}

QString BuangPenanda(const QString &tersimpan)
{
    if (!tersimpan.contains(u'#'))
        return tersimpan;
    QString hasil = tersimpan;
    for (const QString &token : Penanda())
        hasil.remove(token, Qt::CaseSensitive);
    // Names imported while the markers were the base tokens themselves hold the three that are
    // no marker now.
    for (const QString &token : PenandaDasar())
        hasil.remove(token, Qt::CaseSensitive);
    return hasil;
}

QString BuangPenanda(const QVariant &nilai)
{
    return BuangPenanda(Teks::dari(nilai));
}

} // namespace EnkripsiNamaBarang
