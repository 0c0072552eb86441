#pragma once
// The striped list every list window uses: a report-mode list that lays its two colours behind
// its rows in bands one row high, filled in one operation (fast for 100,000 rows), with blank
// filler rows for an empty list that are never items.
//
// A list is plain until its bands are painted. A paint needs a row to measure, so it does
// nothing while the list holds no row; once painted, the bands stay behind the whole list
// through clearing and refilling, until the list goes. When the bands are painted is the
// window's rule (Bands): most lists are painted once, 50 ms after they are made; a master list
// like the suppliers' paints at the end of each fill and gives an empty fill ten blank rows.
#include "ListRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTreeView>

class QTimer;

namespace platform {

struct ListColumn
{
    QString title;
    int widthTwips = 1200;
    Qt::Alignment align = Qt::AlignLeft;
    // Where a text the column cannot hold is cut: at its end, or at its start for a document
    // number whose distinguishing end the column would lose (Qt::ElideLeft).
    Qt::TextElideMode elide = Qt::ElideRight;
};

class StripedListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setColumns(const QList<ListColumn> &columns);
    const QList<ListColumn> &columns() const { return m_columns; }
    void setColumnElide(int column, Qt::TextElideMode elide);
    Qt::TextElideMode elide(int column) const;
    // Replaces every row; `foreground` gives the text colour of rows that have one.
    void setRows(QList<QStringList> rows, QHash<int, QColor> foreground = {});
    // The same with rows as they were read: kept as they are, a cell's text made when asked.
    void setStoredRows(ListRows rows, QHash<int, QColor> foreground = {});
    int appendRow(const QStringList &cells);
    // Puts an item row at `row` (0 to itemCount()), ahead of any fillers.
    int insertRow(int row, const QStringList &cells);
    void appendFillers(int count);
    void removeRowAt(int row);
    void clearRows();
    // Every row as texts, made at the first call after a fill and kept along with the rows
    // until the next fill (a long list is better read through storedRows(), row() or text()).
    const QList<QStringList> &rows() const;
    // The rows as they are kept, fillers included.
    const ListRows &storedRows() const { return m_rows; }
    // One row's texts; the items' rows (without the fillers) as texts, made now.
    QStringList row(int row) const { return m_rows.row(row); }
    QList<QStringList> itemRows() const { return m_rows.toList(0, m_itemCount); }
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &value);
    bool isFiller(int row) const { return row >= m_itemCount && row < m_rows.size(); }
    int itemCount() const { return m_itemCount; }
    void setStripes(const QColor &first, const QColor &second);
    // The bands are painted (until then the list is plain).
    void setBanded(bool banded);
    bool isBanded() const { return m_banded; }
    const QColor &firstStripe() const { return m_first; }
    const QColor &secondStripe() const { return m_second; }
    void setRowForeground(int row, const QColor &colour);

private:
    QList<ListColumn> m_columns;
    ListRows m_rows;
    // rows(): the texts of m_rows, while m_hasTexts; kept in step with every change of a row.
    mutable QList<QStringList> m_texts;
    mutable bool m_hasTexts = false;
    QHash<int, QColor> m_foreground;
    int m_itemCount = 0; // rows before the fillers
    bool m_banded = false;
    QColor m_first{204, 207, 213};
    QColor m_second{255, 255, 255};
};

class StripedList : public QTreeView
{
    Q_OBJECT
public:
    // When the bands are painted.
    enum class Bands {
        AfterLoad, // once, 50 ms after the list is made, when it holds a row by then
        EachFill,  // fillDone() paints at once and again 50 ms later, and gives an empty fill
                   // ten blank rows; also the paint 50 ms after the list is made
        FromStart, // banded from the start, rows or none (the carts of the till and the purchase)
        None,      // never
    };

    explicit StripedList(QWidget *parent = nullptr);

    void setBands(Bands rule);
    Bands bands() const { return m_bands; }
    // Paints the bands now, in the list's two colours; nothing while the list holds no row.
    void paintBands();
    // One paint `ms` from now (a later start replaces an earlier one).
    void paintBandsLater(int ms = 50);
    // The end of a fill: a list of EachFill paints at once, again 50 ms later, and an empty one
    // gets ten blank rows. Other lists: nothing.
    void fillDone();
    bool isBanded() const;

    void setColumns(const QList<ListColumn> &columns);
    int columnCount() const;
    // Where a column cuts a text it cannot hold (see ListColumn::elide).
    void setColumnElide(int column, Qt::TextElideMode elide);

    // Replaces every row in one operation, with the text colour of the rows that have one.
    void setRows(QList<QStringList> rows, QHash<int, QColor> foreground = {});
    // The same with the rows as a fill read them (the list keeps them so; see ListRows).
    void setStoredRows(ListRows rows, QHash<int, QColor> foreground = {});
    int addRow(const QStringList &cells);
    // An item row at `row` (0 to itemCount()); the rows from there move down. A shown list lays
    // its rows out at once and repaints only the rows from `row` down (see doItemsLayout()).
    int insertRow(int row, const QStringList &cells);
    // Takes a row out, laid out and repainted as insertRow() does.
    void removeRow(int row);
    void clear();

    // Every row, fillers included; itemCount() without them.
    int rowCount() const;
    int itemCount() const;
    bool isFiller(int row) const;
    // With no item in the list, adds `count` blank rows (an empty list still shows its stripes).
    void addFillersWhenEmpty(int count = 10);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &value);
    // Every row's texts (see StripedListModel::rows(): for a long list, the calls below).
    const QList<QStringList> &rows() const;
    const ListRows &storedRows() const;
    // One row's texts (empty past the rows); the items' rows as texts, made now.
    QStringList row(int row) const;
    QList<QStringList> itemRows() const;

    // The selected row, or -1.
    int currentRow() const;
    void setCurrentRow(int row);
    // The selected row when it is an item, else -1 (fillers are not items).
    int currentItem() const;

    // The two colours the bands are painted in: the first on rows 1, 3, 5, ... (by default the
    // program's two stripe colours).
    void setStripes(const QColor &first, const QColor &second);
    static void setDefaultStripes(const QColor &first, const QColor &second);

    StripedListModel *listModel() const { return m_model; }

    // The tree's relayout, which repaints the whole list and its header. After a row came or
    // went through insertRow() or removeRow() only the rows from that one down change (the
    // stripes lie by position, so the rows above and the space below keep their pixels): the
    // relayout then repaints just those, unless the view scrolled or changed size meanwhile.
    void doItemsLayout() override;

    // The height of one stripe: a row's height, also while the list has no row.
    int stripeHeight() const;

Q_SIGNALS:
    // Enter, or a double click, on a row.
    void rowActivated(int row);
    void currentRowChanged(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Painted bands lie behind the whole list, as a tiled background picture two rows high:
    // below the last row and right of the last column too, following the rows as they scroll.
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the rows out now after a row came or went at `row`, the list having held `rowsBefore`
    // rows.
    void layOutFrom(int row, int rowsBefore);

    StripedListModel *m_model;
    QTimer *m_paintTimer;
    Bands m_bands = Bands::AfterLoad;
    // While layOutFrom() runs the relayout: the first row that changed and the rows before.
    int m_changedFrom = -1;
    int m_rowsBefore = 0;
};

} // namespace platform
