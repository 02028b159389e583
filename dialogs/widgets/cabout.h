#pragma once

#include <QDialog>
#include <QUrl>

namespace Ui {
class CAbout;
}

// The About box: the logos, the edition's program name, the author credit, the version, a link
// to the maker's site and the release history. It has no buttons; the window's close button or
// Escape ends it.
class CAbout : public QDialog
{
    Q_OBJECT
public:
    // The dialog stays without a parent, as the other top-level boxes of the program.
    explicit CAbout(QWidget* parent);
    ~CAbout() override;

    // The program name of this edition, which the title and the name label show.
    static QString EditionName();

private:
    Ui::CAbout* ui = nullptr;
    QUrl m_siteUrl; // empty when no server is configured: the maker's name then shows unlinked
};
