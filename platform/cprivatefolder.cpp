/*
 * Joins a name onto the per-user cache location; Ensure builds on Path, so both give the same
 * folder for a name.
 */
#include "platform/cprivatefolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString CPrivateFolder::Path(const QString& name)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QLatin1Char('/') + name;
}

QString CPrivateFolder::Ensure(const QString& name)
{
    const QString folder = Path(name);
    QDir().mkpath(folder);
    // Set on every call, since mkpath leaves an existing folder's permissions alone; the owner
    // needs execute to enter it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}
