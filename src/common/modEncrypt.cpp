#include "modEncrypt.h"

#include "common/Catatan.h"

#include <atomic>
#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <array>
#include <sodium.h>

namespace modEncrypt {

namespace {

struct Pasangan
{
    char16_t karakter;
    const char *kode;
};

// Stored passwords decode only with the table that wrote them: never change a pair. No code
// begins with "$", so an older stored form is never taken for a hash.
constexpr std::array<Pasangan, 93> kTabel = {{
    {u' ', "iL2"},  {u'!', "7@-"}, {u'"', "X]t"},  {u'#', "PK>"}, {u'$', "L@-"}, {u'%', "]\"@"},
    {u'&', ":ff"},  {u'\'', "Dhl"}, {u'(', "ECX"}, {u')', "y]R"}, {u'*', "F*{"}, {u'+', "aCw"},
    {u',', "VMx"},  {u'-', "s/,"}, {u'.', "7F?"},  {u'/', "R}."}, {u'0', "AV\""}, {u'1', "`5)"},
    {u'2', "Y3~"},  {u'3', "IK`"}, {u'4', "~U0"},  {u'5', "X?t"}, {u'6', "sZj"}, {u'7', "~p?"},
    {u'8', "0/B"},  {u'9', "Xsz"}, {u':', "9j,"},  {u';', ",rh"}, {u'<', ";Ii"}, {u'=', "iUQ"},
    {u'>', "Ir+"},  {u'?', "]I("}, {u'@', "*Z."},  {u'A', "^7N"}, {u'B', ",@I"}, {u'C', "&3/"},
    {u'D', "c}S"},  {u'E', "#*K"}, {u'F', "~g|"},  {u'G', "Z{m"}, {u'H', "~IU"}, {u'I', "cE`"},
    {u'J', "J{d"},  {u'K', "LF?"}, {u'L', "2H#"},  {u'M', "xFU"}, {u'N', "f#n"}, {u'O', "/5["},
    {u'P', "=iC"},  {u'Q', "zu["}, {u'R', "2%;"},  {u'S', "o%V"}, {u'T', "9*!"}, {u'U', "y*M"},
    {u'V', "l@q"},  {u'W', "P@$"}, {u'X', "8g&"},  {u'Y', "P'&"}, {u'Z', "5@p"}, {u'[', "kbj"},
    {u'\\', "Wfl"}, {u']', "'bk"}, {u'^', "T(I"},  {u'_', "sc\""}, {u'a', "9YC"}, {u'b', "L<E"},
    {u'c', "QK\""}, {u'd', "f>?"}, {u'e', "x0w"},  {u'f', "Ilu"}, {u'g', "=jf"}, {u'h', "mgX"},
    {u'i', ";wt"},  {u'j', "<y<"}, {u'k', "2`Q"},  {u'l', "!!Q"}, {u'm', "h~Q"}, {u'n', "2R8"},
    {u'o', "9JK"},  {u'p', "EhD"}, {u'q', "{_W"},  {u'r', "YI$"}, {u's', "M\","}, {u't', "}KE"},
    {u'u', "pV+"},  {u'v', "gK8"}, {u'w', "^-v"},  {u'x', ".7w"}, {u'y', "?w)"}, {u'z', "VI6"},
    {u'{', "G36"},  {u'|', "71\\"}, {u'}', "DEg"},
}};

const char *kodeDari(QChar c)
{
    for (const Pasangan &p : kTabel)
        if (p.karakter == c.unicode())
            return p.kode;
    return nullptr;
}

const Pasangan *pasanganDari(QStringView kelompok)
{
    if (kelompok.size() != 3)
        return nullptr;
    for (const Pasangan &p : kTabel)
        if (kelompok == QLatin1String(p.kode, 3))
            return &p;
    return nullptr;
}

// The walks count positions in 16 bits, as the stored forms always have been.
bool terlaluPanjang(const QString &teks, QString *out, QString *error)
{
    if (teks.size() <= MaksPanjang)
        return false;
    if (out)
        out->clear();
    if (error)
        *error = QStringLiteral("Error# = 6\r\nDescription = Overflow\r\nSource = modEncrypt");
    return true;
}

bool berhasil(const QString &hasil, QString *out, QString *error)
{
    if (out)
        *out = hasil;
    if (error)
        error->clear();
    return true;
}

void siapkanSodium()
{
    // sodium_init is safe to call more than once; a function-local static runs it once even
    // when two threads get here together.
    static const bool siap = sodium_init() >= 0;
    if (!siap)
        throw HashGagal();
}

// Reads one "name=digits" field of a hash's parameters; false when it is not there or too long.
bool bacaParameter(QByteArrayView &sisa, QByteArrayView nama, quint64 *nilai)
{
    if (!sisa.startsWith(nama))
        return false;
    sisa = sisa.sliced(nama.size());
    qsizetype n = 0;
    quint64 v = 0;
    while (n < sisa.size() && sisa[n] >= '0' && sisa[n] <= '9') {
        if (n == 10)
            return false;
        v = v * 10 + quint64(sisa[n] - '0');
        ++n;
    }
    if (n == 0)
        return false;
    sisa = sisa.sliced(n);
    *nilai = v;
    return true;
}

// A stored hash costs at most what this system's own hashes cost: memory at most theirs, memory
// times passes at most theirs, one lane. Verifying a costlier one (a damaged or planted row)
// could hold the login for many seconds or take gigabytes, so it is refused unread.
bool biayaDalamBatas(const QByteArray &hash)
{
    QByteArrayView sisa(hash);
    if (sisa.startsWith("$argon2id$"))
        sisa = sisa.sliced(10);
    else if (sisa.startsWith("$argon2i$"))
        sisa = sisa.sliced(9);
    else
        return false;
    quint64 versi = 0, memori = 0, lintasan = 0, jalur = 0;
    if (sisa.startsWith("v=")) {
        if (!bacaParameter(sisa, "v=", &versi) || !sisa.startsWith('$'))
            return false;
        sisa = sisa.sliced(1);
    }
    if (!bacaParameter(sisa, "m=", &memori) || !bacaParameter(sisa, ",t=", &lintasan)
        || !bacaParameter(sisa, ",p=", &jalur) || !sisa.startsWith('$'))
        return false;
    constexpr quint64 memoriMaks = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024; // KiB, as stored
    constexpr quint64 kerjaMaks = memoriMaks * crypto_pwhash_OPSLIMIT_INTERACTIVE;
    return memori <= memoriMaks && lintasan >= 1 && memori * lintasan <= kerjaMaks && jalur == 1;
}

} // namespace

bool EncryptChecked(const QString &teks, QString *out, QString *error)
{
    if (terlaluPanjang(teks, out, error))
        return false;
    QString hasil;
    hasil.reserve(teks.size() * 3);
    for (const QChar c : teks) {
        if (const char *kode = kodeDari(c))
            hasil.append(QLatin1String(kode, 3));
        else
            hasil.append(c);
    }
    return berhasil(hasil, out, error);
}

bool DecryptChecked(const QString &tersimpan, QString *out, QString *error)
{
    if (terlaluPanjang(tersimpan, out, error))
        return false;
    QString hasil;
    hasil.reserve(tersimpan.size() / 3 + 2);
    const QStringView semua(tersimpan);
    for (qsizetype i = 0; i < semua.size(); i += 3) {
        const QStringView kelompok = semua.mid(i, 3);
        if (const Pasangan *p = pasanganDari(kelompok))
            hasil.append(QChar(p->karakter));
        else
            hasil.append(kelompok);
    }
    return berhasil(hasil, out, error);
}

QString Encrypt(const QString &teks)
{
    QString hasil;
    EncryptChecked(teks, &hasil);
    return hasil;
}

QString Decrypt(const QString &tersimpan)
{
    QString hasil;
    DecryptChecked(tersimpan, &hasil);
    return hasil;
}

namespace {

std::atomic<quint64> hashDihitung{0};

constexpr unsigned long long Lintasan = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t Memori = crypto_pwhash_MEMLIMIT_INTERACTIVE;

enum class BentukHash {
    Sendiri, // made with this system's parameters: its check is the one hash
    Murah,   // cheaper parameters, within the bounds: checked, and replaced after a login
    Lain,    // damaged, costlier or no hash this library reads: matches nothing
};

BentukHash bentukHash(const QByteArray &hash)
{
    if (hash.size() >= crypto_pwhash_STRBYTES || !biayaDalamBatas(hash))
        return BentukHash::Lain;
    // Reads the whole text (the salt and the hash too) without hashing anything: 0 for this
    // system's parameters, 1 for others, -1 for a text the check would refuse unhashed.
    switch (crypto_pwhash_str_needs_rehash(hash.constData(), Lintasan, Memori)) {
    case 0:
        return BentukHash::Sendiri;
    case 1:
        return BentukHash::Murah;
    default:
        return BentukHash::Lain;
    }
}

bool cocokHash(const QByteArray &hash, const QString &typed)
{
    ++hashDihitung;
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

bool bukanAscii(const QString &teks)
{
    for (const QChar c : teks)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return true;
    return false;
}

} // namespace

quint64 jumlahHash()
{
    return hashDihitung.load();
}

QString HashPassword(const QString &password)
{
    siapkanSodium();
    ++hashDihitung;
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), quint64(utf8.size()), Lintasan, Memori) != 0)
        throw HashGagal();
    return QString::fromLatin1(hash);
}

bool AdalahHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

void HashPembanding(const QString &typed)
{
    // Made at its first use, which is then the one hash.
    static QMutex kunci;
    static QByteArray pembanding;
    QByteArray hash;
    try {
        QMutexLocker terkunci(&kunci);
        if (pembanding.isEmpty()) {
            pembanding = HashPassword(QStringLiteral("pembanding")).toLatin1();
            return;
        }
        hash = pembanding;
    } catch (const HashGagal &e) {
        Catatan::gagal("password check", e);
        return;
    }
    (void)cocokHash(hash, typed);
}

bool CocokPassword(const QString &typed, const QString &stored)
{
    // Every stored form costs one hash of this system's parameters, so the time of an answer
    // does not tell a hash from an empty, older or damaged password.
    if (AdalahHash(stored)) {
        try {
            siapkanSodium();
        } catch (const HashGagal &e) {
            Catatan::gagal("password check", e);
            return false;
        }
        const QByteArray hash = stored.toLatin1();
        switch (bukanAscii(stored) ? BentukHash::Lain : bentukHash(hash)) {
        case BentukHash::Sendiri:
            return cocokHash(hash, typed);
        case BentukHash::Murah:
            HashPembanding(typed);
            return cocokHash(hash, typed);
        case BentukHash::Lain:
            HashPembanding(typed);
            return false;
        }
    }
    HashPembanding(typed);
    if (stored.isEmpty())
        return typed.isEmpty();
    QString plain;
    return DecryptChecked(stored, &plain) && plain == typed;
}

bool PerluDiganti(const QString &stored)
{
    if (!AdalahHash(stored) || bukanAscii(stored))
        return true;
    try {
        siapkanSodium();
    } catch (const HashGagal &) {
        return false;
    }
    return bentukHash(stored.toLatin1()) != BentukHash::Sendiri;
}

} // namespace modEncrypt
