#include "server/cdownloader.h"

#include "settings/cappconfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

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

// The body's compression as the server names it ("gzip", "deflate"); empty for none.
QByteArray EncodingOf(const QNetworkReply* reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    return encoding == "identity" ? QByteArray() : encoding;
}

// What a compressed body may hold before it is inflated: compression can add a little to what
// it cannot make smaller.
qint64 RawLimit(const QNetworkReply* reply, qint64 maxBytes)
{
    return EncodingOf(reply).isEmpty() ? maxBytes : maxBytes + maxBytes / 16 + 1024;
}

enum class Inflated { Whole, TooLarge, Broken };

// A gzip or zlib body ("deflate" may also come without its zlib wrapping) inflated into *out,
// never past maxBytes: inflating stops as soon as more would come out. why: zlib's reason for a
// body that cannot be inflated.
Inflated Inflate(const QByteArray& body, const QByteArray& encoding, qint64 maxBytes, QByteArray* out, QString* why)
{
    const auto run = [&](int windowBits) {
        z_stream z {};
        if (inflateInit2(&z, windowBits) != Z_OK) {
            *why = QStringLiteral("zlib");
            return Inflated::Broken;
        }
        out->clear();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
        z.avail_in = uInt(body.size());
        char chunk[16 * 1024];
        Inflated result = Inflated::Broken;
        for (;;) {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            const int rc = inflate(&z, Z_NO_FLUSH);
            const qint64 produced = qint64(sizeof chunk - z.avail_out);
            if (out->size() + produced > maxBytes) {
                result = Inflated::TooLarge;
                break;
            }
            out->append(chunk, produced);
            if (rc == Z_STREAM_END) {
                result = Inflated::Whole;
                break;
            }
            if (rc != Z_OK) {
                *why = rc == Z_BUF_ERROR ? CDownloader::tr("it is cut short")
                                         : QString::fromLatin1(z.msg ? z.msg : zError(rc));
                break;
            }
        }
        inflateEnd(&z);
        return result;
    };
    if (encoding == "deflate") {
        const Inflated wrapped = run(MAX_WBITS);
        return wrapped == Inflated::Broken ? run(-MAX_WBITS) : wrapped;
    }
    return run(MAX_WBITS + 32); // gzip or zlib, told by the header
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
    // A server that sends a request on and on is in a loop: a few steps are enough for any
    // answer that moved.
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Asked for by name, a compressed answer is not inflated by the toolkit: it is inflated
    // here, never past what the request may bring.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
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
        const qint64 limit = RawLimit(reply, maxBytes);
        if (received > limit || total > limit)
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
    } else if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        m_ending = Ending::Redirect;
        error = tr("The server sent the request on %1 times without answering it (last to %2): a loop of "
                   "redirects, not followed further.")
                    .arg(kMaxRedirects)
                    .arg(reply->url().toDisplayString().left(200));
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
    } else if (reply->bytesAvailable() > RawLimit(reply, maxBytes)) {
        m_ending = Ending::TooLarge;
        error = tr("The answer is larger than the %1 kB such an answer may hold.").arg(Kilobytes(maxBytes));
    }

    QByteArray body;
    const QByteArray encoding = EncodingOf(reply);
    if (error.isEmpty()) {
        body = reply->readAll();
        if (encoding.isEmpty()) {
            if (body.size() > maxBytes) {
                m_ending = Ending::TooLarge;
                error = tr("The answer is larger than the %1 kB such an answer may hold.").arg(Kilobytes(maxBytes));
            }
        } else if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate") {
            error = tr("The server sent its answer in an encoding that was not asked for (%1).")
                        .arg(QString::fromLatin1(encoding.left(40)));
        } else {
            QByteArray inflated;
            QString why;
            switch (Inflate(body, encoding, maxBytes, &inflated, &why)) {
            case Inflated::Whole:
                body = std::move(inflated);
                break;
            case Inflated::TooLarge:
                m_ending = Ending::TooLarge;
                error = tr("The answer is larger than the %1 kB such an answer may hold.").arg(Kilobytes(maxBytes));
                break;
            case Inflated::Broken:
                error = tr("The server's compressed answer cannot be read: %1.").arg(why);
                break;
            }
        }
    }

    m_current = reply;
    if (error.isEmpty()) {
        m_data = std::move(body);
        emit DataReadyRead(&m_data);
    } else {
        m_data.clear();
        emit Failed(status, error);
    }
    m_current = nullptr;
    reply->deleteLater();
}
