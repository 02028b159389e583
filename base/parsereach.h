#pragma once

#include <QtGlobal>

#include <atomic>

// How often each reader of outside data got past its size and form checks into the parsing of
// what the bytes hold. The test that replays the fuzz targets' kept inputs asks it, so that a
// seed or a kept finding that stops before the parser (at a choice byte, a size check, a
// document that does not load) is seen. One relaxed increment a call, whatever the build.
namespace ParseReach {

enum class Reader {
    P1LcdSamples,
    P1LcdRiSamples,
    P1RiSamples,
    TuvoSamples,
    P1LcdCopy,
    P1LcdRiCopy,
    P1RiCopy,
    TuvoCopy,
    CommandAnswer,
    FirmwareHex,
    FirmwareImage,
    LoggerPdfTime,
    ChamberTables,
    Profiles,
    CalibrationFile,
    CalibrationRuns,
    ServerUpdate,
    ServerCalibrationInfo,
    ServerCalibrationReply,
    FirmwareList,
    FirmwareDownload,
    Settings,
    AuditChain,
    UsersFile,
    Backup,
    Count // not a reader: the number of them
};

inline std::atomic<quint64> g_entries[int(Reader::Count)] {};

inline void Enter(Reader reader)
{
    g_entries[int(reader)].fetch_add(1, std::memory_order_relaxed);
}

inline quint64 Entries(Reader reader)
{
    return g_entries[int(reader)].load(std::memory_order_relaxed);
}

} // namespace ParseReach
