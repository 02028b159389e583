#!/usr/bin/env python3
"""Writes dialogs/widgets/csettings.ui, the designer file of the preferences dialog, from the page
descriptions below. Eight pages of regular rows (colour buttons, spin boxes, labelled fields)
are easier to keep right as tables than as hand-edited XML.

Usage: tools/make_settings_ui.py [path of csettings.ui]
"""
import os
import sys
import xml.etree.ElementTree as ET

MAX = 16777215


def el(tag, text=None, **attrs):
    e = ET.Element(tag, {k: str(v) for k, v in attrs.items()})
    if text is not None:
        e.text = str(text)
    return e


def prop(name, value_el, stdset=None):
    p = el("property", name=name)
    if stdset is not None:
        p.set("stdset", stdset)
    p.append(value_el)
    return p


def string(text, notr=False):
    e = el("string", text)
    if notr:
        e.set("notr", "true")
    return e


def size(w, h):
    s = el("size")
    s.append(el("width", w))
    s.append(el("height", h))
    return s


def policy(h, v):
    s = el("sizepolicy", hsizetype=h, vsizetype=v)
    s.append(el("horstretch", 0))
    s.append(el("verstretch", 0))
    return s


class W:
    """A widget: class, object name, properties (name -> element), an optional layout."""

    def __init__(self, cls, name, *props, layout=None, pages=None, attrs=None):
        self.cls, self.name, self.props = cls, name, list(props)
        self.layout, self.pages, self.attrs = layout, pages or [], attrs or []

    def xml(self):
        e = el("widget", **{"class": self.cls, "name": self.name})
        for a in self.attrs:
            e.append(a)
        for p in self.props:
            e.append(p)
        if self.layout is not None:
            e.append(self.layout.xml())
        for page in self.pages:
            e.append(page.xml())
        return e


class Spacer:
    count = 0

    def __init__(self, vertical=True, w=20, h=20, kind="Expanding"):
        Spacer.count += 1
        self.name = "spacer_%d" % Spacer.count
        self.vertical, self.w, self.h, self.kind = vertical, w, h, kind

    def xml(self):
        e = el("spacer", name=self.name)
        e.append(prop("orientation", el("enum", "Qt::Vertical" if self.vertical else "Qt::Horizontal")))
        if self.kind != "Expanding":
            e.append(prop("sizeType", el("enum", "QSizePolicy::" + self.kind)))
        e.append(prop("sizeHint", size(self.w, self.h), stdset="0"))
        return e


class Grid:
    def __init__(self, name, items, rowstretch=None, aligned=None):
        self.name, self.items = name, items  # (row, column, rowspan, colspan, thing)
        self.rowstretch = rowstretch
        self.aligned = aligned or {}  # (row, column) -> alignment of that item

    def xml(self):
        e = el("layout", **{"class": "QGridLayout", "name": self.name})
        if self.rowstretch:
            e.set("rowstretch", self.rowstretch)
        for row, col, rs, cs, thing in self.items:
            item = el("item", row=row, column=col)
            if (row, col) in self.aligned:
                item.set("alignment", self.aligned[(row, col)])
            if rs != 1:
                item.set("rowspan", str(rs))
            if cs != 1:
                item.set("colspan", str(cs))
            item.append(thing.xml())
            e.append(item)
        return e


class Box:
    def __init__(self, cls, name, things):
        self.cls, self.name, self.things = cls, name, things

    def xml(self):
        e = el("layout", **{"class": self.cls, "name": self.name})
        for thing in self.things:
            item = el("item")
            item.append(thing.xml())
            e.append(item)
        return e


def V(name, things):
    return Box("QVBoxLayout", name, things)


def H(name, things):
    return Box("QHBoxLayout", name, things)


# --- widget kinds --------------------------------------------------------------------------

def text(t):
    return prop("text", string(t))


def minw(w, h=0):
    return prop("minimumSize", size(w, h))


def maxsize(w, h):
    return prop("maximumSize", size(w, h))


def sp(h, v):
    return prop("sizePolicy", policy(h, v))


def label(name, t, *p):
    return W("QLabel", name, text(t), *p)


def check(name, t, *p):
    return W("QCheckBox", name, text(t), *p)


def radio(name, t, *p):
    return W("QRadioButton", name, text(t), *p)


def button(name, t, *p):
    return W("QPushButton", name, text(t), *p)


def combo(name, *p):
    return W("QComboBox", name, *p)


def edit(name, *p):
    return W("QLineEdit", name, *p)


def spin(name, lo, hi, *p, value=None):
    props = [sp("Fixed", "Fixed"), prop("minimum", el("number", lo)), prop("maximum", el("number", hi))]
    if value is not None:
        props.append(prop("value", el("number", value)))
    return W("QSpinBox", name, *props, *p)


def colour_button(name):
    return W("QPushButton", name, sp("Fixed", "Fixed"), prop("styleSheet", string("")), text(""))


def hline(name):
    return W("QFrame", name, prop("frameShape", el("enum", "QFrame::HLine")),
             prop("frameShadow", el("enum", "QFrame::Sunken")))


def group(name, title, layout, *p):
    return W("QGroupBox", name, prop("title", string(title)), *p, layout=layout)


def page(name, title, layout):
    return W("QWidget", name, layout=layout,
             attrs=[_attr("title", title)])


def _attr(name, t):
    a = el("attribute", name=name)
    a.append(string(t))
    return a


def icon(path):
    i = el("iconset")
    i.append(el("normaloff", path))
    return prop("icon", i)


RIGHT = prop("alignment", el("set", "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"))
W128 = minw(128)

# --- page General ----------------------------------------------------------------------------

defaults = group("groupBox", "Defaults Settings", Grid("gridLayout_3", [
    (0, 0, 1, 1, label("label", "Home Path", W128)),
    (0, 1, 1, 3, H("horizontalLayout", [edit("m_lineEditSettingsHomePath"),
                                         button("m_pushButtonHomePath", "...")])),
    (1, 0, 1, 1, label("timeZoneLabel_6", "Create sub-folder by:", W128)),
    (1, 1, 1, 1, radio("m_radioButtonSubFolderNone", "None")),
    (2, 1, 1, 1, radio("m_radioButtonSubFolderDate", "Date (yyyymmdd)")),
    (3, 1, 1, 1, radio("m_radioButtonSubFolderDeviceName", "Device Name")),
    (4, 1, 1, 1, radio("m_radioButtonSubFolderSerial", "Serial Number")),
    (5, 1, 1, 1, radio("m_radioButtonSubFolderDescription", "Description")),
    (5, 2, 1, 2, check("m_checkBoxDescriptionFileName", "Set file name after separator '|'")),
    (6, 0, 1, 1, label("timeZoneLabel", "Time Zone:", W128)),
    # The zone list holds long names: the combo does not widen to the longest one.
    (6, 1, 1, 1, combo("m_comboBoxTimeZone", sp("Expanding", "Fixed"),
                       prop("sizeAdjustPolicy", el("enum", "QComboBox::AdjustToMinimumContentsLengthWithIcon")),
                       prop("minimumContentsLength", el("number", 12)))),
    (6, 2, 1, 1, label("timeZoneLabel_2", "Language:", RIGHT)),
    (6, 3, 1, 1, combo("m_comboBoxLanguage", sp("Expanding", "Fixed"))),
    (7, 0, 1, 4, label("m_labelTimeZoneDescription",
                       "<html><head/><body><p>Eastern Time - Ontario &amp; Quebec - most locations</p></body></html>")),
    (8, 0, 1, 4, label("m_labelTimeZoneCurrentTime", "Current Time at specified location:")),
    (9, 0, 1, 1, label("timeZoneLabel_3", "Temperature Unit:", W128)),
    (9, 1, 1, 1, combo("m_comboBoxTemperatureUnit", sp("Minimum", "Fixed"))),
    (10, 0, 1, 1, label("timeZoneLabel_4", "Excel CSV Separator:", W128)),
    (10, 1, 1, 1, combo("m_comboBoxExcelCsvSeparator")),
    (10, 2, 1, 1, label("label_14", "Excel Decimal:", RIGHT)),
    (10, 3, 1, 1, combo("m_comboBoxExcelCsvDecimal")),
    (11, 0, 1, 1, label("timeZoneLabel_5", "MKT Activation Energy (kJ/mol):", W128)),
    (11, 1, 1, 1, edit("m_lineEditSettingsMktActivationEnergy", sp("Fixed", "Fixed"), maxsize(100, MAX))),
    (12, 0, 1, 1, label("label_24", "Start Button Delay (sec.)")),
    (12, 1, 1, 1, combo("m_comboBoxStartButtonDelay")),
    (13, 0, 1, 1, check("m_checkBoxSoundEnable", "Sound Enable")),
    (13, 1, 1, 3, check("m_checkBoxAutoUpgradeDisable", "Auto. Upgrade Disable")),
    (14, 0, 1, 4, Grid("gridLayout_modules", [
        (0, 0, 1, 1, check("m_checkBoxModeTemplateEnable", "Template Button Module")),
        (0, 1, 1, 1, check("m_checkBoxModeProfilesEnable", "Profiles")),
        (1, 0, 1, 1, check("m_checkBoxModeCalUpdateEnable", "Calibration Update Module")),
        (1, 1, 1, 1, check("m_checkBoxModeCalDateUpdateEnable", "Calibration Date Update Module")),
        (2, 0, 1, 1, check("m_checkBoxModeUserOffsetEnable", "User Offset Module")),
        (2, 1, 1, 1, check("m_checkBoxModeWYNEnable", "WYN mode")),
        (3, 0, 1, 1, check("m_checkBoxModeUAEnable", "21CFR part 11")),
        (3, 1, 1, 1, check("m_checkBoxUserMaintenance", "User Maintenance Mode")),
    ])),
]), sp("Preferred", "Preferred"), minw(0, 250))

detection = group("groupBox_2", "On Logger Detection", Grid("gridLayout_4", [
    (0, 0, 1, 1, check("m_checkBoxSetTab", "Set Tab")),
    (0, 1, 1, 1, combo("m_comboBoxTab", sp("Expanding", "Fixed"))),
    (1, 0, 1, 2, check("m_checkBoxAddDateTimePmd", "Add date and time to file name.")),
    (2, 0, 1, 2, hline("line_2")),
    (3, 0, 1, 1, check("m_checkBoxAutoPmd", "Save PMD")),
    (4, 0, 1, 1, check("m_checkBoxAutoTxt", "Save TXT")),
    (5, 0, 1, 1, check("m_checkBoxAutoCsv", "Save CSV")),
    (6, 0, 1, 1, check("m_checkBoxAutoPdf", "Save PDF")),
    (6, 1, 1, 1, check("m_checkBoxAutoOpenPdf", "Open PDF")),
    (7, 0, 1, 1, check("m_checkBoxAutoJpg", "Save JPG")),
]))

logger = group("groupBox_9", "Logger", V("verticalLayout_2", [
    check("m_checkBoxSettingsAutoReload", "Auto Reload"),
    check("m_checkBoxSettingsBeepButton", "Beep Button"),
    check("m_checkBoxSettingsBeepAlarm", "Beep Alarm"),
    check("m_checkBoxSettingsDoubleCheck", "Double Check"),
    Spacer(),
]), sp("Preferred", "Preferred"),
    prop("alignment", el("set", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop")))

general = page("m_tabGeneral", "General", Grid("gridLayout_2", [
    (0, 0, 1, 2, defaults),
    (1, 0, 1, 1, detection),
    (1, 1, 1, 1, logger),
    (2, 0, 1, 2, Spacer()),
]))

# --- page Graph ------------------------------------------------------------------------------


def caption(name, t):
    return label(name, t, sp("Expanding", "Preferred"), minw(256))


GRAPH_ROWS = [
    ("label_8", "Background", "m_pushButtonBackgroundColor", None),
    ("m_labelGraphCurve", "Curve", "m_pushButtonCurveColor", ("m_spinBoxCurveWidth", 1, 99, None)),
    ("m_labelGraphCurve2", "Curve #2", "m_pushButtonCurveColor2", ("m_spinBoxCurveWidth2", 1, 99, None)),
    ("label_4", "Very high alarm", "m_pushButtonAlarmHHColor", ("m_spinBoxAlarmWidthHH", 0, 99, None)),
    ("label_5", "High alarm", "m_pushButtonAlarmHColor", ("m_spinBoxAlarmWidthH", 0, 99, None)),
    ("label_6", "Low alarm", "m_pushButtonAlarmLColor", ("m_spinBoxAlarmWidthL", 0, 99, None)),
    ("label_7", "Very low alarm", "m_pushButtonAlarmLLColor", ("m_spinBoxAlarmWidthLL", 0, 99, None)),
    ("label_9", "Text", "m_pushButtonTextColor", ("m_spinBoxTextSize", 8, 20, 12)),
    ("label_10", "Grid", "m_pushButtonGridColor", ("m_spinBoxGridWidth", 0, 99, None)),
]


def colour_grid(name, rows, extra):
    items = []
    for r, (lab, t, btn, sb) in enumerate(rows):
        items.append((r, 0, 1, 1, caption(lab, t)))
        items.append((r, 1, 1, 1, colour_button(btn)))
        if sb:
            items.append((r, 2, 1, 1, spin(sb[0], sb[1], sb[2], value=sb[3])))
    return Grid(name, items + extra(len(rows)))


graph_grid = colour_grid("gridLayout_6", GRAPH_ROWS, lambda n: [
    (n, 0, 1, 1, label("label_2", "Theme")),
    (n, 1, 1, 2, combo("m_comboBoxTheme", minw(124))),
])

picture_button = lambda name, pic: W(
    "QPushButton", name, sp("Fixed", "Fixed"), minw(111, 82),
    prop("autoFillBackground", el("bool", "false")),
    prop("styleSheet", string("border-image: url(:/Pictures/%s);" % pic)), text(""),
    prop("checkable", el("bool", "false")))

graph_box = group("groupBox_3", "Color / Width / Themes", V("verticalLayout_3", [
    graph_grid,
    Spacer(True, 20, 12, "Fixed"),
    check("m_checkBoxZoomFitToScreen", "Zoom fit to screen"),
    check("m_checkBoxShowTitle", "Show Title"),
    check("m_checkBoxShowStatistics", "Show Statistics"),
    check("m_checkBoxShowStatisticsTable", "Show Statistics Table"),
    H("horizontalLayout_2", [
        check("m_checkBoxShowLegends", "Show legends"),
        radio("m_radioButtonShowLegendSerial", "Serial Number (multi-link)"),
        radio("m_radioButtonShowLegendDescription", "Description"),
        Spacer(False),
    ]),
    Spacer(True, 20, 12, "Fixed"),
    Grid("gridLayout_7", [
        (0, 0, 1, 1, picture_button("m_pushButtonAlarmStyleLines", "alarmLine.png")),
        (0, 1, 1, 1, picture_button("m_pushButtonAlarmStyleFilled", "alarmFill.png")),
        (0, 2, 1, 1, Spacer(False)),
        (1, 0, 1, 1, radio("m_radioButtonStyleLines", "Style Lines",
                           prop("checked", el("bool", "false")),
                           prop("autoExclusive", el("bool", "false")))),
        (1, 1, 1, 1, radio("m_radioButtonStyleFilled", "Style Filled",
                           prop("autoExclusive", el("bool", "false")))),
    ]),
    Spacer(),
]))

graph = page("m_tabGraph", "Graph", Grid("gridLayout_5", [(0, 0, 1, 1, graph_box)]))

# --- page Data -------------------------------------------------------------------------------


def indent(name):
    return label(name, "", sp("Fixed", "Preferred"), minw(10), maxsize(10, MAX))


data_box = group("groupBox_6", "Data Options:", Grid("gridLayout_9", [
    (0, 0, 1, 2, check("m_checkBoxDataAddSpec", "Add Specifications")),
    (1, 0, 1, 2, check("m_checkBoxDataAddAlarms", "Add Alarms")),
    (2, 0, 1, 2, check("m_checkBoxDataAddStat", "Add Statistics")),
    (3, 0, 1, 2, check("m_checkBoxDataAddData", "Add Data")),
    (4, 0, 1, 1, indent("label_15")),
    (4, 1, 1, 1, radio("m_radioButtonDataBlack", "Colors Off")),
    (5, 0, 1, 1, indent("label_19")),
    (5, 1, 1, 1, radio("m_radioButtonDataTextColor", "Colored text")),
    (6, 0, 1, 1, indent("label_20")),
    (6, 1, 1, 1, radio("m_radioButtonDataBackgroundColor", "Colored background")),
    (7, 0, 1, 2, hline("line")),
    (8, 0, 1, 2, check("m_checkBoxDataMultiLinkSyncTime", "Multi-link sync. on date and time")),
    (9, 0, 1, 2, check("m_checkBoxDataMultiLinkSyncFirstRec", "Multi-link sync. from first record")),
]))

data = page("m_tabData", "Data", V("verticalLayout_4", [data_box, Spacer()]))

# --- page PDF --------------------------------------------------------------------------------

PDF_ROWS = [
    ("label_11", "Curve", "m_pushButtonPdfCurveColor", ("m_spinBoxPdfCurveWidth", 1, 99, None)),
    ("label_13", "Curve #2", "m_pushButtonPdfCurve2Color", ("m_spinBoxPdfCurve2Width", 1, 99, None)),
    ("label_12", "Very high alarm", "m_pushButtonLogPdfAlarmColorHH", ("m_spinBoxLogPdfAlarmWidthHH", 0, 99, None)),
    ("label_16", "High alarm", "m_pushButtonLogPdfAlarmColorH", ("m_spinBoxLogPdfAlarmWidthH", 0, 99, None)),
    ("label_17", "Low alarm", "m_pushButtonLogPdfAlarmColorL", ("m_spinBoxLogPdfAlarmWidthL", 0, 99, None)),
    ("label_18", "Very low alarm", "m_pushButtonLogPdfAlarmColorLL", ("m_spinBoxLogPdfAlarmWidthLL", 0, 99, None)),
]

pdf_colours = group("groupBox_4", "PDF Color / Width", colour_grid("gridLayout_10", PDF_ROWS, lambda n: [
    (n, 0, 1, 1, H("horizontalLayout_3", [button("m_pushButtonLogPdfDefault", "Default"), Spacer(False)])),
]))


def range_page(n, title, unit):
    wide = lambda: (minw(148), prop("displayFormat", string("dd/MM/yyyy hh:mm")))
    ylabel = lambda name, t: label(name, t, sp("Expanding", "Preferred"))
    yspin = lambda name: W("QSpinBox", name, sp("Fixed", "Fixed"), minw(60),
                           prop("minimum", el("number", 1)))
    return page("m_tabPdfRange%d" % n, title, Grid("gridLayout_pdfRange%d" % n, [
        (0, 0, 1, 1, check("m_checkBoxManualRange%d" % n, "Manual Range")),
        (0, 1, 1, 1, button("m_pushButtonPdfRangeGetFromGraph%d" % n, "Get Range from Graph")),
        (1, 0, 1, 1, ylabel("m_labelPdfRangeStartX%d" % n, "X Start")),
        (1, 1, 1, 1, W("QDateTimeEdit", "m_dateTimeEditPdfRangeStartX%d" % n, *wide())),
        (2, 0, 1, 1, ylabel("m_labelPdfRangeEndX%d" % n, "X End")),
        (2, 1, 1, 1, W("QDateTimeEdit", "m_dateTimeEditPdfRangeEndX%d" % n, *wide())),
        (3, 0, 1, 1, ylabel("m_labelPdfRangeMaxY%d" % n, "Y Max (%s)" % unit)),
        (3, 1, 1, 1, yspin("m_spinBoxPdfRangeMaxY%d" % n)),
        (4, 0, 1, 1, ylabel("m_labelPdfRangeMinY%d" % n, "Y Min (%s)" % unit)),
        (4, 1, 1, 1, yspin("m_spinBoxPdfRangeMinY%d" % n)),
    ]))


pdf_ranges = group("groupBox_8", "PDF X && Y ranges", Grid("gridLayout_11", [
    (0, 0, 1, 1, W("QTabWidget", "m_tabWidgetPdfRange", prop("currentIndex", el("number", 0)),
                   pages=[range_page(1, "Internal Temperature", "\u00b0C"),
                          range_page(2, "Humidity", "%R.H.")])),
]))

pdf_options = group("groupBox_5", "PDF Options.", V("verticalLayout_6", [
    check("m_checkBoxPdfAddData", "Add data into the PDF generated by this application"),
    check("m_checkBoxPdfAddMkt", "Add MKT in Multi-selection Report"),
    check("m_checkBoxPdfOpen", "Open PDF when created"),
]))

pdf = page("m_tabPdf", "PDF", V("verticalLayout_5", [pdf_colours, pdf_ranges, pdf_options, Spacer()]))

# --- pages Calibration, User / Admin, Admin ------------------------------------------------------

calibration = page("m_tabCalibration", "Calibration", V("verticalLayout_7", [
    group("groupBox_7", "Settings", Grid("gridLayout_12", [
        (0, 0, 1, 1, label("label_3", "Home Path", W128)),
        (0, 1, 1, 1, edit("m_lineEditSettingsCalHomePath")),
        (0, 2, 1, 1, button("m_pushButtonCalHomePath", "...")),
        (1, 1, 1, 1, check("m_checkBoxRawData", "Raw Data Mode")),
        (2, 1, 1, 2, check("m_checkBoxExtBrute", "Int. T=Adjusted / Ext. T=Brute")),
        (3, 1, 1, 1, check("m_checkBoxForceLcdOn", "Force LCD ON")),
        (4, 1, 1, 2, check("m_checkBoxCalAsFound", "Calibration As Found (save calibration file in vMD Path)")),
    ]), sp("Preferred", "Preferred")),
    Spacer(),
]))

user_admin = page("m_tabUserAdmin", "User / Admin", V("verticalLayout_8", [
    group("groupBox_11", "User / Admin settings path", Grid("gridLayout_13", [
        (0, 0, 1, 2, radio("m_radioButtonUALocal", "Local machine")),
        (1, 0, 1, 2, radio("m_radioButtonUARemote", "Remote path")),
        (2, 0, 1, 1, label("m_labelUARemotePath", "Path:")),
        (2, 1, 1, 1, edit("m_lineEditUARemotePath")),
        (2, 2, 1, 1, button("m_pushButtonUAPath", "...")),
    ])),
    Spacer(),
]))

admin = page("m_tabAdmin", "Admin", Grid("gridLayout_14", [
    (0, 0, 1, 1, label("label_21", "CalCert Server address", W128)),
    (0, 1, 1, 1, edit("m_lineEditSettingsAdminCalCertServerAddress")),
    (1, 0, 1, 1, label("label_22", "CalCert FTP user name", W128)),
    (1, 1, 1, 1, edit("m_lineEditSettingsAdminCalCertFtpUser")),
    (2, 0, 1, 1, label("label_23", "CalCert FTP password", W128)),
    (2, 1, 1, 1, edit("m_lineEditSettingsAdminCalCertFtpPass",
                      prop("echoMode", el("enum", "QLineEdit::PasswordEchoOnEdit")))),
    (3, 0, 1, 2, Spacer()),
]))

# --- page Profiles ---------------------------------------------------------------------------


def picture_tool(name, pic, *p):
    return W("QPushButton", name, maxsize(48, 48), text(""), icon(":/Pictures/" + pic),
             prop("iconSize", size(32, 32)), *p)


profiles_box = group("groupBox_10", "Profiles Edit", Grid("gridLayout_15", [
    (0, 0, 5, 3, W("QListWidget", "m_listWidgetProfiles", sp("Fixed", "Expanding"), maxsize(200, MAX))),
    (0, 3, 1, 1, label("label_25", "Name:")),
    (0, 4, 1, 1, edit("m_lineEditProfilesName")),
    (0, 5, 2, 1, W("QPushButton", "m_pushButtonProfileColor", sp("Minimum", "Fixed"), minw(64, 64),
                   prop("styleSheet", string("")), text(""))),
    (1, 3, 1, 1, label("label_27", "ID:")),
    (1, 4, 1, 1, edit("m_lineEditProfilesID", prop("maxLength", el("number", 7)))),
    (2, 3, 1, 3, label("label_26", "Template file:")),
    (3, 3, 1, 2, edit("m_lineEditProfilesTemplateFile")),
    (3, 5, 1, 1, button("m_pushButtonProfilePath", "...")),
    (4, 3, 1, 3, H("horizontalLayout_4", [button("m_pushButtonProfileExportAll", "Export All"),
                                          button("m_pushButtonProfileImportAll", "Import All"),
                                          Spacer(False)])),
    (5, 0, 1, 1, picture_tool("m_pushButtonProfilesAdd", "profileAdd.png", sp("Fixed", "Fixed"))),
    (5, 1, 1, 1, picture_tool("m_pushButtonProfilesRemove", "profileRemove.png")),
    (5, 2, 1, 1, Spacer(False)),
], rowstretch="0,0,0,0,1,0", aligned={(4, 3): "Qt::AlignTop"}))

profiles = page("m_tabProfiles", "Profiles", V("verticalLayout_9", [profiles_box]))

# --- the window --------------------------------------------------------------------------------

tabs = W("QTabWidget", "m_tabWidgetSettings", sp("Expanding", "Expanding"),
         prop("tabShape", el("enum", "QTabWidget::Rounded")),
         prop("currentIndex", el("number", 0)),
         prop("usesScrollButtons", el("bool", "false")),
         prop("documentMode", el("bool", "false")),
         prop("tabsClosable", el("bool", "false")),
         pages=[general, graph, data, pdf, calibration, user_admin, admin, profiles])

geometry = el("rect")
for k, v in (("x", 0), ("y", 0), ("width", 673), ("height", 827)):
    geometry.append(el(k, v))

dialog = W("QDialog", "CSettings",
           prop("geometry", geometry), sp("Fixed", "Fixed"),
           prop("minimumSize", size(673, 827)), prop("maximumSize", size(673, 827)),
           prop("windowTitle", string("Dialog")),
           layout=Grid("gridLayout", [(0, 0, 1, 1, tabs)]))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "dialogs", "widgets", "csettings.ui")
    ui = el("ui", version="4.0")
    ui.append(el("class", "CSettings"))
    ui.append(dialog.xml())
    ui.append(el("resources"))
    ui.append(el("connections"))
    ET.indent(ui, space=" ")
    with open(out, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(ui, encoding="utf-8"))
        f.write(b"\n")


if __name__ == "__main__":
    main()
