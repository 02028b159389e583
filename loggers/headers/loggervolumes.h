#pragma once

#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QStringList>

#include <cstddef>

// The volume labels by which each model's drive is known: the detection looks for them, and
// every write onto a logger's drive goes only onto a volume that carries one.
namespace LoggerVolumes {

// One row of a model's table: the exact (case-sensitive) volume label, the file pattern looked
// for in the drive's root folder (matched ignoring case) and the upper-case ending that the
// chosen file must have.
struct Rule
{
    const char* label;
    const char* pattern;
    const char* ending;
};

inline constexpr Rule kP1Lcd[] = {
    { "p1Lcd", "*.pmd", ".PMD" },
    { "wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1LcdKi", "*.rmd", ".RMD" },
    { "Vintor", "*.pmd", ".PMD" },
};
inline constexpr Rule kP1LcdRi[] = {
    { "p1LcdRi", "*.pmd", ".PMD" },
    { "duraZi", "*.pmd", ".PMD" },
    { "wd1LcdRi", "*.rmd", ".RMD" },
    { "Vintor-R", "*.pmd", ".PMD" },
};
inline constexpr Rule kP1Ri[] = {
    { "p1Ri", "*.pmd", ".PMD" },
    { "wd1Ri", "*.rmd", ".RMD" },
    { "Wd1Ri", "*.rmd", ".RMD" },
    { "VintorRi", "*.pmd", ".PMD" },
    { "p1HT", "*.pmd", ".PMD" },
    { "wd1HT", "*.rmd", ".RMD" },
    { "Wd1HT", "*.rmd", ".RMD" },
    { "VintorHT", "*.pmd", ".PMD" },
};
inline constexpr Rule kTuvo[] = {
    { "Tuvo", "*.pmd", ".PMD" },
    { "Rilo", "*.pmd", ".PMD" },
};

template <std::size_t Count>
QStringList LabelsOf(const Rule (&rules)[Count])
{
    QStringList labels;
    for (const Rule& rule : rules)
        labels << QString::fromLatin1(rule.label);
    return labels;
}

// The labels of the model's drives; none for a model without a drive of its own.
inline QStringList Labels(quint16 modelCode)
{
    switch (modelCode) {
    case P1LcdConfigBlock::kModelCode: return LabelsOf(kP1Lcd);
    case P1LcdRiConfigBlock::kModelCode: return LabelsOf(kP1LcdRi);
    case P1RiConfigBlock::kModelCode: return LabelsOf(kP1Ri);
    case TuvoConfigBlock::kModelCode: return LabelsOf(kTuvo);
    default: return {};
    }
}

} // namespace LoggerVolumes
