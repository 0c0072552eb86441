// The item scrambler: round trips, the length and prefix rules, the exact stored forms of this
// build, marker removal, and stored forms kept exactly by the database.
#include "common/Cp1252.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>

using EnkripsiNamaBarang::Dekripsi;
using EnkripsiNamaBarang::Enkripsi;

namespace {

QString dariKode(std::initializer_list<char16_t> kode)
{
    QString s;
    for (char16_t k : kode)
        s.append(QChar(k));
    return s;
}

// Every character the set has, once each (codes 1..255).
QString semuaKarakter()
{
    QString s;
    for (int k = 1; k <= 255; ++k)
        s.append(Cp1252::karakter(k));
    return s;
}

// The stored form as a plain shift of each character by its position's offset: what every
// stored form of a text whose shifted characters form no marker token is, today and before.
const unsigned char kGeserUji[] = {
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

QString geserPolos(const QString &teks, int arah)
{
    QString hasil;
    for (int i = 0; i < teks.size() && i < EnkripsiNamaBarang::PanjangMaks; ++i) {
        const int k = Cp1252::kode(teks.at(i));
        int baru = ((k > 0 ? k : '?') - 1 + arah * kGeserUji[i]) % 255;
        if (baru < 0)
            baru += 255;
        hasil.append(Cp1252::karakter(baru + 1));
    }
    return hasil;
}

// A base token, and so any marker, in a stored form.
bool adaPenanda(const QString &tersimpan)
{
    for (const QString &t : EnkripsiNamaBarang::PenandaDasar())
        if (tersimpan.contains(t))
            return true;
    return false;
}

// The plain characters whose plain shift at `posisi` (from 0) spells `token`: a search over
// the set, character by character.
QString pembentukToken(const QString &token, int posisi)
{
    QString hasil;
    for (int j = 0; j < token.size(); ++j)
        for (int k = 1; k <= 255; ++k) {
            const QChar c = Cp1252::karakter(k);
            if (geserPolos(QString(posisi + j, u'x') + c, +1).back() == token.at(j)) {
                hasil.append(c);
                break;
            }
        }
    return hasil;
}

} // namespace

class TstEnkripsiNamaBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pulangPergi_data();
    void pulangPergi();
    void setiapKodeSetiapPosisi();
    void awalan();
    void bentukTersimpanTetap_data();
    void bentukTersimpanTetap();
    void kosongDanNull();
    void hurufBesarDanSpasi();
    void diLuarHimpunan();
    void daftarPenanda();
    void penandaLamaTetapDibuang();
    void penandaDibuang_data();
    void penandaDibuang();
    void penandaHurufLainTidakDibuang();
    void penandaTidakTerbentuk();
    void bentukLamaTetapTerbaca();
    void melaluiDatabase();
    void himpunanSekaligus();
    void dariBytesSamaDenganTeks();
};

void TstEnkripsiNamaBarang::pulangPergi_data()
{
    QTest::addColumn<QString>("teks");
    QTest::newRow("item code") << "BRG0001";
    QTest::newRow("barcode") << "8992761002015";
    QTest::newRow("name") << "Paracetamol 500 mg Strip @10";
    QTest::newRow("lower case") << "paracetamol 500 mg strip @10";
    QTest::newRow("punctuation") << " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    QTest::newRow("wildcards and quote") << "50% off_'x'";
    QTest::newRow("tab and control") << QStringLiteral("a\tb\x01\x1f");
    QTest::newRow("latin-1") << QStringLiteral("Caf\u00e9 cr\u00e8me \u00bd \u00ff \u00a0");
    QTest::newRow("cp1252 extras") << QStringLiteral("\u20ac 5 \u2122 \u201cok\u201d \u2013 \u0160\u017e\u0178");
    QTest::newRow("C1 of the undefined bytes") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("199 characters") << QString(199, u'x');
    QTest::newRow("all characters") << semuaKarakter().left(199);
    QTest::newRow("all characters, from the top") << semuaKarakter().right(199);
}

void TstEnkripsiNamaBarang::pulangPergi()
{
    QFETCH(QString, teks);
    const QString tersimpan = Enkripsi(teks);
    QCOMPARE(tersimpan.size(), teks.size());
    QVERIFY(tersimpan != teks);
    QVERIFY(!tersimpan.contains(QChar(0)));
    QCOMPARE(Dekripsi(tersimpan), teks);
}

void TstEnkripsiNamaBarang::setiapKodeSetiapPosisi()
{
    // Every code at every position: no code is lost, none becomes NUL, decoding inverts, and
    // a printable 7-bit character never becomes printable ASCII (the marker tokens' range).
    for (int k = 1; k <= 255; ++k) {
        const QString teks(EnkripsiNamaBarang::PanjangMaks, Cp1252::karakter(k));
        const QString tersimpan = Enkripsi(teks);
        QCOMPARE(tersimpan.size(), teks.size());
        for (int p = 0; p < tersimpan.size(); ++p) {
            const int s = Cp1252::kode(tersimpan.at(p));
            QVERIFY2(s >= 1 && s <= 255, qPrintable(QStringLiteral("code %1 at %2").arg(k).arg(p + 1)));
            if (k >= 32 && k <= 126)
                QVERIFY(s >= 128);
            if (k <= 127)
                QVERIFY(s >= u'a');
        }
        QCOMPARE(Dekripsi(tersimpan), teks);
    }
    // Different characters at one position give different stored characters.
    for (int p = 0; p < EnkripsiNamaBarang::PanjangMaks; ++p) {
        QSet<QChar> terlihat;
        for (int k = 1; k <= 255; ++k)
            terlihat.insert(Enkripsi(QString(p, u'x') + Cp1252::karakter(k)).at(p));
        QCOMPARE(terlihat.size(), 255);
    }
}

void TstEnkripsiNamaBarang::awalan()
{
    const QString panjang = QString(250, u'k');
    QCOMPARE(Enkripsi(panjang).size(), 199);
    QCOMPARE(Enkripsi(panjang), Enkripsi(panjang.left(199)));
    QCOMPARE(Dekripsi(Enkripsi(panjang)), panjang.left(199));
    QCOMPARE(Enkripsi(QString(200, u'k')).size(), 199);

    for (const QString &teks : {QStringLiteral("BRG0001"), QStringLiteral("Minyak Goreng 2 L"), semuaKarakter()}) {
        const QString penuh = Enkripsi(teks);
        for (int m = 0; m <= teks.size(); ++m)
            QCOMPARE(Enkripsi(teks.left(m)), penuh.left(m));
    }
}

void TstEnkripsiNamaBarang::bentukTersimpanTetap_data()
{
    // The stored forms of this build: a change of the offsets would make every existing
    // database unreadable.
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("tersimpan");
    QTest::newRow("code") << "BRG0001" << dariKode({0xA3, 0xCA, 0xB5, 0xA0, 0x90, 0x2DC, 0x2013});
    QTest::newRow("name") << "Paracetamol 500 mg"
                          << dariKode({0xB1, 0xD9, 0xE0, 0xD1, 0xC3, 0xCD, 0xD9, 0xCC, 0xDC, 0xD5, 0xEA, 0x201D,
                                       0xA2, 0xAD, 0x9D, 0x201D, 0xDE, 0xE4});
    QTest::newRow("wrap past 255") << QStringLiteral("kopi \u00e9\u20ac")
                                   << dariKode({0xCC, 0xE7, 0xDE, 0xD9, 0x20AC, 0x52, 0xE5});
    QTest::newRow("one letter") << "A" << dariKode({0xA2});
}

void TstEnkripsiNamaBarang::bentukTersimpanTetap()
{
    QFETCH(QString, teks);
    QFETCH(QString, tersimpan);
    QCOMPARE(Enkripsi(teks), tersimpan);
    QCOMPARE(Dekripsi(tersimpan), teks);
}

void TstEnkripsiNamaBarang::kosongDanNull()
{
    QCOMPARE(Enkripsi(QString()), QString());
    QCOMPARE(Dekripsi(QString()), QString());
    QCOMPARE(Enkripsi(QVariant()), QString());
    QCOMPARE(Dekripsi(QVariant()), QString());
    QCOMPARE(Enkripsi(QVariant(QMetaType(QMetaType::QString))), QString());
    QCOMPARE(Enkripsi(QVariant(123)), Enkripsi(QStringLiteral("123")));
}

void TstEnkripsiNamaBarang::hurufBesarDanSpasi()
{
    QVERIFY(Enkripsi(QStringLiteral("GULA PASIR")) != Enkripsi(QStringLiteral("gula pasir")));
    QCOMPARE(Enkripsi(QStringLiteral("GULA PASIR").toLower()), Enkripsi(QStringLiteral("Gula Pasir").toLower()));
    // Nothing is trimmed: a leading blank moves every character to another offset.
    const QString denganSpasi = Enkripsi(QStringLiteral(" BRG1"));
    QCOMPARE(denganSpasi.size(), 5);
    QVERIFY(denganSpasi.mid(1) != Enkripsi(QStringLiteral("BRG1")));
    QCOMPARE(Dekripsi(denganSpasi), QStringLiteral(" BRG1"));
}

void TstEnkripsiNamaBarang::diLuarHimpunan()
{
    // No code in the set: each such UTF-16 unit is kept as "?", the length stays.
    const QString teks = QStringLiteral("Teh \u65e5\u672c \U0001F600!");
    const QString tersimpan = Enkripsi(teks);
    QCOMPARE(tersimpan.size(), teks.size());
    QCOMPARE(Dekripsi(tersimpan), QStringLiteral("Teh ?? ?\?!"));
    QCOMPARE(Enkripsi(QStringLiteral("a\u0000b")), Enkripsi(QStringLiteral("a?b")));
}

void TstEnkripsiNamaBarang::daftarPenanda()
{
    const auto &token = EnkripsiNamaBarang::Penanda();
    const std::array<qsizetype, 8> panjang = {4, 5, 5, 4, 4, 15, 15, 11};
    for (size_t i = 0; i < token.size(); ++i)
        QCOMPARE(token[i].size(), panjang[i]);
    // The base tokens: "#" at the start only, no other character that a 7-bit text's stored
    // form holds, none the beginning of another.
    const auto &dasar = EnkripsiNamaBarang::PenandaDasar();
    for (size_t i = 0; i < dasar.size(); ++i) {
        QVERIFY(dasar[i].size() >= 4 && dasar[i].size() <= 7);
        QVERIFY(dasar[i].startsWith(u'#'));
        QCOMPARE(dasar[i].count(u'#'), 1);
        for (const QChar c : dasar[i])
            QVERIFY(c >= u' ' && c < u'a');
        for (size_t j = 0; j < dasar.size(); ++j)
            if (i != j)
                QVERIFY(!dasar[j].startsWith(dasar[i]));
    }
    // Each marker is a run of base tokens, so no stored form holds one unbidden.
    for (const QString &t : token) {
        QString sisa = t;
        while (!sisa.isEmpty()) {
            const auto it = std::find_if(dasar.begin(), dasar.end(), [&sisa](const QString &d) { return sisa.startsWith(d); });
            QVERIFY2(it != dasar.end(), qPrintable(t));
            sisa = sisa.mid(it->size());
        }
    }
}

// Names the item import stored while its markers were the eight tokens below (as stored data
// holds them, in the order they were chosen by) decode as they did, alone and side by side, in
// Nama's shape and in Nama2's.
void TstEnkripsiNamaBarang::penandaLamaTetapDibuang()
{
    const QStringList lama = {QStringLiteral("#Q7@"),  QStringLiteral("#K2!V"),   QStringLiteral("#X9="),
                              QStringLiteral("#M4?Z"), QStringLiteral("#R8$"),    QStringLiteral("#W6&HJ"),
                              QStringLiteral("#P3+D5N"), QStringLiteral("#Z1<F0")};
    const QString nama = QStringLiteral("Sabun Mandi Cair 250 Ml");
    const QString n = Enkripsi(nama);
    const QString n2 = Enkripsi(nama.toLower());
    for (const QString &a : lama)
        for (const QString &b : lama) {
            for (int p = 0; p < 9; ++p)
                QCOMPARE(Dekripsi(n.left(p) + a + n.mid(p)), nama);
            QCOMPARE(Dekripsi(a + n2 + b), nama.toLower());
            QCOMPARE(Dekripsi(n.left(4) + a + b + n.mid(4)), nama);
        }
    // And a name stored now, with a long marker, reads the same.
    for (const QString &a : EnkripsiNamaBarang::Penanda())
        QCOMPARE(Dekripsi(a + n2 + lama.at(6)), nama.toLower());
}

void TstEnkripsiNamaBarang::penandaDibuang_data()
{
    QTest::addColumn<QString>("nama");
    QTest::newRow("short") << "Kopi";
    QTest::newRow("name") << "Amoxicillin 500 Mg Kapsul";
    QTest::newRow("lower") << "amoxicillin 500 mg kapsul";
}

void TstEnkripsiNamaBarang::penandaDibuang()
{
    QFETCH(QString, nama);
    const QString tersimpan = Enkripsi(nama);
    const auto &token = EnkripsiNamaBarang::Penanda();
    // One token at every place.
    for (const QString &t : token)
        for (int p = 0; p <= tersimpan.size(); ++p) {
            const QString bertanda = tersimpan.left(p) + t + tersimpan.mid(p);
            QCOMPARE(EnkripsiNamaBarang::BuangPenanda(bertanda), tersimpan);
            QCOMPARE(Dekripsi(bertanda), nama);
        }
    // The import's shapes: tokens at both ends, one inside; a token twice; tokens side by side
    // in either order.
    for (const QString &a : token)
        for (const QString &b : token) {
            QCOMPARE(Dekripsi(a + tersimpan.left(3) + b + tersimpan.mid(3) + a), nama);
            QCOMPARE(Dekripsi(tersimpan.left(2) + a + b + tersimpan.mid(2)), nama);
        }
    QCOMPARE(Dekripsi(token[0] + tersimpan + token[0]), nama);
}

void TstEnkripsiNamaBarang::penandaHurufLainTidakDibuang()
{
    const QString tersimpan = Enkripsi(QStringLiteral("Kopi"));
    const QString lain = EnkripsiNamaBarang::Penanda()[0].toLower();
    QVERIFY(lain != EnkripsiNamaBarang::Penanda()[0]);
    QCOMPARE(EnkripsiNamaBarang::BuangPenanda(tersimpan + lain), tersimpan + lain);
    QVERIFY(Dekripsi(tersimpan + lain) != QStringLiteral("Kopi"));
}

// Runs of characters from the top half of the set whose shifted form would spell a marker token
// (such as "\u00c1\u00d8\u00c8\u00cf" at the start, which spells "#Q7@") are stored without the
// token, keep their length and their beginnings, and decode to themselves: every token at every
// place, alone and inside a name.
void TstEnkripsiNamaBarang::penandaTidakTerbentuk()
{
    QCOMPARE(pembentukToken(QStringLiteral("#Q7@"), 0), QStringLiteral("\u00c1\u00d8\u00c8\u00cf"));
    QCOMPARE(geserPolos(QStringLiteral("\u00c1\u00d8\u00c8\u00cf"), +1), QStringLiteral("#Q7@"));
    int dicoba = 0;
    for (const QString &token : EnkripsiNamaBarang::PenandaDasar())
        for (int p = 0; p + token.size() <= EnkripsiNamaBarang::PanjangMaks; ++p) {
            const QString pembentuk = pembentukToken(token, p);
            QCOMPARE(pembentuk.size(), token.size());
            const QString depan(p, u'k');
            const QStringList teksUji = {depan + pembentuk, depan + pembentuk + QStringLiteral("tail"),
                                         depan + pembentuk + pembentuk};
            for (const QString &semua : teksUji) {
                const QString teks = semua.left(EnkripsiNamaBarang::PanjangMaks);
                const QString tersimpan = Enkripsi(teks);
                const QString pesan = QStringLiteral("%1 at %2").arg(token).arg(p + 1);
                QVERIFY2(!adaPenanda(tersimpan), qPrintable(pesan));
                QCOMPARE(tersimpan.size(), teks.size());
                QCOMPARE(Dekripsi(tersimpan), teks);
                for (int m = 0; m <= teks.size(); ++m)
                    QCOMPARE(Enkripsi(teks.left(m)), tersimpan.left(m));
                ++dicoba;
            }
        }
    QVERIFY(dicoba > 3000);
    // SOH, whose stored character stands in for the token's last one there, is stored as "?"
    // at such a place (as a character without a code is); elsewhere it keeps its code.
    const QString pembentuk = pembentukToken(QStringLiteral("#Q7@"), 0);
    const QString soh = pembentuk.left(3) + QChar(1);
    QCOMPARE(Dekripsi(Enkripsi(soh)), pembentuk.left(3) + u'?');
    QVERIFY(Enkripsi(soh) != Enkripsi(pembentuk));
    const QString sohBiasa = QStringLiteral("a") + QChar(1) + QStringLiteral("b");
    QCOMPARE(Dekripsi(Enkripsi(sohBiasa)), sohBiasa);
}

// What was stored before stays readable: a stored form without a chance token is the plain shift
// of its text, and decodes as it always did (the import's tokens removed first). A stored form
// with a chance token decodes as before too (its token removed), while its text is stored anew
// without one. Texts here hold no SOH (see above).
void TstEnkripsiNamaBarang::bentukLamaTetapTerbaca()
{
    QRandomGenerator acak(13);
    int denganToken = 0;
    for (int n = 0; n < 4000; ++n) {
        QString teks;
        const int panjang = int(acak.bounded(1, 40));
        for (int i = 0; i < panjang; ++i)
            teks.append(Cp1252::karakter(int(acak.bounded(2, 256))));
        if (n % 2) {
            // Half of them get a run that would spell a token at a random place.
            const QString &token = EnkripsiNamaBarang::PenandaDasar()[size_t(acak.bounded(8))];
            const int p = int(acak.bounded(panjang));
            teks = teks.left(p) + pembentukToken(token, p) + teks.mid(p);
        }
        const QString lama = geserPolos(teks, +1);
        const QString dibacaLama = geserPolos(EnkripsiNamaBarang::BuangPenanda(lama), -1);
        QCOMPARE(Dekripsi(lama), dibacaLama);
        if (adaPenanda(lama)) {
            ++denganToken;
            QVERIFY(!adaPenanda(Enkripsi(teks)));
        } else {
            QCOMPARE(Enkripsi(teks), lama);
            QCOMPARE(Dekripsi(lama), teks);
        }
        QCOMPARE(Dekripsi(Enkripsi(teks)), teks.left(EnkripsiNamaBarang::PanjangMaks));
    }
    QVERIFY(denganToken > 1000);
}

void TstEnkripsiNamaBarang::melaluiDatabase()
{
    testing::TestDatabase database;
    // Every character a stored form can hold, bound as text and read back exactly; plus real
    // stored forms of a code and a name.
    const QString semua = semuaKarakter();
    const QString kode = Enkripsi(QStringLiteral("BRG0001"));
    const QString nama = Enkripsi(QStringLiteral("Caf\u00e9 \u20ac5 Sirup"));
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), semua}, {QStringLiteral("Nama"), semua},
                                                {QStringLiteral("Kode2"), semua}, {QStringLiteral("Nama2"), semua}});
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), kode}, {QStringLiteral("Nama"), nama}});

    db::Query q(QStringLiteral("SELECT Kode, Nama, Kode2, Nama2 FROM MASTERBARANG WHERE Kode = ?"));
    q.bind(semua).run();
    QVERIFY(q.next());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(q.text(i), semua);

    db::Query kodeQ(QStringLiteral("SELECT Nama FROM MASTERBARANG WHERE Kode = ?"));
    kodeQ.bind(Enkripsi(QStringLiteral("BRG0001"))).run();
    QVERIFY(kodeQ.next());
    QCOMPARE(Dekripsi(kodeQ.value(0)), QStringLiteral("Caf\u00e9 \u20ac5 Sirup"));

    // The key compares exactly: the stored form of another letter case is another item.
    db::Query lain(QStringLiteral("SELECT COUNT(*) FROM MASTERBARANG WHERE Kode = ?"));
    lain.bind(Enkripsi(QStringLiteral("brg0001"))).run();
    QVERIFY(lain.next());
    QCOMPARE(lain.value(0).toInt(), 0);

    // A search by the stored form of a beginning finds the item.
    db::Query cari(QStringLiteral("SELECT COUNT(*) FROM MASTERBARANG WHERE Kode LIKE ? ESCAPE '\\'"));
    cari.bind(Teks::polaMengandung(Enkripsi(QStringLiteral("BRG")))).run();
    QVERIFY(cari.next());
    QCOMPARE(cari.value(0).toInt(), 1);
}


void TstEnkripsiNamaBarang::himpunanSekaligus()
{
    // A whole text to its bytes and back agrees with the set character by character; a text with
    // a character outside the set has no bytes.
    const QString semua = QChar(0) + semuaKarakter();
    const std::optional<QByteArray> bytes = Cp1252::keBytes(semua);
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), 256);
    for (int k = 0; k < 256; ++k)
        QCOMPARE(int(uchar(bytes->at(k))), k);
    QCOMPARE(Cp1252::keTeks(*bytes), semua);
    QString awal = QStringLiteral("ab");
    Cp1252::tambahkan(awal, QByteArrayView("\x80\x9d", 2));
    QCOMPARE(awal, QStringLiteral("ab\u20ac\u009d"));
    for (const QChar c : {QChar(0x0080), QChar(0x0100), QChar(0x4E2D), QChar(0xD83D)})
        QVERIFY(!Cp1252::keBytes(QString(QStringLiteral("x") + c)));
    QCOMPARE(*Cp1252::keBytes(QString()), QByteArray());

    // From UTF-8 (as SQLite gives a text) the same bytes, appended; a character outside the set,
    // a form that is not UTF-8 or not its shortest form leaves the bytes as they were.
    QByteArray dariUtf8("ab");
    QVERIFY(Cp1252::tambahkanBytesUtf8(dariUtf8, semua.toUtf8()));
    QCOMPARE(dariUtf8, QByteArray("ab") + *bytes);
    const QList<QByteArray> salah = {
        QString(QChar(0x0080)).toUtf8(), QString(QChar(0x0100)).toUtf8(), QString(QChar(0x4E2D)).toUtf8(),
        QStringLiteral("\U0001F600").toUtf8(), QByteArray("\xC0\xA1"), QByteArray("\xE0\x82\xAC"), QByteArray("\xC3"),
        QByteArray("\xE2\x82"), QByteArray("\xA9"), QByteArray("\xED\xA0\x80"),
    };
    for (const QByteArray &b : salah) {
        QByteArray tetap("xy");
        QVERIFY2(!Cp1252::tambahkanBytesUtf8(tetap, QByteArray(QByteArray("z") + b)), b.toHex().constData());
        QCOMPARE(tetap, QByteArray("xy"));
    }
}

// A stored form read as a column's bytes decodes to the bytes of the text Dekripsi gives: plain
// stored forms, ones with markers, ones beyond the length kept, characters of two and three
// bytes, ones outside the plane or the set, and bytes that are no UTF-8 at all.
void TstEnkripsiNamaBarang::dariBytesSamaDenganTeks()
{
    const auto periksa = [](const QByteArray &bytes) {
        QByteArray keluar("awal");
        EnkripsiNamaBarang::DekripsiUtf8(bytes, keluar);
        QCOMPARE(keluar, QByteArray("awal") + Dekripsi(QString::fromUtf8(bytes)).toUtf8());
    };
    const auto &penanda = EnkripsiNamaBarang::Penanda();
    for (const QString &teks : {QString(), QStringLiteral("Barang nomor 12"), QStringLiteral("Caf\u00e9 \u20ac5 \u2122"),
                                QString(250, u'x'), QStringLiteral("Teh \U0001F600 \u4E2D"), QStringLiteral("a#b")}) {
        const QString tersimpan = Enkripsi(teks);
        periksa(tersimpan.toUtf8());
        periksa((penanda[1] + tersimpan.left(3) + penanda[5] + tersimpan.mid(3)).toUtf8());
        periksa((tersimpan + QString(230, u'z')).toUtf8());
    }
    for (const char *mentah : {"\xC3", "ab\xC3(", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80x",
                               "\xEF\xBB\xBF" "ab", "\xEF\xBF\xBE", "\xF0\x9F\x98\x80z", "\xFF\xFE", "a\x80" "b"})
        periksa(QByteArray(mentah));
    periksa(QByteArray("a\0b", 3));
    QRandomGenerator acak(29);
    for (int n = 0; n < 3000; ++n) {
        QByteArray bytes;
        const int panjang = int(acak.bounded(0, 60));
        for (int i = 0; i < panjang; ++i)
            bytes += char(acak.bounded(n % 2 ? 128 : 256));
        periksa(bytes);
        periksa(Enkripsi(QString::fromUtf8(bytes)).toUtf8());
    }
}

QTEST_GUILESS_MAIN(TstEnkripsiNamaBarang)
#include "tst_enkripsinamabarang.moc"
