#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Bits of the pending server-reply flags (ServerLinkState::m_serverFlags).
enum ServerFlag : quint32 {
    ServerCalInfoPending = 0x01,      // "Desc=", "CalDate=", "CalDue=" reply awaited
    ServerAskDatesAgain = 0x02,       // dates or description sent: ask for the dates on the reply
    ServerCalFilePending = 0x04,      // calibration file awaited
    ServerTextPending = 0x08,         // text reply for m_serverText awaited (firmware list)
    ServerFilePending = 0x10,         // file download awaited, saved under m_fileName
    ServerDatesSent = 0x20,           // set and cleared with ServerAskDatesAgain
    ServerUnused40 = 0x40,            // cleared with ServerAskDatesAgain, set by nobody
    ServerCoefficientsPending = 0x80, // "[Settings]" coefficients reply awaited
    ServerCalFileMissing = 0x100,     // the last calibration-file reply was "Not Found"
    ServerWriteCalibration = 0x200,   // write the calibration into the logger when it arrives
    ServerFileSaved = 0x400,          // a download was saved whole at m_savedFilePath
    ServerCalFileAnswered = 0x800,    // the calibration-file request was answered
};

// What the next downloaded payload is.
enum ServerDownloadKind : int {
    DownloadNormal = 0,
    DownloadUpgrade = 10,
};

// The server link's state, shared with its callers: the application object carries it (so the
// firmware dialog, the production procedure and the window read the flags where they always
// did) and the server link works on it.
struct ServerLinkState
{
    quint32 m_serverFlags = 0;
    int m_downloadKind = DownloadNormal;
    QList<QString> m_updateLines;
    QString m_fileName;      // name under which the next download is saved
    QString m_savedFilePath; // where the last download was saved
    QString m_serverText;    // last text reply, without line breaks
    int m_ownVersion = 0;
    int m_serverVersion = 0;
    bool m_manualUpdateCheck = false;
    // The firmware dialog that firmware lists and images are for; 0 while none is open. A reply
    // to a request that a dialog made is dropped once that dialog has closed.
    int m_firmwareSession = 0;
};
