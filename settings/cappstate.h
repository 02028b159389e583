#pragma once

#include "base/cjklabeltable.h"
#include "loggers/headers/loggerentry.h"
#include "settings/appsettings.h"

#include <QList>
#include <QObject>

// What the whole program shares and the core reads: the records, the settings record and the
// code-page label table of the reports. The application object is one; the logger models and
// the PDF writer are made with a pointer to it, so they need nothing of the window.
class CAppState : public QObject
{
    Q_OBJECT
public:
    explicit CAppState(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    QList<LoggerEntry> m_loggers;
    AppSettings m_settings;
    CjkLabelTable m_cjkLabels;
};
