#pragma once

#include "calibration/cchambertables.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class CChamberHost;
class CMainApp;
class QNetworkAccessManager;
class QNetworkReply;

// The lookup tables of a calibration chamber: per level and set point a table of 24 rows of 10
// numbers, read from a JSON file in the home folder or from a download.
class CChamber : public QObject
{
    Q_OBJECT
public:
    // The host (not owned) is the application the tables are stored in.
    explicit CChamber(CChamberHost& host, QObject* parent = nullptr);
    // A child of the application object, or without one (null). Defined beside the
    // application's host (mainwindow/hosts/widgets/chamberhost.cpp), which it makes.
    explicit CChamber(CMainApp* parent);
    ~CChamber() override;

    // Reads and validates a lookup-table file. Its tables replace the current ones only when it
    // holds at least one valid table; a refused file and the tables left out are said.
    void LoadLookupTables(const QString& path);

    // Name of the downloaded tables in the home folder.
    static QString HomeFilePath();

    QString m_file;
    QSize m_size;
    int m_levelCount = 0;
    ChamberTableMap m_tables;
    QNetworkAccessManager* m_network = nullptr;

signals:
    void downloadFinished(bool success, QString error);

public slots:
    void onDownloadFinished(QNetworkReply* reply);

private:
    // Both public constructors come here; ownHost, when given, is the host.
    CChamber(CChamberHost* host, std::unique_ptr<CChamberHost> ownHost, QObject* parent);

    std::unique_ptr<CChamberHost> m_ownHost;
    CChamberHost* m_host = nullptr; // null without an application

    // Says why the tables of source are refused: the debug output, the status line, and
    // downloadFinished with false and the reason. The tables read before stay.
    void Refuse(const QString& source, const QString& reason, const QStringList& details = {});
};
