#pragma once

#include <QProgressBar>

// The status bar's progress bar. Its text is drawn over the bar and wraps at blanks where it is
// wider than the bar may grow: the bar then takes as many lines as the text needs, so a long
// text (a configuration step with a logger's name, in any language) is shown whole.
class CStatusProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CStatusProgressBar(QWidget* parent = nullptr);

    // Shows the text on the bar, the bar as wide as the text up to maxWidth and as high as the
    // text's lines at that width; the tool tip holds the text as well.
    void ShowText(const QString& text, int maxWidth);
    // Where the text is drawn.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height the text takes wrapped at the bar's width, at least one line's.
    void FitHeight();
};
