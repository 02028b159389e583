#pragma once

// What the benchmarks of the window share: full recordings of each model written as files, a
// window that opened them, and a process whose settings and files stay in a folder of the run's
// own.
#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

namespace WindowBench {

using Model = CDataFileBuilder::Model;

// A recording of the model of that many values (all channels together; 0: as many as its largest
// memory holds), one record a minute. The largest memories: p1Lcd and p1LcdRi as their headers
// give them, p1Ri 32,767 records of two words in its large file, Tuvo 65,535 records (its record
// count is a 16-bit number).
inline QByteArray Recording(Model model, const QString& deviceName, const QString& serial, int values = 0)
{
    CDataFileBuilder builder(model, deviceName);
    builder.SetSerial(serial);
    const bool pairs = deviceName.endsWith(QLatin1Char('H')) || model == Model::Tuvo;
    int capacity = values;
    if (capacity == 0) {
        switch (model) {
        case Model::P1Lcd: capacity = builder.P1Lcd().NbRecordsMax(); break;
        case Model::P1LcdRi: capacity = builder.P1LcdRi().NbRecordsMax(); break;
        case Model::P1Ri:
            capacity = 2 * 32767;
            builder.P1Ri().SetNbRecordsMax(quint16(capacity));
            builder.SetFileSize(135168);
            break;
        case Model::Tuvo:
            capacity = 2 * 65535; // records of two words
            builder.Tuvo().SetNbRecordsMax(65535);
            break;
        }
    }
    const int count = pairs ? capacity / 2 * 2 : capacity;
    QList<double> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i)
        readings.append(pairs && i % 2 ? 40.0 + (i / 2 % 300) / 10.0 : 18.0 + (i / (pairs ? 2 : 1) % 700) / 100.0);
    builder.SetValues(readings);
    return builder.Build();
}

// A full recording of the model: as many samples as its memory holds.
inline QByteArray FullFile(Model model, const QString& deviceName, const QString& serial)
{
    return Recording(model, deviceName, serial);
}

// The window with loggers opened from files (full ones, or the files given), reports and copies
// going to a folder of its own, every logger selected.
struct Desk
{
    explicit Desk(const QList<std::pair<Model, QString>>& loggers)
    {
        QList<QByteArray> bytes;
        for (int i = 0; i < loggers.size(); ++i)
            bytes << FullFile(loggers.at(i).first, loggers.at(i).second, QStringLiteral("B%1").arg(100000 + i));
        Open(bytes);
    }
    explicit Desk(const QList<QByteArray>& bytes) { Open(bytes); }

    void Open(const QList<QByteArray>& bytes)
    {
        window.App()->m_timer1Sec->stop();
        window.App()->m_settings.HomePath = home.path();
        window.App()->m_settings.pdfstatus = 0x01; // reports with their data pages
        QStringList paths;
        for (int i = 0; i < bytes.size(); ++i) {
            const QString path = files.filePath(QStringLiteral("logger%1.pmd").arg(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes.at(i)) < 0)
                qFatal("cannot write %s", qPrintable(path));
            paths << path;
        }
        window.LoadFiles(paths);
        window.UpdateWindow();
        window.TreeSelectionChanged();
    }

    CFakeDialogService dialogs;
    QTemporaryDir home;
    QTemporaryDir files;
    MainWindow window;
};

// Before the application object: the window's settings and caches in a temporary folder, the
// offscreen platform unless another is asked for.
inline void PrepareEnvironment(const QTemporaryDir& settings)
{
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace WindowBench
