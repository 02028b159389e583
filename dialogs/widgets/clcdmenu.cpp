/*
 * Turns the bits of an LCD menu word into check boxes and back, and edits a PDF temperature range
 * for the one model that keeps it. The constructor copies the header's values into members, and
 * UpdateWidgets shows those members. The click handlers first fold the menu boxes into the held
 * word, then change their own part of it and refresh the boxes where another one is affected.
 * m_filling is raised during a refresh, so that signals caused by the program's own changes are
 * ignored. GetMenuWord rebuilds the word from the boxes for the caller.
 */
#include "dialogs/widgets/clcdmenu.h"

#include "loggers/headers/loggerentry.h"
#include "base/programtitle.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"

#include "ui_clcdmenu.h"

namespace {
// Each check box with its bit of the menu word.
struct BoxBit
{
    QCheckBox* Ui_CLcdMenu::*box;
    quint16 mask;
};

// The masks of this table add up to 0x01FF, the value of MenuItems, which FoldMenuBoxes clears
// before it puts the ticked bits in. A box added here needs its bit in MenuItems too, or unticking
// it would not clear the bit.
const BoxBit MenuBoxes[] = {
    { &Ui_CLcdMenu::m_checkBoxLcdMenuCurrentValue, 0x0001 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuStat, 0x0002 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuMkt, 0x0004 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuAlarm, CLcdMenu::MenuAlarms },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuNbRecords, 0x0010 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuTime, 0x0020 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuBattery, 0x0040 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuSerial, 0x0080 },
    { &Ui_CLcdMenu::m_checkBoxLcdMenuConf, 0x0100 },
};

const BoxBit OptionBoxes[] = {
    { &Ui_CLcdMenu::m_checkBoxLcdOptionShowTemp30s, CLcdMenu::ShowTemp30s },
    { &Ui_CLcdMenu::m_checkBoxLcdOptionShowAlarm, CLcdMenu::ShowAlarm },
    { &Ui_CLcdMenu::m_checkBoxLcdOptionAlternateTH, CLcdMenu::AlternateTH },
    { &Ui_CLcdMenu::m_checkBoxLcdOptionHumBig, CLcdMenu::HumBig },
};

// The table is taken by reference so that its length N is known and the loop covers it whole. With
// only the current value and the time ticked the result is 0x0001 | 0x0020 = 0x0021.
template <size_t N>
quint16 Bits(const Ui_CLcdMenu& ui, const BoxBit (&boxes)[N])
{
    quint16 word = 0;
    for (const BoxBit& b : boxes)
        if ((ui.*b.box)->isChecked())
            word |= b.mask;
    return word;
}
} // namespace

CLcdMenu::CLcdMenu(QWidget*, LoggerEntry* entry)
    : QDialog(nullptr)
    , m_entry(entry)
    , ui(new Ui::CLcdMenu)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());

    m_filling = false;
    m_humidity = false;
    m_lcdMenu = 0;
    // Without an entry, or with another model, neither branch runs and the dialog shows an empty
    // word and zero ranges.
    if (m_entry && m_entry->m_modelCode == Cp1LcdRi::kModelCode && m_entry->ModelAs<Cp1LcdRi>()) {
        const P1LcdRiConfigBlock& h = m_entry->ModelAs<Cp1LcdRi>()->Pemto;
        m_lcdMenu = h.LcdMenu();
        m_humidity = h.StatusBit(P1LcdRiConfigBlock::kStatusIntHum);
        m_pdfRangeFull = h.StatusBit(P1LcdRiConfigBlock::kStatusPdfFullRange);
        m_pdfRangeSet = h.Status2Bit(P1LcdRiConfigBlock::kStatus2PdfSetRange);
        m_pdfRangeMax = h.PdfRangeMax();
        m_pdfRangeMin = h.PdfRangeMin();
        m_rangeHigh = h.Channel().RangeMax();
        m_rangeLow = h.Channel().RangeMin();
    } else if (m_entry && m_entry->m_modelCode == Cp1Lcd::kModelCode && m_entry->ModelAs<Cp1Lcd>()) {
        const P1LcdConfigBlock& h = m_entry->ModelAs<Cp1Lcd>()->Pemto;
        m_lcdMenu = h.LcdMenu();
        // Nothing chosen under "PDF Ranges" is kept for this model: the range stays automatic
        // over the sensor range and the group cannot be used.
        m_rangeHigh = h.Channel().RangeMax();
        m_rangeLow = h.Channel().RangeMin();
        m_pdfRangeMax = m_rangeHigh;
        m_pdfRangeMin = m_rangeLow;
    }
    ui->groupBox_3->setEnabled(HasPdfRange());
    UpdateWidgets();
}

CLcdMenu::~CLcdMenu()
{
    delete ui;
}

bool CLcdMenu::HasPdfRange() const
{
    return m_entry && m_entry->m_modelCode == Cp1LcdRi::kModelCode;
}

quint16 CLcdMenu::MenuBoxBits() const
{
    return Bits(*ui, MenuBoxes);
}

quint16 CLcdMenu::OptionBoxBits() const
{
    return Bits(*ui, OptionBoxes);
}

void CLcdMenu::FoldMenuBoxes()
{
    // Held 0x2209 with only the first menu box ticked: the low nine bits are cleared to 0x2200,
    // then 0x0001 goes in, which gives 0x2201. The option bits come through unchanged.
    m_lcdMenu = quint16((m_lcdMenu & ~MenuItems) | MenuBoxBits());
}

void CLcdMenu::SetBit(quint16 mask, bool on)
{
    m_lcdMenu = on ? quint16(m_lcdMenu | mask) : quint16(m_lcdMenu & ~mask);
}

quint16 CLcdMenu::GetMenuWord()
{
    // Only bits 10-11 are taken from the held word, the rest comes from the boxes. Held 0x0400
    // with the current value and the alarm display ticked gives 0x0200 | 0x0400 | 0x0001 | 0x2000
    // = 0x2601.
    m_lcdMenu = quint16(AlwaysSet | (m_lcdMenu & KeptAsRead) | MenuBoxBits() | OptionBoxBits());
    return m_lcdMenu;
}

void CLcdMenu::UpdateWidgets()
{
    m_filling = true;
    // A disabled box is still ticked from the word and still read by GetMenuWord, so a logger
    // without humidity keeps the bits it came with.
    ui->m_checkBoxLcdOptionAlternateTH->setEnabled(m_humidity);
    ui->m_checkBoxLcdOptionHumBig->setEnabled(m_humidity);
    for (const BoxBit& b : MenuBoxes)
        (ui->*b.box)->setChecked(m_lcdMenu & b.mask);
    for (const BoxBit& b : OptionBoxes)
        (ui->*b.box)->setChecked(m_lcdMenu & b.mask);

    if (HasPdfRange()) {
        if (m_pdfRangeFull)
            ui->m_radioButtonPdfRangeFull->setChecked(true);
        if (!m_pdfRangeFull && !m_pdfRangeSet)
            ui->m_radioButtonPdfRangeAuto->setChecked(true);
        if (m_pdfRangeSet)
            ui->m_radioButtonPdfRangeSet->setChecked(true);
        ui->m_spinBoxPdfRangeMax->setEnabled(m_pdfRangeSet);
        ui->m_spinBoxPdfRangeMin->setEnabled(m_pdfRangeSet);
        // The limits go in before the values, because a spin box clamps a value to its range. Each
        // limit comes from the other bound, so the maximum stays at least one degree above the
        // minimum: with a minimum of 2 and a sensor maximum of 70 this box runs from 3 to 70.
        ui->m_spinBoxPdfRangeMax->setRange(m_pdfRangeMin + 1, m_rangeHigh);
        ui->m_spinBoxPdfRangeMin->setRange(m_rangeLow, m_pdfRangeMax - 1);
        ui->m_spinBoxPdfRangeMax->setValue(m_pdfRangeMax);
        ui->m_spinBoxPdfRangeMin->setValue(m_pdfRangeMin);
    }
    m_filling = false;
}

void CLcdMenu::on_m_pushButtonLcdMenu_clicked()
{
    FoldMenuBoxes();
    // Switches on the nine menu items and leaves the options alone: 0x2001 becomes 0x23FF.
    m_lcdMenu |= MenuItems | AlwaysSet;
    UpdateWidgets();
}

void CLcdMenu::on_m_pushButtonLcdOption_clicked()
{
    FoldMenuBoxes();
    // Clears both humidity options and keeps ShowTemp30s and the menu items: 0xD201 is cut to
    // 0x1201 and ends as 0x3201.
    m_lcdMenu = quint16((m_lcdMenu & ~(AlternateTH | HumBig | ShowAlarm)) | AlwaysSet | ShowAlarm);
    UpdateWidgets();
}

void CLcdMenu::on_m_checkBoxLcdOptionShowAlarm_clicked()
{
    if (m_filling)
        return;
    FoldMenuBoxes();
    const bool on = ui->m_checkBoxLcdOptionShowAlarm->isChecked();
    SetBit(ShowAlarm, on);
    // Switching alarms on touches no other box, so only the off case needs a refresh.
    if (!on) {
        // Without alarms on the display the menu item that shows them goes too.
        SetBit(MenuAlarms, false);
        UpdateWidgets();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionAlternateTH_clicked()
{
    TakeHumidityOption(ui->m_checkBoxLcdOptionAlternateTH->isChecked(), AlternateTH, HumBig);
}

void CLcdMenu::on_m_checkBoxLcdOptionHumBig_clicked()
{
    TakeHumidityOption(ui->m_checkBoxLcdOptionHumBig->isChecked(), HumBig, AlternateTH);
}

void CLcdMenu::TakeHumidityOption(bool on, quint16 mask, quint16 other)
{
    if (m_filling)
        return;
    FoldMenuBoxes();
    SetBit(mask, on);
    if (on) {
        SetBit(other, false);
        UpdateWidgets();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionShowTemp30s_clicked()
{
    if (m_filling)
        return;
    FoldMenuBoxes();
    SetBit(ShowTemp30s, ui->m_checkBoxLcdOptionShowTemp30s->isChecked());
    UpdateWidgets();
}

void CLcdMenu::on_m_radioButtonPdfRangeFull_clicked()
{
    ChoosePdfRange(true, false);
}

void CLcdMenu::on_m_radioButtonPdfRangeAuto_clicked()
{
    ChoosePdfRange(false, false);
}

void CLcdMenu::on_m_radioButtonPdfRangeSet_clicked()
{
    ChoosePdfRange(false, true);
}

void CLcdMenu::ChoosePdfRange(bool full, bool set)
{
    if (m_filling)
        return;
    FoldMenuBoxes();
    m_pdfRangeFull = full;
    m_pdfRangeSet = set;
    UpdateWidgets();
}

void CLcdMenu::on_m_spinBoxPdfRangeMax_valueChanged(int value)
{
    // A value that does not stay above the minimum is not taken over. An accepted one moves the
    // other box's upper limit: a maximum of 25 lets the minimum go up to 24.
    if (m_filling || value <= m_pdfRangeMin)
        return;
    m_pdfRangeMax = qint16(value);
    ui->m_spinBoxPdfRangeMin->setRange(m_rangeLow, value - 1);
}

void CLcdMenu::on_m_spinBoxPdfRangeMin_valueChanged(int value)
{
    if (m_filling || value >= m_pdfRangeMax)
        return;
    m_pdfRangeMin = qint16(value);
    ui->m_spinBoxPdfRangeMax->setRange(value + 1, m_rangeHigh);
}
