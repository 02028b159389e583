/*
 * Fits a progress bar to a text that may wrap. ShowText sets the minimum width first and the
 * height after it, since the number of lines follows from the width, and a resize measures the
 * height again. Painting lets the style draw the bar without text and then draws the text itself,
 * with the margins and flags that the measuring used, so both must change together.
 */
#include "mainwindow/widgets/statusprogressbar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int kTextMargin = 4;
constexpr Qt::Alignment kTextFlags = Qt::AlignCenter;

} // namespace

CStatusProgressBar::CStatusProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

void CStatusProgressBar::ShowText(const QString& text, int maxWidth)
{
    setFormat(text);
    setToolTip(text);
    // A text 100 pixels wide asks for 100 + 6 * 4 = 124. With maxWidth 80 the bar's minimum is 80,
    // and the text wraps within 72.
    const int wanted = text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 6 * kTextMargin;
    setMinimumWidth(std::min(wanted, maxWidth));
    FitHeight();
    update();
}

QRect CStatusProgressBar::TextRect() const
{
    return contentsRect().adjusted(kTextMargin, 0, -kTextMargin, 0);
}

void CStatusProgressBar::FitHeight()
{
    const QString shown = text();
    // The width the bar will have: its minimum, or more where the status bar gives it more.
    const int width = std::max(minimumWidth(), this->width()) - 2 * kTextMargin;
    int height = 0;
    if (!shown.isEmpty() && width > 0)
        height = fontMetrics()
                     .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), int(kTextFlags) | Qt::TextWordWrap, shown)
                     .height()
            + 2;
    const int lineHeight = QProgressBar::minimumSizeHint().height();
    const int wanted = std::max(lineHeight, height + contentsMargins().top() + contentsMargins().bottom());
    // resizeEvent calls this too, so an unchanged height must not ask for another layout.
    if (minimumHeight() != wanted)
        setMinimumHeight(wanted);
}

void CStatusProgressBar::resizeEvent(QResizeEvent* event)
{
    QProgressBar::resizeEvent(event);
    FitHeight();
}

void CStatusProgressBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.textVisible = false;
    painter.drawControl(QStyle::CE_ProgressBar, option);
    const QString shown = text();
    if (shown.isEmpty() || !isTextVisible())
        return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(TextRect(), int(kTextFlags) | Qt::TextWordWrap, shown);
}
