#pragma once

#include "loggers/files/savedfile.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QByteArray>

// What a data file is, decided once from all it carries, so that every way of opening a copy
// takes a file as the same model or refuses it for the same reason: its model byte (or, in a
// file without the marker, the model name at its start), the device name in that model's
// header, where that model's samples end and the trailer (or the logger's empty memory) that
// must follow them, and a time axis for its readings.
namespace SavedFile {

// Where each model's parts lie, by its header.
Layout LayoutOf(const P1LcdConfigBlock& header);
Layout LayoutOf(const P1LcdRiConfigBlock& header);
Layout LayoutOf(const P1RiConfigBlock& header);
Layout LayoutOf(const TuvoConfigBlock& header);

// Why a file is not opened as a model's file.
enum class Refusal {
    None,
    NotALoggerFile,   // no model code the program reads
    OtherModelsName,  // a device name in the header belongs to another model than its model byte
    OtherFamilysMarker, // the model code is of the p2 family, the marker of the others (or none)
    DoesNotEnd,       // the samples the header counts and what follows them do not fit the file
    NoTimeAxis,       // readings without a valid start or with an interval of 0
    ShortBlock,       // a p2 configuration file shorter than its block
    TooLarge,
};

struct Kind
{
    quint16 modelCode = 0; // 16, 17, 18, 32 or 33 when the file is taken
    Refusal refusal = Refusal::NotALoggerFile;
};

// The model code a file's first bytes name: byte 1 after the marker 0xAA, 32 for the p2 block,
// else by the model name at byte 4 (byte 164 when byte 1 is 0): 15 for exactly "p1", which is
// not opened, the model of a logger's name (ModelNames::ModelOfDeviceName), byte 1 otherwise; 0
// for nothing.
quint8 ModelCodeOfHead(const QByteArray& head);
// The bytes of a file's start that ModelCodeOfHead looks at.
constexpr int kHeadSize = 180;

// Where a file comes from: a copy ends with its samples (and our trailer); a logger's drive file
// is its memory, which may hold anything after what it counts.
enum class Origin { Copy, Drive };

// The model a whole file is, or why it is none: the model byte against the marker of its
// family, against the device name at every offset a model keeps one, and against the size of
// that model's header; for a copy, its samples and time axis too.
Kind Identify(const QByteArray& bytes, Origin origin = Origin::Copy);

// Reads a file to be opened whole; false with the system's reason when it cannot be read, or
// with Identify's size refusal (as *tooLarge) when it is larger than any data file.
bool ReadWhole(const QString& path, QByteArray* bytes, QString* error, bool* tooLarge = nullptr);

// The value count of a p1Ri recording cut off before its logger wrote the count (at most 3 and
// a recording or stopped bit, and no trailer of ours behind it): the values before the first
// 0xFFFF, at most the capacity. Otherwise the header's count; *recounted says which.
quint16 P1RiValueCount(const P1RiConfigBlock& header, const QByteArray& bytes, bool* recounted);

} // namespace SavedFile
