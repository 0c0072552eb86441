// The striped list: stripes by row parity once painted, when each rule paints them, fillers that
// are never items, bulk fills.
#include "platform/StripedList.h"

#include <QHeaderView>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QtTest>

class TstStripedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripesAndFillers();
    void columnsKeepTheirWidths();
    void itemsStayAheadOfFillers();
    void stripesCoverTheWholeList();
    void cellsLookAsTheStyleDrawsThem();
    void cellSizesAsTheStyleGivesThem();
    void rowsComeAndGoAsAFullRepaintShowsThem_data();
    void rowsComeAndGoAsAFullRepaintShowsThem();
    void whenTheBandsArePainted_data();
    void whenTheBandsArePainted();
    void bandsStayThroughRefills();
    void keptRowsGiveTheirTextsBack();
    void keptRowsThroughChanges();
    void storedRowsShowAsTheirTexts();
    void shownTextOfALongText_data();
    void shownTextOfALongText();
    void aLongCellLooksAsItsShownPartDoes();
};

void TstStripedList::stripesAndFillers()
{
    platform::StripedList list;
    list.setColumns({{QStringLiteral("No"), 500}, {QStringLiteral("Nama"), 2000}});
    list.addFillersWhenEmpty();
    QCOMPARE(list.rowCount(), 10);
    QCOMPARE(list.itemCount(), 0);
    list.setCurrentRow(3);
    QCOMPARE(list.currentRow(), 3);
    QCOMPARE(list.currentItem(), -1); // a filler is not an item
    const auto *m = list.listModel();
    // Plain until painted.
    QVERIFY(!m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
    list.paintBands();
    QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(204, 207, 213));
    QCOMPARE(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    list.setRows({{QStringLiteral("1"), QStringLiteral("Ani")}});
    QCOMPARE(list.rowCount(), 1);
    // A row is one line; the cell keeps the lines of its text.
    list.setText(0, 1, QStringLiteral("Jl. Pasar 12\r\nBandung\nJawa Barat"));
    QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Jl. Pasar 12 Bandung Jawa Barat"));
    QCOMPARE(list.text(0, 1), QStringLiteral("Jl. Pasar 12\r\nBandung\nJawa Barat"));
    list.setText(0, 1, QStringLiteral("Ani"));
    list.setCurrentRow(0);
    QCOMPARE(list.currentItem(), 0);
    QCOMPARE(list.text(0, 1), QStringLiteral("Ani"));
    list.addFillersWhenEmpty();
    QCOMPARE(list.rowCount(), 1); // only an empty list gets fillers
}

void TstStripedList::itemsStayAheadOfFillers()
{
    platform::StripedList list;
    list.setColumns({{QStringLiteral("A"), 500}});
    list.addFillersWhenEmpty(3);
    const int at = list.addRow({QStringLiteral("x")});
    QCOMPARE(at, 0);
    QCOMPARE(list.itemCount(), 1);
    QVERIFY(!list.isFiller(0));
    QVERIFY(list.isFiller(1));
    QList<QStringList> many;
    for (int i = 0; i < 100000; ++i)
        many << QStringList{QString::number(i)};
    list.setRows(std::move(many));
    QCOMPARE(list.itemCount(), 100000);
}


void TstStripedList::stripesCoverTheWholeList()
{
    // The stripes lie behind the whole list like a tiled picture: right of the last column and
    // below the last row too, in the list's two colours, not the window's colour.
    QWidget window;
    QPalette pal = window.palette();
    pal.setColor(QPalette::Base, QColor(172, 193, 186));
    pal.setColor(QPalette::Window, QColor(172, 193, 186));
    window.setPalette(pal);
    platform::StripedList list(&window);
    list.setStripes(Qt::white, QColor(225, 225, 225));
    list.setBands(platform::StripedList::Bands::FromStart);
    list.setColumns({{QStringLiteral("Kode"), 1500}, {QStringLiteral("Nama"), 1500}});
    list.setGeometry(0, 0, 600, 300);
    window.resize(600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto warnaBaris = [&list](int baris, int x) {
        const QImage gambar = list.viewport()->grab().toImage();
        const int h = list.stripeHeight();
        return QColor(gambar.pixel(x, baris * h + h / 2));
    };
    const int kanan = list.viewport()->width() - 3; // far right of the two columns' 200 px
    const QColor putih(Qt::white), abu(225, 225, 225);
    // An empty list.
    for (int baris : {0, 1, 2, 3})
        QCOMPARE(warnaBaris(baris, kanan), baris % 2 == 0 ? putih : abu);
    // With rows: the rows' own cells, the space right of them, and below the last row.
    list.setRows({{QStringLiteral("A"), QStringLiteral("Satu")}, {QStringLiteral("B"), QStringLiteral("Dua")}});
    QCOMPARE(list.stripeHeight(), list.visualRect(list.listModel()->index(0, 0)).height());
    for (int baris : {0, 1, 2, 3, 4}) {
        QCOMPARE(warnaBaris(baris, kanan), baris % 2 == 0 ? putih : abu);
        QCOMPARE(warnaBaris(baris, 150), baris % 2 == 0 ? putih : abu);
    }
}

void TstStripedList::cellsLookAsTheStyleDrawsThem()
{
    // The list's own cell drawing gives the pixels of the style's item drawing: stripes, aligned
    // and cut texts, a chosen row, the focused row, the list active and not.
    platform::StripedList list;
    list.setStripes(Qt::white, QColor(225, 225, 225));
    list.setBands(platform::StripedList::Bands::FromStart);
    list.setColumns({{QStringLiteral("Kode"), 1000},
                     {QStringLiteral("Nama"), 1200},
                     {QStringLiteral("Total"), 1200, Qt::AlignRight},
                     {QString(), 900, Qt::AlignHCenter}});
    list.setRows({{QStringLiteral("A1"), QStringLiteral("Sabun Mandi"), QStringLiteral("1,500"), QStringLiteral("x")},
                  {QStringLiteral("B2"), QStringLiteral("Beras Pandan Wangi 5 kg"), QStringLiteral("62,000"), QString()},
                  {QStringLiteral("C3"), QString(), QStringLiteral("0"), QStringLiteral("PCS")},
                  {QStringLiteral("D4"), QStringLiteral("Kopi"), QStringLiteral("12,250,000"), QStringLiteral("BOX")}});
    list.resize(400, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto gambar = [&list] {
        QImage milik = list.viewport()->grab().toImage();
        QAbstractItemDelegate *sendiri = list.itemDelegate();
        QStyledItemDelegate gaya;
        list.setItemDelegate(&gaya);
        QImage olehGaya = list.viewport()->grab().toImage();
        list.setItemDelegate(sendiri);
        return std::pair{milik, olehGaya};
    };
    for (int pilih : {-1, 1, 3}) {
        list.setCurrentRow(pilih);
        for (bool fokus : {true, false}) {
            if (fokus)
                list.setFocus();
            else
                list.clearFocus();
            const auto [milik, olehGaya] = gambar();
            QVERIFY2(milik == olehGaya, qPrintable(QStringLiteral("row %1, focus %2").arg(pilih).arg(fokus)));
        }
    }
}

void TstStripedList::cellSizesAsTheStyleGivesThem()
{
    // The sizes the list keeps for its cells are the style's own, also after the font changed.
    platform::StripedList list;
    list.setColumns({{QStringLiteral("Kode"), 1000}, {QStringLiteral("Nama"), 1200}, {QString(), 900}});
    list.setRows({{QStringLiteral("A1"), QStringLiteral("Sabun Mandi"), QString()},
                  {QStringLiteral("B2"), QStringLiteral("Beras Pandan Wangi 5 kg"), QStringLiteral("x")}});
    QStyledItemDelegate gaya;
    auto periksa = [&] {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.font = list.font();
        option.fontMetrics = QFontMetrics(list.font());
        option.widget = &list;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                const QModelIndex i = list.listModel()->index(r, c);
                // Asked twice: the second answer is the kept one.
                list.itemDelegate()->sizeHint(option, i);
                QCOMPARE(list.itemDelegate()->sizeHint(option, i), gaya.sizeHint(option, i));
            }
    };
    periksa();
    QFont besar = list.font();
    besar.setPointSize(besar.pointSize() * 3);
    list.setFont(besar);
    periksa();
}

namespace {

QStringList baris(int i)
{
    return {QString::number(i + 1), QStringLiteral("Barang %1").arg(i), QStringLiteral("%1,500").arg(i)};
}

// What the window shows now: its picture as last painted (the offscreen screen's copy of the
// window), after the pending paints.
QImage diLayar(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

void TstStripedList::rowsComeAndGoAsAFullRepaintShowsThem_data()
{
    QTest::addColumn<int>("awal");     // rows before
    QTest::addColumn<int>("gulir");    // rows scrolled out of view at the top
    QTest::addColumn<int>("masuk");    // a row put there, or -1
    QTest::addColumn<int>("keluar");   // then a row taken out there, or -1
    QTest::addColumn<bool>("pilihan"); // the second row chosen
    QTest::newRow("added to an empty list") << 0 << 0 << 0 << -1 << false;
    QTest::newRow("added at the end") << 5 << 0 << 5 << -1 << false;
    QTest::newRow("added first") << 5 << 0 << 0 << -1 << true;
    QTest::newRow("added in between") << 5 << 0 << 2 << -1 << true;
    QTest::newRow("the last taken out") << 5 << 0 << -1 << 4 << false;
    QTest::newRow("one in between taken out") << 5 << 0 << -1 << 1 << true;
    QTest::newRow("the only row taken out") << 1 << 0 << -1 << 0 << false;
    QTest::newRow("a merged line moved") << 6 << 0 << 5 << 2 << false;
    QTest::newRow("the list fills its view") << 11 << 0 << 11 << -1 << false;
    QTest::newRow("added under a scrolled list") << 30 << 5 << 30 << -1 << false;
    QTest::newRow("added in a scrolled list") << 30 << 5 << 8 << -1 << true;
    QTest::newRow("taken out of a scrolled list") << 30 << 5 << -1 << 7 << false;
    QTest::newRow("taken out of a list scrolled to its end") << 30 << 29 << -1 << 29 << false;
    QTest::newRow("the view no longer full") << 12 << 0 << -1 << 3 << false;
}

void TstStripedList::rowsComeAndGoAsAFullRepaintShowsThem()
{
    // A row added or taken out repaints only part of the list: the window then shows what a
    // repaint of the whole list shows.
    QFETCH(int, awal);
    QFETCH(int, gulir);
    QFETCH(int, masuk);
    QFETCH(int, keluar);
    QFETCH(bool, pilihan);
    QWidget window;
    platform::StripedList list(&window);
    list.setStripes(Qt::white, QColor(225, 225, 225));
    list.setBands(platform::StripedList::Bands::FromStart);
    list.setColumns({{QStringLiteral("No"), 600}, {QStringLiteral("Nama"), 2400}, {QStringLiteral("Total"), 1500, Qt::AlignRight}});
    QList<QStringList> rows;
    for (int i = 0; i < awal; ++i)
        rows << baris(i);
    list.setRows(rows);
    list.setGeometry(0, 0, 360, 12 * list.stripeHeight());
    window.resize(360, 12 * list.stripeHeight());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (pilihan)
        list.setCurrentRow(1);
    if (gulir > 0)
        list.scrollTo(list.listModel()->index(gulir, 0), QAbstractItemView::PositionAtTop);
    diLayar(&window);
    if (masuk >= 0)
        list.insertRow(masuk, baris(100));
    if (keluar >= 0)
        list.removeRow(keluar);
    const QImage sesudah = diLayar(&window);
    list.viewport()->update();
    list.header()->viewport()->update();
    const QImage penuh = diLayar(&window);
    QVERIFY(sesudah == penuh);
    QCOMPARE(list.itemCount(), awal + (masuk >= 0) - (keluar >= 0));
}

namespace {

QList<QStringList> duaBaris()
{
    return {{QStringLiteral("1"), QStringLiteral("A")}, {QStringLiteral("2"), QStringLiteral("B")}};
}

} // namespace

void TstStripedList::whenTheBandsArePainted_data()
{
    using B = platform::StripedList::Bands;
    QTest::addColumn<B>("aturan");
    QTest::addColumn<bool>("barisSaatMuat"); // rows before the paint 50 ms after the list is made
    QTest::addColumn<bool>("isiSelesai");    // the window ends a fill with fillDone()
    QTest::addColumn<bool>("langsung");      // banded at once after the fill
    QTest::addColumn<bool>("nanti");         // banded 50 ms later
    QTest::addColumn<int>("baris");          // rows after the fill
    // Most lists: one paint 50 ms after load, which needs rows by then.
    QTest::newRow("after load, rows in time") << B::AfterLoad << true << true << false << true << 2;
    QTest::newRow("after load, empty in time") << B::AfterLoad << false << true << false << false << 0;
    // The supplier list: each fill paints at once and again; an empty fill shows ten blank rows,
    // banded by the later paint.
    QTest::newRow("each fill, rows") << B::EachFill << true << true << true << true << 2;
    QTest::newRow("each fill, empty") << B::EachFill << false << true << false << true << 10;
    QTest::newRow("from start") << B::FromStart << false << true << true << true << 0;
    QTest::newRow("never") << B::None << true << true << false << false << 2;
}

void TstStripedList::whenTheBandsArePainted()
{
    using B = platform::StripedList::Bands;
    QFETCH(B, aturan);
    QFETCH(bool, barisSaatMuat);
    QFETCH(bool, isiSelesai);
    QFETCH(bool, langsung);
    QFETCH(bool, nanti);
    QFETCH(int, baris);
    platform::StripedList list;
    list.setBands(aturan);
    list.setColumns({{QStringLiteral("No"), 500}, {QStringLiteral("Nama"), 2000}});
    if (barisSaatMuat)
        list.setRows(duaBaris());
    if (isiSelesai)
        list.fillDone();
    QCOMPARE(list.isBanded(), langsung);
    QCOMPARE(list.rowCount(), baris);
    QTest::qWait(120);
    QCOMPARE(list.isBanded(), nanti);
    // A list plain at its paint stays plain when rows come later, unless a fill paints it.
    if (!nanti) {
        list.setRows(duaBaris());
        QTest::qWait(120);
        QVERIFY(!list.isBanded());
    }
}

void TstStripedList::bandsStayThroughRefills()
{
    platform::StripedList list;
    list.setBands(platform::StripedList::Bands::EachFill);
    list.setColumns({{QStringLiteral("No"), 500}});
    list.setRows(duaBaris());
    list.fillDone();
    QVERIFY(list.isBanded());
    // A search refills without a paint: the bands stay, also behind an empty result, and no
    // blank rows come.
    list.setRows({});
    QVERIFY(list.isBanded());
    QCOMPARE(list.rowCount(), 0);
    list.clear();
    QVERIFY(list.isBanded());
    // Nothing paints a list of the rule None.
    platform::StripedList polos;
    polos.setBands(platform::StripedList::Bands::None);
    polos.setRows(duaBaris());
    polos.paintBands();
    polos.fillDone();
    QVERIFY(!polos.isBanded());
    QCOMPARE(polos.rowCount(), 2);
}

// A column is as wide as its window says, also narrower than the style's smallest section: the
// profit statement's zero-wide "No" is hidden, not a cut head ("Nc"), and its 200-twip column is
// 13 px, shown as well.
void TstStripedList::columnsKeepTheirWidths()
{
    platform::StripedList list;
    list.setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Keterangan"), 7000},
                     {QStringLiteral("Nominal"), 200}, {QStringLiteral("Sp"), 800}});
    list.resize(900, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.header()->sectionSize(0), 0);
    QCOMPARE(list.header()->sectionSize(1), 467);
    QCOMPARE(list.header()->sectionSize(2), 13);
    QCOMPARE(list.header()->sectionSize(3), 53);
    QCOMPARE(list.header()->sectionViewportPosition(1), 0);
}

// Rows kept as bytes give back the texts they were given: a missing cell and an empty one stay
// apart, texts of any script and of several lines come back as they were, and a row written
// cell by cell (pieces, bytes, numbers) is the same row as its texts.
void TstStripedList::keptRowsGiveTheirTextsBack()
{
    const QList<QStringList> texts = {
        {QStringLiteral("1"), QStringLiteral("Kopi Arabika"), QString(), QStringLiteral("12.5")},
        {},
        {QString()},
        {QStringLiteral("Jl. Mawar 5\r\nBlok B"), QStringLiteral("Müller – 東京 😀"), QStringLiteral("-0")},
        {QString(70000, u'x')},
        {QString(1500000, u'y'), QStringLiteral("after a cell longer than a piece of the rows")},
    };
    const platform::ListRows rows = platform::ListRows::from(texts);
    QCOMPARE(rows.size(), texts.size());
    QCOMPARE(rows.toList(), texts);
    QCOMPARE(rows.cellCount(1), 0);
    QCOMPARE(rows.cellCount(2), 1);
    QCOMPARE(rows.text(0, 9), QString());
    QCOMPARE(rows.text(9, 0), QString());
    QVERIFY(rows.utf8(3, 1) == QStringLiteral("Müller – 東京 😀").toUtf8());
    QCOMPARE(rows.toList(3, 5), texts.mid(3));
    QVERIFY(platform::ListRows::from({{}}) != platform::ListRows::from({{QString()}}));

    platform::ListRows written;
    written.addNumber(1);
    written.addUtf8(QByteArrayView("Kopi Arabika"));
    written.addCell(QString());
    written.addLatin1(QLatin1StringView("12.5"));
    written.endRow();
    written.endRow();
    written.addUtf8({});
    written.endRow();
    written.appendUtf8(QByteArrayView("Jl. Mawar 5\r\n"));
    written.appendText(u"Blok B");
    written.endCell();
    written.addCell(QStringLiteral("Müller – 東京 😀"));
    written.addNumber(0);
    written.endRow();
    const QStringList lastRow = {QStringLiteral("Jl. Mawar 5\r\nBlok B"), QStringLiteral("Müller – 東京 😀"),
                                 QStringLiteral("0")};
    QCOMPARE(written.toList(), (QList<QStringList>{texts.at(0), texts.at(1), texts.at(2), lastRow}));
    platform::ListRows negatif;
    negatif.addNumber(std::numeric_limits<qint64>::min());
    negatif.endRow();
    QCOMPARE(negatif.text(0, 0), QStringLiteral("-9223372036854775808"));
}

// Rows put in, taken out and changed one at a time, in every place and many times over (what
// a cart does to its rows), stay in their order with their texts, as a list of texts would.
void TstStripedList::keptRowsThroughChanges()
{
    platform::ListRows rows;
    QList<QStringList> model;
    // Enough rows to fill several pieces of the kept rows.
    for (int i = 0; i < 30000; ++i) {
        const QStringList r{QString::number(i), QStringLiteral("barang nomor %1 dengan nama panjang").arg(i)};
        rows.append(r);
        model.append(r);
    }
    for (int i = 0; i < 2000; ++i) {
        const QStringList r{QString::number(i), QStringLiteral("baris %1").arg(i), QString(i % 40, u'é')};
        const int at = (i * 7919) % (int(model.size()) + 1);
        rows.insert(at, r);
        model.insert(at, r);
        if (i % 3 == 0) {
            const int del = (i * 104729) % int(model.size());
            rows.removeAt(del);
            model.removeAt(del);
        }
        if (model.isEmpty())
            continue;
        const int row = (i * 7907) % int(model.size());
        const int col = i % 5; // past the row's cells too
        rows.setText(row, col, QStringLiteral("ubah %1").arg(i));
        while (model[row].size() <= col)
            model[row].append(QString());
        model[row][col] = QStringLiteral("ubah %1").arg(i);
    }
    // Every row changed once more: what the changes leave behind outgrows the rows, which are
    // then laid out again.
    for (int r = 0; r < int(model.size()); ++r) {
        rows.setText(r, 1, model[r].value(1) + u'!');
        model[r][1] = model[r].value(1) + u'!';
    }
    const platform::ListRows copy = rows; // a copy keeps its rows through the original's changes
    rows.removeAt(0);
    QCOMPARE(copy.toList(), model);
    model.removeAt(0);
    rows.appendBlank(3);
    model << QStringList() << QStringList() << QStringList();
    QCOMPARE(rows.toList(), model);
    QVERIFY(rows == platform::ListRows::from(model));
    rows.clear();
    QVERIFY(rows.isEmpty());
    QCOMPARE(rows.toList(), QList<QStringList>());
}

// A list given the rows as a fill read them shows the same texts, one line a row, as a list
// given the texts; rows() read once stays in step with every change after it.
void TstStripedList::storedRowsShowAsTheirTexts()
{
    const QList<QStringList> texts = {{QStringLiteral("1"), QStringLiteral("Jl. Mawar\nBlok B")},
                                      {QStringLiteral("2"), QStringLiteral("Ani")}};
    platform::StripedList byTexts, byStore;
    byTexts.setColumns({{QStringLiteral("No"), 600}, {QStringLiteral("Nama"), 1500}});
    byStore.setColumns({{QStringLiteral("No"), 600}, {QStringLiteral("Nama"), 1500}});
    byTexts.setRows(texts);
    byStore.setStoredRows(platform::ListRows::from(texts));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                QCOMPARE(byStore.model()->index(r, c).data(role).toString(),
                         byTexts.model()->index(r, c).data(role).toString());
    QCOMPARE(byStore.model()->index(0, 1).data().toString(), QStringLiteral("Jl. Mawar Blok B"));
    QCOMPARE(byStore.rows(), texts);
    QCOMPARE(byStore.itemRows(), texts);
    QCOMPARE(byStore.row(1), texts.at(1));

    const QList<QStringList> &shown = byStore.rows();
    byStore.addRow({QStringLiteral("3"), QStringLiteral("Budi")});
    byStore.setText(0, 1, QStringLiteral("Toko"));
    byStore.removeRow(1);
    byStore.addFillersWhenEmpty(); // not empty: nothing
    const QList<QStringList> now = {{QStringLiteral("1"), QStringLiteral("Toko")}, {QStringLiteral("3"), QStringLiteral("Budi")}};
    QCOMPARE(shown, now);
    QCOMPARE(byStore.storedRows().toList(), now);
    byStore.clear();
    byStore.addFillersWhenEmpty(2);
    QCOMPARE(byStore.rows(), (QList<QStringList>{{}, {}}));
    QCOMPARE(byStore.itemRows(), QList<QStringList>());
}

void TstStripedList::shownTextOfALongText_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<int>("paling");
    QTest::addColumn<int>("elide");
    QTest::addColumn<QString>("tampil");
    const QString dots(QChar(0x2026));
    const QString emoji = QString::fromUtf8("\U0001F600");
    QTest::newRow("short: whole") << "Sabun" << 5 << int(Qt::ElideRight) << "Sabun";
    QTest::newRow("start") << "Sabun Mandi" << 6 << int(Qt::ElideRight) << QString("Sabun" + dots);
    QTest::newRow("no elide mode: the start") << "Sabun Mandi" << 6 << int(Qt::ElideNone) << QString("Sabun" + dots);
    QTest::newRow("end") << "INV-000123" << 5 << int(Qt::ElideLeft) << QString(dots + "0123");
    QTest::newRow("both") << "ABCDEFGHIJ" << 6 << int(Qt::ElideMiddle) << QString("AB" + dots + "HIJ");
    // A character beyond the basic plane is two units: never one of them alone.
    QTest::newRow("pair at the cut of the start") << QString("ab" + emoji + "cd") << 4 << int(Qt::ElideRight)
                                                  << QString("ab" + dots);
    QTest::newRow("pair at the cut of the end") << QString("ab" + emoji + "cd") << 4 << int(Qt::ElideLeft)
                                                << QString(dots + "cd");
    // Long enough that only its start and end are decoded.
    const QString panjang = QString("Awal" + emoji) + QString(100000, u'\u00e9') + QString(emoji + "Akhir");
    QTest::newRow("long: start") << panjang << 9 << int(Qt::ElideRight) << QString("Awal" + emoji + "\u00e9\u00e9" + dots);
    QTest::newRow("long: end") << panjang << 9 << int(Qt::ElideLeft) << QString(dots + "\u00e9" + emoji + "Akhir");
    QTest::newRow("long: both") << panjang << 10 << int(Qt::ElideMiddle) << QString("Awal" + dots + "Akhir");
}

void TstStripedList::shownTextOfALongText()
{
    // The same from the text and from its UTF-8 bytes.
    QFETCH(QString, teks);
    QFETCH(int, paling);
    QFETCH(int, elide);
    QFETCH(QString, tampil);
    QCOMPARE(platform::shownText(teks, paling, Qt::TextElideMode(elide)), tampil);
    QCOMPARE(platform::shownText(QByteArrayView(teks.toUtf8()), paling, Qt::TextElideMode(elide)), tampil);
}

void TstStripedList::aLongCellLooksAsItsShownPartDoes()
{
    // A cell of a megabyte is drawn (as the style draws the part of it a line shows), sized and
    // told as that part is, at its start or (a column cut at the start) at its end; the list
    // keeps the whole text.
    const QString besar = QStringLiteral("Sabun Mandi ") + QString(1 << 20, u'x') + QStringLiteral(" INV-000123");
    const QString awal = besar.left(600);
    const QString akhir = besar.right(600);
    platform::StripedList list;
    list.setColumns({{QStringLiteral("Nama"), 1200}, {QStringLiteral("Faktur"), 1200}});
    list.setColumnElide(1, Qt::ElideLeft);
    list.resize(300, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto gambar = [&list](const QString &a, const QString &b) {
        list.setRows({{a, b}, {QStringLiteral("Kopi"), QStringLiteral("INV-1")}});
        return list.viewport()->grab().toImage();
    };
    const QImage milik = gambar(besar, besar);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    const int tinggi = list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height();
    QAbstractItemDelegate *sendiri = list.itemDelegate();
    // The style's drawing, with the column's cut at the start.
    struct GayaKolom : QStyledItemDelegate
    {
        void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
        {
            QStyledItemDelegate::initStyleOption(o, i);
            o->textElideMode = i.column() == 1 ? Qt::ElideLeft : Qt::ElideRight;
        }
    } gaya;
    list.setItemDelegate(&gaya);
    QCOMPARE(milik, gambar(awal, akhir));
    QCOMPARE(tinggi, gaya.sizeHint(option, list.model()->index(0, 0)).height());
    list.setItemDelegate(sendiri);
    list.setRows({{besar, besar}});
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        const QString mulai = list.model()->index(0, 0).data(role).toString();
        const QString ujung = list.model()->index(0, 1).data(role).toString();
        QCOMPARE(mulai.size(), platform::ShownMost);
        QVERIFY(mulai.startsWith(QStringLiteral("Sabun Mandi xxx")) && mulai.endsWith(QChar(0x2026)));
        QCOMPARE(ujung.size(), platform::ShownMost);
        QVERIFY(ujung.endsWith(QStringLiteral("xxx INV-000123")) && ujung.startsWith(QChar(0x2026)));
    }
    QCOMPARE(list.text(0, 0), besar);
}

QTEST_MAIN(TstStripedList)
#include "tst_stripedlist.moc"
