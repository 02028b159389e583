#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The seed inputs of each fuzz target, made by our own fixtures and writers: data files of
// every model and variant by the data-file builder (trip marks, loop memory, light, humidity,
// raw data) and their saved copies, HEX text of every firmware form, command-file answers of
// each logger family, and the files and replies of the other readers as the program itself
// writes them. Named for their file names.
using FuzzSeedList = QList<QPair<QString, QByteArray>>;
FuzzSeedList FuzzSeeds(const QString& target);
// Whether the seed of that name is made to be taken for a target's slow check (a round trip
// through files): a run executes it once, among the tens of thousands of inputs it makes.
bool FuzzSeedMadeForSlowCheck(const QString& name);
// Damaged copies of an input, the same on every run: cut at a header's end, inside a header,
// inside the samples and one byte short, and 40 copies with a few bytes changed (to their
// extremes more often than not).
QList<QByteArray> FuzzDamagedCopies(const QByteArray& input);
// The inputs kept for a target in the repository (corpusRoot/TARGET), named for their files.
FuzzSeedList FuzzKeptCorpus(const QString& corpusRoot, const QString& target);
