#!/usr/bin/env python3
"""Writes the Template, User / Admin, Production, Calibration and Debug pages of the main
window form as Designer XML, plus the window's keyboard focus chain.

  formpages.py splice FORM.ui     replaces the five page elements of FORM.ui (matched by
                                  objectName) and its <tabstops> element in place
  formpages.py chain              prints the focus chain as a C++ initializer list, for the
                                  main window, which links the chain again after the form

The pages are long, regular and easy to get subtly wrong by hand (30 template buttons, spans,
size policies), so they are described here once and written out in Designer's own layout.
"""
import re
import sys


# ---------------------------------------------------------------------------------------------
# A tiny XML model that serialises the way Designer does (one space per level).

class E:
    def __init__(self, tag, attrs=None, children=None, text=None):
        self.tag = tag
        self.attrs = attrs or {}
        self.children = list(children or [])
        self.text = text

    def write(self, out, level):
        pad = ' ' * level
        attrs = ''.join(' %s="%s"' % (k, esc(v)) for k, v in self.attrs.items())
        if self.children:
            out.append('%s<%s%s>' % (pad, self.tag, attrs))
            for c in self.children:
                c.write(out, level + 1)
            out.append('%s</%s>' % (pad, self.tag))
        elif self.text is None or self.text == '':
            out.append('%s<%s%s/>' % (pad, self.tag, attrs))
        else:
            out.append('%s<%s%s>%s</%s>' % (pad, self.tag, attrs, esc(self.text), self.tag))


def esc(s):
    return str(s).replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def render(elem, level):
    out = []
    elem.write(out, level)
    return '\n'.join(out) + '\n'


MAXV = 16777215   # the toolkit's largest widget size: no limit


# ---------------------------------------------------------------------------------------------
# Properties

def prop(name, value, stdset=None):
    attrs = {'name': name}
    if stdset is not None:
        attrs['stdset'] = stdset
    return E('property', attrs, [value])


def string(s, notr=False):
    return E('string', {'notr': 'true'} if notr else {}, text=s)


def text(s):
    return prop('text', string(s))


def tooltip(s):
    return prop('toolTip', string(s))


def title(s):
    return prop('title', string(s))


def style(s):
    return prop('styleSheet', string(s, notr=True))


def number(name, v):
    return prop(name, E('number', text=str(v)))


def double(name, v):
    return prop(name, E('double', text=repr(float(v))))


def boolean(name, v):
    return prop(name, E('bool', text='true' if v else 'false'))


def enum(name, v):
    return prop(name, E('enum', text=v))


def size_(name, w, h):
    return prop(name, E('size', children=[E('width', text=str(w)), E('height', text=str(h))]))


def min_size(w, h):
    return size_('minimumSize', w, h)


def max_size(w, h):
    return size_('maximumSize', w, h)


def icon_size(w, h):
    return size_('iconSize', w, h)


def policy(h, v, hs=0, vs=0):
    return prop('sizePolicy', E('sizepolicy', {'hsizetype': h, 'vsizetype': v},
                                [E('horstretch', text=str(hs)), E('verstretch', text=str(vs))]))


def centred():
    return prop('alignment', E('set', text='Qt::AlignCenter'))


def font(family=None, points=None, bold=None):
    parts = []
    if family is not None:
        parts.append(E('family', text=family))
    if points is not None:
        parts.append(E('pointsize', text=str(points)))
    if bold is not None:
        parts.append(E('bold', text='true' if bold else 'false'))
    return prop('font', E('font', children=parts))


def icon(path):
    return prop('icon', E('iconset', {}, [E('normaloff', text=path)]))


def fmt(s):
    return prop('displayFormat', string(s))


CHECKED = boolean('checked', True)
CHECKABLE = boolean('checkable', True)
NO_AUTOEXCLUSIVE = boolean('autoExclusive', False)
READ_ONLY = boolean('readOnly', True)
CALENDAR = boolean('calendarPopup', True)


# ---------------------------------------------------------------------------------------------
# Widgets, layouts and spacers

def widget(cls, name, *props, layout=None, children=(), attrs=()):
    kids = list(attrs) + list(props)
    if layout is not None:
        kids.append(layout)
    kids.extend(children)
    return E('widget', {'class': cls, 'name': name}, kids)


def page(name, tab_text, layout):
    return widget('QWidget', name, layout=layout,
                  attrs=[E('attribute', {'name': 'title'}, [string(tab_text)])])


def _layout(cls, name, own, extra, items):
    kids = [number('spacing', 6)]
    if own:
        kids += [number(m, 11) for m in ('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin')]
    kids += extra
    kids += items
    return E('layout', {'class': cls, 'name': name}, kids)


def cell(row, col, elem, rows=1, cols=1):
    attrs = {'row': str(row), 'column': str(col)}
    if rows != 1:
        attrs['rowspan'] = str(rows)
    if cols != 1:
        attrs['colspan'] = str(cols)
    return E('item', attrs, [elem])


def grid(name, *cells, own=False):
    """Grid layout; the widget's own layout has margins 11, a nested one none."""
    return _layout('QGridLayout', name, own, [], cells)


def hbox(name, *elems, own=False):
    return _layout('QHBoxLayout', name, own, [], [E('item', {}, [e]) for e in elems])


_spacer_names = set()


def spacer(name, vertical, w, h):
    """Vertical: Minimum / Expanding; horizontal: Expanding / Minimum."""
    assert name not in _spacer_names, name
    _spacer_names.add(name)
    return E('spacer', {'name': name}, [
        enum('orientation', 'Qt::Vertical' if vertical else 'Qt::Horizontal'),
        enum('sizeType', 'QSizePolicy::Expanding'),
        prop('sizeHint', E('size', children=[E('width', text=str(w)), E('height', text=str(h))]),
             stdset='0'),
    ])


def label(name, s, *props):
    return widget('QLabel', name, *props, text(s))


def button(name, s, *props):
    return widget('QPushButton', name, *props, text(s))


def check(name, s, *props):
    return widget('QCheckBox', name, *props, text(s))


def radio(name, s, *props):
    return widget('QRadioButton', name, *props, text(s))


def line(name, *props):
    return widget('QLineEdit', name, *props)


# ---------------------------------------------------------------------------------------------
# Template page

def template_page():
    small = lambda name, pic: widget(
        'QPushButton', name,
        policy('Fixed', 'Fixed', 38, 32), min_size(38, 32), max_size(32, 32),
        text(''), icon(':/Pictures/' + pic), icon_size(24, 24),
        prop('shortcut', string('Enter')))
    header = [
        cell(0, 0, spacer('horizontalSpacerTemplate_1', False, 404, 20)),
        cell(0, 1, label('m_labelTemplateButtonInfo', '...',
                         font('Calibri', 18, True), style('color: rgb(200, 0, 0);'), centred())),
        cell(0, 2, small('m_pushButtonTemplateButtonEnable', 'enable.png')),
        cell(0, 3, small('m_pushButtonTemplateButtonDisable', 'cancel.png')),
        cell(0, 4, small('m_pushButtonTemplateButtonEdit', 'edit.png')),
        cell(0, 5, spacer('horizontalSpacerTemplate_2', False, 404, 20)),
        cell(0, 6, check('m_checkBoxTemplateNoPrompt', 'No Prompt')),
        cell(0, 7, check('m_checkBoxTemplateButtonAdmin', 'Admin')),
    ]
    bands = []
    for k in range(5):
        for c in range(6):
            n = 6 * k + c + 1
            bands.append(cell(3 * k, c, widget(
                'QPushButton', 'm_pushButtonTemplate_%d' % n,
                policy('Fixed', 'Fixed'), min_size(100, 100), max_size(100, 100),
                text(''), icon_size(128, 128), CHECKABLE)))
        for c in range(6):
            n = 6 * k + c + 1
            bands.append(cell(3 * k + 1, c, label('m_labelTemplateButton_%d' % n, '...',
                                                  max_size(100, MAXV), centred())))
        for c in range(6):
            n = 6 * k + c + 1
            bands.append(cell(3 * k + 2, c, spacer('verticalSpacerTemplate_%d' % n, True, 20, 13)))
    rows = header + [cell(1, 0, grid('gridLayout_29', *bands), cols=8)]
    return page('m_tabTemplate', 'Template', grid('gridLayout_34', *rows, own=True))


# ---------------------------------------------------------------------------------------------
# User / Admin page

PASSWORD_TIP = ('Password should have at least 6 characters, including minimum 1 digit and '
                '1 capital letter.')


def useradmin_page():
    # Password fields take new input only: they never echo what is typed.
    password = lambda name: line(name, number('maxLength', 16), enum('echoMode', 'QLineEdit::Password'),
                                 tooltip(PASSWORD_TIP))
    users = widget('QGroupBox', 'groupBox_5', title('Users'), layout=grid(
        'gridLayout_81',
        cell(0, 0, grid(
            'gridLayout_41',
            cell(1, 0, button('m_pushButtonUserAdminNew', 'New', policy('Minimum', 'Fixed'))),
            cell(1, 1, button('m_pushButtonUserAdminRemove', 'Remove', policy('Minimum', 'Fixed'))),
            cell(0, 0, widget('QListWidget', 'm_listWidgetUserAdminList',
                              policy('Minimum', 'Expanding'), max_size(186, MAXV)), cols=2))),
        cell(0, 1, grid(
            'gridLayout_79',
            cell(0, 0, label('label_34', 'Username:')),
            cell(0, 1, line('m_lineEditUserAdminUserName', number('maxLength', 16)), cols=2),
            cell(1, 0, label('label_35', 'First name:')),
            cell(1, 1, line('m_lineEditUserAdminFirstName', number('maxLength', 16)), cols=2),
            cell(2, 0, label('label_36', 'Last name:')),
            cell(2, 1, line('m_lineEditUserAdminLastName', number('maxLength', 16)), cols=2),
            cell(3, 0, label('label_37', 'Password')),
            cell(3, 1, password('m_lineEditUserAdminPassword'), cols=2),
            cell(4, 0, label('label_38', 'Re-enter passworrd:')),
            cell(4, 1, password('m_lineEditUserAdminPassword2'), cols=2),
            cell(5, 0, label('label_39', 'Employee ID:(1-99)')),
            cell(6, 0, label('m_labelUserAdminPassExp', 'Account expires:')),
            cell(6, 1, widget('QDateTimeEdit', 'm_dateTimeEditUserAdminPassExp',
                              fmt('hh:mm dd/MM/yyyy')), cols=2),
            cell(8, 0, label('label_40', 'Access level:')),
            cell(8, 1, check('m_checkBoxUserAdminAccessAdmin', 'Administrator'), cols=2),
            cell(9, 1, check('m_checkBoxUserAdminAccessViewer', 'Viewer'), cols=2),
            cell(10, 1, check('m_checkBoxUserAdminAccessDownload', 'Download'), cols=2),
            cell(11, 1, check('m_checkBoxUserAdminAccessConfigure', 'Configure'), cols=2),
            cell(12, 0, label('label_44', 'Active ?')),
            cell(12, 1, radio('m_radioButtonUserAdminActiveYes', 'Yes', NO_AUTOEXCLUSIVE)),
            cell(12, 2, radio('m_radioButtonUserAdminActiveNo', 'No', NO_AUTOEXCLUSIVE)),
            cell(5, 1, widget('QComboBox', 'm_comboBoxUserAdminEmployeeNb')),
            cell(7, 0, label('label_45', 'Pass. expires (days):')),
            cell(7, 1, widget('QSpinBox', 'm_spinBoxUserAdminPassDuration',
                              number('minimum', 0), number('maximum', 365))))),
        cell(1, 0, grid(
            'gridLayout_80',
            cell(0, 0, label('m_labelUAUnlock',
                             'After the password expires, the account can be unblocked by:',
                             policy('Expanding', 'Preferred'))),
            cell(0, 1, radio('m_radioButtonUserAdminUnlockUser', 'User', NO_AUTOEXCLUSIVE)),
            cell(1, 1, radio('m_radioButtonUserAdminUnlockAdmin', 'Administrator', NO_AUTOEXCLUSIVE))),
            cols=2),
        own=True))
    general = widget('QGroupBox', 'groupBox_6', policy('Preferred', 'Expanding'), title('General'),
                     layout=grid(
        'gridLayout_42',
        cell(1, 0, label('label_47', 'Add message in audit trail')),
        cell(2, 0, widget('QPlainTextEdit', 'm_plainTextEditUserAdminMessage'), cols=2),
        cell(3, 1, button('m_pushButtonUserAdminAddAuditMessage', 'Add')),
        cell(0, 0, hbox(
            'horizontalLayout_8',
            label('label_46', 'Time out before logout (min)', policy('Expanding', 'Preferred')),
            line('m_lineEditUserAdminTimeOut', policy('Fixed', 'Fixed', 64, 0), max_size(64, MAXV),
                 number('maxLength', 4))), cols=2),
        own=True))
    audit = widget('QGroupBox', 'groupBox_7', policy('Expanding', 'Expanding'), title('Audit Trail'),
                   layout=grid(
        'gridLayout_43',
        cell(0, 0, hbox(
            'horizontalLayout_10',
            label('label_48', 'Date:', policy('Expanding', 'Preferred')),
            widget('QDateEdit', 'm_dateEditUserAdminDate', fmt('dd/MM/yyyy')))),
        cell(1, 0, widget('QPlainTextEdit', 'm_plainTextEditUserAdminAudit', READ_ONLY,
                          boolean('centerOnScroll', True))),
        own=True))
    return page('m_tabUserAdmin', 'User / Admin', grid(
        'gridLayout_44',
        cell(0, 0, users),
        cell(1, 0, general),
        cell(0, 1, audit, rows=2),
        own=True))


# ---------------------------------------------------------------------------------------------
# Production page

def production_page():
    w50 = max_size(50, MAXV)
    value_label = lambda name: label(name, '...', min_size(50, 0), centred())
    gt = lambda name: label(name, '>', centred())
    get_btn = lambda name: button(name, 'Get', max_size(MAXV, MAXV))
    pos_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'), min_size(24, 0))
    rows = [
        cell(0, 0, label('label_17', 'Device Type:', min_size(160, 0))),
        cell(0, 1, widget('QComboBox', 'm_comboBoxProdDeviceType')),
        cell(0, 2, label('m_labelDebugNameID1', '...', centred())),
        cell(0, 3, spacer('horizontalSpacerProd_1', False, 40, 20), rows=24),
        cell(1, 0, check('m_checkBoxProdSerialNumber', 'Serial Number')),
        cell(1, 1, line('m_lineEditProdSerial', policy('Minimum', 'Fixed'), text(''), centred())),
        cell(1, 2, button('m_pushButtonProdGenerateSerial', 'Generate')),
        cell(2, 0, check('m_checkBoxProdBarcodeReader', 'Barcode Reader Enable')),
        cell(2, 1, line('m_lineEditProdBarcodeSerial')),
        cell(2, 2, check('m_checkBoxProdStopLogger', 'Stop Logger', boolean('enabled', True))),
        cell(5, 0, check('m_checkBoxProdSavePmd', 'Save PMD')),
        cell(5, 1, check('m_checkBoxProdSaveTxt', 'Save TXT')),
        cell(5, 2, check('m_checkBoxProdSaveCsv', 'Save CSV')),
        cell(8, 0, check('m_checkBoxProdSavePdf', 'Save PDF')),
        cell(8, 1, check('m_checkBoxProdSaveLoggerPdf', "Save Logger's PDF")),
        cell(8, 2, check('m_checkBoxProdSaveJpg', 'Save JPG')),
        cell(11, 0, check('m_checkBoxProdCheckVersion', 'Check Firm. Version')),
        cell(11, 1, hbox('horizontalLayout_6', value_label('m_labelProdVersion'), gt('label_53'),
                         line('m_lineEditProdVersion', w50, centred()))),
        cell(11, 2, grid('gridLayout_54',
                         cell(0, 0, button('m_pushButtonProdGetVersion', 'Get', policy('Minimum', 'Fixed'))),
                         cell(0, 1, spacer('horizontalSpacerProd_2', False, 40, 20)))),
        cell(12, 0, check('m_checkBoxProdCheckNbRecMin', 'Nb. Rec. Min')),
        cell(12, 1, hbox('horizontalLayout_11', value_label('m_labelProdNbRec'), gt('label_52'),
                         line('m_lineEditProdNbRecMin', w50, centred()))),
        cell(12, 2, grid('gridLayout_53',
                         cell(0, 0, get_btn('m_pushButtonProdGetNbRec')),
                         cell(0, 1, spacer('horizontalSpacerProd_3', False, 64, 18)))),
        cell(13, 0, check('m_checkBoxProdCheckBattMin', 'vBatt')),
        cell(13, 1, hbox('horizontalLayout_19', value_label('m_labelProdBatt'), gt('label_55'),
                         line('m_lineEditProdBatt', w50, centred()))),
        cell(13, 2, grid('gridLayout_57',
                         cell(0, 0, get_btn('m_pushButtonProdGetBatt')),
                         cell(0, 1, spacer('horizontalSpacerProd_4', False, 64, 18)))),
        cell(14, 0, check('m_checkBoxProdCheckNbReset', 'Check # Reset')),
        cell(14, 1, grid('gridLayout_52',
                         cell(0, 2, value_label('m_labelProdNbReset')),
                         cell(0, 3, gt('label_51')),
                         cell(0, 4, line('m_lineEditNbResetMax', w50)))),
        cell(15, 0, check('m_checkBoxProdReadSensor', 'Read Sensor (Min/Max, T/H)')),
        cell(15, 1, hbox('horizontalLayout_3',
                         line('m_lineEditProdTempMin', policy('Preferred', 'Fixed'), w50),
                         line('m_lineEditProdTempMax', policy('Preferred', 'Fixed'), w50))),
        cell(15, 2, hbox('horizontalLayout_4',
                         line('m_lineEditProdHumMin', policy('Preferred', 'Fixed'), w50),
                         line('m_lineEditProdHumMax', policy('Preferred', 'Fixed'), w50))),
        cell(16, 0, check('m_checkBoxProdCheckTime', 'Check Date and Time <60s')),
        cell(16, 1, grid('gridLayout_55',
                         cell(0, 0, line('m_lineEditProdCheckTime')),
                         cell(0, 1, spacer('horizontalSpacerProd_5', False, 40, 20))), cols=2),
        cell(17, 0, check('m_checkBoxProdTurnOffLogger', 'Turn Off the Logger')),
        cell(17, 1, label('m_labelDebug0', '')),
        cell(17, 2, label('m_labelDebug4', '')),
        cell(18, 0, check('m_checkBoxProdCleanCalibration', 'Clean Calibration')),
        cell(18, 1, label('m_labelDebug1', '')),
        cell(18, 2, label('m_labelDebug5', '')),
        cell(19, 0, check('m_checkBoxProdGetCalibration', 'Get Calibration from Server')),
        cell(19, 1, label('m_labelDebug2', '')),
        cell(19, 2, label('m_labelDebug6', '')),
        cell(20, 0, check('m_checkBoxProdStatementOfAccuracy', 'Statement of Accuracy')),
        cell(20, 1, label('m_labelDebug3', '')),
        cell(20, 2, label('m_labelDebug7', '')),
        cell(21, 0, check('m_checkBoxProdIncDescriptionNumber', 'Inc. Desc #')),
        cell(21, 1, line('m_lineEditProdDescriptionNumber')),
        cell(21, 2, grid('gridLayout_62',
                         cell(0, 0, get_btn('m_pushButtonProdGetDescriptionName')),
                         cell(0, 1, spacer('horizontalSpacerProd_6', False, 64, 18)))),
        cell(22, 0, check('m_checkBoxProdCalPos', 'Cal. Position')),
        cell(22, 1, grid('m_gridLayoutProdCalPos',
                         cell(0, 0, pos_label('m_labelProdCalCol', 'Col:')),
                         cell(0, 1, widget('QSpinBox', 'm_spinBoxProdCalCol')),
                         cell(0, 2, pos_label('m_labelProdCalRow', 'Row:')),
                         cell(0, 3, widget('QSpinBox', 'm_spinBoxProdCalRow')),
                         cell(0, 4, pos_label('m_labelProdCalLevel', 'Lvl:')),
                         cell(0, 5, widget('QSpinBox', 'm_spinBoxProdCalLevel'))), cols=2),
        cell(23, 0, check('m_checkBoxProdDoubleCheck', 'Double Check')),
        cell(23, 1, check('m_checkBoxProdCheckHistory', 'Check History')),
        cell(23, 2, check('m_checkBoxProdCreateStatementOfAccuracy', 'Create')),
    ]
    files = grid(
        'gridLayout_25',
        cell(0, 0, check('m_checkBoxProdConfigure', 'Configure the Logger', min_size(160, 0))),
        cell(0, 1, line('m_lineEditProdTemplate')),
        cell(0, 2, button('m_pushButtonProdTemplatePath', '...')),
        cell(1, 0, check('m_checkBoxProdUpgradeFirmware', 'Upgrade Firmware', min_size(160, 0))),
        cell(1, 1, line('m_lineEditProdFirmwareFile', boolean('readOnly', False))),
        cell(1, 2, button('m_pushButtonFirmwareFilePath', '...')),
        cell(2, 0, check('m_checkBoxProdDescription', 'Description')),
        cell(2, 1, line('m_lineEditProdDescription'), cols=2),
        cell(3, 0, label('m_labelProdInfo', '...', policy('Expanding', 'Preferred'),
                         font('Calibri', 18, True), style('color: rgb(200, 0, 0);'), centred()),
             cols=3))
    batch = widget('QGroupBox', 'groupBox_3', policy('Preferred', 'Preferred'), title('Batch Production'),
                   layout=grid(
        'gridLayout_26',
        cell(0, 0, check('m_checkBoxProdStressTestEnable', 'Enable')),
        cell(0, 1, widget('QCustomPlot', 'm_widgetGraphProd', policy('Expanding', 'Preferred')), rows=4),
        cell(1, 0, hbox('horizontalLayout_7',
                        label('label_7', 'Production Path', policy('Preferred', 'Preferred'),
                              min_size(160, 0)),
                        line('m_lineEditProdPath'),
                        button('m_pushButtonProdPath', '...'))),
        cell(2, 0, grid('gridLayout_15', *rows)),
        cell(3, 0, files),
        cell(4, 0, spacer('verticalSpacerProd', True, 20, 40)),
        own=True))
    return page('m_tabProduction', 'Production', grid('gridLayout_28', cell(0, 0, batch), own=True))


# ---------------------------------------------------------------------------------------------
# Calibration page: frame, Active, PDF Report, Chamber, Offset, Merge

def active_subpage():
    date = lambda name: widget('QDateEdit', name, centred(), CALENDAR, fmt('MM/dd/yyyy'))
    buttons = grid(
        'gridLayout_17',
        cell(0, 0, button('m_pushButtonCalOpen', 'Open'), cols=2),
        cell(0, 2, button('m_pushButtonCalSave', 'Save'), cols=2),
        cell(0, 4, button('m_pushButtonCalClose', 'Close'), cols=2),
        cell(1, 0, button('m_pushButtonCalMatch', 'Get', max_size(56, MAXV))),
        cell(1, 1, button('m_pushButtonCalSet', 'Set', max_size(56, MAXV), CHECKABLE), cols=2),
        cell(1, 3, button('m_pushButtonCalClear', 'Clr', max_size(56, MAXV)), cols=2),
        cell(1, 5, widget('QPushButton', 'm_pushButtonCalGetSetConf', policy('Expanding', 'Fixed'),
                          tooltip('Get, Set & Configure'), text(''), icon(':/Pictures/process.png'))))
    fields = grid(
        'gridLayout_35',
        cell(0, 0, label('m_labelCalFileName', '', font(points=12, bold=False)), cols=4),
        cell(1, 0, label('label_6', 'ID:')),
        cell(1, 1, line('m_lineEditCalId'), cols=4),
        cell(2, 0, label('label_15', 'Calibration Date:', policy('Expanding', 'Preferred'),
                         min_size(104, 0)), cols=3),
        cell(2, 3, date('m_dateEditCalDate'), cols=2),
        cell(3, 0, label('label_16', 'Calibration Due:', policy('Expanding', 'Preferred'),
                         min_size(104, 0)), cols=3),
        cell(3, 3, date('m_dateEditCalDue'), cols=2),
        cell(4, 0, label('label_14', '# Points:', policy('Expanding', 'Preferred'), min_size(0, 0)),
             cols=2),
        # Calibration files carry seven points, so more cannot be entered.
        cell(4, 2, widget('QSpinBox', 'm_spinBoxCalNbPoints', number('minimum', 0),
                          number('maximum', 7))),
        cell(4, 3, button('m_pushButtonCalculate', 'Calc.')),
        cell(4, 4, button('m_pushButtonManualCal', 'PDF')),
        cell(5, 0, radio('m_radioButtonCalTemp', 'Temperature', CHECKED), cols=3),
        cell(5, 3, radio('m_radioButtonCalHum', 'Humidity'), cols=2))
    points = widget('QGroupBox', 'groupBox', policy('Fixed', 'Preferred'), max_size(261, MAXV),
                    title('Calibration Points (\u00b0C)'), layout=grid(
        'gridLayout_40',
        cell(0, 0, buttons),
        cell(1, 0, fields),
        cell(2, 0, widget('QTableWidget', 'm_tableWidgetCal',
                          enum('selectionMode', 'QAbstractItemView::SingleSelection'),
                          enum('selectionBehavior', 'QAbstractItemView::SelectRows'))),
        own=True))
    info = widget('QGroupBox', 'groupBox_2', policy('Fixed', 'Preferred'), max_size(261, 210),
                  title('Calibration Information'), layout=grid(
        'gridLayout_18',
        cell(0, 0, widget('QListWidget', 'm_listWidgetCalInfo', font('Courier New', bold=False))),
        own=True))
    return page('m_tabActive', 'Active Adj.', grid('gridLayout_19', cell(0, 0, points),
                                                    cell(1, 0, info), own=True))


def report_subpage():
    path_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'), min_size(60, 0))
    path_edit = lambda name: line(name, policy('Preferred', 'Fixed'))
    small = lambda name, s: button(name, s, max_size(20, MAXV))
    date = lambda name: widget('QDateEdit', name, centred(), CALENDAR, fmt('MM/dd/yyyy'))
    date_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred', 90, 0),
                                       min_size(0, 0), max_size(100, MAXV))
    limit_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'),
                                        min_size(100, 0), max_size(100, MAXV))
    limit = lambda name, h: line(name, policy(h, 'Fixed'))
    pos_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'), min_size(24, 0))
    return page('m_tabReport', 'PDF Report', grid(
        'gridLayout_27',
        cell(0, 0, grid(
            'gridLayout_21',
            cell(0, 0, check('m_checkBoxCalReportEnable', 'Enable',
                             tooltip('Start the Calibration process'))),
            cell(0, 1, check('m_checkBoxCalReportAutoSync', 'Sync',
                             tooltip('Sync Ref. and Logger traces'))),
            cell(0, 2, radio('m_radioButtonCalReportFirstCal', '1st', tooltip('First Calibration'))),
            cell(0, 3, radio('m_radioButtonCalReportAsFound', 'AF', tooltip('As Found'))),
            cell(0, 4, radio('m_radioButtonCalReportAsLeft', 'AL', tooltip('As Left'))))),
        cell(1, 0, grid(
            'gridLayout_9',
            cell(0, 0, path_label('label_18', 'vMD Path:')),
            cell(0, 1, path_edit('m_lineEditCalReportLoggerPath'), cols=4),
            cell(0, 5, small('m_pushButtonCalReportLoggerPath', '...')),
            cell(1, 0, path_label('label_20', 'T.Ref.File:')),
            cell(1, 1, path_edit('m_lineEditCalReportRefFile'), cols=2),
            cell(1, 3, small('m_pushButtonCalReportRefLeft', '<')),
            cell(1, 4, small('m_pushButtonCalReportRefRight', '>')),
            cell(1, 5, small('m_pushButtonCalReportRefFile', '...')),
            cell(2, 0, path_label('label_26', 'H.Ref.File:')),
            cell(2, 1, path_edit('m_lineEditCalReportRefFileHum'), cols=4),
            cell(2, 5, small('m_pushButtonCalReportRefFileHum', '...')),
            cell(3, 0, path_label('label_27', 'Pdf Path:')),
            cell(3, 1, path_edit('m_lineEditCalReportPdfPath'), cols=4),
            cell(3, 5, small('m_pushButtonCalReportPdfPath', '...')))),
        cell(2, 0, grid(
            'gridLayout_23',
            cell(0, 0, date_label('label_21', 'Calibration Date:')),
            cell(0, 1, date('m_dateEditCalRepDate'), cols=2),
            cell(1, 0, date_label('label_22', 'Calibration Due:')),
            cell(1, 1, date('m_dateEditCalRepDue'), cols=2),
            cell(2, 0, limit_label('label_23', 'Stability +/-(\u00b0C):')),
            cell(2, 1, limit('m_lineEditCalReportStability', 'Expanding')),
            cell(2, 2, limit('m_lineEditCalReportStabilityHum', 'Expanding')),
            cell(3, 0, limit_label('label_24', '#Points:')),
            cell(3, 1, limit('m_lineEditCalReportNbPoints', 'Expanding')),
            cell(3, 2, limit('m_lineEditCalReportNbPointsHum', 'Expanding')),
            cell(4, 0, limit_label('label_25', 'Accuracy +/-(\u00b0C)')),
            cell(4, 1, limit('m_lineEditCalReportAccuracy', 'Preferred')),
            cell(4, 2, limit('m_lineEditCalReportAccuracyHum', 'Preferred')),
            cell(5, 0, label('label_54', 'Hum. Tmin/tMax')),
            cell(5, 1, limit('m_lineEditCalReportHumTMin', 'Preferred')),
            cell(5, 2, limit('m_lineEditCalReportHumTMax', 'Preferred')))),
        cell(3, 0, hbox(
            'horizontalLayout',
            button('m_pushButtonCalRepDefault', 'Def.'),
            button('m_pushButtonCalRepCalculate', 'Calc'),
            button('m_pushButtonCalRepAdj', 'Adj', CHECKABLE),
            button('m_pushButtonCalRepPdf', 'PDF'),
            button('m_pushButtonCalRepAuto', 'Auto', CHECKABLE))),
        cell(4, 0, grid(
            'gridLayout_24',
            cell(0, 0, pos_label('m_labelCalReportCol', 'Col:')),
            cell(0, 1, widget('QSpinBox', 'm_spinBoxCalReportCol')),
            cell(0, 2, pos_label('m_labelCalReportRow', 'Row:')),
            cell(0, 3, widget('QSpinBox', 'm_spinBoxCalReportRow')),
            cell(0, 4, pos_label('m_labelCalReportLevel', 'Lvl:')),
            cell(0, 5, widget('QSpinBox', 'm_spinBoxCalReportLevel')))),
        cell(5, 0, widget('QTableWidget', 'm_tableWidgetCalRepLoggerList')),
        cell(6, 0, widget('QTableWidget', 'm_tableWidgetCalRepLoggerListHum', max_size(MAXV, 128))),
        own=True))


def chamber_subpage():
    pos_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'), min_size(24, 0))
    box = widget('QGroupBox', 'groupBox_4', title('Chamber Lookup Table'), layout=grid(
        'gridLayout_60',
        cell(0, 0, grid('gridLayout_58',
                        cell(0, 0, line('m_lineEditCalChamberLookupTable')),
                        cell(0, 1, button('m_pushButtonCalGetLookupTable', 'Get'))), cols=2),
        cell(1, 0, widget('QListWidget', 'm_listWidgetCalChamber'), cols=2),
        cell(2, 0, check('m_checkBoxCalChamberT', 'Temperature')),
        cell(2, 1, check('m_checkBoxCalChamberH', 'Humidity')),
        own=True))
    return page('m_tabChamber', 'Chamber', grid(
        'gridLayout_61',
        cell(0, 0, box),
        cell(2, 0, spacer('verticalSpacerCalChamber', True, 20, 403)),
        cell(1, 0, grid(
            'gridLayout_59',
            cell(1, 0, pos_label('m_labelCalReportRefCol', 'Col:')),
            cell(1, 2, pos_label('m_labelCalReportRefRow', 'Row:')),
            cell(1, 4, pos_label('m_labelCalReportRefLevel', 'Lvl:')),
            cell(1, 3, widget('QSpinBox', 'm_spinBoxCalReportRefRow')),
            cell(1, 5, widget('QSpinBox', 'm_spinBoxCalReportRefLevel')),
            cell(0, 0, label('label_56', 'Reference Location'), cols=6),
            cell(1, 1, widget('QSpinBox', 'm_spinBoxCalReportRefCol')))),
        own=True))


def offset_subpage():
    offset = lambda name: widget('QDoubleSpinBox', name, number('decimals', 2), double('minimum', -100.0),
                                 double('maximum', 99.99), double('singleStep', 0.01),
                                 double('value', 0.0))
    rtd_edit = lambda name, *extra: line(name, policy('Minimum', 'Fixed'), *extra,
                                         max_size(94, MAXV), READ_ONLY)
    small = lambda name, s: button(name, s, max_size(64, MAXV))
    offset_box = widget('QGroupBox', 'm_groupBoxCalOffset', title('Offset'), layout=grid(
        'gridLayout_37',
        cell(0, 0, grid(
            'gridLayout_36',
            cell(1, 0, check('m_checkBoxCalOffsetTempEnable', 'Temperature'), cols=2),
            cell(1, 2, offset('m_spinBoxCalOffsetTemp')),
            cell(2, 0, check('m_checkBoxCalOffsetHumEnable', 'Humidity'), rows=2, cols=2),
            cell(2, 2, offset('m_spinBoxCalOffsetHum'), rows=2))),
        cell(0, 2, spacer('horizontalSpacerCalOffset', False, 77, 20)),
        cell(1, 0, widget('QPushButton', 'm_pushButtonCalOffsetConf', policy('Expanding', 'Fixed'),
                          tooltip('Configure'), text(''), icon(':/Pictures/arrow_cycle.png'))),
        own=True))
    rtd_box = widget('QGroupBox', 'm_groupBoxCalRtd', title('RTD / PT100'), layout=grid(
        'gridLayout_51',
        cell(0, 0, grid(
            'gridLayout_49',
            cell(0, 1, label('label_49', 'Ref.')),
            cell(0, 2, rtd_edit('m_lineEditCalRtdRef', min_size(0, 0), text(''))),
            cell(0, 3, small('m_pushButtonCalRtdRefCalc', 'Calc.'), cols=2),
            cell(0, 5, small('m_pushButtonCalRtdRefClear', 'Clear')),
            cell(1, 1, label('label_50', 'Cur.')),
            cell(1, 2, rtd_edit('m_lineEditCalRtdCur')),
            cell(1, 3, small('m_pushButtonCalRtdCurCalc', 'Calc.'), cols=2),
            cell(1, 5, small('m_pushButtonCalRtdCurClear', 'Clear')))),
        cell(1, 0, grid(
            'gridLayout_50',
            cell(0, 0, button('m_pushButtonSetAdminMode', 'Admin',
                              tooltip('Set the logger in Admin mode.'))),
            cell(0, 1, button('m_pushButtonResetAdminMode', 'User',
                              tooltip('Set the logger in User mode.'))))),
        cell(2, 0, button('m_pushButtonRefresh', 'Refresh',
                          tooltip('Reconnect the logger to refresh the data.'))),
        own=True))
    return page('m_tabOffset', 'Offset', grid(
        'gridLayout_38',
        cell(0, 0, offset_box),
        cell(1, 0, rtd_box),
        cell(2, 0, spacer('verticalSpacerCalOffset', True, 20, 40)),
        own=True))


def merge_subpage():
    path_label = lambda name, s: label(name, s, policy('Preferred', 'Preferred'), min_size(60, 0))
    path_edit = lambda name: line(name, policy('Preferred', 'Fixed'))
    return page('m_tabMerge', 'Merge', grid(
        'gridLayout_33',
        cell(0, 0, grid(
            'gridLayout_32',
            cell(1, 2, button('m_pushButtonCalMergePathHum', '...')),
            cell(1, 1, path_edit('m_lineEditCalMergePathHum')),
            cell(1, 0, path_label('label_28', 'Hum. Path:')),
            cell(0, 0, path_label('label_19', 'Temp. Path:')),
            cell(0, 1, path_edit('m_lineEditCalMergePathTemp')),
            cell(0, 2, button('m_pushButtonCalMergePathTemp', '...')),
            cell(2, 0, path_label('label_29', 'Final Path:')),
            cell(2, 1, path_edit('m_lineEditCalMergePathFinal')),
            cell(2, 2, button('m_pushButtonCalMergePathFinal', '...')))),
        cell(1, 0, button('m_pushButtonCalMerge', 'Merge')),
        cell(2, 0, widget('QTableWidget', 'm_tableWidgetCalMergeList')),
        own=True))


def calibration_page():
    tabs = widget('QTabWidget', 'm_tabWidgetCalibration',
                  policy('Preferred', 'Expanding'), min_size(0, 0), max_size(300, MAXV),
                  number('currentIndex', 0),
                  children=[active_subpage(), report_subpage(), chamber_subpage(), offset_subpage(),
                            merge_subpage()])
    return page('m_tabCalibration', 'Calibration', grid(
        'gridLayout_20',
        cell(0, 0, tabs),
        cell(0, 1, widget('QCustomPlot', 'm_widgetGraphCal', policy('Expanding', 'Expanding'))),
        own=True))


# ---------------------------------------------------------------------------------------------
# Debug page

def debug_page():
    b = lambda name, s: button(name, s, policy('Preferred', 'Fixed'), max_size(MAXV, MAXV))
    items = [
        cell(13, 0, b('m_pushButtonDebugCreateStatementFromPmd', 'Statement from PMD'), cols=2),
        cell(14, 0, b('m_pushButtonDebugCreateStatementForLot', 'Statement for Lot'), cols=2),
        cell(8, 1, widget('QDateEdit', 'm_dateEditDebugStatementBatchDate', policy('Preferred', 'Fixed'),
                          fmt('MM/dd/yyyy'))),
        cell(7, 0, label('label_30', 'Name:', policy('Minimum', 'Preferred'))),
        cell(12, 0, b('m_pushButtonDebugCreateStatementBatch', 'Statement Batch'), cols=2),
        cell(2, 0, b('m_pushButtonDebugCreatePDF', 'Create PDF'), cols=2),
        cell(20, 0, b('m_pushButtonDebugStop', 'Stop'), cols=2),
        cell(9, 0, label('label_32', 'Serial:', policy('Fixed', 'Preferred'))),
        cell(7, 1, line('m_lineEditDebugStatementBatchName', policy('Preferred', 'Fixed'))),
        cell(18, 0, b('m_pushButtonDebugReadCmd', 'Read CMD.TXT'), cols=2),
        cell(0, 0, b('m_pushButtonDebugSyncTime', 'SyncTime'), cols=2),
        cell(10, 1, line('m_lineEditDebugStatementBatchNumber', policy('Preferred', 'Fixed'))),
        cell(10, 0, label('label_33', '#', policy('Minimum', 'Preferred'))),
        cell(9, 1, line('m_lineEditDebugStatementBatchSerial', policy('Preferred', 'Fixed'))),
        cell(23, 1, spacer('verticalSpacerDebug', True, 20, 40)),
        cell(11, 0, b('m_pushButtonDebugGetFromConfig', 'Get from Config.'), cols=2),
        cell(17, 0, b('m_pushButtonDebugCheckCSV', 'Check CSV'), cols=2),
        cell(5, 0, b('m_pushButtonDebugCreateStatement', 'Create Statement'), cols=2),
        cell(16, 0, b('m_pushButtonDebugCreateHeatReport', 'Heat Report'), cols=2),
        cell(6, 0, b('m_pushButtonDebugSaveAllFiles', 'Save All Files'), cols=2),
        cell(15, 0, b('m_pushButtonDebugCreateQualityReport', 'Quality Report'), cols=2),
        cell(19, 0, b('m_pushButtonDebugReset', 'Reset'), cols=2),
        cell(21, 0, b('m_pushButtonDebugRefreshPMD', 'Refresh PMD'), cols=2),
        cell(1, 0, b('m_pushButtonDebugShow', 'Show'), cols=2),
        cell(3, 0, b('m_pushButtonDebugSavePDF', 'Save PDF'), cols=2),
        cell(8, 0, label('label_31', 'Date:', policy('Minimum', 'Preferred'))),
        cell(4, 0, b('m_pushButtonDebugCheckUpgrade', 'Check Upgrade'), cols=2),
        cell(22, 0, button('m_pushButtonDebugSyncRTC', 'Sync RTC'), cols=2),
    ]
    return page('m_tabDebug', 'Debug', grid(
        'gridLayout_16',
        cell(0, 0, widget('QListWidget', 'm_listWidgetDebugInfo', policy('Expanding', 'Expanding'),
                          min_size(800, 0))),
        cell(0, 1, grid('gridLayout_7', *items)),
        own=True))


PAGES = [
    ('m_tabTemplate', template_page),
    ('m_tabUserAdmin', useradmin_page),
    ('m_tabProduction', production_page),
    ('m_tabCalibration', calibration_page),
    ('m_tabDebug', debug_page),
]


# ---------------------------------------------------------------------------------------------
# Keyboard focus chain of the whole window

def alarm(page_stem, levels):
    return [page_stem + lv for lv in levels]


TEMPLATE_ORDER = [7, 20, 16, 30, 12, 14, 13, 26, 28, 27, 10, 2, 23, 29, 8, 11, 15, 18, 17, 1, 6, 22, 4,
                  19, 3, 5, 24, 21, 25, 9]


def focus_chain():
    it = {}   # position -> name for the Int. Temp. matrix
    for stem, positions in [
            ('m_checkBoxConfAlarm_IT_', (237, 238, 239, 240)),
            ('m_spinBoxConfAlarm_IT_', (241, 242, 245, 246)),
            ('m_horizontalSlider_IT_', (228, 229, 247, 248)),
            ('m_timeEditConfAlarmDelayIntTemp', (249, 250, 251, 25)),
            ('m_timeEditConfAlarmTotalIntTemp', (26, 27, 28, 29))]:
        for lv, p in zip(('HH', 'H', 'L', 'LL'), positions):
            it[p] = stem + lv
    lv4 = ('HH', 'H', 'L', 'LL')
    ih = [s + l for s in ('m_checkBoxConfAlarm_IH_', 'm_spinBoxConfAlarm_IH_', 'm_horizontalSlider_IH_',
                          'm_timeEditConfAlarmDelayHum', 'm_timeEditConfAlarmTotalHum') for l in lv4]
    et = [s + l for s in ('m_checkBoxConfAlarm_ET_', 'm_spinBoxConfAlarm_ET_', 'm_horizontalSlider_ET_',
                          'm_timeEditConfAlarmDelayExtTemp', 'm_timeEditConfAlarmTotalExtTemp')
          for l in lv4]
    chain = [
        'm_lineEditUserAdminUserName', 'm_lineEditUserAdminFirstName', 'm_listWidgetUserAdminList',
        'm_lineEditUserAdminLastName', 'm_lineEditUserAdminPassword', 'm_lineEditUserAdminPassword2',
        'm_comboBoxUserAdminEmployeeNb', 'm_dateTimeEditUserAdminPassExp', 'm_spinBoxUserAdminPassDuration',
        'm_checkBoxUserAdminAccessAdmin', 'm_checkBoxUserAdminAccessViewer',
        'm_checkBoxUserAdminAccessDownload', 'm_checkBoxUserAdminAccessConfigure',
        'm_radioButtonUserAdminActiveYes', 'm_radioButtonUserAdminActiveNo',
        'm_radioButtonUserAdminUnlockUser', 'm_radioButtonUserAdminUnlockAdmin', 'm_pushButtonUserAdminNew',
        'm_pushButtonUserAdminRemove', 'm_lineEditUserAdminTimeOut', 'm_plainTextEditUserAdminMessage',
        'm_pushButtonUserAdminAddAuditMessage', 'm_dateEditUserAdminDate', 'm_plainTextEditUserAdminAudit',
    ]
    chain += [it[p] for p in range(25, 30)]
    chain += ih + et
    chain += [
        'm_dateTimeEditConfInterval', 'm_checkBoxConfStartTime', 'm_dateTimeEditConfStartTime',
        'm_checkBoxConfStartDelay', 'm_dateTimeEditConfStartDelay', 'm_checkBoxConfStartTemp',
        'm_comboBoxConfStartTemp', 'm_spinBoxConfStartTemp', 'm_dateTimeEditConfStartTempDelay',
        'm_dateTimeEditConfStopTime', 'm_checkBoxConfStopTime', 'm_dateTimeEditConfStopDelay',
        'm_checkBoxConfStopDelay',
        'm_pushButtonCalClose', 'm_lineEditCalId', 'm_pushButtonCalMatch', 'm_dateEditCalDate',
        'm_checkBoxProdSavePmd', 'm_checkBoxProdSavePdf', 'm_checkBoxProdConfigure', 'm_lineEditProdTemplate',
        'm_pushButtonProdTemplatePath', 'm_checkBoxProdUpgradeFirmware', 'm_lineEditProdFirmwareFile',
        'm_pushButtonFirmwareFilePath',
        'm_dateEditCalDue',
        'm_lineEditProdPath', 'm_pushButtonProdPath',
        'm_listWidgetCalInfo', 'm_spinBoxCalNbPoints', 'm_pushButtonCalculate', 'm_tableWidgetCal',
        'm_checkBoxProdStressTestEnable', 'm_checkBoxProdSerialNumber',
        'm_pushButtonCalOpen',
        'm_tableWidgetTable',
        'm_pushButtonCalSet', 'm_pushButtonCalSave', 'm_pushButtonCalClear',
        'm_checkBoxConfTurnOff', 'm_checkBoxConfStopButtonEnable', 'm_checkBoxConfManualRestartEnable',
        'm_pushButtonConfMax', 'm_checkBoxConfLedOnDemand', 'm_pushButtonConfLcdMenu',
        'm_pushButtonConfMaxUnder', 'm_checkBoxConfStatementOfAccuracy', 'm_checkBoxConfManualResetAlarms',
        'm_comboBoxCalDateUpdate', 'm_lineEditConfPassword', 'm_pushButtonConfPassword',
        'm_pushButtonCalDateUpdate',
        'm_pushButtonReassessmentUpdateData', 'm_dateTimeEditReassessmentStop',
        'm_dateTimeEditReassessmentStart', 'm_checkBoxReassessmentStop', 'm_checkBoxReassessmentStart',
        'm_pushButtonReassessmentOK',
    ]
    chain += ['m_pushButtonTemplate_%d' % n for n in TEMPLATE_ORDER]
    chain += [
        'm_checkBoxTemplateButtonAdmin', 'm_pushButtonTemplateButtonDisable',
        'm_pushButtonTemplateButtonEnable', 'm_pushButtonTemplateButtonEdit',
        'm_checkBoxProdReadSensor', 'm_checkBoxProdCheckVersion', 'm_checkBoxProdCheckTime',
        'm_checkBoxProdTurnOffLogger', 'm_checkBoxProdCleanCalibration', 'm_checkBoxProdBarcodeReader',
        'm_lineEditProdTempMin', 'm_lineEditProdTempMax', 'm_pushButtonProdGenerateSerial',
        'm_lineEditProdSerial', 'm_comboBoxProdDeviceType', 'm_lineEditProdBarcodeSerial',
        'm_checkBoxProdGetCalibration', 'm_checkBoxProdCheckHistory', 'm_lineEditProdHumMin',
        'm_lineEditProdHumMax', 'm_checkBoxProdDoubleCheck', 'm_lineEditProdVersion',
        'm_tabWidgetCalibration',
        'm_pushButtonCalGetSetConf', 'm_radioButtonCalHum', 'm_radioButtonCalTemp',
        'm_lineEditCalReportLoggerPath', 'm_lineEditCalReportRefFile', 'm_lineEditCalReportRefFileHum',
        'm_lineEditCalReportPdfPath', 'm_dateEditCalRepDate', 'm_dateEditCalRepDue',
        'm_lineEditCalReportStability', 'm_lineEditCalReportStabilityHum', 'm_lineEditCalReportNbPoints',
        'm_lineEditCalReportNbPointsHum', 'm_lineEditCalReportAccuracy', 'm_lineEditCalReportAccuracyHum',
        'm_pushButtonCalRepDefault', 'm_pushButtonCalRepCalculate', 'm_pushButtonCalRepAdj',
        'm_pushButtonCalRepPdf', 'm_pushButtonCalRepAuto', 'm_tableWidgetCalRepLoggerList',
        'm_tableWidgetCalRepLoggerListHum', 'm_checkBoxCalReportAutoSync', 'm_checkBoxCalReportEnable',
        'm_pushButtonCalMergePathHum', 'm_lineEditCalMergePathHum', 'm_lineEditCalMergePathTemp',
        'm_pushButtonCalMergePathTemp', 'm_lineEditCalMergePathFinal', 'm_pushButtonCalMergePathFinal',
        'm_pushButtonCalMerge', 'm_tableWidgetCalMergeList',
        'm_spinBoxCalOffsetTemp', 'm_spinBoxCalOffsetHum', 'm_checkBoxCalOffsetTempEnable',
        'm_checkBoxCalOffsetHumEnable', 'm_pushButtonCalOffsetConf',
        'm_pushButtonDebugCreateQualityReport', 'm_pushButtonDebugGetFromConfig',
        'm_dateEditDebugStatementBatchDate', 'm_lineEditDebugStatementBatchNumber',
        'm_lineEditDebugStatementBatchSerial', 'm_lineEditDebugStatementBatchName',
        'm_pushButtonDebugCreateStatementBatch', 'm_pushButtonDebugCheckCSV',
        'm_pushButtonDebugCreateStatementFromPmd', 'm_pushButtonDebugCreateStatementForLot',
    ]
    chain += [it[228], it[229]]
    chain += ['m_treeWidgetLogger', 'm_tabWidget',
              'm_lineEditConfDeviceName', 'm_lineEditConfDeviceSerial', 'm_lineEditConfDeviceDescription',
              'm_lineEditConfFirmwareVersion', 'm_lineEditConfMaxTrip']
    chain += [it[p] for p in range(237, 243)]
    chain += ['m_lineEditConfCurrentTrip', 'm_tabWidgetAlarm']
    chain += [it[p] for p in range(245, 252)]
    chain += [
        'm_dateEditConfCalDate', 'm_spinBoxConfOffsetTemp', 'm_dateEditConfCalDue', 'm_spinBoxConfOffsetHum',
        'm_pushButtonSensor', 'm_lineEditDebugNbReset', 'm_comboBoxConfProfile', 'm_checkBoxConfLcdAlwaysOn',
        'm_checkBoxConfLoopMode', 'm_pushButtonConfigureLogger', 'm_pushButtonStartStopLogger',
        'm_checkBoxConfWYNEnable',
        'm_lineEditAddEditText2Graph', 'm_pushButtonAddEditText2Graph', 'm_tableWidgetMultiStat',
        'm_checkBoxTemplateNoPrompt',
        'm_lineEditNbResetMax', 'm_checkBoxProdSaveJpg', 'm_checkBoxProdSaveLoggerPdf',
        'm_checkBoxProdCreateStatementOfAccuracy', 'm_pushButtonProdGetDescriptionName',
        'm_checkBoxProdCheckBattMin', 'm_checkBoxProdCheckNbReset', 'm_checkBoxProdSaveCsv',
        'm_lineEditProdBatt', 'm_lineEditProdCheckTime', 'm_lineEditProdNbRecMin',
        'm_lineEditProdDescriptionNumber', 'm_checkBoxProdSaveTxt', 'm_checkBoxProdStopLogger',
        'm_pushButtonProdGetBatt', 'm_checkBoxProdStatementOfAccuracy', 'm_pushButtonProdGetVersion',
        'm_checkBoxProdCheckNbRecMin', 'm_checkBoxProdIncDescriptionNumber', 'm_pushButtonProdGetNbRec',
        'm_checkBoxProdCalPos', 'm_spinBoxProdCalRow', 'm_spinBoxProdCalCol', 'm_spinBoxProdCalLevel',
        'm_pushButtonManualCal',
        'm_radioButtonCalReportAsLeft', 'm_radioButtonCalReportAsFound', 'm_radioButtonCalReportFirstCal',
        'm_pushButtonCalReportRefFileHum', 'm_pushButtonCalReportRefFile', 'm_pushButtonCalReportRefLeft',
        'm_pushButtonCalReportPdfPath', 'm_pushButtonCalReportLoggerPath', 'm_pushButtonCalReportRefRight',
        'm_lineEditCalReportHumTMin', 'm_lineEditCalReportHumTMax', 'm_spinBoxCalReportCol',
        'm_spinBoxCalReportRow', 'm_spinBoxCalReportLevel',
        'm_lineEditCalChamberLookupTable', 'm_pushButtonCalGetLookupTable', 'm_listWidgetCalChamber',
        'm_checkBoxCalChamberT', 'm_checkBoxCalChamberH', 'm_spinBoxCalReportRefRow',
        'm_spinBoxCalReportRefLevel', 'm_spinBoxCalReportRefCol',
        'm_pushButtonRefresh', 'm_pushButtonSetAdminMode', 'm_pushButtonResetAdminMode',
        'm_pushButtonCalRtdRefClear', 'm_pushButtonCalRtdCurClear', 'm_pushButtonCalRtdCurCalc',
        'm_pushButtonCalRtdRefCalc', 'm_lineEditCalRtdCur', 'm_lineEditCalRtdRef',
        'm_listWidgetDebugInfo', 'm_pushButtonDebugCreatePDF', 'm_pushButtonDebugStop',
        'm_pushButtonDebugReadCmd', 'm_pushButtonDebugSyncTime', 'm_pushButtonDebugCreateStatement',
        'm_pushButtonDebugCreateHeatReport', 'm_pushButtonDebugSaveAllFiles', 'm_pushButtonDebugReset',
        'm_pushButtonDebugRefreshPMD', 'm_pushButtonDebugShow', 'm_pushButtonDebugSavePDF',
        'm_pushButtonDebugCheckUpgrade', 'm_pushButtonDebugSyncRTC',
        'm_pushButtonRecoverMode', 'm_tableWidgetRecoverMode', 'm_pushButtonRecoverModeReassess',
        'm_pushButtonRefreshPMD',
    ]
    assert len(chain) == 341, len(chain)
    assert len(set(chain)) == 341
    return chain


def tabstops_element(names=None):
    names = focus_chain() if names is None else names
    return E('tabstops', {}, [E('tabstop', text=n) for n in names])


# ---------------------------------------------------------------------------------------------
# Output

def splice(path):
    with open(path, encoding='utf-8') as f:
        src = f.read()
    for name, make in PAGES:
        m = re.search(r'^( *)<widget class="QWidget" name="%s">\n' % re.escape(name), src, re.M)
        if not m:
            sys.exit('page %s not found in %s' % (name, path))
        indent = m.group(1)
        end = src.index('\n%s</widget>\n' % indent, m.end() - 1) + len('\n%s</widget>\n' % indent)
        src = src[:m.start()] + render(make(), len(indent)) + src[end:]
    tabstops = render(tabstops_element(), 1)
    m = re.search(r'^ <tabstops>\n.*?^ </tabstops>\n', src, re.M | re.S)
    if m:
        src = src[:m.start()] + tabstops + src[m.end():]
    else:
        # Designer keeps <tabstops> right after <customwidgets> (or the top widget).
        m = re.search(r'^ </customwidgets>\n', src, re.M) or re.search(r'^ </widget>\n', src, re.M)
        src = src[:m.end()] + tabstops + src[m.end():]
    with open(path, 'w', encoding='utf-8') as f:
        f.write(src)


def print_chain():
    names = focus_chain()
    line = '   '
    for n in names:
        item = ' "%s",' % n
        if len(line) + len(item) > 104:
            print(line)
            line = '   '
        line += item
    print(line)


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == 'chain':
        print_chain()
    elif len(sys.argv) == 3 and sys.argv[1] == 'splice':
        splice(sys.argv[2])
    else:
        sys.exit(__doc__)
