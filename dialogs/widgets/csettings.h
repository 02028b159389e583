#pragma once

#include "settings/appsettings.h"
#include "dialogs/settingshost.h"
#include "loggers/headers/loggerentry.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>

#include <memory>

class CFile;
class CLoggerModel;
class QColor;
class QDateTime;
class QRect;
class QTimer;
class Ui_CSettings;

// The preferences dialog. It edits the settings record in place; its callers store the record
// after it closes. On the first start it is built without being shown, to put the factory
// values into the record. It also edits the PDF axis ranges of the chosen logger's model.
class CSettings : public QDialog
{
    Q_OBJECT
public:
    // The logger record is copied: the one-second loop may drop the original while the dialog
    // runs. The ranges are written into its model object only while that object still exists.
    // The host (not owned) is the window the dialog reaches.
    CSettings(CSettingsHost& host, AppSettings* settings, LoggerEntry* logger = nullptr);
    // With a host of its own (the main window's: CWindowSettingsHost), or without a window
    // (null).
    CSettings(std::unique_ptr<CSettingsHost> host, AppSettings* settings, LoggerEntry* logger = nullptr)
        : CSettings(nullptr, std::move(host), settings, logger)
    {
    }
    ~CSettings() override;

    // The form's size, which the dialog keeps where the screen has room for it.
    static constexpr int FormWidth = 673;
    static constexpr int FormHeight = 827;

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

    // One profile as an object of the exchange file, and back.
    static QJsonObject ProfileToJson(const ProfileEntry& profile);
    static ProfileEntry ProfileFromJson(const QJsonObject& object);

    // A first run is told by an empty "appVersion" alone.
    static bool IsFirstRun(const AppSettings& settings);
    // On a first run: applies the defaults through an unseen dialog and stores them. Returns
    // whether it did.
    static bool StoreDefaultsOnFirstRun(std::unique_ptr<CSettingsHost> host, AppSettings& settings, CFile& file);

    Ui_CSettings* Form() const { return ui; }

    // After the dialog closed, before the settings are stored: a changed user-administration
    // folder must be usable, and while the user administration is in force its change is an
    // administrator's, audited first. Otherwise the folder settings go back to what they were
    // when the dialog opened, and the reason is shown. False then.
    bool SettleUserAdminFolder();

public slots:
    // Shows the current time at the chosen zone.
    void Timer1Sec();
    // Rebuilds the profile list and selects row (-1: the last one).
    void UpdateProfiles(int row);

protected:
    // Grows the fixed-size dialog where a language's texts need taller rows.
    void showEvent(QShowEvent* event) override;
    // Where the dialog meets the user and the main window; tests replace them.
    virtual QColor ChooseColour(const QColor& initial);
    virtual QString ChooseFolder(const QString& caption, const QString& start);
    virtual QString ChooseOpenFile(const QString& caption, const QString& start, const QString& filter);
    virtual QString ChooseSaveFile(const QString& caption, const QString& filter);
    virtual void ShowMessage(const QString& text, bool warning);
    virtual void RebuildGraph();
    virtual void RefreshDataTable();
    // The graph's visible range for the record: left and right record indexes, top the lower
    // and bottom the upper value. False while there is no graph.
    virtual bool VisibleRecordRange(const LoggerEntry& record, QRect* range);
    // A change of the user-administration settings, with its audit text; the window decides.
    // Always allowed without one.
    virtual bool UserAdminSettingChange(const QString& auditText);

private slots:
    // General page
    void on_m_lineEditSettingsHomePath_editingFinished();
    void on_m_pushButtonHomePath_clicked();
    void on_m_radioButtonSubFolderNone_clicked();
    void on_m_radioButtonSubFolderDate_clicked();
    void on_m_radioButtonSubFolderDeviceName_clicked();
    void on_m_radioButtonSubFolderSerial_clicked();
    void on_m_radioButtonSubFolderDescription_clicked();
    void on_m_checkBoxDescriptionFileName_clicked();
    void on_m_comboBoxTimeZone_currentIndexChanged(int index);
    void on_m_comboBoxLanguage_currentIndexChanged(int index);
    void on_m_comboBoxTemperatureUnit_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index);
    void on_m_lineEditSettingsMktActivationEnergy_editingFinished();
    void on_m_comboBoxStartButtonDelay_currentIndexChanged(int index);
    void on_m_checkBoxAutoUpgradeDisable_clicked();
    void on_m_checkBoxSoundEnable_clicked();
    void on_m_checkBoxModeTemplateEnable_clicked();
    void on_m_checkBoxModeProfilesEnable_clicked();
    void on_m_checkBoxModeCalUpdateEnable_clicked();
    void on_m_checkBoxModeCalDateUpdateEnable_clicked();
    void on_m_checkBoxModeUserOffsetEnable_clicked();
    void on_m_checkBoxModeWYNEnable_clicked();
    void on_m_checkBoxModeUAEnable_clicked();
    void on_m_checkBoxUserMaintenance_clicked();
    void on_m_checkBoxSetTab_clicked();
    void on_m_comboBoxTab_currentIndexChanged(int index);
    void on_m_checkBoxAutoPmd_clicked();
    void on_m_checkBoxAutoTxt_clicked();
    void on_m_checkBoxAutoCsv_clicked();
    void on_m_checkBoxAutoPdf_clicked();
    void on_m_checkBoxAutoJpg_clicked();
    void on_m_checkBoxAutoOpenPdf_clicked();
    void on_m_checkBoxAddDateTimePmd_clicked();
    void on_m_checkBoxSettingsAutoReload_clicked();
    void on_m_checkBoxSettingsDoubleCheck_clicked();
    void on_m_checkBoxSettingsBeepButton_clicked();
    void on_m_checkBoxSettingsBeepAlarm_clicked();

    // Graph page
    void on_m_pushButtonBackgroundColor_clicked();
    void on_m_pushButtonCurveColor_clicked();
    void on_m_pushButtonCurveColor2_clicked();
    void on_m_pushButtonAlarmHHColor_clicked();
    void on_m_pushButtonAlarmHColor_clicked();
    void on_m_pushButtonAlarmLColor_clicked();
    void on_m_pushButtonAlarmLLColor_clicked();
    void on_m_pushButtonTextColor_clicked();
    void on_m_pushButtonGridColor_clicked();
    void on_m_spinBoxCurveWidth_valueChanged(int value);
    void on_m_spinBoxCurveWidth2_valueChanged(int value);
    void on_m_spinBoxAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxAlarmWidthLL_valueChanged(int value);
    void on_m_spinBoxTextSize_valueChanged(int value);
    void on_m_spinBoxGridWidth_valueChanged(int value);
    void on_m_comboBoxTheme_currentIndexChanged(int index);
    void on_m_checkBoxZoomFitToScreen_clicked();
    void on_m_checkBoxShowTitle_clicked();
    void on_m_checkBoxShowStatistics_clicked();
    void on_m_checkBoxShowStatisticsTable_clicked();
    void on_m_checkBoxShowLegends_clicked();
    void on_m_radioButtonShowLegendSerial_clicked();
    void on_m_radioButtonShowLegendDescription_clicked();
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleLines_clicked();
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_radioButtonStyleFilled_clicked();

    // Data page
    void on_m_checkBoxDataAddSpec_clicked();
    void on_m_checkBoxDataAddAlarms_clicked();
    void on_m_checkBoxDataAddStat_clicked();
    void on_m_checkBoxDataAddData_clicked();
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked();
    void on_m_checkBoxDataMultiLinkSyncTime_clicked();
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();

    // PDF page
    void on_m_pushButtonPdfCurveColor_clicked();
    void on_m_pushButtonPdfCurve2Color_clicked();
    void on_m_pushButtonLogPdfAlarmColorHH_clicked();
    void on_m_pushButtonLogPdfAlarmColorH_clicked();
    void on_m_pushButtonLogPdfAlarmColorL_clicked();
    void on_m_pushButtonLogPdfAlarmColorLL_clicked();
    void on_m_spinBoxPdfCurveWidth_valueChanged(int value);
    void on_m_spinBoxPdfCurve2Width_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value);
    void on_m_pushButtonLogPdfDefault_clicked();
    void on_m_checkBoxPdfAddData_clicked();
    void on_m_checkBoxPdfOpen_clicked();
    void on_m_checkBoxPdfAddMkt_clicked();
    void on_m_checkBoxManualRange1_clicked();
    void on_m_checkBoxManualRange2_clicked();
    void on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& value);
    void on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& value);
    void on_m_spinBoxPdfRangeMaxY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMaxY2_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY2_valueChanged(int value);
    void on_m_pushButtonPdfRangeGetFromGraph1_clicked();
    void on_m_pushButtonPdfRangeGetFromGraph2_clicked();

    // Calibration, User / Admin and Admin pages
    void on_m_lineEditSettingsCalHomePath_editingFinished();
    void on_m_pushButtonCalHomePath_clicked();
    void on_m_checkBoxRawData_clicked();
    void on_m_checkBoxExtBrute_clicked();
    void on_m_checkBoxForceLcdOn_clicked();
    void on_m_checkBoxCalAsFound_clicked();
    void on_m_radioButtonUALocal_clicked();
    void on_m_radioButtonUARemote_clicked();
    void on_m_lineEditUARemotePath_editingFinished();
    void on_m_pushButtonUAPath_clicked();
    void on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished();

    // Profiles page
    void on_m_listWidgetProfiles_currentRowChanged(int row);
    void on_m_lineEditProfilesName_editingFinished();
    void on_m_lineEditProfilesID_editingFinished();
    void on_m_lineEditProfilesTemplateFile_editingFinished();
    void on_m_pushButtonProfileColor_clicked();
    void on_m_pushButtonProfilePath_clicked();
    void on_m_pushButtonProfilesAdd_clicked();
    void on_m_pushButtonProfilesRemove_clicked();
    void on_m_pushButtonProfileExportAll_clicked();
    void on_m_pushButtonProfileImportAll_clicked();

private:
    // The PDF range record of one channel of the model object; null members where the model
    // has no such channel or is gone.
    struct PdfRange
    {
        quint8* on = nullptr;
        QDateTime* from = nullptr;
        QDateTime* to = nullptr;
        double* max = nullptr;
        double* min = nullptr;
    };
    PdfRange RangeOf(int channel) const;
    // A model code whose objects hold PDF ranges (p1Lcd, p1LcdRi, p1Ri, Tuvo).
    bool HasRangeModel() const;
    // Whether the record's second channel is humidity (p1LcdRi and p1Ri with the sensor).
    bool HasHumidity() const;
    void PrepareRanges();
    void ShowRanges();
    void SetRangeBounds();
    void StoreRangeDate(int channel, bool start, const QDateTime& value);
    void StoreRangeValue(int channel, bool maximum, int value);
    void GetRangeFromGraph(int channel);

    // Slot bodies that several controls share; the dialog's own widget writes never store.
    template <typename T, typename V>
    void Store(T& field, const V& value)
    {
        if (!m_filling)
            field = T(value);
    }
    template <typename T, typename V>
    void StoreAndRefresh(T& field, const V& value)
    {
        if (m_filling)
            return;
        field = T(value);
        RefreshDialog();
    }
    void SetSubFolder(quint8 kind);
    void SetAutomation(quint16 bit, bool on);
    void PickGraphColour(QColor& colour);
    void PickPdfColour(QColor& colour);
    void SetGraphWidth(int& field, int value);
    void SetGraphFlag(bool& flag, bool value);
    void SetAlarmStyle(int style);
    void SetDataSection(quint16 section, bool checked);
    void SetDataStatus(quint16 status);
    void SetPdfWidth(int& field, int value);
    void SetPdfStatus(quint16 bit, bool on);
    void SetModule(int& field, bool on);
    void PickFolder(QString& field, const char* caption);
    void SetUserAdminFolder(const QString& folder);
    ProfileEntry* CurrentProfile();

    // Both public constructors come here; ownHost, when given, is the host.
    CSettings(CSettingsHost* host, std::unique_ptr<CSettingsHost> ownHost, AppSettings* settings, LoggerEntry* logger);

    Ui_CSettings* ui = nullptr;
    std::unique_ptr<CSettingsHost> m_ownHost;
    CSettingsHost* m_host = nullptr; // null without a window
    QTimer* m_timer1Sec = nullptr;
    AppSettings* m_settings = nullptr;
    bool m_hasRecord = false;
    // The user-administration folder settings when the dialog opened.
    int m_openedUAEnable = 0;
    int m_openedRemoteUA = 0;
    QString m_openedPathUA;
    LoggerEntry m_record;              // copy of the record the dialog was opened with
    QPointer<CLoggerModel> m_model;    // its model object, null once it is gone
    quint16 m_versionWord = 0;
    bool m_filling = false;
    bool m_profileFilling = false;
    QTimeZone m_timeZone;
};
