// A saved copy (".pmd") as the user opens it: loaded by the model its header names, with or
// without its reassessment window, filled, decoded, graphed, reassessed, saved again and (a share
// of the inputs) read back.
#include "fuzz/fuzzrecord.h"

namespace {

// modelCode: the model the window opens the file as (SavedFile::Identify).
template <typename T, Fuzz::Mode mode>
void Open(const QByteArray& input, const AppSettings& settings, bool whole, quint16 modelCode)
{
    T model(nullptr);
    model.SetSettings(&settings);
    const bool loaded = model.LoadPmdFile(input, whole);
    if constexpr (mode == Fuzz::Mode::Checked) {
        // The window opens a file only as the model that all it carries names; that model then
        // takes it, and no other model does.
        const bool taken = modelCode == T::kModelCode;
        if (loaded != taken)
            Fuzz::Fail(taken ? "a file of a model that its model refuses" : "a file taken by a model it is not of");
    }
    if (!loaded)
        return;
    LoggerEntry entry;
    Fuzz::Decode<mode>(model, entry, whole);
    Fuzz::UseRecord<mode>(model, entry);

    T file(nullptr);
    file.SetSettings(&settings);
    file.LoadPmdFile(input, true);
    LoggerEntry recording;
    Fuzz::Decode<mode>(file, recording, true);
    const QByteArray copy = file.SavedFileBytes();
    if constexpr (mode == Fuzz::Mode::Checked) {
        if (Fuzz::Sampled(input, Fuzz::kCopyCheckPeriod))
            Fuzz::CheckCopy<T>(copy, recording, settings, true);
    }
}

template <Fuzz::Mode mode>
void Read(const QByteArray& input)
{
    const quint8 choice = Fuzz::Choice(input);
    const AppSettings& settings = Fuzz::UnitSettings(!(choice & 1));
    const bool whole = choice & 2;
    const quint16 modelCode = mode == Fuzz::Mode::Checked ? SavedFile::Identify(input).modelCode : 0;
    Open<Cp1Lcd, mode>(input, settings, whole, modelCode);
    Open<Cp1LcdRi, mode>(input, settings, whole, modelCode);
    Open<Cp1Ri, mode>(input, settings, whole, modelCode);
    Open<CTuvo, mode>(input, settings, whole, modelCode);
}

} // namespace

PEMTO_FUZZ_TARGET(savedfile, nullptr, &Read<Fuzz::Mode::Checked>, &Read<Fuzz::Mode::Bare>,
                  { ParseReach::Reader::P1LcdCopy, ParseReach::Reader::P1LcdRiCopy, ParseReach::Reader::P1RiCopy,
                    ParseReach::Reader::TuvoCopy },
                  CLoggerModel::MaxDataFileSize)
