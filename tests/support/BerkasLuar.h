#pragma once
// The things a user can put where the program reads a small file by its name: a pipe without a
// writer, a link to an endless device, a folder, a plain file larger than the read's bound (its
// size taken on the disk's books only, with no block written), a good file, or nothing.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace testing {

enum class BerkasLuar { Pipa, KeNol, Folder, TerlaluBesar, Baik, TidakAda };

// Puts the kind at `path`; `isi` is the good file's bytes and the start of the large one, which
// is `batas` + 1 bytes long.
inline bool buatBerkasLuar(BerkasLuar jenis, const QString &path, const QByteArray &isi, qint64 batas)
{
    const QByteArray nama = QFile::encodeName(path);
    switch (jenis) {
    case BerkasLuar::Pipa:
        return ::mkfifo(nama.constData(), 0600) == 0;
    case BerkasLuar::KeNol:
        return ::symlink("/dev/zero", nama.constData()) == 0;
    case BerkasLuar::Folder:
        return QDir().mkdir(path);
    case BerkasLuar::TerlaluBesar:
    case BerkasLuar::Baik: {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(isi) != isi.size())
            return false;
        return jenis == BerkasLuar::Baik || f.resize(batas + 1);
    }
    case BerkasLuar::TidakAda:
        return !QFile::exists(path);
    }
    return false;
}

// The kinds as the rows of a data table, named for what they are, in the column "jenis".
inline void barisBerkasLuar()
{
    QTest::addColumn<BerkasLuar>("jenis");
    QTest::newRow("a pipe without a writer") << BerkasLuar::Pipa;
    QTest::newRow("a link to an endless device") << BerkasLuar::KeNol;
    QTest::newRow("a folder") << BerkasLuar::Folder;
    QTest::newRow("larger than the bound") << BerkasLuar::TerlaluBesar;
    QTest::newRow("a good file") << BerkasLuar::Baik;
    QTest::newRow("no file") << BerkasLuar::TidakAda;
}

} // namespace testing

Q_DECLARE_METATYPE(testing::BerkasLuar)
