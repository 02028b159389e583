#!/usr/bin/env python3
"""Writes mainwindow/widgets/mainwindow.ui, the designer file of the main window's form, from the tables
below: the window frame (actions, menus, tool bar, status bar, tab widget), the logger dock, the
Home, Configure, Graph and Data pages.

The Template, User / Admin, Production, Calibration and Debug pages are kept as they stand in
the existing mainwindow.ui (each is one <widget class="QWidget" name="m_tab..."> element); only
when a page is missing does this script write an empty page in its place. Custom widget
declarations, tab stops and other top-level elements that the existing file holds beyond what
this script writes are kept as well. So the script can be re-run after those pages were filled
in by hand or by another tool.

Usage: tools/make_mainwindow_ui.py [path of mainwindow.ui]
"""
import os
import sys
import xml.etree.ElementTree as ET

MAX = 16777215

# --- property values -------------------------------------------------------------------------


def _el(tag, text=None, **attrs):
    e = ET.Element(tag, {k: v for k, v in attrs.items() if v is not None})
    if text is not None:
        e.text = str(text)
    return e


def _sub(parent, tag, text=None):
    s = ET.SubElement(parent, tag)
    if text is not None:
        s.text = str(text)
    return s


def S(text, notr=False):
    """A string; translated unless notr."""
    return _el("string", text if text else None, notr="true" if notr else None)


def N(v):
    return _el("number", v)


def D(v):
    return _el("double", repr(float(v)) if not float(v).is_integer() else "%.6f" % float(v))


def B(v):
    return _el("bool", "true" if v else "false")


def E(v):
    return _el("enum", v)


def SET(v):
    return _el("set", v)


def SIZE(w, h):
    e = _el("size")
    _sub(e, "width", w)
    _sub(e, "height", h)
    return e


def RECT(x, y, w, h):
    e = _el("rect")
    for tag, v in (("x", x), ("y", y), ("width", w), ("height", h)):
        _sub(e, tag, v)
    return e


def SP(h, v):
    e = _el("sizepolicy", hsizetype=h, vsizetype=v)
    _sub(e, "horstretch", 0)
    _sub(e, "verstretch", 0)
    return e


def FONT(pointsize=None, bold=None):
    e = _el("font")
    if pointsize is not None:
        _sub(e, "pointsize", pointsize)
    if bold is not None:
        _sub(e, "bold", "true" if bold else "false")
    return e


def ICON(path):
    e = _el("iconset")
    _sub(e, "normaloff", path)
    return e


def PIX(path):
    return _el("pixmap", path)


def DATE(y, m, d):
    e = _el("date")
    _sub(e, "year", y)
    _sub(e, "month", m)
    _sub(e, "day", d)
    return e


def P(name, value, stdset=None):
    e = _el("property", name=name, stdset=stdset)
    e.append(value)
    return e


def A(name, value):
    e = _el("attribute", name=name)
    e.append(value)
    return e


# --- common property sets --------------------------------------------------------------------

CENTRED = P("alignment", SET("Qt::AlignCenter"))
RIGHT = P("alignment", SET("Qt::AlignRight|Qt::AlignVCenter"))
BOX_RIGHT = P("layoutDirection", E("Qt::RightToLeft"))
BOX_LEFT = P("layoutDirection", E("Qt::LeftToRight"))


def sp(h, v):
    return P("sizePolicy", SP(h, v))


def minsize(w, h=0):
    return P("minimumSize", SIZE(w, h))


def maxsize(w=MAX, h=MAX):
    return P("maximumSize", SIZE(w, h))


def text(t):
    return P("text", S(t))


def title(t):
    return P("title", S(t))


def fmt(t):
    return P("displayFormat", S(t))


def stylesheet(t):
    return P("styleSheet", S(t, notr=True))


def copy(e):
    return ET.fromstring(ET.tostring(e))


# --- widgets, layouts and items --------------------------------------------------------------


def W(cls, name, *props, layout=None, children=(), attrs=(), extra=()):
    """A widget element: its properties and attributes, an own layout or child widgets."""
    e = _el("widget", **{"class": cls, "name": name})
    for a in attrs:
        e.append(a)
    for p in props:
        e.append(copy(p))
    for x in extra:
        e.append(x)
    if layout is not None:
        e.append(layout)
    for c in children:
        e.append(c)
    return e


def L(cls, name, *items):
    e = _el("layout", **{"class": cls, "name": name})
    for it in items:
        e.append(it)
    return e


def I(content, row=None, col=None, rowspan=None, colspan=None):
    """A layout item; a cell for grid layouts, plain for box layouts."""
    e = _el("item", row=None if row is None else str(row), column=None if col is None else str(col),
            rowspan=None if rowspan is None else str(rowspan),
            colspan=None if colspan is None else str(colspan))
    e.append(content)
    return e


_spacer_count = [0]


def HSPACER(w, h=20):
    _spacer_count[0] += 1
    n = _spacer_count[0]
    e = _el("spacer", name="horizontalSpacer" if n == 1 else "horizontalSpacer_%d" % n)
    e.append(P("orientation", E("Qt::Horizontal")))
    e.append(P("sizeHint", SIZE(w, h), stdset="0"))
    return e


def grid(name, *cells):
    """cells: (content, row, col[, rowspan, colspan])."""
    items = []
    for c in cells:
        content, row, col = c[0], c[1], c[2]
        rowspan = c[3] if len(c) > 3 else None
        colspan = c[4] if len(c) > 4 else None
        items.append(I(content, row, col, rowspan, colspan))
    return L("QGridLayout", name, *items)


def hbox(name, *contents):
    return L("QHBoxLayout", name, *[I(c) for c in contents])


def label(name, t, *props):
    return W("QLabel", name, *props, text(t))


def button(name, t, *props):
    return W("QPushButton", name, *props, text(t))


def check(name, t, *props):
    return W("QCheckBox", name, *props, text(t))


# --- actions ---------------------------------------------------------------------------------

# name, text, tool tip, shortcut, icon, set-up
ACTIONS = [
    ("m_actionOpen", "Open", None, "Ctrl+O", "open.png", ""),
    ("m_actionSave", "Save", None, "Ctrl+S", "save.png", ""),
    ("m_actionSave_As", "Save As...", None, None, "save.png", ""),
    ("m_actionAbout", "About", None, None, None, ""),
    ("m_actionClose", "Quit", None, None, None, ""),
    ("m_actionQuit", "Quit", None, None, None, ""),
    ("m_actionDeviceList", "Device list", None, None, "sidebar1.png", "checkable unchecked"),
    ("m_actionDebug", "debug", None, None, "ant.png", ""),
    ("m_actionNew_p1Lcd", "p1Lcd", "Create new p1Lcd file", None, None, ""),
    ("m_actionNew_p2", "p2", "Create new p2 file", None, None, "hidden"),
    ("m_actionLoadTemplate", "Load Template", None, None, None, ""),
    ("m_actionPreferences", "Preferences...", "Preferences...", "Ctrl+P", "config_tools.png", ""),
    ("m_actionSaveTextFile", "Save Text", "Save Text File", None, "text.png", ""),
    ("m_actionSaveExcelFile", "Save Excel", "Save Excel File", None, "excel.png", ""),
    ("m_actionSavePdfFile", "Save PDF", "Save PDF File", None, "pdf.png", ""),
    ("m_actionFirmware", "Firmware", None, None, None, ""),
    ("m_actionNew_Tuvo", "Rilo", None, None, None, ""),
    ("m_actionCloseCurrentFile", "Close this file", None, None, None, ""),
    ("m_actionCloseAllFiles", "Close All Files", None, None, None, ""),
    ("m_actionUserGuide", "User guide", None, None, None, ""),
    ("m_actionProgramLogger", "Program Logger", "Program Logger", "Ctrl+P", "arrow_cycle.png", ""),
    ("m_actionCalibrationReport", "Calibration Report", None, None, None, ""),
    ("m_actionGetCalibrationDates", "Get Calibration Dates", None, None, None, ""),
    ("m_actionNew_p1LcdRi", "p1LcdRi", None, None, None, ""),
    ("m_actionNew_p1Ri", "p1Ri", None, None, None, ""),
    ("m_actionNew_p1LcdRiH", "p1LcdRiH", None, None, None, ""),
    ("m_actionNew_p1RiH", "p1RiH", None, None, None, ""),
    ("m_actionNew_p1", "p1", "Create new p1 file", None, None, ""),
    ("m_actionSetAllCalibrationAdjust", "Set all Calibration Adjust", None, None, None, ""),
    ("m_actionResetAllCalibrationAdjust", "Reset all Calibration Adjust", None, None, None, ""),
    ("m_actionSetAllFirstCalibration", "Set all First Calibration", None, None, None, ""),
    ("m_actionResetAllFirstCalibration", "Reset all First Calibration", None, None, None, ""),
    ("m_actionNew_p1LcdRiE", "p1LcdRiE", None, None, None, ""),
    ("m_actionNew_p1LcdRiEL", "p1LcdRiEL", None, None, None, ""),
    ("m_actionHelpVintorSu", "VintorSu", None, None, None, ""),
    ("m_actionHelpVintorRi", "VintorRi", None, None, None, ""),
    ("m_actionHelpRILO11", "Rilo11", None, None, None, ""),
    ("m_actionHelpRILO36", "Rilo36", None, None, None, ""),
    ("m_actionGetCalibrationFromCloud", "Get Calibration from Cloud", None, None, None, ""),
    ("m_actionOpenCalibrationFile", "Open Calibration File", None, None, None, ""),
    ("m_actionHelpProductionTab", "Production Tab", None, None, None, ""),
    ("m_actionExportBatchExcel", "Export Batch Excel", None, None, None, ""),
    ("m_actionExportBatchText", "Export Batch Text", None, None, None, ""),
    ("m_actionExportBatchPdf", "Export Batch PDF", None, None, None, ""),
    ("m_actionReassessment", "Reassessment", "Reassessment", None, None, "checkable"),
    ("m_actionHelpVintorRiTH", "VintorRiTH", None, None, None, ""),
    ("m_actionHelpVintorRu", "VintorR", None, None, None, ""),
    ("m_actionHelpVintorRuTH", "VintorRTH", None, None, None, ""),
    ("m_actionUserAdminBackup", "User / Admin Backup", None, None, None, ""),
    ("m_actionUserAdminRestore", "User / Admin Restore", None, None, None, ""),
    ("m_actionUserAdminLogout", "Logout", "Logout", None, "logout.png", ""),
    ("m_actionNew_p1LcdRiC", "p1LcdRiC", None, None, None, ""),
    ("m_actionSetAllAsFound", "Set all As Found", None, None, None, ""),
    ("m_actionResetAllAsFound", "Reset all As Found", None, None, None, ""),
    ("m_actionSetAllAsLeft", "Set all As Left", None, None, None, ""),
    ("m_actionResetAllAsLeft", "Reset all As Left", None, None, None, ""),
    ("m_actionHelpVintorRE", "VintorRE", None, None, None, ""),
    ("m_actionRecoverMode", "Recover Mode", None, None, None, "checkable"),
    ("m_actionNew_p1RiV5", "p1RiV5", None, None, None, ""),
    ("m_actionNew_p1RiHV5", "p1RiHV5", None, None, None, ""),
    ("m_actionHelp_p1LcdRiC_RTD", "p1LcdRiC RTD", None, None, None, ""),
    ("m_actionCheckForUpdates", "Check for updates", None, None, None, ""),
]


def action(name, t, tip, shortcut, icon, setup):
    e = _el("action", name=name)
    if "checkable" in setup:
        e.append(P("checkable", B(True)))
    if "unchecked" in setup:
        e.append(P("checked", B(False)))
    if icon:
        e.append(P("icon", ICON(":/Pictures/" + icon)))
    e.append(text(t))
    if tip:
        e.append(P("toolTip", S(tip)))
    if shortcut:
        e.append(P("shortcut", S(shortcut)))
    if "hidden" in setup:
        e.append(P("visible", B(False)))
    return e


# --- menus and tool bar ----------------------------------------------------------------------

SEP = "separator"
MENU_NEW = ["m_actionNew_p2", "m_actionNew_p1", "m_actionNew_p1Ri", "m_actionNew_p1RiH",
            "m_actionNew_p1RiV5", "m_actionNew_p1RiHV5", "m_actionNew_p1Lcd", "m_actionNew_p1LcdRi",
            "m_actionNew_p1LcdRiH", "m_actionNew_p1LcdRiE", "m_actionNew_p1LcdRiEL",
            "m_actionNew_p1LcdRiC", "m_actionNew_Tuvo"]
MENU_FILE = ["menuNew", "m_actionOpen", "m_actionSave", "m_actionSave_As", "m_actionSaveTextFile",
             "m_actionSaveExcelFile", "m_actionSavePdfFile", SEP, "m_actionCloseCurrentFile",
             "m_actionCloseAllFiles", SEP, "m_actionUserAdminBackup", "m_actionUserAdminRestore",
             "m_actionUserAdminLogout", SEP, "m_actionAbout", "m_actionPreferences", "m_actionQuit"]
MENU_LOGGER = ["m_actionProgramLogger", "m_actionLoadTemplate", "m_actionFirmware",
               "m_actionReassessment", "m_actionCalibrationReport", "m_actionGetCalibrationDates",
               "m_actionSetAllCalibrationAdjust", "m_actionResetAllCalibrationAdjust",
               "m_actionSetAllFirstCalibration", "m_actionResetAllFirstCalibration",
               "m_actionSetAllAsFound", "m_actionResetAllAsFound", "m_actionSetAllAsLeft",
               "m_actionResetAllAsLeft", "m_actionGetCalibrationFromCloud",
               "m_actionOpenCalibrationFile", "m_actionExportBatchText", "m_actionExportBatchExcel",
               "m_actionExportBatchPdf", "m_actionRecoverMode"]
MENU_HELP = ["m_actionUserGuide", "m_actionHelpVintorRu", "m_actionHelpVintorRE",
             "m_actionHelpVintorRuTH", "m_actionHelpVintorRi", "m_actionHelpVintorRiTH",
             "m_actionHelpVintorSu", "m_actionHelpRILO11", "m_actionHelpRILO36",
             "m_actionHelpProductionTab", "m_actionHelp_p1LcdRiC_RTD", "m_actionCheckForUpdates"]
MENU_EDIT = ["m_actionDeviceList"]
TOOL_BAR = ["m_actionOpen", "m_actionSave", "m_actionSaveTextFile", "m_actionSaveExcelFile",
            "m_actionSavePdfFile", SEP, "m_actionDeviceList", "m_actionProgramLogger", SEP,
            "m_actionPreferences", "m_actionUserAdminLogout", SEP]


def addactions(names):
    return [_el("addaction", name=n) for n in names]


def menu(name, t, entries, children=()):
    return W("QMenu", name, title(t), children=list(children) + addactions(entries))


def menu_bar():
    new = menu("menuNew", "New", MENU_NEW)
    return W("QMenuBar", "menuBar", P("geometry", RECT(0, 0, 1601, 24)), children=[
        menu("menuFile", "File", MENU_FILE, [new]),
        menu("menuEdit", "Edit", MENU_EDIT),
        menu("menuLogger", "Logger", MENU_LOGGER),
        menu("menuHelp", "Help", MENU_HELP),
    ] + addactions(["menuFile", "menuLogger", "menuHelp", "menuEdit"]))


def tool_bar():
    return W("QToolBar", "m_mainToolBar",
             P("movable", B(False)), P("allowedAreas", SET("Qt::LeftToolBarArea")),
             P("iconSize", SIZE(48, 48)), P("floatable", B(False)),
             attrs=[A("toolBarArea", E("LeftToolBarArea")), A("toolBarBreak", B(False))],
             children=addactions(TOOL_BAR))


# --- logger dock -----------------------------------------------------------------------------

def dock():
    tree = W("QTreeWidget", "m_treeWidgetLogger",
             P("selectionMode", E("QAbstractItemView::ExtendedSelection")),
             attrs=[A("headerVisible", B(False))],
             extra=[_column("Type", notr=True), _column("Name"), _column("Serial")])

    recover = W("QGroupBox", "m_groupBoxRecoverMode", sp("Expanding", "Minimum"), title("Recover Mode"),
                layout=grid("gridLayout_46",
                            (button("m_pushButtonRecoverMode", "Recover"), 1, 2),
                            (HSPACER(40), 1, 1),
                            (W("QTableWidget", "m_tableWidgetRecoverMode",
                               sp("Expanding", "Minimum"), maxsize(MAX, 62),
                               P("rowCount", N(2)), P("columnCount", N(2)),
                               attrs=[A("horizontalHeaderVisible", B(False)),
                                      A("horizontalHeaderDefaultSectionSize", N(105)),
                                      A("horizontalHeaderStretchLastSection", B(True)),
                                      A("verticalHeaderVisible", B(False))]), 0, 0, 1, 3),
                            (button("m_pushButtonRecoverModeReassess", "Reassess"), 1, 0)))

    bold = P("font", FONT(bold=True))
    fixed_pref = sp("Fixed", "Preferred")
    # Items in the order in which the text pass reaches them.
    status_grid = grid(
        "gridLayout_47",
        (label("m_labelStatusT", "T", bold, CENTRED), 0, 0),
        (label("m_labelStatusH", "H", bold, CENTRED), 0, 2),
        (hbox("horizontalLayout_12",
              HSPACER(40),
              W("QLabel", "m_labelStatusIcon", sp("MinimumExpanding", "Fixed"), maxsize(109, 32),
                P("frameShape", E("QFrame::Box")), text(""),
                P("pixmap", PIX(":/Pictures/statusFull.png")), P("scaledContents", B(True)), CENTRED),
              HSPACER(40)), 2, 1),
        (label("m_labelStatusAlarm", "ALARM", P("font", FONT(pointsize=36, bold=True)), CENTRED), 0, 1, 2, 1),
        (label("m_labelStatusAlarmH", "---", fixed_pref, CENTRED), 1, 2, 3, 1),
        (label("m_labelStatusInfo", "---", CENTRED), 3, 1),
        (label("m_labelStatusAlarmT", "---", fixed_pref, CENTRED), 1, 0, 3, 1),
        (grid("gridLayout_48",
              (label("m_labelStatusCurrentT", ""), 0, 0),
              (button("m_pushButtonRefreshPMD", "Refresh", maxsize(128, MAX)), 0, 1),
              (label("m_labelStatusCurrentH", "", RIGHT), 0, 2)), 4, 0, 1, 3))
    status = W("QGroupBox", "m_groupBoxStatus", sp("Expanding", "Preferred"), minsize(0, 128),
               title("Status"), CENTRED,
               layout=grid("gridLayout_56", (status_grid, 0, 0)))

    contents = W("QWidget", "dockWidgetContents",
                 layout=grid("gridLayout_5", (tree, 1, 1), (recover, 3, 1), (status, 2, 1)))
    return W("QDockWidget", "m_dockWidgetFile",
             sp("Expanding", "Preferred"), minsize(287, 395), P("autoFillBackground", B(True)),
             P("features", SET("QDockWidget::NoDockWidgetFeatures")),
             P("windowTitle", S("Data Loggers / Files")),
             attrs=[A("dockWidgetArea", N(1))], children=[contents])


def _column(t, notr=False):
    e = _el("column")
    e.append(P("text", S(t, notr=notr)))
    return e


# --- Configure page --------------------------------------------------------------------------

def general_group():
    pf = sp("Preferred", "Fixed")
    m128 = minsize(128)
    g = grid(
        "gridLayout",
        (label("label", "Device Name", m128), 0, 0),
        (W("QLineEdit", "m_lineEditConfDeviceName", pf, P("frame", B(True))), 0, 1),
        (hbox("horizontalLayout_5",
              W("QPushButton", "m_pushButtonSensor", maxsize(20, 20), text(""),
                P("icon", ICON(":/Pictures/sensor.png")), P("iconSize", SIZE(20, 20)), P("flat", B(True))),
              label("m_labelQualityReport", "Quality Report"),
              HSPACER(40)), 0, 2),
        (HSPACER(328), 0, 3, 1, 2),
        (label("label_5", "Firmware Version", m128), 0, 5),
        (W("QLineEdit", "m_lineEditConfFirmwareVersion", pf), 0, 6),
        (label("label_2", "Serial Number", m128), 2, 0),
        (W("QLineEdit", "m_lineEditConfDeviceSerial", pf), 2, 1),
        (label("m_labelCalCert", "Calibration Certificate"), 2, 2),
        (button("m_pushButtonCalDateUpdate", "Update Calibration Dates", maxsize()), 2, 3),
        (W("QComboBox", "m_comboBoxCalDateUpdate"), 2, 4),
        (label("m_labelConfCurrentTrip", "Current Trip"), 2, 5),
        (W("QLineEdit", "m_lineEditConfCurrentTrip", pf), 2, 6),
        (label("label_4", "Description", m128), 3, 0),
        (W("QLineEdit", "m_lineEditConfDeviceDescription", text("")), 3, 1, 1, 4),
        (label("m_labelConfMaxTrip", "Max. Trip (65535)"), 3, 5),
        (W("QLineEdit", "m_lineEditConfMaxTrip", pf), 3, 6),
        (label("m_labelPassword", "Password"), 4, 0),
        (W("QLineEdit", "m_lineEditConfPassword", P("echoMode", E("QLineEdit::Password")),
           P("readOnly", B(True))), 4, 1),
        (button("m_pushButtonConfPassword", "Edit", maxsize(80, MAX)), 4, 2),
        (hbox("horizontalLayout_15",
              label("m_labelConfCalDate", "Calibration Date:"),
              label("m_labelConfOffsetTemp", "Offset Temp.")), 4, 5),
        (hbox("horizontalLayout_13",
              W("QDateEdit", "m_dateEditConfCalDate", fmt("dd/MM/yyyy")),
              offset_spin("m_spinBoxConfOffsetTemp")), 4, 6),
        (label("m_labelConfProfile", "Profile"), 5, 0),
        (W("QComboBox", "m_comboBoxConfProfile"), 5, 1, 1, 2),
        (hbox("horizontalLayout_16",
              label("m_labelConfCalDue", "Calibration Due:"),
              label("m_labelConfOffsetHum", "Offset Hum.")), 5, 5),
        (hbox("horizontalLayout_14",
              W("QDateEdit", "m_dateEditConfCalDue", fmt("dd/MM/yyyy")),
              offset_spin("m_spinBoxConfOffsetHum")), 5, 6),
        (label("m_labelDebugNbReset", "# Reset"), 6, 0),
        (W("QLineEdit", "m_lineEditDebugNbReset", P("readOnly", B(True))), 6, 1))
    return W("QGroupBox", "m_groupBoxConfGeneral", title("General Settings"), CENTRED, P("flat", B(False)),
             layout=grid("gridLayout_14", (g, 0, 0)))


def offset_spin(name):
    return W("QDoubleSpinBox", name, P("decimals", N(2)), P("minimum", D(-100)), P("maximum", D(100)),
             P("singleStep", D(1)))


LEVELS = [("HH", "Extra high"), ("H", "High"), ("L", "Low"), ("LL", "Extra low")]

# tab page, text, page grid, level grid, header labels, check/spin/slider code, time edit code
ALARM_TABS = [
    ("m_tabIntTemp", "Int. Temp.", "gridLayout_3", "gridLayout_30", ("label_41", "label_42", "label_43"), "IT", "IntTemp"),
    ("m_tabIntHum", "Int. Hum.", "gridLayout_10", "gridLayout_11", ("label_8", "label_9", "label_10"), "IH", "Hum"),
    ("m_tabExtTemp", "Ext. Temp.", "gridLayout_12", "gridLayout_6", ("label_11", "label_12", "label_13"), "ET", "ExtTemp"),
]

# slider: size policy, min width, maximum, single step, page step, tracking (None: toolkit default)
SLIDERS = {
    "IT_HH": (("Expanding", "Fixed"), 250, 100, 10, 10, True),
    "IT_H": (None, 250, 100, 1, 10, None),
    "IT_L": (None, 250, 100, 1, 10, None),
    "IT_LL": (("Expanding", "Fixed"), 250, 100, 1, 10, None),
    "IH_HH": (("Expanding", "Fixed"), 250, None, None, None, True),
    "ET_HH": (("Expanding", "Fixed"), 250, None, None, None, True),
    "IH_H": (None, 0, None, None, None, None),
    "IH_L": (None, 0, None, None, None, None),
    "ET_H": (None, 0, None, None, None, None),
    "ET_L": (None, 0, None, None, None, None),
    "IH_LL": (("Expanding", "Fixed"), 0, None, None, None, None),
    "ET_LL": (("Expanding", "Fixed"), 0, None, None, None, None),
}


def slider(code):
    policy, minw, maximum, single, page, tracking = SLIDERS[code]
    props = []
    if policy:
        props.append(sp(*policy))
    props.append(minsize(minw))
    if maximum is not None:
        props.append(P("maximum", N(maximum)))
    if single is not None:
        props.append(P("singleStep", N(single)))
    if page is not None:
        props.append(P("pageStep", N(page)))
    if tracking is not None:
        props.append(P("tracking", B(tracking)))
    props += [P("orientation", E("Qt::Horizontal")), P("tickPosition", E("QSlider::TicksAbove")),
              P("tickInterval", N(10))]
    return W("QSlider", "m_horizontalSlider_" + code, *props)


def alarm_tab(page, tab_text, page_grid, level_grid, headers, code, time_code):
    cells = [(label(headers[0], "Value"), 0, 1), (label(headers[1], "Consecutive"), 0, 3),
             (label(headers[2], "Total"), 0, 4)]
    duration = fmt("yy'd' hh'h'mm'm'ss's'")
    for row, (lvl, lvl_text) in enumerate(LEVELS, start=1):
        cells += [
            (check("m_checkBoxConfAlarm_%s_%s" % (code, lvl), lvl_text, minsize(128), BOX_RIGHT), row, 0),
            (W("QDoubleSpinBox", "m_spinBoxConfAlarm_%s_%s" % (code, lvl), P("decimals", N(1)),
               P("singleStep", D(0.1))), row, 1),
            (slider("%s_%s" % (code, lvl)), row, 2),
            (W("QDateTimeEdit", "m_timeEditConfAlarmDelay%s%s" % (time_code, lvl), CENTRED, duration), row, 3),
            (W("QDateTimeEdit", "m_timeEditConfAlarmTotal%s%s" % (time_code, lvl), CENTRED, duration), row, 4),
        ]
    return W("QWidget", page, attrs=[A("title", S(tab_text))],
             layout=grid(page_grid, (grid(level_grid, *cells), 0, 0)))


def alarm_tab_widget():
    return W("QTabWidget", "m_tabWidgetAlarm", sp("Preferred", "Preferred"),
             P("tabPosition", E("QTabWidget::North")), P("tabShape", E("QTabWidget::Rounded")),
             P("currentIndex", N(0)), P("elideMode", E("Qt::ElideRight")), P("movable", B(True)),
             children=[alarm_tab(*t) for t in ALARM_TABS])


def mission_grid():
    m210 = minsize(210)
    min_pref = sp("Minimum", "Preferred")
    g = grid(
        "m_gridLayoutConfigurationLedLcd",
        (hbox("horizontalLayout_9",
              label("label_3", "Sampling rate", sp("Fixed", "Preferred"), minsize(130), RIGHT),
              W("QDateTimeEdit", "m_dateTimeEditConfInterval", CENTRED, fmt("yy'd' hh'h'mm'm'ss's'")),
              label("m_labelConfDurationMax", "", sp("Expanding", "Preferred"), minsize(0, 0),
                    P("frameShape", E("QFrame::Box")))), 0, 1, 1, 7),
        (check("m_checkBoxConfStartTime", "Auto Start Time", min_pref, m210, BOX_RIGHT), 1, 0),
        (W("QDateTimeEdit", "m_dateTimeEditConfStartTime", sp("Expanding", "Maximum"), minsize(155), maxsize(),
           P("wrapping", B(False)), P("frame", B(True)), CENTRED,
           P("buttonSymbols", E("QAbstractSpinBox::UpDownArrows")), fmt("dd/MM/yyyy hh:mm"),
           P("calendarPopup", B(True))), 1, 2, 1, 3),
        (label("m_labelConfStartStopArrow", "", minsize(64, 106),
               stylesheet("image: url(:/Pictures/confArrow.png);"), P("frameShape", E("QFrame::Box")),
               CENTRED), 1, 5, 3, 1),
        (W("QDateTimeEdit", "m_dateTimeEditConfStopTime", sp("Minimum", "Maximum"), minsize(155),
           maxsize(155, MAX), CENTRED, P("buttonSymbols", E("QAbstractSpinBox::NoButtons")),
           fmt("dd/MM/yyyy hh:mm"), P("calendarPopup", B(True))), 1, 6),
        (check("m_checkBoxConfStopTime", "Auto Stop Time", m210, BOX_LEFT), 1, 7),
        (check("m_checkBoxConfStartDelay", "Manual Start with delay", min_pref, m210, BOX_RIGHT), 2, 0),
        (W("QDateTimeEdit", "m_dateTimeEditConfStartDelay", sp("Expanding", "Fixed"), minsize(155), maxsize(),
           CENTRED, fmt("yy'd' hh'h'mm'm'")), 2, 2, 1, 3),
        (W("QDateTimeEdit", "m_dateTimeEditConfStopDelay", sp("Fixed", "Fixed"), minsize(155),
           maxsize(145, MAX), CENTRED, P("minimumDate", DATE(2000, 1, 1)),
           P("currentSection", E("QDateTimeEdit::MSecSection")), fmt("zzz'd' hh'h'mm'm'ss's'")), 2, 6),
        (check("m_checkBoxConfStopDelay", "Recording Duration", minsize(150), BOX_LEFT), 2, 7),
        (button("m_pushButtonConfMax", "Max", sp("Minimum", "Fixed"), minsize(0, 0), maxsize()), 2, 8),
        (check("m_checkBoxConfStartTemp", "Auto Start with Temp.", min_pref, m210, BOX_RIGHT), 3, 0),
        (W("QComboBox", "m_comboBoxConfStartTemp", sp("Expanding", "Fixed"), minsize(50), maxsize(96, MAX)), 3, 2),
        (W("QDoubleSpinBox", "m_spinBoxConfStartTemp", maxsize(75, MAX), P("decimals", N(1)),
           P("singleStep", D(0.1))), 3, 3, 1, 2),
        (button("m_pushButtonConfMaxUnder", "Max"), 3, 6),
        (check("m_checkBoxConfLoopMode", "Loop"), 3, 7),
        (label("m_checkBoxConfStartTempDelay", "with delay", min_pref, RIGHT), 4, 0),
        (W("QDateTimeEdit", "m_dateTimeEditConfStartTempDelay", sp("Minimum", "Fixed"), minsize(80), maxsize(),
           CENTRED, fmt("hh'h'mm'm'")), 4, 2, 1, 3),
        (check("m_checkBoxConfStopButtonEnable", "Stop Button Enable"), 4, 6),
        (check("m_checkBoxConfTurnOff", "Turn OFF"), 4, 7),
        (check("m_checkBoxConfManualRestartEnable", "Manual Restart Enable"), 8, 2, 1, 3),
        (hbox("horizontalLayout_2",
              check("m_checkBoxConfLedOnDemand", "LED on demand"),
              button("m_pushButtonConfLcdMenu", "LCD / PDF"),
              check("m_checkBoxConfLcdAlwaysOn", "LCD always on")), 8, 6),
        (check("m_checkBoxConfStatementOfAccuracy", "Statement of Accuracy"), 8, 7, 1, 2),
        (check("m_checkBoxConfWYNEnable", "WYN Enable"), 9, 2),
        (label("m_labelWYN", "", minsize(0, 0), maxsize(12, 12), P("pixmap", PIX(":/Pictures/wyn.png")),
               P("scaledContents", B(True))), 9, 3),
        (check("m_checkBoxConfManualResetAlarms", "Manual Reset Alarms"), 9, 6),
        (W("QFrame", "line_2", P("frameShape", E("QFrame::HLine")), P("frameShadow", E("QFrame::Sunken"))),
         10, 0, 1, 9),
        (hbox("horizontalLayout_17",
              button("m_pushButtonConfigureLogger", "Configure", sp("Minimum", "Fixed"), minsize(0, 48),
                     P("icon", ICON(":/Pictures/arrow_cycle.png"))),
              button("m_pushButtonStartStopLogger", "Stop", minsize(0, 48), maxsize(128, MAX),
                     P("icon", ICON(":/Pictures/statusStop.png")))), 11, 0, 1, 8),
        (label("m_labelBatt", "", minsize(48, 48), stylesheet("image: url(:/Pictures/batt4.png);"), CENTRED), 11, 8),
        (W("QProgressBar", "m_progressBarMem", sp("Expanding", "Fixed"), BOX_LEFT, stylesheet(""),
           P("value", N(24)), CENTRED), 12, 0, 1, 9),
        (label("m_labelProgressBar", "", sp("Expanding", "Preferred"), P("frameShape", E("QFrame::StyledPanel")),
               CENTRED), 13, 0, 1, 9))
    return g


def configure_page():
    alarm = W("QGroupBox", "m_groupBoxConfAlarm", title("Configuration / Alarms"), CENTRED, P("flat", B(True)),
              layout=grid("gridLayout_31",
                          (alarm_tab_widget(), 0, 1),
                          (HSPACER(40), 1, 0),
                          (mission_grid(), 1, 1),
                          (HSPACER(40), 1, 2)))
    return W("QWidget", "m_configure", attrs=[A("title", S("Configure"))],
             layout=grid("gridLayout_8", (general_group(), 0, 0), (alarm, 1, 0)))


# --- Graph and Data pages --------------------------------------------------------------------

def graph_page():
    note_row = hbox("m_horizontalLayoutAddditText2Graph",
                    label("m_labelAddEditText2Graph", "Add / Edit Text"),
                    W("QLineEdit", "m_lineEditAddEditText2Graph"),
                    button("m_pushButtonAddEditText2Graph", "Done"))
    stats = W("QGroupBox", "m_groupBoxMultiStat", title("Statistics"), CENTRED,
              layout=grid("gridLayout_2",
                          (HSPACER(40), 0, 0),
                          (W("QTableWidget", "m_tableWidgetMultiStat", sp("Maximum", "Preferred"), minsize(0, 0),
                             maxsize(MAX, 100)), 0, 1),
                          (HSPACER(40), 0, 2)))
    stamp = fmt("dd/MM/yyyy hh:mm:ss")
    reassess = W("QGroupBox", "m_groupBoxReassessment", title("Reassessment"), CENTRED, P("flat", B(False)),
                 layout=grid("gridLayout_4",
                             (HSPACER(186), 0, 0),
                             (check("m_checkBoxReassessmentStart", "Start"), 0, 1),
                             (W("QDateTimeEdit", "m_dateTimeEditReassessmentStart", sp("Preferred", "Fixed"),
                                minsize(150), stamp), 0, 2),
                             (HSPACER(186), 0, 3),
                             (check("m_checkBoxReassessmentStop", "Stop"), 0, 4),
                             (W("QDateTimeEdit", "m_dateTimeEditReassessmentStop", sp("Preferred", "Fixed"),
                                minsize(150), stamp), 0, 5),
                             (HSPACER(239), 0, 6),
                             (button("m_pushButtonReassessmentApplyToAll", "Apply to all"), 0, 7),
                             (button("m_pushButtonReassessmentUpdateData", "Save and Update Data"), 0, 8),
                             (button("m_pushButtonReassessmentOK", "OK"), 0, 9)))
    return W("QWidget", "m_graph", attrs=[A("title", S("Graph"))],
             layout=grid("gridLayout_39",
                         (note_row, 0, 0),
                         (W("QCustomPlot", "m_widgetGraph", sp("Preferred", "Expanding")), 1, 0),
                         (stats, 2, 0),
                         (reassess, 3, 0)))


def data_page():
    table = W("QTableWidget", "m_tableWidgetTable",
              P("horizontalScrollBarPolicy", E("Qt::ScrollBarAlwaysOn")),
              P("editTriggers", SET("QAbstractItemView::NoEditTriggers")),
              P("alternatingRowColors", B(True)),
              P("selectionBehavior", E("QAbstractItemView::SelectRows")),
              attrs=[A("verticalHeaderVisible", B(False))])
    return W("QWidget", "m_table", attrs=[A("title", S("Data"))], layout=grid("gridLayout_13", (table, 0, 0)))


def home_page():
    web = W("QWebEngineView", "m_widgetWebHome", sp("Expanding", "Expanding"))
    return W("QWidget", "m_tabHome", attrs=[A("title", S("Home"))], layout=grid("gridLayout_45", (web, 0, 0)))


# Pages whose contents are built elsewhere and carried over from the existing file.
KEPT_PAGES = [("m_tabTemplate", "Template"), ("m_tabUserAdmin", "User / Admin"),
              ("m_tabProduction", "Production"), ("m_tabCalibration", "Calibration"), ("m_tabDebug", "Debug")]


def kept_page(existing, name, tab_text):
    if existing is not None:
        for w in existing.iter("widget"):
            if w.get("name") == name:
                return w
    return W("QWidget", name, attrs=[A("title", S(tab_text))])


# --- the whole form --------------------------------------------------------------------------

CUSTOM_WIDGETS = [("QCustomPlot", "QWidget", "qcustomplot.h", None),
                  ("QWebEngineView", "QWidget", "QtWebEngineWidgets/QWebEngineView", "global")]


def build(existing):
    kept = {name: kept_page(existing, name, t) for name, t in KEPT_PAGES}
    pages = [home_page(), configure_page(), graph_page(), data_page(), kept["m_tabTemplate"],
             kept["m_tabUserAdmin"], kept["m_tabProduction"], kept["m_tabCalibration"], kept["m_tabDebug"]]
    tabs = W("QTabWidget", "m_tabWidget", P("font", FONT(bold=False)), P("tabShape", E("QTabWidget::Rounded")),
             P("currentIndex", N(0)), children=pages)
    central = W("QWidget", "centralWidget", layout=grid("gridLayout_22", (tabs, 0, 0)))

    window = W("QMainWindow", "MainWindow", P("geometry", RECT(0, 0, 1601, 1016)),
               P("windowTitle", S("MainWindow")), stylesheet(""),
               children=[central, menu_bar(), tool_bar(), W("QStatusBar", "statusBar"), dock()]
               + [action(*a) for a in ACTIONS])

    ui = _el("ui", version="4.0")
    _sub(ui, "class", "MainWindow")
    ui.append(window)
    ui.append(_el("layoutdefault", spacing="6", margin="11"))

    custom = _el("customwidgets")
    own = set()
    for cls, extends, header, location in CUSTOM_WIDGETS:
        cw = _sub(custom, "customwidget")
        _sub(cw, "class", cls)
        _sub(cw, "extends", extends)
        h = _sub(cw, "header", header)
        if location:
            h.set("location", location)
        own.add(cls)
    if existing is not None:
        for cw in existing.findall("./customwidgets/customwidget"):
            if cw.findtext("class") not in own:
                custom.append(cw)
    ui.append(custom)

    # Top-level parts that other tools add (tab stops, button groups) stay as they are.
    written = {"class", "widget", "layoutdefault", "customwidgets", "resources", "connections"}
    if existing is not None:
        for child in existing:
            if child.tag not in written:
                ui.append(child)
    ui.append(_el("resources"))
    ui.append(_el("connections"))
    return ui


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "mainwindow", "widgets", "mainwindow.ui")
    existing = ET.parse(path).getroot() if os.path.exists(path) else None
    ui = build(existing)
    ET.indent(ui, space=" ")
    data = ET.tostring(ui, encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(data)
        f.write("\n")


if __name__ == "__main__":
    main()
