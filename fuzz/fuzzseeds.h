#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The fuzzer's seed corpus: small valid data files of every model and variant made by the
// data-file builder (trip marks, loop memory, light, humidity, raw data), a HEX image of every
// firmware form and command-file answers of each logger family. Named for their file names.
QList<QPair<QString, QByteArray>> FuzzSeeds();
