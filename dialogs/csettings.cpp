/*
 * Fills the application's settings record with factory values and keeps its time zone in step with
 * a packed offset code. The constructor picks a zone the platform knows and commits it at once, so
 * merely building the dialog already changes the record. Resetting to defaults goes through the
 * theme and PDF helpers, which write straight into the same record, and then commits the zone
 * again. On a first run a dialog is built but never shown, used for that reset, and the record is
 * then handed to the file object for storing.
 */
#include "dialogs/csettings.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "app/programtitle.h"

#include <QColor>
#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>

namespace {
// The colours a graph theme sets, for themes 1 (White), 2 (Grey) and 3 (Dark).
struct GraphTheme
{
    QColor background;
    QColor curve;
    QColor text;
    QColor grid;
};
// The row order is the theme number less one, so rows may be added at the end but not moved: a
// stored theme 3 reads the third row, black with a yellow curve.
const GraphTheme GraphThemes[] = {
    { QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), QColor(230, 230, 230) },
    { QColor(230, 230, 230), QColor(0, 0, 0), QColor(0, 0, 0), QColor(204, 204, 204) },
    { QColor(0, 0, 0), QColor(255, 255, 0), QColor(200, 200, 200), QColor(76, 76, 76) },
};
// Counted from the table, so a row added there is accepted by SetGraphTheme without another
// change.
constexpr int GraphThemeCount = int(sizeof(GraphThemes) / sizeof(GraphThemes[0]));

// The standard alarm colours, of the graph and of the logger-resident PDF alike.
void SetAlarmColours(QColor& hh, QColor& h, QColor& l, QColor& ll)
{
    hh = QColor(255, 0, 0);
    h = QColor(255, 102, 102);
    l = QColor(102, 102, 255);
    ll = QColor(0, 0, 255);
}
} // namespace

CSettings::CSettings(MainWindow* mainWindow, AppSettings* settings, LoggerEntry* logger)
    : QDialog(nullptr)
    , m_mainWindow(mainWindow)
    , m_settings(settings)
    , m_logger(logger)
{
    m_filling = true;
    m_profileFilling = false;
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());

    // The time-zone list holds the platform's zones in its order; the stored zone is chosen
    // when the platform knows it, otherwise the first of the list.
    const QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    const QByteArray stored = m_settings->timeZone.toUtf8();
    // A stored zone the platform does not know is replaced by the first of the list, and
    // RefreshDialog below then writes that replacement into the record. With no zones at all the
    // selection stays empty.
    if (zones.contains(stored))
        m_selectedZone = stored;
    else if (!zones.isEmpty())
        m_selectedZone = zones.first();

    RefreshDialog();
}

CSettings::~CSettings() = default;

void CSettings::RefreshDialog()
{
    m_filling = true;
    // An empty selection gives an invalid zone, and the record then keeps the time zone and code
    // it had.
    m_timeZone = m_selectedZone.isEmpty() ? QTimeZone() : QTimeZone(m_selectedZone);
    if (m_timeZone.isValid()) {
        m_settings->timeZone = QString::fromUtf8(m_timeZone.id());
        // The code is taken for the present moment, so the same zone gives another value once
        // daylight time starts or ends.
        m_settings->GMT = GmtCode(m_timeZone, QDateTime::currentDateTimeUtc());
    }
    m_filling = false;
}

int CSettings::GmtCode(const QTimeZone& zone, const QDateTime& atUtc)
{
    const int offset = zone.offsetFromUtc(atUtc);
    // Zones east of UTC have a positive offset. UTC+5:45 is 20700 s, which gives 5 hours, a rest
    // of 2700 s and 3 quarters, so the code is 5 * 16 + 3 = 83.
    int hours = offset / 3600; // toward zero
    const bool daylight = zone.hasDaylightTime() && zone.isDaylightTime(atUtc);
    // The hours field holds standard time. Central European summer time is 7200 s: 2 hours become
    // 1, the rest of 3600 s counts as no quarters, and the code is 16 + 8 = 24.
    if (daylight)
        hours -= 1;
    const int rest = offset - hours * 3600;
    int quarters = (rest >= 3600 && rest <= 4499) ? 0 : rest / 900;
    quarters &= 0x3; // two's complement: -2 (UTC-3:30) gives 2
    // Read after the daylight hour is taken off and before the sign is dropped. Five hours west
    // with daylight time on is -14400 s: -4 becomes -5, and the code is 80 + 8 + 4 = 92.
    const bool west = hours < 0;
    hours = std::abs(hours);
    return hours * 16 + quarters + (daylight ? 0x8 : 0) + (west ? 0x4 : 0);
}

void CSettings::SetDefaults()
{
    AppSettings& s = *m_settings;

    s.modeCelsius = true;
    s.automtion = 0x0001; // switch tab on detection; no automatic saving; double check; no reload
    s.autoSetTab = 1;     // Graph
    s.alarmStyle = 1;     // lines
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;

    s.currentGraphTheme = 1;
    SetGraphTheme(1);

    SetPdfDefaults();

    RefreshDialog();

    // Bits 0 and 2 are set, bit 1 is cleared and the others keep their state, so 0x0012 becomes
    // 0x0015. Unlike most values here, this one and dataStatus depend on what the record held
    // before.
    s.pdfstatus = quint16((s.pdfstatus | 0x0005) & ~0x0002);
    s.dataStatus = quint16(s.dataStatus | 0x008F);
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;

    // The count goes to zero and the slots are cleared too, so no old calibration point remains
    // behind the count.
    s.calibrationData.temperature.nbPoint = 0;
    for (int i = 0; i < CalPointSet::Size; ++i) {
        s.calibrationData.temperature.ref[i] = 0;
        s.calibrationData.temperature.logg[i] = 0;
    }

    s.rawDataMode = false;
    s.extBrute = false;
    s.forceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;

    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();

    s.language = 3; // English
    s.csvSepIndex = 1; // ";"
    s.csvDecIndex = 0; // "."
}

void CSettings::SetGraphTheme(int theme)
{
    AppSettings& s = *m_settings;
    s.currentGraphTheme = theme;

    // Any other value keeps the user's own colours.
    if (theme >= 1 && theme <= GraphThemeCount) {
        // Themes count from 1 and the table from 0; the range check above keeps 0 and any unknown
        // stored number from indexing outside it.
        const GraphTheme& colours = GraphThemes[theme - 1];
        s.backgroundColor = colours.background;
        s.curveColor = colours.curve;
        // The second curve has the same green in each theme, which is why it is not a column of
        // the table.
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = colours.text;
        s.gridColor = colours.grid;
    }

    SetAlarmColours(s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.gridWidth = 1;
    s.textSize = 12;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
}

void CSettings::SetPdfDefaults()
{
    AppSettings& s = *m_settings;
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    SetAlarmColours(s.logPdfAlarmColorHH, s.logPdfAlarmColorH, s.logPdfAlarmColorL, s.logPdfAlarmColorLL);
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

QString CSettings::ColorToRgbText(const QColor& color)
{
    // The alpha part is dropped: QColor(255, 102, 102) gives "255,102,102".
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

bool CSettings::IsFirstRun(const AppSettings& settings)
{
    return settings.appVersion.isEmpty();
}

bool CSettings::StoreDefaultsOnFirstRun(MainWindow* mainWindow, AppSettings& settings, CFile& file)
{
    if (!IsFirstRun(settings))
        return false;
    {
        // The dialog writes into the caller's record through the pointer, so nothing has to be
        // copied back, and the inner block destroys it before the record is stored. The logger is
        // null on this path, so SetDefaults and what it calls must not use m_logger.
        CSettings dialog(mainWindow, &settings, nullptr);
        dialog.SetDefaults();
    }
    file.SaveSettings(settings);
    return true;
}
