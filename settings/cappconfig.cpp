#include "settings/cappconfig.h"

#include "settings/cfile.h"

#include "platform/settingsformat.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The keys of the configuration file; none when it is missing or refused, and then problem,
// when given, says why it is refused (empty for a file that is not there).
SettingsFormat::Values Open(QString* problem = nullptr)
{
    SettingsFormat::Values values;
    const QString path = CAppConfig::FilePath();
    if (!QFileInfo::exists(path))
        return values;
    const QString why = SettingsFormat::ReadFile(path, &values);
    if (problem)
        *problem = why;
    return values;
}

// Only an HTTPS address is accepted: every exchange with the server is encrypted.
QUrl HttpsValue(const QString& key)
{
    const QUrl url(Open().value(key).toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}
} // namespace

QString CAppConfig::FilePath()
{
    // Beside the settings store, found without opening it: opening it parses all of it, and
    // the configuration is looked up for every exchange with the server.
    return CFile::SettingsFolder() + QStringLiteral("/PemtoManagerConfig.ini");
}

QString CAppConfig::FileProblem()
{
    QString problem;
    Open(&problem);
    return problem;
}

QString CAppConfig::RefusedText()
{
    const QString problem = FileProblem();
    if (problem.isEmpty())
        return {};
    return tr("The configuration file %1 is not used: %2 The server, the cipher key and the user administration key "
              "it sets are not known until it is put right.")
        .arg(QDir::toNativeSeparators(FilePath()), problem);
}

QUrl CAppConfig::ServerBase()
{
    return HttpsValue(QStringLiteral("Server/baseUrl"));
}

QUrl CAppConfig::DownloadPage()
{
    const QUrl url = HttpsValue(QStringLiteral("Server/downloadPage"));
    return url.isEmpty() ? ServerBase() : url;
}

QString CAppConfig::ServerCaFile()
{
    return Open().value(QStringLiteral("Server/caFile")).toString();
}

QUrl CAppConfig::DocumentBase()
{
    const QUrl url = HttpsValue(QStringLiteral("Server/documentBase"));
    return url.isEmpty() ? ServerBase() : url;
}

QUrl CAppConfig::CleaningDocument()
{
    return HttpsValue(QStringLiteral("Production/cleaningDocument"));
}

QString CAppConfig::StatementFooter()
{
    return Open().value(QStringLiteral("Production/statementFooter")).toString().trimmed();
}

quint64 CAppConfig::CipherKey(bool* present)
{
    const QString text = Open().value(QStringLiteral("Cipher/key")).toString().trimmed();
    bool ok = false;
    const quint64 key = text.isEmpty() ? 0 : text.toULongLong(&ok, 16);
    if (present)
        *present = ok;
    return ok ? key : 0;
}

QByteArray CAppConfig::UserAdminKey(bool* set)
{
    const QByteArray text = Open().value(QStringLiteral("UserAdmin/key")).toString().trimmed().toLatin1();
    if (set)
        *set = !text.isEmpty();
    static const QRegularExpression Hex(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    if (!Hex.match(QString::fromLatin1(text)).hasMatch())
        return {};
    return QByteArray::fromHex(text);
}
