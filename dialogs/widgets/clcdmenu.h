#pragma once

#include <QDialog>

struct LoggerEntry;

namespace Ui {
class CLcdMenu;
}

// Edits the display settings of a p1Lcd or p1LcdRi header: the LCD menu items, the display
// options and, for p1LcdRi, the temperature range of the logger's PDF graph. It copies the values
// out of the header when it opens; after an accepted exec() the caller writes GetMenuWord() and
// the PDF-range members into the header. The dialog itself writes nothing.
class CLcdMenu : public QDialog
{
    Q_OBJECT
public:
    // Bits of the LCD menu word.
    static constexpr quint16 MenuItems = 0x01FF;     // bits 0-8, one per menu check box
    static constexpr quint16 MenuAlarms = 0x0008;    // the "Alarms" menu item
    static constexpr quint16 AlwaysSet = 0x0200;     // bit 9, set in every word returned
    static constexpr quint16 KeptAsRead = 0x0C00;    // bits 10-11, not shown, returned as read
    static constexpr quint16 ShowTemp30s = 0x1000;
    static constexpr quint16 ShowAlarm = 0x2000;
    static constexpr quint16 AlternateTH = 0x4000;   // humidity loggers only; excludes HumBig
    static constexpr quint16 HumBig = 0x8000;        // humidity loggers only; excludes AlternateTH

    // The dialog stays without a parent, as the other top-level boxes of the program.
    CLcdMenu(QWidget* parent, LoggerEntry* entry);
    ~CLcdMenu() override;

    // The word from the check boxes, with bit 9 set and bits 10-11 as read; also held.
    quint16 GetMenuWord();
    // Shows the held values.
    void UpdateWidgets();

    LoggerEntry* m_entry = nullptr; // not owned
    bool m_filling = false;
    bool m_humidity = false;
    quint16 m_lcdMenu = 0;
    bool m_pdfRangeFull = false;
    bool m_pdfRangeSet = false;
    qint16 m_pdfRangeMin = 0; // whole degrees
    qint16 m_pdfRangeMax = 0;
    qint16 m_rangeHigh = 0;   // sensor range, whole degrees
    qint16 m_rangeLow = 0;

private slots:
    void on_m_pushButtonLcdMenu_clicked();
    void on_m_pushButtonLcdOption_clicked();
    void on_m_checkBoxLcdOptionShowAlarm_clicked();
    void on_m_checkBoxLcdOptionAlternateTH_clicked();
    void on_m_checkBoxLcdOptionHumBig_clicked();
    void on_m_checkBoxLcdOptionShowTemp30s_clicked();
    void on_m_radioButtonPdfRangeFull_clicked();
    void on_m_radioButtonPdfRangeAuto_clicked();
    void on_m_radioButtonPdfRangeSet_clicked();
    void on_m_spinBoxPdfRangeMax_valueChanged(int value);
    void on_m_spinBoxPdfRangeMin_valueChanged(int value);

private:
    bool HasPdfRange() const;
    quint16 MenuBoxBits() const;
    quint16 OptionBoxBits() const;
    // Takes the menu check boxes into the held word, so that a refresh that follows does not
    // undo what the user ticked there.
    void FoldMenuBoxes();
    void SetBit(quint16 mask, bool on);
    // One of the two humidity display options: ticking it clears the other.
    void TakeHumidityOption(bool on, quint16 mask, quint16 other);
    // The PDF range mode: Auto (neither flag), Full or Set.
    void ChoosePdfRange(bool full, bool set);

    Ui::CLcdMenu* ui = nullptr;
};
