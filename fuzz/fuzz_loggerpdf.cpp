// The logger's own PDF as the field readers see it: the creation time the firmware wrote into
// it, and the template post-processing that finds every field the firmware later writes over.
// Input: a header of the model (its model code picks it), the graph texts the template writer
// recorded (curve, histogram bar, marker square, separated by '|') and the PDF, separated by
// the separator line; the last byte picks the language form and the trip limit.
#include "app/appsettings.h"
#include "fuzz/fuzztarget.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"
#include "loggers/pdftemplatelookups.h"

#include <cstring>
#include <type_traits>

namespace {

const AppSettings& Language(bool chinese)
{
    static const AppSettings latin = [] {
        AppSettings s;
        s.language = 1;
        return s;
    }();
    static const AppSettings hex = [] {
        AppSettings s;
        s.language = 0;
        return s;
    }();
    return chinese ? hex : latin;
}

// Every field the record names lies inside the file, so the firmware never writes past it.
void CheckFields(const PdfFieldRecord& record, const QList<CPdfTemplate::LookUp>& lookUps, qsizetype size)
{
    for (const CPdfTemplate::LookUp& lookUp : lookUps) {
        const int position = record.U16(lookUp.position);
        const int length = record.U8(lookUp.length);
        if (position != PdfFieldRecord::kNotFound && position + length > size)
            Fuzz::Fail("a PDF field recorded past the end of the file", lookUp.text);
    }
}

template <typename T>
void PostProcess(const QByteArray& header, const QList<QByteArray>& graph, const QByteArray& pdf, quint8 choice)
{
    using Block = decltype(T::Pemto);
    T model(nullptr);
    model.SetSettings(&Language(choice & 1));
    std::memcpy(model.Pemto.raw, header.constData(), size_t(qMin<qsizetype>(header.size(), sizeof(model.Pemto.raw))));
    model.Pemto.SetMaxTrip((choice & 2) ? P1LcdConfigBlock::kUnlimitedTrips : 5);
    // Fields that a run does not look up keep what the header held; start them at zero.
    std::memset(model.Pemto.Pdf(), 0, size_t(Block::kPdfSize));
    if constexpr (!std::is_same_v<T, Cp1Lcd> && !std::is_same_v<T, CTuvo>)
        std::memset(model.Pemto.Pdf2(), 0, size_t(Block::kPdf2Size));
    model.graphCurveText = QString::fromLatin1(graph.value(0));
    model.graphHistText = QString::fromLatin1(graph.value(1));
    model.graphMarkerText = QString::fromLatin1(graph.value(2));
    if constexpr (std::is_same_v<T, Cp1LcdRi> || std::is_same_v<T, Cp1Ri>) {
        model.graphCurve2Text = model.graphCurveText;
        model.graphHist2Text = model.graphHistText;
        model.graphMarker2Text = model.graphMarkerText;
    }

    const auto headerBefore = model.Pemto;
    QByteArray bytes(pdf.constData(), pdf.size());
    QString error;
    if (!model.CreatePdfTemplate(QStringLiteral("fuzz.pdf"), &bytes, &error)) {
        if (bytes != pdf || std::memcmp(headerBefore.raw, model.Pemto.raw, sizeof(model.Pemto.raw)) != 0)
            Fuzz::Fail("a refused template changed the file or the header");
        if (error.isEmpty())
            Fuzz::Fail("a template refused without a reason");
        return;
    }
    if (bytes.size() != pdf.size() || bytes.right(4) != pdf.right(4))
        Fuzz::Fail("a processed template that does not keep its size and trailer");
    const bool tripLimit = model.Pemto.MaxTrip() != P1LcdConfigBlock::kUnlimitedTrips;
    if constexpr (std::is_same_v<T, Cp1Lcd>) {
        CheckFields(PdfFieldRecord(model.Pemto.Pdf(), Block::kPdfSize, PdfFieldRecord::Layout::Standard),
                    Cp1Lcd::PdfTemplateLookUps(tripLimit), bytes.size());
    } else if constexpr (std::is_same_v<T, CTuvo>) {
        CheckFields(PdfFieldRecord(model.Pemto.Pdf(), Block::kPdfSize, PdfFieldRecord::Layout::Tuvo),
                    PdfTemplateLookUps::Tuvo(), bytes.size());
    } else {
        const PdfFieldRecord first(model.Pemto.Pdf(), Block::kPdfSize, PdfFieldRecord::Layout::Standard);
        const PdfFieldRecord second(model.Pemto.Pdf2(), Block::kPdf2Size, PdfFieldRecord::Layout::Standard);
        if constexpr (std::is_same_v<T, Cp1LcdRi>) {
            CheckFields(first, PdfTemplateLookUps::P1LcdRi(tripLimit, false), bytes.size());
            CheckFields(second, PdfTemplateLookUps::P1LcdRi(tripLimit, true), bytes.size());
        } else {
            CheckFields(first, PdfTemplateLookUps::P1Ri(tripLimit, false, true), bytes.size());
            CheckFields(second, PdfTemplateLookUps::P1Ri(tripLimit, true, true), bytes.size());
        }
    }
}

void Run(const QByteArray& input)
{
    const QList<QByteArray> parts = Fuzz::Split(input, 3);
    const QByteArray& pdf = parts.last();
    const quint8 choice = Fuzz::Choice(input);

    // The time the logger wrote, under the label of either form.
    CLoggerModel::ReadPdfCreationTime(pdf, QStringLiteral("File Created at:"));
    CLoggerModel::ReadPdfCreationTime(pdf, Cp1Lcd::tr("File Created at:"));

    if (parts.size() < 3)
        return;
    const QByteArray& header = parts.at(0);
    const QList<QByteArray> graph = parts.at(1).split('|');
    switch (header.size() > 1 ? quint8(header.at(1)) : 0) {
    case Cp1Lcd::kModelCode: PostProcess<Cp1Lcd>(header, graph, pdf, choice); break;
    case Cp1LcdRi::kModelCode: PostProcess<Cp1LcdRi>(header, graph, pdf, choice); break;
    case Cp1Ri::kModelCode: PostProcess<Cp1Ri>(header, graph, pdf, choice); break;
    case CTuvo::kModelCode: PostProcess<CTuvo>(header, graph, pdf, choice); break;
    default: break;
    }
}

} // namespace

PEMTO_FUZZ_TARGET(loggerpdf, nullptr, &Run)
