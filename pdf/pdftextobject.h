#pragma once

#include <hpdf.h>

// A text object on a page, begun where the page allows one and always ended when the scope is
// left, so the page's begin and end calls stay paired whatever the drawing code does between.
class PdfTextObject
{
public:
    // Opens the object with its text position at (x, y): a new text object starts at the origin.
    PdfTextObject(HPDF_Page page, float x, float y)
        : m_page(page)
    {
        if (m_page && HPDF_Page_GetGMode(m_page) == HPDF_GMODE_PAGE_DESCRIPTION)
            m_open = HPDF_Page_BeginText(m_page) == HPDF_OK;
        if (m_open)
            HPDF_Page_MoveTextPos(m_page, x, y);
    }
    ~PdfTextObject()
    {
        if (m_open)
            HPDF_Page_EndText(m_page);
    }
    PdfTextObject(const PdfTextObject&) = delete;
    PdfTextObject& operator=(const PdfTextObject&) = delete;

    bool IsOpen() const { return m_open; }

private:
    HPDF_Page m_page;
    bool m_open = false;
};
