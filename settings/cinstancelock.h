#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One program per settings folder: two programs on one home folder would each save their own
// settings over the other's and both write the user administration's files. The first start
// holds a lock file in the settings folder (the lock of a crashed program is taken over) and
// listens for later starts; a later start hands the data file of its command line to it, which
// opens it and comes to the front, and then ends.
class CInstanceLock : public QObject
{
    Q_OBJECT
public:
    // folder: where the lock lives; empty for the settings folder.
    explicit CInstanceLock(const QString& folder = QString(), QObject* parent = nullptr);
    ~CInstanceLock() override;

    // True when this process is now the running program, and listens for later starts. False
    // when another one runs; also true when no lock can be taken at all (a settings folder
    // that cannot be written), since nothing then tells a second start apart.
    bool Acquire();
    // For a later start: hands path (empty: none) to the running program. True when it took it.
    bool HandOver(const QString& path, int timeoutMs = 5000) const;

    QString LockPath() const;
    QString ServerName() const;

    // What a later start says: that the program runs already, and whether it took the file.
    static QString AlreadyRunningText(const QString& path, bool handedOver);

signals:
    // A later start asked: path is the file it was given (absolute), or empty.
    void Activated(const QString& path);

private:
    void Listen();
    void TakeConnection();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
