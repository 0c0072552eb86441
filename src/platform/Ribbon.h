#pragma once
// The ribbon bar along the top of the main window: tabs, on each tab its categories, in each
// category its buttons (a picture above a caption). A click on a button reports the button's
// id and caption. The skin (Theme) gives the bar its colour and a background picture that other
// windows take for their own look.
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace platform {

class Ribbon : public QWidget
{
    Q_OBJECT
public:
    // The skins: any other number counts as Black.
    enum Skin { Black = 0, Blue = 1, Silver = 2 };
    // The bar's height: 1740 twips.
    static constexpr int HeightTwips = 1740;

    explicit Ribbon(QWidget *parent = nullptr);

    void AddTab(const QString &id, const QString &caption);
    // A category on a tab; `dialogButton` adds the small launcher mark at its corner.
    void AddCat(const QString &id, const QString &tabId, const QString &caption, bool dialogButton);
    // A button in a category, with its own picture. An unknown category adds nothing.
    void AddButton(const QString &id, const QString &catId, const QString &caption, const QIcon &picture);

    void setTheme(int theme);
    int Theme() const { return m_theme; }
    // The skin's colour and a new picture of the skin's background on every request.
    QColor BackColor() const { return skinColor(m_theme); }
    QPixmap LoadBackground() const { return skinBackground(m_theme); }
    // Buttons centred in their category instead of from its left edge.
    void setButtonCenter(bool center);
    bool ButtonCenter() const { return m_buttonCenter; }
    // Lays the bar out again after tabs, categories or buttons were added.
    void Refresh();

    // The skin of a theme number, without a bar (the login window asks before any bar exists).
    static int skinOf(int theme);
    static QColor skinColor(int theme);
    static QPixmap skinBackground(int theme);
    // Starts drawing the skin's picture on a thread of its own, so that the first window that
    // asks for it finds it drawn (an ask before it is done waits for it). Drawn once per skin.
    static void drawBackgroundAhead(int theme);
    static QString skinName(int theme);

    // What the bar holds, in the order it was added.
    QStringList tabIds() const;
    QString tabCaption(const QString &tabId) const;
    QStringList buttonIds(const QString &tabId = QString()) const; // empty: every tab
    bool hasButton(const QString &id) const { return m_buttons.contains(id); }
    QToolButton *button(const QString &id) const;
    QString buttonCategory(const QString &id) const;
    bool categoryHasDialogButton(const QString &catId) const;
    void setCurrentTab(const QString &tabId);
    QString currentTab() const;

Q_SIGNALS:
    void ButtonClick(const QString &id, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Category
    {
        QString id, tabId, caption;
        bool dialogButton = false;
        QWidget *box = nullptr;
        QBoxLayout *buttons = nullptr;
    };
    struct Tab
    {
        QString id, caption;
        QWidget *page = nullptr;
        QBoxLayout *categories = nullptr;
    };
    struct Button
    {
        QString id, catId;
        QToolButton *widget = nullptr;
    };

    void applySkin();

    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<Tab> m_tabs;
    QList<Category> m_cats;
    QStringList m_buttonOrder;
    QHash<QString, Button> m_buttons;
    int m_theme = Black;
    bool m_buttonCenter = false;
};

} // namespace platform
