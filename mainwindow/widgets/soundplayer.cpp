#include "mainwindow/widgets/soundplayer.h"

#include <QSoundEffect>
#include <QUrl>

CSoundPlayer::~CSoundPlayer()
{
    qDeleteAll(m_effects);
}

QUrl CSoundPlayer::SoundUrl(const QString& path)
{
    // Resource paths come as ":/x" or "://x"; a "qrc:" URL wants exactly one slash.
    if (!path.startsWith(QLatin1Char(':')))
        return QUrl::fromLocalFile(path);
    QString inner = path.mid(1);
    while (inner.startsWith(QLatin1Char('/')))
        inner.remove(0, 1);
    return QUrl(QStringLiteral("qrc:/") + inner);
}

void CSoundPlayer::Play(const QString& path)
{
    QObject*& slot = m_effects[path];
    if (!slot) {
        auto* effect = new QSoundEffect;
        effect->setSource(SoundUrl(path));
        slot = effect;
    }
    static_cast<QSoundEffect*>(slot)->play();
}
