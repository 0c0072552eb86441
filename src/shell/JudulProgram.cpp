/*
 * Settles the titles of two windows from a settings row, a small file and the product title.
 * NilaiTitleBar and FileJudul serve both JudulUtama and JudulMuka, which apply different length
 * limits; JudulUtama takes only the first item of the file, through JudulDariFile and ItemPertama,
 * while JudulMuka takes the whole text.
 */
#include "JudulProgram.h"

#include "common/ModFungsi.h"
#include "common/Teks.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/BerkasKecil.h"
#include "platform/ProgramFolder.h"

#include <QDir>

namespace Judul {

namespace {
const QString NamaFile = QStringLiteral("judul.ini");
}

std::optional<QVariant> NilaiTitleBar()
{
    db::Query q(QStringLiteral("SELECT Nilai01 FROM Pengaturan WHERE Jenis = ?"));
    q.bind(QStringLiteral("TitleBar"));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0);
}

QString FileJudul()
{
    const QDir folder(platform::programFolder());
    if (folder.exists(NamaFile))
        return folder.filePath(NamaFile);
    // Name filters without QDir::CaseSensitive match in any letter case.
    const QStringList found = folder.entryList({NamaFile}, QDir::Files);
    // With no match the path still names judul.ini, so the caller's read fails and its fallback
    // applies.
    return folder.filePath(found.isEmpty() ? NamaFile : found.first());
}

QString ItemPertama(const QString &teks)
{
    qsizetype i = 0;
    while (i < teks.size() && teks.at(i) == u' ')
        ++i;
    if (i < teks.size() && teks.at(i) == u'"') {
        const qsizetype tutup = teks.indexOf(u'"', i + 1);
        // An unclosed quote gives length -1, which takes the rest of the text. For "Toko, A",x the
        // closing quote is at 8, so 7 characters from position 1 give Toko, A with its comma.
        return teks.mid(i + 1, tutup < 0 ? -1 : tutup - i - 1);
    }
    qsizetype akhir = i;
    while (akhir < teks.size() && teks.at(akhir) != u',' && teks.at(akhir) != u'\r' && teks.at(akhir) != u'\n')
        ++akhir;
    return teks.mid(i, akhir - i);
}

QString JudulDariFile()
{
    const QString produk = ModVariableGlobal::strJudulSoftware;
    // A pipe, a device or a file far larger than a title is not read, as if there were none.
    const platform::BerkasKecil berkas = platform::bacaBerkasKecil(FileJudul());
    if (!berkas.baik())
        return produk;
    QByteArray isi = berkas.isi;
    if (isi.startsWith("\xEF\xBB\xBF"))
        isi.remove(0, 3);
    const QString item = Teks::trim(ItemPertama(QString::fromUtf8(isi)));
    return item.isEmpty() ? produk : item;
}

QString JudulUtama(const QString &captionSekarang)
{
    QString caption = captionSekarang;
    if (caption.size() < 2)
        caption = ModVariableGlobal::strJudulSoftware;
    const std::optional<QVariant> nilai = NilaiTitleBar();
    // A missing row and a null value differ here: the first keeps the caption, the second goes on
    // to the file.
    if (!nilai)
        return caption;
    if (!nilai->isNull() && Teks::trim(nilai->toString()).size() >= 5)
        return nilai->toString();
    return JudulDariFile();
}

QString JudulMuka()
{
    const std::optional<QVariant> nilai = NilaiTitleBar();
    // Here a missing row and a null value both become empty text and lead to the file.
    const QString dariPengaturan = (nilai && !nilai->isNull()) ? nilai->toString() : QString();
    const QString dariFile = ModFungsi::BacaFileTeks(FileJudul()).value_or(QString());
    QString judul;
    // Lengths are taken untrimmed. A stored "ABC" wins here, while JudulUtama would pass it over
    // for the file.
    if (dariPengaturan.size() > 2)
        judul = dariPengaturan;
    else if (dariFile.size() >= 5)
        judul = dariFile;
    else
        judul = ModVariableGlobal::strJudulSoftware;
    judul.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return judul;
}

} // namespace Judul
