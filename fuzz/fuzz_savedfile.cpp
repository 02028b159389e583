// A saved copy (".pmd") as the user opens it: loaded by the model its header names, with or
// without its reassessment window, filled, decoded, graphed, reassessed, saved again and read
// back.
#include "fuzz/fuzzrecord.h"

namespace {

template <typename T>
void Open(const QByteArray& input, const AppSettings& settings, bool whole)
{
    // The window opens a file only as the model that all it carries names; that model then
    // takes it, and no other model does.
    const bool taken = SavedFile::Identify(input).modelCode == T::kModelCode;
    T model(nullptr);
    model.SetSettings(&settings);
    const bool loaded = model.LoadPmdFile(input, whole);
    if (loaded != taken)
        Fuzz::Fail(taken ? "a file of a model that its model refuses" : "a file taken by a model it is not of");
    if (!loaded)
        return;
    LoggerEntry entry;
    Fuzz::Decode(model, entry, whole);
    Fuzz::UseRecord(model, entry);

    T file(nullptr);
    file.SetSettings(&settings);
    file.LoadPmdFile(input, true);
    LoggerEntry recording;
    Fuzz::Decode(file, recording, true);
    const QByteArray copy = file.SavedFileBytes();
    Fuzz::CheckCopy<T>(copy, recording, settings, true);
}

void Run(const QByteArray& input)
{
    const quint8 choice = Fuzz::Choice(input);
    const AppSettings& settings = Fuzz::UnitSettings(!(choice & 1));
    const bool whole = choice & 2;
    Open<Cp1Lcd>(input, settings, whole);
    Open<Cp1LcdRi>(input, settings, whole);
    Open<Cp1Ri>(input, settings, whole);
    Open<CTuvo>(input, settings, whole);
}

} // namespace

PEMTO_FUZZ_TARGET(savedfile, nullptr, &Run)
