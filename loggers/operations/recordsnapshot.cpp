/*
 * Makes a self-contained copy of selected records for the reports. The constructor first copies
 * the settings and the label table, then for each valid index copies the entry and its model. The
 * model copies point to the snapshot's own settings and labels, and the copied entries to those
 * models, so none of them may be used after the snapshot is gone.
 */
#include "loggers/operations/recordsnapshot.h"

#include "settings/appsettings.h"
#include "base/cjklabeltable.h"
#include "loggers/models/recordmodel.h"

#include <type_traits>

namespace {

// A model object of the same kind with the state the reports read; it works with the snapshot's
// settings and labels.
template <class Model>
std::unique_ptr<Model> ReportCopy(const Model& source, const AppSettings* settings, const CjkLabelTable* labels)
{
    // The state is carried over field by field: a field added to a model and read by a report must
    // be added here too, or the copy keeps its initial value.
    auto copy = std::make_unique<Model>(nullptr);
    copy->SetSettings(settings);
    copy->SetCjkLabels(labels);
    copy->Pemto = source.Pemto;
    copy->m_dataFilePath = source.m_dataFilePath;
    copy->m_savedFilePath = source.m_savedFilePath;
    copy->m_graphMin = source.m_graphMin;
    copy->m_graphMax = source.m_graphMax;
    copy->m_graphStep = source.m_graphStep;
    copy->m_graphTimeFrom = source.m_graphTimeFrom;
    copy->m_graphTimeTo = source.m_graphTimeTo;
    copy->m_humGraphTimeFrom = source.m_humGraphTimeFrom;
    copy->m_humGraphTimeTo = source.m_humGraphTimeTo;
    copy->m_graphRangeMin = source.m_graphRangeMin;
    copy->m_graphRangeMax = source.m_graphRangeMax;
    copy->m_graphRangeOn = source.m_graphRangeOn;
    copy->m_fullCount = source.m_fullCount;
    copy->m_fullStart = source.m_fullStart;
    copy->m_fullStop = source.m_fullStop;
    copy->m_cutShown = source.m_cutShown;
    copy->m_shownRange = source.m_shownRange;
    copy->m_recording = source.m_recording; // shared lists, never written here
    copy->m_downloadTime = source.m_downloadTime;
    copy->m_note = source.m_note;
    copy->m_raw = source.m_raw; // shared bytes, never written here
    std::copy(std::begin(source.m_histogram), std::end(source.m_histogram), std::begin(copy->m_histogram));
    copy->m_histogramMaxText = source.m_histogramMaxText;
    copy->m_histogramRangeText = source.m_histogramRangeText;
    // A branch discarded by if constexpr is not instantiated, so these fields need to exist only
    // in the models named by the condition.
    if constexpr (!std::is_same_v<Model, CTuvo>)
        copy->m_tripDurationText = source.m_tripDurationText;
    if constexpr (std::is_same_v<Model, Cp1LcdRi> || std::is_same_v<Model, Cp1Ri>) {
        copy->m_humGraphRangeMin = source.m_humGraphRangeMin;
        copy->m_humGraphRangeMax = source.m_humGraphRangeMax;
        copy->m_humGraphRangeOn = source.m_humGraphRangeOn;
        copy->m_f0Value = source.m_f0Value;
    }
    if constexpr (std::is_same_v<Model, Cp1LcdRi>) {
        copy->m_graphNoteCount = source.m_graphNoteCount;
        copy->m_graphNoteTexts = source.m_graphNoteTexts;
        copy->m_graphNoteX = source.m_graphNoteX;
        copy->m_graphNoteY = source.m_graphNoteY;
        copy->m_trips = source.m_trips;
        copy->m_tripRecordWords = source.m_tripRecordWords;
        copy->m_wholeRange = source.m_wholeRange;
        copy->m_wholeCurrentTrip = source.m_wholeCurrentTrip;
        copy->m_loopStartMoved = source.m_loopStartMoved;
    }
    return copy;
}

} // namespace

RecordSnapshot::RecordSnapshot(const QList<int>& selection, const QList<LoggerEntry>& loggers,
                               const AppSettings& settings, const CjkLabelTable* cjkLabels)
    : settings(std::make_unique<AppSettings>(settings))
    , cjkLabels(std::make_unique<CjkLabelTable>(cjkLabels ? *cjkLabels : CjkLabelTable()))
{
    // Indexes out of range are skipped and the rest renumbered: with three loggers, {2, 9, 0}
    // stores loggers 2 and 0 and the selection becomes {0, 1}. An index given twice yields two
    // separate copies.
    for (const int index : selection) {
        if (index < 0 || index >= loggers.size())
            continue;
        LoggerEntry record = loggers.at(index);
        LoggerEntry own = record;
        // Detached first, so the stored entry never refers to the source's model, even if the
        // callback below does not run.
        own.SetModel(nullptr);
        RecordModel::With(record, [&](const auto& model) {
            auto copy = ReportCopy(model, this->settings.get(), this->cjkLabels.get());
            // Attach must come before the move, which empties the local pointer. The model object
            // itself stays at the same address.
            RecordModel::Attach(own, copy.get());
            m_models.push_back(std::move(copy));
        });
        // The size before the append is the index the new record will get.
        this->selection.append(int(records.size()));
        records.append(own);
    }
}

RecordSnapshot::~RecordSnapshot() = default;
