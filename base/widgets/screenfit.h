#pragma once

#include <QRect>
#include <QSize>
#include <Qt>

class QScrollArea;
class QWidget;

// What every top-level window of the program keeps to: it fits the screen it is on, a laptop's
// included, and what does not fit scrolls rather than being pressed onto its neighbours.
namespace ScreenFit {

// The room a top-level window has: the available area of the screen it is on (the primary screen
// before it is shown; less a panel's height where the screen reserves none), less its frame, or
// less a title bar's height while it has none yet. 700 rows on a screen of 768.
QRect Room(const QWidget* window);

// The size wanted, bounded by that room.
QSize Bounded(const QWidget* window, const QSize& wanted);

// Resizes the window to the size wanted within its room and moves it where its frame lies on the
// screen.
void PlaceWithin(QWidget* window, const QSize& wanted);

// Puts what the page holds into a scroll area that fills the page, so a page taller or wider than
// the room it has scrolls and its least size no longer sets the window's. The page keeps its
// widgets (they move into the area's widget); the area takes no keyboard focus. Scrolling up and
// down only, the page keeps the width its widgets ask. Null when the page has no layout.
QScrollArea* ScrollContents(QWidget* page, Qt::Orientations scrolling = Qt::Horizontal | Qt::Vertical);

// Has every widget of the window asked for its sizes again: a widget hidden on a page not on
// show, or behind a scroll area, tells the window of a changed least size only once it is shown,
// and the window, measured before, would be too small for it.
void MeasureAgain(QWidget* window);

// Makes the scroll area follow the layout of its widget at once (ScrollContents does it for its own
// areas).
void FollowLayoutOf(QScrollArea* area);

} // namespace ScreenFit
