#include "dialogs/widgets/csettings.h"

#include "base/cdialogservice.h"
#include "base/cclock.h"
#include "base/programtitle.h"
#include "base/widgets/screenfit.h"
#include "dialogs/settingshost.h"
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "settings/settingsrules.h"
#include "settings/timezones.h"
#include "ui_csettings.h"

#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

// The dialog's frame: building it, its size, the one load of every page, and where it meets the
// user and the main window. Each page's load and slots stand in a source of their own
// (csettings_general.cpp, csettings_graph.cpp, csettings_data.cpp, csettings_pdf.cpp with
// csettings_pdfranges.cpp, csettings_admin.cpp, csettings_profiles.cpp); the defaults and
// themes in csettings_defaults.cpp.

using namespace SettingsRules;

namespace {
const QString ButtonStyle = QStringLiteral("background-color: rgb(%1);");
} // namespace

CSettings::CSettings(CSettingsHost& host, AppSettings* settings, LoggerEntry* logger)
    : CSettings(&host, nullptr, settings, logger)
{
}

CSettings::CSettings(CSettingsHost* host, std::unique_ptr<CSettingsHost> ownHost, AppSettings* settings,
                     LoggerEntry* logger)
    : QDialog(nullptr)
    , m_ownHost(std::move(ownHost))
    , m_host(m_ownHost ? m_ownHost.get() : host)
    , m_settings(settings)
    , m_openedUAEnable(settings->modeUAEnable)
    , m_openedRemoteUA(settings->modeRemoteFilePathUA)
    , m_openedPathUA(settings->filePathUA)
{
    // 1. The form, the arguments, the filling flags.
    ui = new Ui_CSettings;
    m_filling = true;
    m_profileFilling = false;
    ui->setupUi(this);
    // The pages scroll up and down where the screen is lower than the form (see showEvent).
    for (int i = 0; i < ui->m_tabWidgetSettings->count(); ++i)
        ScreenFit::ScrollContents(ui->m_tabWidgetSettings->widget(i), Qt::Vertical);
    if (logger)
        OpenRecord(*logger);

    // 2. Window flags and title.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());

    // 3. Pages shown.
    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    ui->m_checkBoxSettingsBeepButton->hide();
    const auto removePage = [this](QWidget* page) {
        const int index = ui->m_tabWidgetSettings->indexOf(page);
        if (index >= 0)
            ui->m_tabWidgetSettings->removeTab(index);
    };
    removePage(ui->m_tabCalibration);
    removePage(ui->m_tabAdmin);
    if (!m_settings->modeWYNEnable && !m_settings->modeProfilesEnable)
        removePage(ui->m_tabProfiles);

    // 4. The program's zones, the stored one chosen: by the listed id of the same zone, or by
    // its own id where the platform lists none.
    ui->m_comboBoxTimeZone->clear();
    ui->m_comboBoxTimeZone->addItems(TimeZones::Offered(m_settings->timeZone));
    const int zoneIndex = ui->m_comboBoxTimeZone->findText(TimeZones::ProgramId(m_settings->timeZone), Qt::MatchExactly);
    if (zoneIndex >= 0)
        ui->m_comboBoxTimeZone->setCurrentIndex(zoneIndex);

    // 5. Start button delay.
    ui->m_comboBoxStartButtonDelay->clear();
    for (int seconds = 0; seconds <= 12; ++seconds)
        ui->m_comboBoxStartButtonDelay->addItem(QStringLiteral("%1").arg(seconds));

    // 6. The clock of the chosen zone.
    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, &QTimer::timeout, this, &CSettings::Timer1Sec);
    m_timer1Sec->start(1000);

    // 7. Combo items.
    ui->m_comboBoxTab->clear();
    ui->m_comboBoxTab->addItems({ tr("Configure"), tr("Graph"), tr("Data") });
    ui->m_comboBoxTheme->clear();
    ui->m_comboBoxTheme->addItems({ QStringLiteral("-"), tr("White"), tr("Grey"), tr("Dark") });
    ui->m_comboBoxLanguage->clear();
    ui->m_comboBoxLanguage->addItems(LanguageNames());
    ui->m_comboBoxTemperatureUnit->clear();
    ui->m_comboBoxTemperatureUnit->addItems({ tr("Celsius"), tr("Fahrenheit") });
    ui->m_comboBoxExcelCsvSeparator->clear();
    ui->m_comboBoxExcelCsvSeparator->addItems({ tr("Tab"), QStringLiteral(";"), QStringLiteral(","), tr("Space") });
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({ QStringLiteral("."), QStringLiteral(",") });

    // 8. Hidden controls.
    ui->m_checkBoxSoundEnable->hide();

    // 9. PDF ranges of the record.
    WriteAutomaticRangesToModel();

    // 10.
    if (!m_settings->modeUAEnable)
        removePage(ui->m_tabUserAdmin);

    // 11. Every page from the record.
    RefreshDialog();
}

// The form's fixed size holds the English texts. The taller rows of the Chinese and Japanese
// fonts would squeeze a group below its contents (the form lets groups shrink to a set minimum)
// until texts are cut, so the groups keep their contents' height and the page grows. Likewise
// a label given a least width keeps at least its text's width when a translation is longer, and
// the dialog grows as wide as its pages ask. It is never taller than the room its screen has (the
// form's height is more than a laptop's screen shows): its pages scroll instead.
// Measured when shown, with the style and the fonts in place.
void CSettings::showEvent(QShowEvent* event)
{
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        if (group->minimumHeight() > 0)
            group->setMinimumHeight(std::max(group->minimumHeight(), group->minimumSizeHint().height()));
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->minimumWidth() > 0 && !label->wordWrap())
            label->setMinimumWidth(std::max(label->minimumWidth(), label->minimumSizeHint().width()));
    }
    setMinimumSize(0, 0);
    // Pages not on show kept the least sizes they had before; each is measured with its texts.
    ScreenFit::MeasureAgain(this);
    const QSize form(FormWidth, FormHeight);
    const QSize fitted = ScreenFit::Bounded(this, form.expandedTo(QSize(minimumSizeHint().width(), 0)));
    if (fitted != size() || minimumSize() != fitted)
        setFixedSize(fitted);
    QDialog::showEvent(event);
}

CSettings::~CSettings()
{
    delete ui;
}

// --- the one load ----------------------------------------------------------------------------

void CSettings::RefreshDialog()
{
    m_filling = true;
    // The General page first: the PDF page's labels follow its unit.
    LoadGeneralPage();
    LoadGraphPage();
    LoadDataPage();
    LoadPdfPage();
    LoadCalibrationPage();
    LoadUserAdminPage();
    LoadAdminPage();
    UpdateProfiles(-1);
    m_filling = false;
}

void CSettings::PaintColourButtons(std::initializer_list<std::pair<QPushButton*, const QColor*>> buttons)
{
    for (const auto& [button, colour] : buttons)
        button->setStyleSheet(ButtonStyle.arg(ColorToRgbText(*colour)));
}

QString CSettings::ColorToRgbText(const QColor& color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

void CSettings::Timer1Sec()
{
    if (m_timeZone.isValid())
        ui->m_labelTimeZoneCurrentTime->setText(ZoneClockText(m_timeZone, CClock::NowUtc()));
}

// --- where the dialog meets the user and the main window ----------------------------------------

QColor CSettings::ChooseColour(const QColor& initial)
{
    return QColorDialog::getColor(initial, this, QString());
}

QString CSettings::ChooseFolder(const QString& caption, const QString& start)
{
    return CDialogService::Get().ChooseFolder({ caption, start, QString() });
}

QString CSettings::ChooseOpenFile(const QString& caption, const QString& start, const QString& filter)
{
    return CDialogService::Get().ChooseOpenFile({ caption, start, filter });
}

QString CSettings::ChooseSaveFile(const QString& caption, const QString& filter)
{
    return CDialogService::Get().ChooseSaveFile({ caption, QString(), filter });
}

void CSettings::ShowMessage(const QString& text, bool warning)
{
    if (warning)
        CDialogService::WarningBox(ProgramTitle(), text);
    else
        CDialogService::InformationBox(ProgramTitle(), text);
}

void CSettings::RebuildGraph()
{
    if (m_host)
        m_host->RebuildGraph();
}

void CSettings::RefreshDataTable()
{
    if (m_host)
        m_host->RefreshDataTable();
}

bool CSettings::VisibleRecordRange(const LoggerEntry& record, QRect* range)
{
    return m_host && m_host->VisibleRecordRange(record, range);
}

bool CSettings::UserAdminSettingChange(const QString& auditText)
{
    return !m_host || m_host->UserAdminSettingChange(auditText);
}

// --- shared slot bodies --------------------------------------------------------------------------

void CSettings::PickFolder(QString& field, const char* caption)
{
    if (m_filling)
        return;
    const QString folder = ChooseFolder(tr(caption).arg(QLatin1String(PemtoProgramName)), field);
    if (folder.isEmpty())
        return;
    field = folder;
    RefreshDialog();
}

// --- first run ---------------------------------------------------------------------------------

bool CSettings::IsFirstRun(const AppSettings& settings)
{
    return settings.appVersion.isEmpty();
}

bool CSettings::StoreDefaultsOnFirstRun(std::unique_ptr<CSettingsHost> host, AppSettings& settings, CFile& file)
{
    if (!IsFirstRun(settings))
        return false;
    {
        CSettings dialog(std::move(host), &settings, nullptr);
        dialog.SetDefaults();
    }
    file.SaveSettings(settings);
    return true;
}

int CSettings::GmtCode(const QTimeZone& zone, const QDateTime& atUtc)
{
    return Gmt(zone, atUtc).code;
}
