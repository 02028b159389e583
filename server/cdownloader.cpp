#include "server/cdownloader.h"

#include "settings/cappconfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {
// Why a reply was aborted by us, kept on the reply until it is read.
constexpr char EndedBy[] = "pemtoEndedBy";
constexpr char Limit[] = "pemtoMaxBytes";

void AbortAs(QNetworkReply* reply, CDownloader::Ending ending)
{
    if (reply->isFinished() || reply->property(EndedBy).isValid())
        return;
    reply->setProperty(EndedBy, int(ending));
    reply->abort();
}

QString Kilobytes(qint64 bytes)
{
    return QString::number((bytes + 1023) / 1024);
}
} // namespace

CDownloader::CDownloader(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

QNetworkReply* CDownloader::Get(const QUrl& address, qint64 maxBytes)
{
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty())
        return nullptr;
    QNetworkRequest request(address);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    const QString caFile = CAppConfig::ServerCaFile();
    if (!caFile.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromPath(caFile, QSsl::Pem));
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // The toolkit's own time-out only measures silence; the deadline below bounds the whole.
    request.setTransferTimeout(m_timeoutMs);
    // A cached page must never stand in for the server's current answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_manager->get(request);
    reply->setProperty(Limit, maxBytes);

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] { AbortAs(reply, Ending::TimedOut); });
    deadline->start(m_timeoutMs);
    // Past the limit the answer is not one of the kind asked for: it is not read any further,
    // whether its length was announced or not.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            AbortAs(reply, Ending::TooLarge);
    });
    return reply;
}

void CDownloader::Read(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant endedBy = reply->property(EndedBy);
    const qint64 maxBytes = reply->property(Limit).toLongLong();
    QString error;
    m_ending = Ending::Network;
    if (endedBy.isValid() && Ending(endedBy.toInt()) == Ending::TooLarge) {
        m_ending = Ending::TooLarge;
        error = tr("The answer is larger than the %1 kB such an answer may hold.").arg(Kilobytes(maxBytes));
    } else if (endedBy.isValid() || reply->error() == QNetworkReply::OperationCanceledError
               || reply->error() == QNetworkReply::TimeoutError) {
        m_ending = Ending::TimedOut;
        error = tr("The server did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0);
    } else if (status >= 300 && status < 400) {
        // Only redirects within the server are followed; this one led elsewhere (or nowhere).
        m_ending = Ending::Redirect;
        QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty())
            target = QUrl::fromEncoded(reply->rawHeader("Location"));
        // The address is the server's text: shown as far as an address reasonably goes.
        const QString elsewhere = reply->url().resolved(target).toDisplayString().left(200);
        error = tr("The server sent the request on to %1, which is not the configured server: it was not followed.")
                    .arg(target.isEmpty() ? tr("no address") : elsewhere);
    } else if (status != 0 && (status < 200 || status >= 300)) {
        m_ending = Ending::Status;
        error = tr("The server answered %1 %2.")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else if (reply->bytesAvailable() > maxBytes) {
        m_ending = Ending::TooLarge;
        error = tr("The answer is larger than the %1 kB such an answer may hold.").arg(Kilobytes(maxBytes));
    }

    m_current = reply;
    if (error.isEmpty()) {
        m_data = reply->readAll();
        emit DataReadyRead(&m_data);
    } else {
        m_data.clear();
        emit Failed(status, error);
    }
    m_current = nullptr;
    reply->deleteLater();
}
