#include "FormBuilder.h"

#include "Keyboard.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QElapsedTimer>
#include <qdrawutil.h>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QValidator>

#include <memory>
#include <vector>

namespace platform {

namespace {

// A label of a control table. Its text is never cut: a one-line label that paints nothing but
// its text grows to take a text wider (or taller) than its place in the table, keeping its left
// edge (its right edge when right-aligned, its centre when centred); a label sized to its text
// (width or height 0 in the table) follows its text and font. It fits itself when its font
// changes and when it is shown; a text set while it is shown reaches it through its container
// (FormBuilder::Pas). A wrapped text of several lines keeps a pixel between its lines (see
// separatedLineHeight): each line lies that far under the one before, or the font's line spacing
// where that is more.
class LabelTabel : public QLabel
{
public:
    LabelTabel(const QString &text, QWidget *parent, bool ukuranTeks)
        : QLabel(text, parent), m_ukuranTeks(ukuranTeks)
    {
    }

    int heightForWidth(int lebar) const override
    {
        if (!bungkusSendiri())
            return QLabel::heightForWidth(lebar);
        const QRect isi = ruangTeks();
        const Bungkus b = tata(lebar - (width() - isi.width()));
        if (b.baris <= 1)
            return QLabel::heightForWidth(lebar);
        return b.tinggi + (height() - isi.height());
    }

    void pas()
    {
        if (wordWrap())
            return;
        const QSize perlu = sizeHint();
        if (m_ukuranTeks) {
            if (size() != perlu)
                resize(perlu);
            return;
        }
        if ((perlu.width() <= width() && perlu.height() <= height()) || !polos())
            return;
        QRect g = geometry();
        const int lebar = qMax(g.width(), perlu.width());
        const int tambah = lebar - g.width();
        if (alignment() & Qt::AlignRight)
            g.setLeft(g.left() - tambah);
        else if (alignment() & Qt::AlignHCenter)
            g.setLeft(g.left() - tambah / 2);
        g.setWidth(lebar);
        g.setHeight(qMax(g.height(), perlu.height()));
        setGeometry(g);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        const QRect isi = ruangTeks();
        const Bungkus b = bungkusSendiri() ? tata(isi.width()) : Bungkus();
        if (b.baris <= 1) {
            // One line (or no wrapped plain text): as the label draws it.
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        int y = isi.top();
        if (alignment() & Qt::AlignBottom)
            y = isi.bottom() + 1 - b.tinggi;
        else if (alignment() & Qt::AlignVCenter)
            y = isi.top() + (isi.height() - b.tinggi) / 2;
        p.setPen(QPen(palette().brush(foregroundRole()), 1));
        for (const auto &paragraf : b.paragraf)
            paragraf->draw(&p, QPointF(isi.left(), y));
    }

    bool event(QEvent *e) override
    {
        const bool hasil = QLabel::event(e);
        switch (e->type()) {
        case QEvent::FontChange:
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::StyleChange:
            pas();
            break;
        default:
            break;
        }
        return hasil;
    }

private:
    // The lines of the text laid out for a width, each placed under the one before.
    struct Bungkus
    {
        std::vector<std::unique_ptr<QTextLayout>> paragraf;
        int baris = 0;
        int tinggi = 0;
    };

    // Plain text the label wraps itself (rich text, pictures and a buddy's mnemonic stay the
    // label's own).
    bool bungkusSendiri() const
    {
        if (!wordWrap() || buddy() || !pixmap().isNull() || text().isEmpty())
            return false;
        return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    }

    // Where the label draws its text: inside its frame, margin and indent.
    QRect ruangTeks() const
    {
        QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        int inden = indent();
        if (inden < 0 && frameWidth() > 0)
            inden = fontMetrics().horizontalAdvance(u'x') / 2;
        if (inden > 0) {
            const Qt::Alignment rata = alignment();
            if (rata & Qt::AlignLeft)
                r.setLeft(r.left() + inden);
            if (rata & Qt::AlignRight)
                r.setRight(r.right() - inden);
            if (rata & Qt::AlignTop)
                r.setTop(r.top() + inden);
            if (rata & Qt::AlignBottom)
                r.setBottom(r.bottom() - inden);
        }
        return r;
    }

    Bungkus tata(int lebar) const
    {
        Bungkus b;
        const QFontMetrics ukur(font());
        const int langkah = qMax(ukur.lineSpacing(), separatedLineHeight(font()));
        QTextOption opsi(alignment() & Qt::AlignHorizontal_Mask);
        opsi.setWrapMode(QTextOption::WordWrap);
        for (QString baris : text().split(u'\n')) {
            if (baris.endsWith(u'\r'))
                baris.chop(1);
            auto layout = std::make_unique<QTextLayout>(baris, font());
            layout->setTextOption(opsi);
            layout->beginLayout();
            for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
                l.setLineWidth(qMax(1, lebar));
                l.setPosition(QPointF(0, b.baris * langkah));
                ++b.baris;
            }
            layout->endLayout();
            b.paragraf.push_back(std::move(layout));
        }
        b.tinggi = b.baris > 0 ? (b.baris - 1) * langkah + ukur.height() : 0;
        return b;
    }

    // Only the text shows: no frame, no background of its own. A label drawn as a box keeps
    // the box of its table.
    bool polos() const
    {
        if (frameShape() != QFrame::NoFrame || autoFillBackground())
            return false;
        const QString gaya = styleSheet();
        return !gaya.contains(QLatin1String("border")) && !gaya.contains(QLatin1String("background-color"))
            && !gaya.contains(QLatin1String("background:"));
    }

    bool m_ukuranTeks;
};

// A text box shows the beginning of a text the program puts into it (as the original boxes
// do), not its end; while the operator is in the box, the cursor is left where it is. Qt puts the
// cursor at the end of every text set; a change of the text brings it back to the start at once,
// and a text set without a change signal (while the box's signals are blocked, or set again as it
// stands) before the box next paints.
class AwalTerlihat : public QObject
{
public:
    explicit AwalTerlihat(QLineEdit *kotak) : QObject(kotak), m_kotak(kotak)
    {
        connect(kotak, &QLineEdit::textChanged, this, &AwalTerlihat::keAwal);
        kotak->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            keAwal();
        return false;
    }

private:
    void keAwal()
    {
        // Typing marks the box modified; setText() clears the mark. The box its window gives the
        // keys to keeps its cursor, also while another window is active.
        const QWidget *jendela = m_kotak->window();
        if (m_kotak->isModified() || m_kotak->hasFocus() || (jendela && jendela->focusWidget() == m_kotak)
            || m_kotak->cursorPosition() == 0)
            return;
        m_kotak->setCursorPosition(0);
    }

    QLineEdit *m_kotak;
};

void tampilkanAwal(QLineEdit *kotak)
{
    new AwalTerlihat(kotak);
}

// The rows of a list built here: one line of text each, as high as the line needs to keep a
// pixel between its glyphs and the next row's.
class BarisBerjarak : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize ukuran = QStyledItemDelegate::sizeHint(option, index);
        if (!(option.font == m_font)) {
            m_font = option.font;
            m_tinggi = separatedLineHeight(m_font);
        }
        ukuran.setHeight(qMax(ukuran.height(), m_tinggi));
        return ukuran;
    }

private:
    mutable QFont m_font;
    mutable int m_tinggi = 0;
};

} // namespace

// Passes a text set on a shown label on to it: QLabel asks its container for a new layout.
class FormBuilder::Pas : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            for (QObject *o : watched->children())
                if (auto *l = dynamic_cast<LabelTabel *>(o))
                    l->pas();
        return false;
    }
};

FormBuilder::FormBuilder(QWidget *form) : m_form(form)
{
    // The windows' own font, which every control without a font of its table takes.
    if (m_form && !m_form->testAttribute(Qt::WA_SetFont))
        m_form->setFont(font(QStringLiteral("MS Sans Serif"), 8));
    // Every window built here follows the platform's keyboard conventions (Enter presses a
    // focused button); they are application-wide and installed once.
    installKeyboardConventions();
}

void FormBuilder::awasi(QWidget *wadah)
{
    if (!m_pas)
        m_pas = new Pas(m_form);
    if (!m_diawasi.contains(wadah)) {
        m_diawasi.insert(wadah);
        wadah->installEventFilter(m_pas);
    }
}

void FormBuilder::setIntoLabel(const char *box, const char *label)
{
    QWidget *kotak = widget(box);
    auto *l = get<QLabel>(label);
    if (!kotak || !l)
        return;
    const QString teks = l->text();
    const qsizetype awal = teks.indexOf(QLatin1String("  "));
    if (awal < 0)
        return;
    qsizetype akhir = awal;
    while (akhir < teks.size() && teks.at(akhir) == u' ')
        ++akhir;
    const QFontMetrics ukur(l->font());
    const int celah = qMax(1, ukur.horizontalAdvance(u' ') / 2);
    const int kiri = l->x() + l->contentsRect().left() + ukur.horizontalAdvance(teks.left(awal)) + celah;
    const int kanan = l->x() + l->contentsRect().left() + ukur.horizontalAdvance(teks.left(akhir)) - celah;
    kotak->setGeometry(kiri, kotak->y(), qMax(1, kanan - kiri), kotak->height());
}

void FormBuilder::build(std::initializer_list<ControlSpec> rows)
{
    for (const ControlSpec &row : rows)
        add(row);
}

QWidget *FormBuilder::widget(const char *name) const
{
    QWidget *w = m_controls.value(QString::fromLatin1(name));
    if (!w)
        qFatal("FormBuilder: %s has no control named %s", qPrintable(m_form->objectName()), name);
    return w;
}

void FormBuilder::gagalJenis(const char *name, const QWidget *w, const char *diminta)
{
    qFatal("FormBuilder: control %s is a %s, not a %s", name, w->metaObject()->className(), diminta);
}

QWidget *FormBuilder::add(const ControlSpec &row)
{
    if (m_controls.contains(QString::fromLatin1(row.name)))
        qFatal("FormBuilder: %s has two controls named %s", qPrintable(m_form->objectName()), row.name);
    QWidget *parent = m_form;
    if (row.container) {
        QWidget *c = m_controls.value(QString::fromLatin1(row.container));
        if (!c)
            qFatal("FormBuilder: container %s of %s must come before it", row.container, row.name);
        parent = c;
    }
    QWidget *w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto *l = new LabelTabel(row.text, parent, row.width <= 0 || row.height <= 0);
        // The original labels draw their text from the top of their place.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(row.width > 0 && row.height > 0 && row.height > 300);
        awasi(parent);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto *t = new QLineEdit(row.text, parent);
        tampilkanAwal(t);
        w = t;
        break;
    }
    case Kind::TextArea: {
        auto *t = new QPlainTextEdit(row.text, parent);
        w = t;
        break;
    }
    case Kind::Button:
        w = new QPushButton(row.text, parent);
        break;
    case Kind::ComboBox:
    case Kind::ComboList: {
        auto *c = new QComboBox(parent);
        c->setEditable(row.kind == Kind::ComboBox);
        if (c->isEditable()) {
            // What the operator types stays what was typed: the lists filter on it at each
            // key, and a completed text would filter on an entry the operator never chose.
            c->setCompleter(nullptr);
            tampilkanAwal(c->lineEdit());
            c->setEditText(row.text);
        }
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
        break;
    }
    case Kind::CheckBox:
        w = new QCheckBox(row.text, parent);
        break;
    case Kind::Option:
        w = new QRadioButton(row.text, parent);
        break;
    case Kind::Frame:
        w = new QGroupBox(row.text, parent);
        break;
    case Kind::Panel:
        w = new QWidget(parent);
        break;
    case Kind::Picture: {
        auto *p = new QLabel(parent);
        p->setScaledContents(true);
        w = p;
        break;
    }
    case Kind::Line: {
        auto *f = new QFrame(parent);
        f->setFrameShape(row.width >= row.height ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        w = f;
        break;
    }
    case Kind::DatePicker: {
        auto *d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        w = d;
        break;
    }
    case Kind::List: {
        auto *t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setAllColumnsShowFocus(true);
        t->header()->setStretchLastSection(false);
        // Columns keep the widths the window gives them, zero-wide ones included.
        t->header()->setMinimumSectionSize(0);
        t->setItemDelegate(new BarisBerjarak(t));
        w = t;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(row.name));
    if (row.kind == Kind::Line) {
        // A line is given by its two ends; keep it one pixel thick.
        const int width = qMax(1, px(row.width));
        const int height = qMax(1, px(row.height));
        w->setGeometry(px(row.left), px(row.top), width, height);
    } else if ((row.width <= 0 || row.height <= 0) && row.kind == Kind::Label) {
        w->move(px(row.left), px(row.top));
        w->adjustSize();
    } else {
        w->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    }
    m_controls.insert(w->objectName(), w);
    return w;
}

namespace {

const char *const NamaBatas = "platform_typing_limit";

// The limit as a validator of the box: the box asks it about every change before the change
// stands and before any signal tells of it. A write of the program's (setText) clears the box's
// undo history, while an edit of the operator's (a key, a paste, a drop) is the newest step of
// it: so a change with nothing to undo is the program's and passes unchanged, and what an edit
// adds beyond the room left is taken back before it shows.
class BatasKetik : public QValidator
{
public:
    BatasKetik(QLineEdit *box, int batas) : QValidator(box), m_box(box), m_batas(batas), m_sebelum(box->text())
    {
        setObjectName(QLatin1String(NamaBatas));
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { m_sebelum = t; });
        box->setValidator(this);
    }
    int batas() const { return m_batas; }
    void setBatas(int batas) { m_batas = batas; }

    State validate(QString &baru, int &posisi) const override
    {
        const QString &lama = m_sebelum;
        if (!m_box->isUndoAvailable() || baru.size() <= m_batas || baru.size() <= lama.size())
            return Acceptable;
        // The edit replaced lama[awal, lama.size() - akhir) by baru[awal, baru.size() - akhir).
        qsizetype awal = 0;
        const qsizetype pendek = qMin(lama.size(), baru.size());
        while (awal < pendek && lama.at(awal) == baru.at(awal))
            ++awal;
        qsizetype akhir = 0;
        while (akhir < pendek - awal && lama.at(lama.size() - 1 - akhir) == baru.at(baru.size() - 1 - akhir))
            ++akhir;
        const QString sisipan = baru.mid(awal, baru.size() - awal - akhir);
        const qsizetype ruang = qBound<qsizetype>(0, m_batas - (awal + akhir), sisipan.size());
        baru = lama.left(awal) + sisipan.left(ruang) + lama.right(akhir);
        posisi = int(awal + ruang);
        return Acceptable;
    }

private:
    QLineEdit *m_box;
    int m_batas;
    QString m_sebelum; // the text before the change being validated
};

// The limit of a box of several lines: an edit of the operator's (the newest step of the undo
// history; the program's setPlainText inserts with the history off) that makes the text longer
// than the limit loses what it inserted beyond the room left.
class BatasKetikArea : public QObject
{
public:
    BatasKetikArea(QPlainTextEdit *box, int batas) : QObject(box), m_box(box), m_batas(batas)
    {
        setObjectName(QLatin1String(NamaBatas));
        connect(box->document(), &QTextDocument::contentsChange, this,
                [this](int posisi, int, int ditambah) { periksa(posisi, ditambah); });
    }
    void setBatas(int batas) { m_batas = batas; }

private:
    void periksa(int posisi, int ditambah)
    {
        QTextDocument *doc = m_box->document();
        if (m_sibuk || ditambah <= 0 || !doc->isUndoRedoEnabled() || !doc->isUndoAvailable())
            return;
        const int lebih = doc->characterCount() - 1 - m_batas;
        if (lebih <= 0)
            return;
        const int buang = qMin(lebih, ditambah);
        m_sibuk = true;
        QTextCursor c(doc);
        c.setPosition(posisi + ditambah - buang);
        c.setPosition(posisi + ditambah, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        m_sibuk = false;
    }

    QPlainTextEdit *m_box;
    int m_batas;
    bool m_sibuk = false;
};

BatasKetik *batasDari(const QLineEdit *box)
{
    return box ? box->findChild<BatasKetik *>(QLatin1String(NamaBatas), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

namespace {

class BintangSandi : public QProxyStyle
{
public:
    // Drawn as the application's own style draws, whatever style the desktop would name.
    BintangSandi() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

namespace {

class PanelTersimpan : public QProxyStyle
{
public:
    // Drawn as the application's own style draws, whatever style the desktop would name.
    PanelTersimpan() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox && bingkaiGrup(option, painter, widget))
            return;
        const auto *bingkai = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_PanelLineEdit || !bingkai || option->rect.isEmpty() || !painter->transform().isIdentity()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Everything the panel's drawing depends on: the size, the state, the direction, the
        // palette, the frame's widths and features, and the device's pixel ratio.
        const qreal rasio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        Kunci k;
        k.lebar = option->rect.width();
        k.tinggi = option->rect.height();
        k.keadaan = uint(option->state);
        k.arah = int(option->direction);
        k.palet = option->palette.cacheKey();
        k.garis = bingkai->lineWidth;
        k.garisTengah = bingkai->midLineWidth;
        k.fitur = uint(bingkai->features);
        k.rasio = rasio;
        auto it = m_simpanan.constFind(k);
        if (it == m_simpanan.constEnd()) {
            if (m_simpanan.size() >= 256)
                m_simpanan.clear();
            it = m_simpanan.insert(k, gambar(*bingkai, widget, rasio));
        }
        painter->drawPixmap(option->rect.topLeft(), *it);
    }

private:
    struct Kunci
    {
        int lebar = 0;
        int tinggi = 0;
        uint keadaan = 0;
        int arah = 0;
        qint64 palet = 0;
        int garis = 0;
        int garisTengah = 0;
        uint fitur = 0;
        qreal rasio = 1.0;
        bool operator==(const Kunci &) const = default;
        friend size_t qHash(const Kunci &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.lebar, k.tinggi, k.keadaan, k.arah, k.palet, k.garis, k.garisTengah, k.fitur,
                              k.rasio);
        }
    };

    QPixmap gambar(const QStyleOptionFrame &bingkai, const QWidget *widget, qreal rasio) const
    {
        QImage kanvas(bingkai.rect.size() * rasio, QImage::Format_ARGB32_Premultiplied);
        kanvas.setDevicePixelRatio(rasio);
        kanvas.fill(Qt::transparent);
        QStyleOptionFrame salinan(bingkai);
        salinan.rect = QRect(QPoint(0, 0), bingkai.rect.size());
        {
            QPainter p(&kanvas);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &salinan, &p, widget);
        }
        return QPixmap::fromImage(std::move(kanvas));
    }

    // A group's frame as Fusion draws it: its frame image stretched around the group below the
    // title's line, the image loaded once rather than looked up by its file at every paint. A
    // frame drawn into a kept image and then onto the window would differ from it by a unit of
    // rounding where the frame is half transparent.
    bool bingkaiGrup(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        if (!m_fusion)
            return false;
        static const QPixmap gambar(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        if (gambar.isNull())
            return false;
        constexpr int MargiAtas = 3; // Fusion's space above a group's frame
        const auto *grup = qobject_cast<const QGroupBox *>(widget);
        const int atas = grup && !grup->isCheckable() && grup->title().isEmpty()
            ? MargiAtas
            : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + MargiAtas;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, atas, 0, 0), QMargins(6, 6, 6, 6), gambar);
        return true;
    }

    const bool m_fusion = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;

    // Kept by the style itself: the pixmaps' shared cache would look them up by a text key made
    // at every paint.
    mutable QHash<Kunci, QPixmap> m_simpanan;
};

// A way of handling a box's events, attached to the box once: a child of it, found again by its
// name, that watches its events.
template <class T>
class CaraKotak : public QObject
{
public:
    static void pasang(QLineEdit *box)
    {
        if (box && !box->findChild<QObject *>(QLatin1String(T::Nama), Qt::FindDirectChildrenOnly))
            new T(box);
    }

protected:
    explicit CaraKotak(QLineEdit *box) : QObject(box), m_box(box)
    {
        setObjectName(QLatin1String(T::Nama));
        box->installEventFilter(this);
    }

    QLineEdit *m_box;
};

// Typing into a box without the box's own handling of each key, which asks the platform's key
// bindings some thirty times per key (undo, copy, the cursor moves, ...) before it inserts a
// character. A printable character with no modifier but Shift or the keypad's is inserted as
// the box inserts it (deleting a selection, through the box's validator, into its undo
// history), and its shortcut check answered as the box answers it. The box's own handling also
// restarts the cursor's blinking, so that the cursor shows while a key is typed: a key takes
// the full handling unless one took it less than a quarter of a second (and half a blink)
// before, so the cursor never blinks off while the operator types.
class KetikCepat : public CaraKotak<KetikCepat>
{
public:
    static constexpr const char *Nama = "platform_quick_typing";

    explicit KetikCepat(QLineEdit *box) : CaraKotak(box) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (watched != m_box || (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease))
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if (t == QEvent::KeyRelease) {
            // The release of a key inserted here: the box's handling of it restarts the blinking
            // too, and it has nothing else to do with a character.
            const bool cepat = m_tombolCepat != 0 && k->key() == m_tombolCepat && polos(k);
            m_tombolCepat = 0;
            if (cepat)
                k->accept();
            return cepat;
        }
        if (!polos(k) || m_box->isReadOnly() || m_box->echoMode() != QLineEdit::Normal || !m_box->inputMask().isEmpty()
            || m_box->completer())
            return false;
        if (t == QEvent::ShortcutOverride) {
            k->accept();
            return true;
        }
        m_tombolCepat = 0;
        const int kedip = QGuiApplication::styleHints()->cursorFlashTime();
        if (!m_penuh.isValid() || (kedip > 0 && m_penuh.elapsed() >= qMin(250, kedip / 2 - 50))) {
            m_penuh.start();
            return false;
        }
        m_box->insert(k->text());
        m_tombolCepat = k->key();
        k->accept();
        return true;
    }

private:
    // A plain character: printable Latin text (the codes a scanner types), no modifier but Shift
    // or the keypad's.
    static bool polos(const QKeyEvent *k)
    {
        const Qt::KeyboardModifiers m = k->modifiers();
        if ((m != Qt::NoModifier && m != Qt::ShiftModifier && m != Qt::KeypadModifier) || k->key() >= Qt::Key_Escape
            || k->text().isEmpty())
            return false;
        for (const QChar c : k->text())
            if (!((c.unicode() >= 0x20 && c.unicode() < 0x7f) || (c.unicode() >= 0xa0 && c.unicode() <= 0xff)))
                return false;
        return true;
    }

    QElapsedTimer m_penuh; // since the last key the box handled itself
    int m_tombolCepat = 0; // the key inserted here, until its release
};

// A filled box that takes the focus by the keyboard or the program selects its text (see
// setSelectOnFocus).
class PilihSaatFokus : public CaraKotak<PilihSaatFokus>
{
public:
    static constexpr const char *Nama = "platform_select_on_focus";

    explicit PilihSaatFokus(QLineEdit *box) : CaraKotak(box)
    {
        // The box of an editable combo box: the combo takes the focus (it is the box's focus
        // proxy) and hands its FocusIn on to the box by a direct call, which no filter of the box
        // sees, so the combo's own is watched.
        if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box) {
            m_combo = combo;
            combo->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched != m_box && (!m_combo || watched != m_combo)) || event->type() != QEvent::FocusIn)
            return false;
        // Before the box's own handling, which keeps a selection it finds.
        const Qt::FocusReason alasan = static_cast<QFocusEvent *>(event)->reason();
        if (alasan != Qt::MouseFocusReason && alasan != Qt::PopupFocusReason && !m_box->isReadOnly()
            && !m_box->isModified() && !m_box->text().isEmpty())
            m_box->selectAll();
        return false;
    }

private:
    QPointer<QComboBox> m_combo;
};

} // namespace

void setSelectOnFocus(QLineEdit *box)
{
    PilihSaatFokus::pasang(box);
}

void setKeptPanel(QWidget *box)
{
    // One style for every such box, living as long as the application.
    static QPointer<PanelTersimpan> gaya;
    if (!gaya) {
        gaya = new PanelTersimpan;
        gaya->setParent(QApplication::instance());
    }
    box->setStyle(gaya);
}

void setQuickTyping(QLineEdit *box)
{
    KetikCepat::pasang(box);
}

void setPasswordBox(QLineEdit *box)
{
    // One style for every password box, living as long as the application.
    static QPointer<BintangSandi> gaya;
    if (!gaya) {
        gaya = new BintangSandi;
        gaya->setParent(QApplication::instance());
    }
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(gaya);
}

void setTypingLimit(QLineEdit *box, int characters)
{
    if (!box)
        return;
    BatasKetik *batas = batasDari(box);
    if (characters <= 0) {
        if (batas)
            box->setValidator(nullptr);
        delete batas;
        return;
    }
    if (batas)
        batas->setBatas(characters);
    else
        new BatasKetik(box, characters);
}

void setTypingLimit(QPlainTextEdit *box, int characters)
{
    if (!box)
        return;
    auto *batas = box->findChild<BatasKetikArea *>(QLatin1String(NamaBatas), Qt::FindDirectChildrenOnly);
    if (characters <= 0) {
        delete batas;
        return;
    }
    if (batas)
        batas->setBatas(characters);
    else
        new BatasKetikArea(box, characters);
}

int typingLimit(const QLineEdit *box)
{
    const BatasKetik *batas = batasDari(box);
    return batas ? batas->batas() : 0;
}

} // namespace platform
