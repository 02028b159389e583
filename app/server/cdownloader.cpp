/*
 * Sends GET requests through one network manager and sorts their outcomes. Get prepares a request
 * and returns at once; when the manager reports it finished, Read classifies the reply, exposes it
 * as the current one, emits either DataReadyRead or Failed, and then releases it.
 */
#include "app/server/cdownloader.h"

#include "app/settings/cappconfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

CDownloader::CDownloader(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

QNetworkReply* CDownloader::Get(const QUrl& address)
{
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty())
        return nullptr;
    QNetworkRequest request(address);
    // A copy: the extra authorities join the default ones for this request only, leaving the
    // process-wide configuration unchanged.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    const QString caFile = CAppConfig::ServerCaFile();
    if (!caFile.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromPath(caFile, QSsl::Pem));
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    // A cached page must never stand in for the server's current answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return m_manager->get(request);
}

void CDownloader::Read(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    // The order matters: a transfer time-out arrives as a cancellation, and Qt also flags 4xx and
    // 5xx answers as errors, so the status is tested before errorString is used.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        error = tr("The server did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0);
    else if (status != 0 && (status < 200 || status >= 300))
        error = tr("The server answered %1 %2.")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else if (reply->error() != QNetworkReply::NoError)
        error = reply->errorString();

    m_current = reply;
    if (error.isEmpty()) {
        // The next reply overwrites this member, so a slot must copy the bytes it wants to keep.
        m_data = reply->readAll();
        emit DataReadyRead(&m_data);
    } else {
        m_data.clear();
        emit Failed(status, error);
    }
    m_current = nullptr;
    reply->deleteLater();
}
