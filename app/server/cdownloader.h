#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The program's one client for the maker's server. Every request is an HTTPS GET with the
// certificate checks on (plus the extra authority of the configuration, if any), redirects only
// within the same server, and a transfer time-out. A reply is handed on only when it arrived
// whole with a success status; anything else is reported as a failure, never as data.
class CDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 30000;

    explicit CDownloader(QObject* parent = nullptr);

    // Starts a GET of an https address; nullptr (and nothing sent) for any other address.
    QNetworkReply* Get(const QUrl& address);

    // Time-out of a whole transfer in milliseconds.
    void SetTimeout(int msecs) { m_timeoutMs = msecs; }
    int Timeout() const { return m_timeoutMs; }

    // The reply being handed on, valid only while DataReadyRead or Failed is emitted; callers
    // that keep their own record per request look it up by this pointer.
    QNetworkReply* CurrentReply() const { return m_current; }

signals:
    void DataReadyRead(QByteArray* data);
    // httpStatus is 0 when no HTTP answer came (network error, time-out).
    void Failed(int httpStatus, QString error);

public slots:
    void Read(QNetworkReply* reply);

private:
    QByteArray m_data;
    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_current = nullptr;
    int m_timeoutMs = DefaultTimeoutMs;
};
