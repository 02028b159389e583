/*
 * Writes fixed values straight into m_settings, for a full reset or for one graph theme.
 * SetDefaults calls SetGraphTheme for the graph's colours and widths and SetPdfDefaults for the
 * curves and alarms of the PDF, and sets the remaining fields itself. SetAlarmColours gives both
 * the same four colours through references.
 */
#include "dialogs/widgets/csettings.h"

#include "settings/appsettings.h"
#include "settings/settingsrules.h"

#include <QColor>

// The factory values and the graph's colour themes.

using namespace SettingsRules;

namespace {
// The colours a graph theme sets, for themes 1 (White), 2 (Grey) and 3 (Dark).
struct GraphTheme
{
    QColor background;
    QColor curve;
    QColor text;
    QColor grid;
};
// The order matters: theme n is read from entry n - 1, so theme 3 takes GraphThemes[2], with a
// black background and a yellow curve. GraphThemeCount follows the array's length, here 3.
const GraphTheme GraphThemes[] = {
    { QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), QColor(230, 230, 230) },
    { QColor(230, 230, 230), QColor(0, 0, 0), QColor(0, 0, 0), QColor(204, 204, 204) },
    { QColor(0, 0, 0), QColor(255, 255, 0), QColor(200, 200, 200), QColor(76, 76, 76) },
};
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

// HomePath, CalHomePath, the time zone and the module switches are not assigned here, so they are
// not among the values a reset replaces.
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

    // The other bits of pdfstatus stay as they were. The arithmetic is done in int, hence the cast
    // back to 16 bits.
    s.pdfstatus = quint16((s.pdfstatus | PdfAddData | PdfAddMkt) & ~PdfOpen);
    s.dataStatus = quint16(s.dataStatus | DataSectionMask | DataColouredBackground);
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;

    // The count goes to zero and each slot is cleared as well, so no old reading remains behind
    // the count.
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
        const GraphTheme& colours = GraphThemes[theme - 1];
        s.backgroundColor = colours.background;
        s.curveColor = colours.curve;
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = colours.text;
        s.gridColor = colours.grid;
    }

    // From here on the values are set for any theme number, 0 included, so choosing a theme also
    // replaces the alarm colours, the widths and the text size.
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
