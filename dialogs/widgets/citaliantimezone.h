#pragma once

#include <QDialog>

struct AppSettings;

namespace Ui {
class CItalianTimeZone;
}

// One-time reminder for the Italian user interface to choose the local time zone. Accepted when
// the user takes the button that leads to the preferences, rejected on Cancel or closing.
class CItalianTimeZone : public QDialog
{
    Q_OBJECT
public:
    explicit CItalianTimeZone(QWidget* parent);
    ~CItalianTimeZone() override;

    // Whether the reminder is due: not shown yet, Italian interface ("language" 6), and a zone
    // whose whole hours of standard offset (bits 4-7 of "GMT") are not 1.
    static bool IsDue(const AppSettings& settings);

private slots:
    void on_m_pushButtonSettings_clicked();

private:
    Ui::CItalianTimeZone* ui = nullptr;
};
