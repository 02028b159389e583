// CPdf: page-number footer, the maker's logo and the customer's logo.
#include "pdf/cpdf.h"

#include "loggers/creportlink.h"
#include "pdf/pdftextobject.h"

#include <QFile>
#include <QtGlobal>

#include <cmath>
#include <QtDebug>

namespace {

// A link over the rectangle to the server's home page; none when no server is configured.
void HomeLink(HPDF_Page page, float left, float bottom, float right, float top)
{
    const QUrl home = CReportLink::Home();
    if (home.isEmpty())
        return;
    const HPDF_Rect rect { left, bottom, right, top };
    const QByteArray uri = home.toEncoded();
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page, rect, uri.constData());
    if (link)
        HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
}

} // namespace

void CPdf::DrawPageNumber()
{
    if (!m_pdf || !m_page)
        return;
    const QByteArray number = QByteArray("(p.") + QByteArray::number(PageCount()) + ')';
    HPDF_Page_SetRGBFill(m_page, 0.0f, 0.0f, 0.0f);
    PdfTextObject text(m_page, 735, 20 - m_tableTextSize);
    SetFont(m_fontRegular, 7);
    HPDF_Page_ShowText(m_page, number.constData());
}

void CPdf::DrawMakerLogo(int x, int y, int w, int h, bool framed)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const int s = w - 5;
    const int lw = s / 8;

    HPDF_Page_GSave(page);
    if (framed) {
        HPDF_Page_SetLineWidth(page, 0.1f);
        HPDF_Page_Rectangle(page, x, y, w, -h);
        HPDF_Page_Stroke(page);
    }
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(page, LineWidth(lw));
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.8f);

    HPDF_Page_MoveTo(page, x + 5 * s / 40, y);
    HPDF_Page_LineTo(page, x + s / 2, y);
    HPDF_Page_LineTo(page, x, y - h);
    HPDF_Page_LineTo(page, x + s, y - h);
    HPDF_Page_Stroke(page);

    HPDF_Page_MoveTo(page, x + 74 * s / 100, y);
    HPDF_Page_LineTo(page, x + 37 * s / 100, y - 3 * h / 4);
    HPDF_Page_LineTo(page, x + s, y - 3 * h / 4);
    HPDF_Page_Stroke(page);

    const float cx = x + 90 * w / 100 + lw / 2;
    const float cy = y - 15 + lw / 2;
    HPDF_Page_SetRGBFill(page, 0.8f, 0.0f, 0.0f);
    HPDF_Page_Circle(page, cx, cy, 15);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBFill(page, 1.0f, 1.0f, 1.0f);
    HPDF_Page_Circle(page, cx, cy, 7);
    HPDF_Page_Fill(page);

    // The configured server's host stands under the logo, as large as fits up to size 14.
    const QByteArray host = CReportLink::HostText().toLatin1();
    HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 0.0f);
    if (!host.isEmpty() && m_fontBold) {
        const HPDF_TextWidth measure = HPDF_Font_TextWidth(
            m_fontBold, reinterpret_cast<const HPDF_BYTE*>(host.constData()), HPDF_UINT(host.size()));
        // Size 14 where the host fits the logo's width, smaller down to 4, and a wider line
        // (centred under the logo) for a host that is longer still.
        const float full = measure.width > 0 ? w * 1000.0f / measure.width : 14.0f;
        const float size = qBound(4.0f, std::floor(full), 14.0f);
        const float spill = qMax(0.0f, measure.width * size / 1000.0f - w) / 2 + 1;
        PdfTextObject text(page, 0, 0);
        SetFont(m_fontBold, size);
        HPDF_Page_TextRect(page, x - spill, y - h - 14, x + w + spill, y - h - 28, host.constData(),
                           HPDF_TALIGN_CENTER, nullptr);
    }
    HPDF_Page_GRestore(page);

    HomeLink(page, x - 10, y - h - 30, x + w + 10, y + 10);
}

void CPdf::DrawCustomerLogo(int x, int y)
{
    if (!m_pdf || !m_page)
        return;
    // The picture goes from the resource straight into the document: no file on the way.
    QFile resource(QString::fromLatin1(CustomerLogoResource));
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning() << "Customer logo missing:" << resource.fileName();
        return;
    }
    const QByteArray jpeg = resource.readAll();
    HPDF_Image image = HPDF_LoadJpegImageFromMem(m_pdf, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()),
                                                 HPDF_UINT(jpeg.size()));
    if (!image)
        return;
    const float width = HPDF_Image_GetWidth(image);
    const float height = HPDF_Image_GetHeight(image);
    HPDF_Page_DrawImage(m_page, image, x, y - height, width, height);
    HomeLink(m_page, x, y - height, x + width, y);
}
