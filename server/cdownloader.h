#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The program's one client for the maker's server. Every request is an HTTPS GET with the
// certificate checks on (plus the extra authority of the configuration, if any), a few
// redirects only within the same server, a deadline for the whole transfer and a size limit of
// its own, which a compressed answer is held to as it is inflated. A reply is handed on only
// when it arrived whole, within all of them, with a success status; anything else is reported
// as a failure, never as data.
class CDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 30000;
    // What a request may bring when its caller names no limit of its own.
    static constexpr qint64 DefaultMaxBytes = 64 * 1024;
    // Redirects within the server followed for one request; past them it is a loop.
    static constexpr int kMaxRedirects = 5;

    // How a request that failed ended.
    enum class Ending {
        Status,   // the server answered with a status that is no success
        Network,  // no answer came: refused connection, certificate, closed early
        TimedOut, // the whole transfer did not end within the deadline
        TooLarge, // the answer grew past the request's limit
        Redirect, // the server sent the request to another address, which is not followed
    };

    explicit CDownloader(QObject* parent = nullptr);

    // Starts a GET of an https address whose answer may hold at most maxBytes; nullptr (and
    // nothing sent) for any other address.
    QNetworkReply* Get(const QUrl& address, qint64 maxBytes = DefaultMaxBytes);

    // Deadline of a whole transfer in milliseconds, from the request to the last byte: an answer
    // that keeps coming a byte at a time is ended by it as surely as one that never starts.
    void SetTimeout(int msecs) { m_timeoutMs = msecs; }
    int Timeout() const { return m_timeoutMs; }

    // The reply being handed on, valid only while DataReadyRead or Failed is emitted; callers
    // that keep their own record per request look it up by this pointer.
    QNetworkReply* CurrentReply() const { return m_current; }
    // How the failure being reported ended, valid while Failed is emitted.
    Ending CurrentEnding() const { return m_ending; }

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
    Ending m_ending = Ending::Network;
    int m_timeoutMs = DefaultTimeoutMs;
};
