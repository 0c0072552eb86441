// The layout's rules, read from the sources: rows are written only through the row writer (and
// db/), no window writes another window's controls, and the layers include only downwards.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Berkas
{
    QString jalur; // below src/, with forward slashes
    QString isi;
};

QList<Berkas> sumber()
{
    QList<Berkas> hasil;
    const QString akar = QStringLiteral(POS_SOURCE_DIR "/src");
    QDirIterator it(akar, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            hasil.append({f.mid(akar.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return hasil;
}

// The places a pattern matches, as "file:line: text".
QStringList tempat(const QList<Berkas> &semua, const QRegularExpression &re,
                   const std::function<bool(const QString &)> &boleh)
{
    QStringList t;
    for (const Berkas &b : semua) {
        if (boleh(b.jalur))
            continue;
        const QStringList baris = b.isi.split(u'\n');
        for (int i = 0; i < baris.size(); ++i)
            if (re.match(baris.at(i)).hasMatch() && !baris.at(i).trimmed().startsWith(QLatin1String("//")))
                t << b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + baris.at(i).trimmed();
    }
    return t;
}

} // namespace

class TstSusunan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void barisLewatPenulis();
    void jendelaTidakMenulisJendelaLain();
    void lapisanKeBawah();
};

void TstSusunan::barisLewatPenulis()
{
    const QRegularExpression re(QStringLiteral("\"[^\"]*\\b(INSERT\\s+INTO|UPDATE\\s+\\w+\\s+SET)\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    const QStringList t = tempat(sumber(), re, [](const QString &f) {
        return f.startsWith(QLatin1String("db/")) || f == QLatin1String("posting/PenulisBaris.cpp");
    });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::jendelaTidakMenulisJendelaLain()
{
    // A pointer to another window followed by one of its controls and a write to it.
    const QRegularExpression re(QStringLiteral(
        "\\b(?!this\\b)[a-z]\\w*->(Txt|Cmd|LV|Lbl|Text|Label|Combo|Check|Opt)\\w*->"
        "(setText|setEditText|setDate|setRows|setChecked|setCurrentIndex|setCurrentText|setValue|clear|addItems?)\\("));
    const QStringList t = tempat(sumber(), re, [](const QString &) { return false; });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::lapisanKeBawah()
{
    const QList<Berkas> semua = sumber();
    const QRegularExpression programSendiri(
        QStringLiteral("#include \"(db|common|core|posting|shell|till|masters|sales|purchasing|cash|debts|"
                       "stockcount|operators|reports|import|labels|returns)/"));
    QStringList t = tempat(semua, programSendiri, [](const QString &f) { return !f.startsWith(QLatin1String("platform/")); });
    const QRegularExpression jendela(QStringLiteral(
        "#include \"(shell|till|masters|sales|purchasing|cash|debts|stockcount|operators|reports|import|labels|returns)/"));
    t += tempat(semua, jendela, [](const QString &f) {
        return !(f.startsWith(QLatin1String("db/")) || f.startsWith(QLatin1String("common/"))
                 || f.startsWith(QLatin1String("posting/")));
    });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstSusunan)
#include "tst_susunan.moc"
