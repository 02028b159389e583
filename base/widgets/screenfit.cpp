#include "base/widgets/screenfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

namespace {

// A title bar's height where the window manager has not framed the window yet, and a panel's
// where the screen reserves none (a desktop whose panel is not known, a virtual screen).
constexpr int kTitleBar = 32;
constexpr int kPanel = 36;

const QScreen* ScreenOf(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// A scroll area that scrolls up and down only: it is as wide as its widget asks, so a text is
// never cut at its side.
class VerticalScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        if (const QWidget* contents = widget()) {
            const int frame = 2 * frameWidth();
            hint.setWidth(contents->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + frame);
        }
        return hint;
    }
};

// Tells a scroll area at once when the layout of its widget changed (a text grew longer, a widget
// was shown): the area hears of changes of its own size only, and would leave its widget at a
// size below the new least one, the widgets lying on one another until the window is resized.
class FollowLayout : public QObject
{
public:
    explicit FollowLayout(QScrollArea* area)
        : QObject(area)
        , m_area(area)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            m_area->updateGeometry();
            QCoreApplication::postEvent(m_area, new QEvent(QEvent::LayoutRequest));
        } else if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            // The area sizes its widget while the page is hidden as well, and the layout misses
            // that size: it lays out its widgets again at the size the widget has.
            const QWidget* widget = m_area->widget();
            QLayout* layout = widget ? widget->layout() : nullptr;
            const QSize size = event->type() == QEvent::Resize ? static_cast<QResizeEvent*>(event)->size() : widget->size();
            if (layout && layout->geometry().size() != size)
                layout->invalidate();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* m_area;
};

} // namespace

QRect Room(const QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return QRect(0, 0, 1366, 768);
    QRect room = screen->availableGeometry();
    if (room == screen->geometry())
        room.setBottom(room.bottom() - kPanel);
    // The frame's borders where the window has them, and at least a title bar's height at the top.
    const QRect frame = window ? window->frameGeometry() : QRect();
    const QRect inner = window ? window->geometry() : QRect();
    const bool framed = window && window->isVisible() && frame != inner;
    room.adjust(framed ? inner.left() - frame.left() : 0, std::max(kTitleBar, framed ? inner.top() - frame.top() : 0),
                framed ? inner.right() - frame.right() : 0, framed ? inner.bottom() - frame.bottom() : 0);
    return room;
}

QSize Bounded(const QWidget* window, const QSize& wanted)
{
    return wanted.boundedTo(Room(window).size());
}

void PlaceWithin(QWidget* window, const QSize& wanted)
{
    if (!window)
        return;
    const QRect room = Room(window);
    const QSize size = Bounded(window, wanted);
    window->resize(size);
    // Moved only where it would reach past the room: a place the user chose stays.
    QRect now = window->geometry();
    now.setSize(size);
    if (room.contains(now))
        return;
    const int x = std::clamp(now.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(now.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    window->move(window->pos() + QPoint(x - now.left(), y - now.top()));
}

QScrollArea* ScrollContents(QWidget* page, Qt::Orientations scrolling)
{
    QLayout* layout = page ? page->layout() : nullptr;
    if (!layout)
        return nullptr;
    auto* contents = new QWidget;
    contents->setObjectName(page->objectName() + QStringLiteral("Contents"));
    // The page's layout, with every widget it lays out, moves to the area's widget.
    contents->setLayout(layout);
    const bool across = scrolling & Qt::Horizontal;
    QScrollArea* area = across ? new QScrollArea(page) : new VerticalScrollArea(page);
    if (!across)
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    // The page's own background shows through, as before.
    contents->setAutoFillBackground(false);
    FollowLayoutOf(area);
    auto* own = new QGridLayout(page);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(area, 0, 0);
    return area;
}

void MeasureAgain(QWidget* window)
{
    if (!window)
        return;
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->updateGeometry();
    window->updateGeometry();
}

void FollowLayoutOf(QScrollArea* area)
{
    if (area && area->widget())
        area->widget()->installEventFilter(new FollowLayout(area));
}

} // namespace ScreenFit
