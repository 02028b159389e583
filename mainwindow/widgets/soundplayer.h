#pragma once

#include <QHash>
#include <QString>

class QObject;
class QUrl;

// Plays the program's short sounds. It sits in a library of its own so that only it needs the
// audio module; each sound is loaded on first use, so a session with sounds off never opens
// the audio output.
class CSoundPlayer
{
public:
    CSoundPlayer() = default;
    ~CSoundPlayer();
    CSoundPlayer(const CSoundPlayer&) = delete;
    CSoundPlayer& operator=(const CSoundPlayer&) = delete;

    // Plays a sound of the resources (":/Sound/x.wav" or "://Sound/x.wav") or a file. Without
    // an audio device nothing is heard and nothing fails.
    void Play(const QString& path);

    // The URL the sound is loaded from.
    static QUrl SoundUrl(const QString& path);

private:
    QHash<QString, QObject*> m_effects;
};
