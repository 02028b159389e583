#pragma once

// What every fuzz target shares. A target is a function that takes one input as bytes in memory
// and aborts (Fuzz::Fail) on a broken invariant; crashes and bad accesses are the sanitizers'.
// PEMTO_FUZZ_TARGET makes it a libFuzzer program in the fuzz build (scripts/fuzz.sh) and adds it
// to the list that tst_fuzzcorpus replays in the normal and sanitizer test builds, and that
// bench_fuzztargets measures.

#include "base/parsereach.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

using InitFunction = void (*)();
using RunFunction = void (*)(const QByteArray& input);

struct Target
{
    const char* name;
    InitFunction initialize; // once per process, before the first input; may be null
    RunFunction run;
    // The program's own reading of the same bytes, without the target's checks, round trips
    // and files: what the run costs is measured against it.
    RunFunction parse;
    // The readers whose parsing the run must reach (tst_fuzzcorpus): every seed one of them,
    // the seeds and the kept corpus together all of them.
    QList<ParseReach::Reader> readers;
    // The longest input: what its readers take (the size limit of each file, the largest where
    // an input holds several, with the bytes that join and choose), so that a run reaches
    // everything they accept. The fuzzing runs take it as their -max_len.
    qint64 maxInput = 0;
};

// Gives a libFuzzer run the target's input limit as -max_len, unless the command line gives one.
void LimitInput(int* argc, char*** argv, qint64 maxInput);

// Once per process: a home, settings and cache folder of the process's own on a memory file
// system where there is one (no target ever touches the user's files), quiet messages, and
// the application object the network and settings classes want.
void InitializeProcess();

// Reports the broken invariant (and what tells the case apart) and aborts, so that libFuzzer
// keeps the input.
[[noreturn]] void Fail(const char* what, const QString& detail = QString());

// A folder of the process's own, created empty on first use and kept for the run.
QString Folder(const QString& name);
// Empties a folder (files and sub-folders) without removing it.
void EmptyFolder(const QString& path);
// Writes bytes as the whole file; false when it could not.
bool WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// The names of the plain files of a folder (hidden ones too), sorted.
QStringList FileNames(const QString& path);

// Inputs that stand for several files hold them one after the other, separated by this line.
inline constexpr char kSeparator[] = "\n--part--\n";
// What an input that holds one file of at most fileLimit bytes among others may take: the file
// whole, the separators of up to parts files and a choice byte.
constexpr qint64 InputFor(qint64 fileLimit, int parts = 1)
{
    return fileLimit + qint64(parts) * qint64(sizeof(kSeparator) - 1) + 1;
}

// The parts of an input: at most max, the last one keeping whatever follows.
QList<QByteArray> Split(const QByteArray& input, int max);
QByteArray Join(const QList<QByteArray>& parts);

// The last byte of an input, which most targets read as their choices (unit, window, form).
inline quint8 Choice(const QByteArray& input)
{
    return input.isEmpty() ? 0 : quint8(input.back());
}

// Whether an input is one of the 1 in period that a target also runs through a slow check (a
// round trip through files). Decided by a hash of all its bytes rather than by a byte the input
// keeps: the inputs a run keeps would otherwise hand their choice on to nearly every input made
// from them, and the slow check would take most of the run. The same input always decides alike.
// Always true once CheckEveryInput was called (the test replaying the kept inputs).
bool Sampled(const QByteArray& input, quint32 period);
void CheckEveryInput();
// Whether a fuzzing run takes the input for the check, whatever CheckEveryInput said.
bool InSample(const QByteArray& input, quint32 period);
// bytes followed by the first of the comments prefix + three letters that makes Sampled true,
// for a seed that must reach the slow check.
QByteArray MadeSampled(const QByteArray& bytes, quint32 period, const QByteArray& prefix);
// One input in this many is written and read back by the settings target (fewer with a long
// profile list); the seeds that must reach that check are made for it.
constexpr quint32 SettingsRoundTrip = 256;

// The keys and values SettingsFormat::Parse reads from the bytes are those the toolkit's
// settings class gives for the same file once it has parsed all of it, and its section headers
// are whole where the class's status says so; Fail otherwise. Bytes the reader refuses are not
// handed to the class: false for them.
bool CheckSettingsValues(const QByteArray& bytes);

// Every target of the program, for the test build.
QList<Target>& Targets();
bool Register(const Target& target);

} // namespace Fuzz

// PEMTO_FUZZ_TARGET(name, init, run, parse, { reader, ... }, maxInput)
#ifdef PEMTO_LIBFUZZER
#define PEMTO_FUZZ_TARGET(name, init, run, ...)                                                \
    [[maybe_unused]] static const Fuzz::Target pemtoFuzzTarget { #name, init, run, __VA_ARGS__ }; \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                \
    {                                                                                           \
        Fuzz::InitializeProcess();                                                              \
        Fuzz::LimitInput(argc, argv, pemtoFuzzTarget.maxInput);                                 \
        Fuzz::InitFunction initialize = init;                                                   \
        if (initialize)                                                                         \
            initialize();                                                                       \
        return 0;                                                                               \
    }                                                                                           \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                     \
    {                                                                                           \
        /* The bytes as libFuzzer holds them, so that a read past the end is seen. */            \
        Fuzz::RunFunction go = run;                                                             \
        go(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));      \
        return 0;                                                                               \
    }
#else
#define PEMTO_FUZZ_TARGET(name, init, run, ...)                                                \
    namespace {                                                                                 \
    const bool registered = Fuzz::Register({ #name, init, run, __VA_ARGS__ });                  \
    }
#endif
