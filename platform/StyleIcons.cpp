/*
 * Draws glyphs of the bundled icon font as icons that scale, and maps button style names to a
 * glyph and a bordered flag. GlyphFontFamily registers the font from the program's resources once
 * a GUI application exists. GlyphIcon registers the font before it builds the engine, and the
 * engine asks for the family again each time it paints. StyleIcon, IsKnownStyle and
 * IsBorderedStyle lower-case the name before looking it up in one static table, so the letter case
 * of a style name does not matter.
 */
#include "StyleIcons.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

// Outside any namespace, as Q_INIT_RESOURCE requires: the resources of a static library are
// linked only when something refers to them.
static void initPlatformResources()
{
    Q_INIT_RESOURCE(Platform);
}

namespace {

// Draws the glyph at whatever size the icon is asked for, so it stays sharp at every scale.
class TGlyphIconEngine final : public QIconEngine
{
public:
    TGlyphIconEngine(char16_t glyph, TAlphaColor color)
        : m_glyph(glyph)
        , m_color(color)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = ToQColor(m_color);
        // A disabled icon keeps its colour at 35% of its alpha: an opaque colour becomes alpha
        // 0.35.
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.35);
        QFont font(GlyphFontFamily());
        // The glyph is as tall as the shorter side of the rectangle, so a 24×16 rectangle gets a
        // 16 pixel glyph; an empty rectangle still gets 1 pixel, the smallest size the font takes.
        font.setPixelSize(std::max(1, std::min(rect.width(), rect.height())));
        // The caller's painter gets back its own font, pen and hints after the glyph is drawn.
        painter->save();
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(rect, Qt::AlignCenter, QString(QChar(m_glyph)));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // The pixmap starts transparent, so only the glyph's own pixels cover what lies beneath
        // it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // QIcon copies the engine through clone, so the glyph and the colour are all a copy needs.
    QIconEngine *clone() const override { return new TGlyphIconEngine(m_glyph, m_color); }

private:
    char16_t m_glyph;
    TAlphaColor m_color;
};

// Glyph 0 marks a style with no picture; Bordered selects a frame around the button.
struct TStyle
{
    char16_t Glyph;
    bool Bordered;
};

const QHash<QString, TStyle> &styles()
{
    // Built once, on the first call; every key is lower case because each lookup lowers the name
    // first.
    static const QHash<QString, TStyle> table {
        { QStringLiteral("toolbutton"), { 0, false } },
        { QStringLiteral("addtoolbutton"), { TGlyph::Add, false } },
        { QStringLiteral("additembutton"), { TGlyph::AddBox, false } },
        { QStringLiteral("stoptoolbutton"), { TGlyph::Close, false } },
        { QStringLiteral("stoptoolbuttonbordered"), { TGlyph::Close, true } },
        { QStringLiteral("composetoolbutton"), { TGlyph::Edit, false } },
        { QStringLiteral("contactstoolbutton"), { TGlyph::Contacts, false } },
        { QStringLiteral("trashtoolbutton"), { TGlyph::Delete, false } },
        { QStringLiteral("searchtoolbutton"), { TGlyph::Search, false } },
        { QStringLiteral("refreshtoolbutton"), { TGlyph::Refresh, false } },
        { QStringLiteral("refreshtoolbuttonbordered"), { TGlyph::Refresh, true } },
        { QStringLiteral("arrowuptoolbutton"), { TGlyph::ExpandLess, false } },
        { QStringLiteral("arrowdowntoolbutton"), { TGlyph::ExpandMore, false } },
        { QStringLiteral("arrowdowntoolbuttonbordered"), { TGlyph::ExpandMore, true } },
        { QStringLiteral("arrowlefttoolbutton"), { TGlyph::ChevronLeft, false } },
        { QStringLiteral("arrowrighttoolbutton"), { TGlyph::ChevronRight, false } },
        { QStringLiteral("donetoolbutton"), { TGlyph::Done, false } },
        { QStringLiteral("infotoolbutton"), { TGlyph::Info, false } },
        { QStringLiteral("passwordeditbutton"), { TGlyph::Visibility, false } },
        { QStringLiteral("pagecurltoolbutton"), { TGlyph::Description, false } },
        { QStringLiteral("bookmarkstoolbutton"), { TGlyph::Bookmarks, false } },
        { QStringLiteral("replytoolbutton"), { TGlyph::Reply, false } },
        { QStringLiteral("priortoolbutton"), { TGlyph::NavigateBefore, false } },
        { QStringLiteral("nexttoolbutton"), { TGlyph::NavigateNext, false } },
        { QStringLiteral("detailstoolbutton"), { TGlyph::MoreHoriz, false } },
        { QStringLiteral("webhooktoolbutton"), { TGlyph::Webhook, false } },
        { QStringLiteral("notificationstoolbutton"), { TGlyph::Notifications, false } },
        { QStringLiteral("cleareditbutton"), { TGlyph::Clear, false } },
        { QStringLiteral("searcheditbutton"), { TGlyph::Search, false } },
    };
    return table;
}

} // namespace

QString GlyphFontFamily()
{
    // Registering needs the application object; without one, the next call tries again.
    static bool registered = false;
    static QString family = QStringLiteral("Material Icons");
    // Only a QGuiApplication counts: a plain QCoreApplication, or none at all, leaves the flag
    // false so that a later call tries again.
    if (!registered && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Set before the attempt, so a font that fails to load is not tried again on every call.
        registered = true;
        initPlatformResources();
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/platform/resources/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A failed load gives id -1 and an empty list of families, and the default family name
        // stays in use.
        if (!families.isEmpty())
            family = families.first();
    }
    return family;
}

QIcon GlyphIcon(char16_t glyph, TAlphaColor color)
{
    // Called for its side effect: the font is registered when the icon is made, not only when it
    // is first painted.
    GlyphFontFamily();
    return QIcon(new TGlyphIconEngine(glyph, color));
}

QPixmap GlyphPixmap(char16_t glyph, int size, TAlphaColor color)
{
    // A square size×size pixmap drawn through the engine's pixmap.
    return GlyphIcon(glyph, color).pixmap(QSize(size, size));
}

QIcon StyleIcon(const QString &styleName, TAlphaColor color)
{
    const auto it = styles().constFind(styleName.toLower());
    // An unknown name and a glyphless style such as "toolbutton" both give a null icon, which
    // TSpeedButton shows as text only.
    if (it == styles().cend() || it->Glyph == 0)
        return {};
    return GlyphIcon(it->Glyph, color);
}

bool IsKnownStyle(const QString &styleName)
{
    // True also for the glyphless "toolbutton".
    return styles().contains(styleName.toLower());
}

bool IsBorderedStyle(const QString &styleName)
{
    const auto it = styles().constFind(styleName.toLower());
    // An unknown name is never bordered.
    return it != styles().cend() && it->Bordered;
}
