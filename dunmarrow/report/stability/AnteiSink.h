#pragma once
// CAnteiSink: what the stability report sections write through, on paper
// (print text slots and form blocks) or in Word (fields and template
// blocks); each call does nothing in the other sink.
#include "model/Core.h"
#include "outside/printlayout/InsAll3.h"

class CAnteiSink
{
public:
    CAnteiSink(CCore& core, bool word)
        : m_core(core)
        , m_word(word)
    {
    }

    bool IsWord() const { return m_word; }
    // A value for a print slot or a Word field.
    void Value(int slot, const char16_t* field, const CString& text)
    {
        if (m_word)
            m_core.m_pWord->SetField(CString(field), text);
        else
            m_core.SetPrintStr(slot, text);
    }
    void Paged(const char* form, const char* block)
    {
        if (!m_word && m_core.m_pInsAll != nullptr)
            m_core.m_pInsAll->SetPage(CString(form), 1, CString(block));
    }
    void Word(const char16_t* block)
    {
        if (m_word)
            m_core.m_pWord->InsertBlock(CString(block));
    }
    // The page break of either sink.
    void Return()
    {
        if (m_word)
            Word(u"ＳｅｔＲｅｔｕｒｎ");
        else if (m_core.m_pInsAll != nullptr)
            m_core.m_pInsAll->SetReturn();
    }

protected:
    CCore& m_core;
    bool m_word;
};
