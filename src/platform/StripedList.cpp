#include "StripedList.h"

#include "Twips.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

// Draws a cell as the style does, but its text from a prepared QStaticText: laying the same
// texts out again at every paint is most of what repainting a list costs. The texts prepared
// are kept per list, by text, width and font.
class CachedTextDelegate : public QStyledItemDelegate
{
public:
    CachedTextDelegate(const StripedListModel *model, QObject *parent) : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (index.column() < m_model->columns().size())
            opt.textElideMode = m_model->columns().at(index.column()).elide;
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        if (opt.text.isEmpty() || !opt.icon.isNull() || (opt.features & QStyleOptionViewItem::HasCheckIndicator)
            || (opt.features & QStyleOptionViewItem::WrapText) || opt.text.contains(QChar::LineSeparator)) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
            return;
        }
        // The text's place and colour, as the style's own item drawing takes them: a cell with
        // text alone gives its text the whole cell.
        const QRect teksRect = opt.rect;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = teksRect.adjusted(margin, 0, -margin, 0);
        QPalette::ColorGroup cg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
            cg = QPalette::Inactive;
        const QColor warna =
            opt.palette.color(cg, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        const QString text = opt.text;
        opt.text.clear();
        if ((opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || !latarSaja(style)) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w); // background, selection, focus
        } else if (opt.backgroundBrush.style() != Qt::NoBrush) {
            // A cell neither chosen nor focused: all the style draws of it is its background brush.
            const QPointF asal = painter->brushOrigin();
            painter->setBrushOrigin(opt.rect.topLeft());
            painter->fillRect(opt.rect, opt.backgroundBrush);
            painter->setBrushOrigin(asal);
        }

        const QStaticText &st = siapkan(text, r.width(), opt);
        const QSizeF ukuran = st.size();
        const Qt::Alignment rata = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
        qreal x = r.left();
        if (rata & Qt::AlignRight)
            x = r.right() + 1 - ukuran.width();
        else if (rata & Qt::AlignHCenter)
            x = r.left() + (r.width() - ukuran.width()) / 2;
        qreal y = r.top();
        if (rata & Qt::AlignBottom)
            y = r.bottom() + 1 - ukuran.height();
        else if (rata & Qt::AlignVCenter)
            y = r.top() + (r.height() - ukuran.height()) / 2;
        painter->save();
        painter->setClipRect(teksRect, Qt::IntersectClip);
        painter->setFont(opt.font);
        painter->setPen(warna);
        painter->drawStaticText(QPointF(x, y), st);
        painter->restore();
    }

    // The style's size of a cell, kept by what it depends on for a cell of text alone: the text,
    // the font and the cell's features. The tree asks the first row's cells at every relayout. A
    // row is at least as high as a line of its font must be to keep a pixel between its glyphs
    // and the next row's.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        if (index.data(Qt::SizeHintRole).isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        if (!opt.icon.isNull()
            || (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText
                                | QStyleOptionViewItem::HasDecoration)))
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
        if (style != m_gayaUkuran || !(opt.font == m_fontUkuran) || opt.direction != m_arahUkuran
            || m_ukuran.size() > 8192 || m_hurufUkuran > HurufSimpanan) {
            m_ukuran.clear();
            m_hurufUkuran = 0;
            m_gayaUkuran = style;
            m_fontUkuran = opt.font;
            m_arahUkuran = opt.direction;
            m_tinggiBaris = separatedLineHeight(opt.font);
        }
        const QString kunci = opt.text + QChar(0x1f) + QString::number(int(opt.features));
        auto it = m_ukuran.constFind(kunci);
        if (it != m_ukuran.constEnd())
            return *it;
        QSize ukuran = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
        ukuran.setHeight(qMax(ukuran.height(), m_tinggiBaris));
        m_hurufUkuran += kunci.size();
        return *m_ukuran.insert(kunci, ukuran);
    }

private:
    // Whether the style draws a cell that is neither chosen nor focused as its background brush
    // alone (Qt's own item drawing, which Fusion and Windows keep), so that the cell can be drawn
    // without the style's layout of the cell and its colour work for every primitive.
    bool latarSaja(const QStyle *style) const
    {
        if (style != m_gaya) {
            m_gaya = style;
            const QString nama = style->name();
            m_polos = nama.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
                || nama.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
        }
        return m_polos;
    }

    const QStaticText &siapkan(const QString &text, int lebar, const QStyleOptionViewItem &opt) const
    {
        if (!(opt.font == m_font)) {
            m_siap.clear();
            m_font = opt.font;
        }
        if (m_siap.size() > 8192 || m_hurufSiap > HurufSimpanan) {
            m_siap.clear();
            m_hurufSiap = 0;
        }
        // No glyph is narrower than a pixel: a cell shows no more characters than it is wide, and
        // no more is measured (a text cut here keeps its mark where the rest was left out).
        const QString potong = shownText(text, std::max(lebar, 0) + 2, opt.textElideMode);
        const QString kunci = potong + QChar(0x1f) + QString::number(lebar) + QChar(0x1f) + QString::number(int(opt.textElideMode));
        auto it = m_siap.find(kunci);
        if (it != m_siap.end())
            return *it;
        QString tampil = potong;
        if (opt.fontMetrics.horizontalAdvance(potong) > lebar)
            tampil = opt.fontMetrics.elidedText(potong, opt.textElideMode, lebar);
        QStaticText st(tampil);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), opt.font);
        m_hurufSiap += kunci.size();
        return *m_siap.insert(kunci, st);
    }

    // The texts the two stores below are kept by come to no more than this many characters.
    static constexpr qsizetype HurufSimpanan = qsizetype(1) << 20;

    const StripedListModel *m_model; // the list's own, whose columns say where a text is cut
    mutable QHash<QString, QStaticText> m_siap;
    mutable qsizetype m_hurufSiap = 0;
    mutable QHash<QString, QSize> m_ukuran;
    mutable qsizetype m_hurufUkuran = 0;
    mutable const QStyle *m_gayaUkuran = nullptr;
    mutable QFont m_fontUkuran;
    mutable Qt::LayoutDirection m_arahUkuran = Qt::LeftToRight;
    mutable int m_tinggiBaris = 0;
    mutable QFont m_font;
    mutable const QStyle *m_gaya = nullptr;
    mutable bool m_polos = false;
};

QColor &defaultFirst()
{
    static QColor c(204, 207, 213);
    return c;
}
QColor &defaultSecond()
{
    static QColor c(255, 255, 255);
    return c;
}
} // namespace

int StripedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StripedListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant StripedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // A row is one line: a text of several lines (an address, a label text) shows its lines
        // side by side; the cell keeps them. No more of a long text is made than a line shows.
        QString t = shownText(m_rows.utf8(index.row(), index.column()), ShownMost, elide(index.column()));
        if (t.contains(u'\n') || t.contains(u'\r'))
            t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        return t;
    }
    case Qt::ToolTipRole:
        return shownText(m_rows.utf8(index.row(), index.column()), ShownMost, elide(index.column()));
    case Qt::BackgroundRole:
        if (!m_banded)
            return {};
        return (index.row() % 2 == 0) ? m_first : m_second;
    case Qt::ForegroundRole: {
        auto it = m_foreground.constFind(index.row());
        if (it != m_foreground.constEnd())
            return *it;
        return {};
    }
    case Qt::TextAlignmentRole:
        if (index.column() < m_columns.size())
            return int(m_columns.at(index.column()).align | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant StripedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).title;
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(section).align | Qt::AlignVCenter);
    return {};
}

void StripedListModel::setColumns(const QList<ListColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

Qt::TextElideMode StripedListModel::elide(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).elide : Qt::ElideRight;
}

void StripedListModel::setColumnElide(int column, Qt::TextElideMode elide)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].elide = elide;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(int(m_rows.size()) - 1, column), {Qt::DisplayRole});
}

void StripedListModel::setRows(QList<QStringList> rows, QHash<int, QColor> foreground)
{
    setStoredRows(ListRows::from(rows), std::move(foreground));
}

void StripedListModel::setStoredRows(ListRows rows, QHash<int, QColor> foreground)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_rows.squeeze();
    m_itemCount = int(m_rows.size());
    m_foreground = std::move(foreground);
    m_texts = QList<QStringList>();
    m_hasTexts = false;
    endResetModel();
}

const QList<QStringList> &StripedListModel::rows() const
{
    if (!m_hasTexts) {
        m_texts = m_rows.toList();
        m_hasTexts = true;
    }
    return m_texts;
}

int StripedListModel::appendRow(const QStringList &cells)
{
    return insertRow(m_itemCount, cells);
}

int StripedListModel::insertRow(int row, const QStringList &cells)
{
    // Items stay ahead of any fillers.
    const int at = std::clamp(row, 0, m_itemCount);
    beginInsertRows({}, at, at);
    m_rows.insert(at, cells);
    if (m_hasTexts)
        m_texts.insert(at, cells);
    ++m_itemCount;
    endInsertRows();
    return at;
}

void StripedListModel::appendFillers(int count)
{
    if (count <= 0)
        return;
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at + count - 1);
    m_rows.appendBlank(count);
    if (m_hasTexts)
        for (int i = 0; i < count; ++i)
            m_texts.append(QStringList());
    endInsertRows();
}

void StripedListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    if (m_hasTexts)
        m_texts.removeAt(row);
    if (row < m_itemCount)
        --m_itemCount;
    m_foreground.remove(row);
    endRemoveRows();
}

void StripedListModel::clearRows()
{
    setStoredRows({});
}

QString StripedListModel::text(int row, int column) const
{
    return m_rows.text(row, column);
}

void StripedListModel::setText(int row, int column, const QString &value)
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return;
    m_rows.setText(row, column, value);
    if (m_hasTexts) {
        QStringList &cells = m_texts[row];
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = value;
    }
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

void StripedListModel::setStripes(const QColor &first, const QColor &second)
{
    m_first = first;
    m_second = second;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_columns.size()) - 1),
                           {Qt::BackgroundRole});
}

void StripedListModel::setBanded(bool banded)
{
    if (m_banded == banded)
        return;
    m_banded = banded;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_columns.size()) - 1),
                           {Qt::BackgroundRole});
}

void StripedListModel::setRowForeground(int row, const QColor &colour)
{
    m_foreground.insert(row, colour);
    if (row >= 0 && row < m_rows.size())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1), {Qt::ForegroundRole});
}

StripedList::StripedList(QWidget *parent)
    : QTreeView(parent), m_model(new StripedListModel(this)), m_paintTimer(new QTimer(this))
{
    m_model->setStripes(defaultFirst(), defaultSecond());
    // The repaint: one paint a start, 50 ms later; running from the start (the paint after the
    // window's load).
    m_paintTimer->setSingleShot(true);
    m_paintTimer->setInterval(50);
    connect(m_paintTimer, &QTimer::timeout, this, &StripedList::paintBands);
    m_paintTimer->start();
    setModel(m_model);
    setItemDelegate(new CachedTextDelegate(m_model, this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // A column keeps the width its window gives it, a zero-wide one (a list's hidden "No")
    // included; the style's minimum would widen it to show a cut head ("Nc").
    header()->setMinimumSectionSize(0);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) { Q_EMIT rowActivated(i.row()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) { Q_EMIT currentRowChanged(current.isValid() ? current.row() : -1); });
}

void StripedList::setColumns(const QList<ListColumn> &columns)
{
    m_model->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, px(columns.at(i).widthTwips));
}

void StripedList::setColumnElide(int column, Qt::TextElideMode elide)
{
    m_model->setColumnElide(column, elide);
}

void StripedList::setBands(Bands rule)
{
    m_bands = rule;
    switch (rule) {
    case Bands::None:
        m_paintTimer->stop();
        m_model->setBanded(false);
        break;
    case Bands::FromStart:
        m_model->setBanded(true);
        break;
    case Bands::AfterLoad:
    case Bands::EachFill:
        break;
    }
    viewport()->update();
}

void StripedList::paintBands()
{
    if (m_bands == Bands::None || m_model->rowCount() == 0)
        return;
    m_model->setBanded(true);
    viewport()->update();
}

void StripedList::paintBandsLater(int ms)
{
    if (m_bands == Bands::None)
        return;
    m_paintTimer->start(ms);
}

void StripedList::fillDone()
{
    if (m_bands != Bands::EachFill)
        return;
    paintBands();
    paintBandsLater(50);
    // The blank rows come after the paint, which the repaint then covers: an empty list is
    // banded 50 ms later.
    addFillersWhenEmpty(10);
}

bool StripedList::isBanded() const
{
    return m_model->isBanded();
}

int StripedList::columnCount() const
{
    return m_model->columnCount();
}

void StripedList::setRows(QList<QStringList> rows, QHash<int, QColor> foreground)
{
    m_model->setRows(std::move(rows), std::move(foreground));
}

void StripedList::setStoredRows(ListRows rows, QHash<int, QColor> foreground)
{
    m_model->setStoredRows(std::move(rows), std::move(foreground));
}

int StripedList::addRow(const QStringList &cells)
{
    return m_model->appendRow(cells);
}

int StripedList::insertRow(int row, const QStringList &cells)
{
    // A hidden list lays out when it is shown, as Qt's tree does.
    if (!isVisible())
        return m_model->insertRow(row, cells);
    // A relayout already waiting (a fill just before) runs first, as it would have, in full.
    executeDelayedItemsLayout();
    const int before = m_model->rowCount();
    const int at = m_model->insertRow(row, cells);
    layOutFrom(at, before);
    return at;
}

void StripedList::removeRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (!isVisible()) {
        m_model->removeRowAt(row);
        return;
    }
    executeDelayedItemsLayout();
    const int before = m_model->rowCount();
    m_model->removeRowAt(row);
    layOutFrom(row, before);
}

void StripedList::layOutFrom(int row, int rowsBefore)
{
    m_changedFrom = row;
    m_rowsBefore = rowsBefore;
    executeDelayedItemsLayout();
    m_changedFrom = -1;
}

void StripedList::doItemsLayout()
{
    QWidget *rows = viewport();
    QWidget *head = header()->viewport();
    // Only for the change layOutFrom() lays out, on a list whose repaints nothing else holds
    // back (the view's cell editors would be children of the viewport; this list has none).
    if (m_changedFrom < 0 || !rows->updatesEnabled() || !head->updatesEnabled()
        || !rows->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty()) {
        QTreeView::doItemsLayout();
        return;
    }
    const int from = m_changedFrom;
    const int before = m_rowsBefore;
    m_changedFrom = -1;
    const QSize size = rows->size();
    const QSize headSize = head->size();
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    // The relayout's repaint of everything is held back while it runs (the same hold as
    // setUpdatesEnabled(false), without the full repaint setUpdatesEnabled(true) ends with).
    rows->setAttribute(Qt::WA_UpdatesDisabled, true);
    head->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTreeView::doItemsLayout();
    rows->setAttribute(Qt::WA_UpdatesDisabled, false);
    head->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (rows->size() != size || head->size() != headSize || verticalScrollBar()->value() != top
        || horizontalScrollBar()->value() != left) {
        rows->update();
        head->update();
        return;
    }
    const int h = stripeHeight();
    const int end = std::max(before, m_model->rowCount());
    if (end > from)
        rows->update(QRect(0, from * h - verticalOffset(), rows->width(), (end - from) * h));
}

void StripedList::clear()
{
    m_model->clearRows();
}

int StripedList::rowCount() const
{
    return m_model->rowCount();
}

int StripedList::itemCount() const
{
    return m_model->itemCount();
}

bool StripedList::isFiller(int row) const
{
    return m_model->isFiller(row);
}

void StripedList::addFillersWhenEmpty(int count)
{
    if (m_model->rowCount() == 0)
        m_model->appendFillers(count);
}

QString StripedList::text(int row, int column) const
{
    return m_model->text(row, column);
}

void StripedList::setText(int row, int column, const QString &value)
{
    m_model->setText(row, column, value);
}

const QList<QStringList> &StripedList::rows() const
{
    return m_model->rows();
}

const ListRows &StripedList::storedRows() const
{
    return m_model->storedRows();
}

QStringList StripedList::row(int row) const
{
    return m_model->row(row);
}

QList<QStringList> StripedList::itemRows() const
{
    return m_model->itemRows();
}

int StripedList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void StripedList::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(m_model->index(row, 0));
    scrollTo(m_model->index(row, 0));
}

int StripedList::currentItem() const
{
    const int row = currentRow();
    return (row >= 0 && !isFiller(row)) ? row : -1;
}

void StripedList::setStripes(const QColor &first, const QColor &second)
{
    m_model->setStripes(first, second);
}

void StripedList::setDefaultStripes(const QColor &first, const QColor &second)
{
    defaultFirst() = first;
    defaultSecond() = second;
}

int StripedList::stripeHeight() const
{
    if (m_model->rowCount() > 0 && m_model->columnCount() > 0) {
        const int h = rowHeight(m_model->index(0, 0));
        if (h > 0)
            return h;
    }
    // No row yet: the height a row of text takes in this list.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    return qMax(style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height(),
                separatedLineHeight(option.font));
}

void StripedList::paintEvent(QPaintEvent *event)
{
    if (m_model->isBanded()) {
        QPainter p(viewport());
        const int h = stripeHeight();
        // The row at the top of the view and where it starts (a row scrolled partly out of view
        // starts above the top edge).
        int row = 0;
        int y = 0;
        const QModelIndex top = indexAt(QPoint(0, 0));
        if (top.isValid()) {
            row = top.row();
            y = visualRect(top).top();
        }
        const QRect area = event->rect();
        const int width = viewport()->width();
        for (; y < area.bottom() + 1; y += h, ++row) {
            if (y + h <= area.top())
                continue;
            p.fillRect(QRect(0, y, width, h), row % 2 == 0 ? m_model->firstStripe() : m_model->secondStripe());
        }
    }
    QTreeView::paintEvent(event);
}

void StripedList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        Q_EMIT rowActivated(currentRow());
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace platform
