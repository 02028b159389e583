#pragma once

#include <QDialog>
#include <QString>
#include <QTimeZone>

class CFile;
class MainWindow;
class QColor;
class QDateTime;
struct AppSettings;
struct LoggerEntry;

// The preferences dialog. It edits the settings record in place; its callers store the record
// after it closes. On the first start it is built without being shown, to put the factory
// values into the record.
class CSettings : public QDialog
{
    Q_OBJECT
public:
    CSettings(MainWindow* mainWindow, AppSettings* settings, LoggerEntry* logger = nullptr);
    ~CSettings() override;

    // Shows the record and commits the chosen time zone into "timeZone" and "GMT".
    void RefreshDialog();
    // Writes the factory values into the record.
    void SetDefaults();
    // Applies a graph colour theme: 0 keeps the user's colours, 1 White, 2 Grey, 3 Dark. Every
    // value resets the alarm colours and the widths.
    void SetGraphTheme(int theme);
    // The colours and widths of the logger-resident PDF (the PDF page's "Default" as well).
    void SetPdfDefaults();
    // "r,g,b" for a colour button's style sheet.
    static QString ColorToRgbText(const QColor& color);

    // The packed UTC offset of a zone at an instant: whole hours of the standard offset in bits
    // 4 and up, quarter hours in bits 0-1, bit 2 west of UTC, bit 3 while daylight time is on.
    static int GmtCode(const QTimeZone& zone, const QDateTime& atUtc);

    // A first run is told by an empty "appVersion" alone.
    static bool IsFirstRun(const AppSettings& settings);
    // On a first run: applies the defaults through an unseen dialog and stores them. Returns
    // whether it did.
    static bool StoreDefaultsOnFirstRun(MainWindow* mainWindow, AppSettings& settings, CFile& file);

private:
    MainWindow* m_mainWindow = nullptr;
    AppSettings* m_settings = nullptr;
    LoggerEntry* m_logger = nullptr;
    bool m_filling = false;
    bool m_profileFilling = false;
    QByteArray m_selectedZone; // the zone the time-zone list shows as chosen
    QTimeZone m_timeZone;
};
