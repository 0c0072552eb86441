// The password codec: any stored value is checked without harm and quickly (a hash is checked
// only within this system's own costs), and the older code form walks both ways.
#include "Masukan.h"
#include "common/modEncrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString teks = teksDari(data, size);
    const QString polos = modEncrypt::Decrypt(teks);
    HARUS(polos.size() <= teks.size());
    // Made of the table's characters only, a text comes back from its code form.
    bool tabel = true;
    for (const QChar c : polos)
        tabel = tabel && c >= u' ' && c <= u'}' && c != u'`';
    if (tabel && polos.size() <= modEncrypt::MaksPanjang)
        HARUS(modEncrypt::Decrypt(modEncrypt::Encrypt(polos)) == polos);
    // As a stored password, against a typed one taken from its first half.
    (void)modEncrypt::CocokPassword(teks.left(teks.size() / 2), teks);
    (void)modEncrypt::PerluDiganti(teks);
    return 0;
}
