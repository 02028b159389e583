#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

// An item of a calibration report; items are owned by the report and deleted through this base.
struct CalReportItem
{
    virtual ~CalReportItem() = default;
};

// Six series of numbers that belong together.
struct CalReportSeries
{
    QList<double> values[6];
};

// Holder of the automatic calibration report. Only m_autoReport is used (the calibration tab's
// Auto button inverts it); the other members are the report's data, kept for its future steps.
class CCalReport : public QObject
{
    Q_OBJECT
public:
    explicit CCalReport(QObject* parent);
    ~CCalReport() override;

    std::vector<std::unique_ptr<CalReportItem>> m_items;
    QList<double> m_numbers[10];
    QList<CalReportSeries> m_series[4];
    quint16 m_flags = 1;
    QList<bool> m_flagLists[2];
    int m_counters[2] = { 0, 0 };
    QString m_texts[2];
    int m_options[5] = { 1, 1, 0, 3, 7 };
    int m_autoReport = 0; // 0 off, 1 on
    QList<QPair<double, double>> m_pairs[2];
    QList<CalReportSeries> m_moreSeries[2];
    QList<QPair<double, double>> m_morePairs[2];
};
