#pragma once
// CMeasureReportWriter: the sink of the countermeasure reports. Paper lays
// blocks of one form and fills print slots; Word fills fields, cells and
// blocks of the template. Each Word field or cell has a print slot, and a
// Word table row is one paged block. Word cells go to the row counter of the
// current table part.
#include "framework/String.h"
#include "geometry/CommonFunc.h"
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

struct MeasureSlot
{
    const char16_t* word;
    int slot;
};

class CMeasureReportWriter
{
public:
    CMeasureReportWriter(CCore& core, bool word, const char* form)
        : m_core(core)
        , m_word(word)
        , m_form(form)
    {
    }

    void Field(const MeasureSlot& f, const CString& text)
    {
        if (m_word)
            m_core.m_pWord->SetField(CString(f.word), text);
        else
            m_core.SetPrintStr(f.slot, text);
    }
    void Cell(const MeasureSlot& f, const CString& text)
    {
        if (m_word)
            m_core.m_pWord->SetCell(CString(f.word), m_row, text);
        else
            m_core.SetPrintStr(f.slot, text);
    }
    void Dbl(const MeasureSlot& f, double v, int decimals, const CString& blank = CString(), bool cell = true)
    {
        const CString text = v == BLANK_DOUBLE ? blank : FormatDouble(v, decimals);
        if (cell)
            Cell(f, text);
        else
            Field(f, text);
    }
    // A field (not a cell) with its blank text.
    void FieldDbl(const MeasureSlot& f, double v, int decimals, const CString& blank = CString())
    {
        Dbl(f, v, decimals, blank, false);
    }
    void Block(const char16_t* word, const char* paged)
    {
        // A block of one sink only has no name in the other.
        if (m_word) {
            if (word != nullptr)
                m_core.m_pWord->InsertBlock(CString(word));
        } else if (paged != nullptr && m_core.m_pInsAll != nullptr)
            m_core.m_pInsAll->SetPage(CString(m_form), 1, CString(paged));
    }
    // Word: a page break; paper: a new page, the spacer and the head again.
    void Return(const char* pagedHead = nullptr)
    {
        if (m_word) {
            m_core.m_pWord->InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            return;
        }
        if (m_core.m_pInsAll == nullptr)
            return;
        m_core.m_pInsAll->SetReturn();
        if (pagedHead != nullptr) {
            m_core.PrintGyokan(3);
            Block(nullptr, pagedHead);
        }
    }
    void Reset()
    {
        m_row = 0;
        if (m_word)
            m_core.m_pWord->SetCell(CString("all"), -1, CString());
    }
    // The row is complete: paper lays it, Word moves to the next row.
    void EndRow(const char* pagedRow)
    {
        if (!m_word)
            Block(nullptr, pagedRow);
        ++m_row;
    }
    // A table part ends: Word inserts the table block and clears the cells.
    void EndPart(const char16_t* table)
    {
        if (m_word)
            Block(table, nullptr);
        Reset();
    }
    // A break inside a table: the part ends and a new page starts with the
    // table's paged head.
    void BreakPart(const char16_t* table, const char* pagedHead)
    {
        EndPart(table);
        Return(pagedHead);
    }
    int Row() const { return m_row; }
    bool IsWord() const { return m_word; }

private:
    CCore& m_core;
    bool m_word;
    const char* m_form;
    int m_row = 0;
};
