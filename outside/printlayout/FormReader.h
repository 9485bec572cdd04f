#pragma once
// Reading of form files: UTF-8 XML,
//   <form paper="A4|A3" orientation="portrait|landscape|any" margins="l t r b">
//     <block name="3" height="12.5"> text, field, line, rect, frame, cells </block>
//   </form>
// Lengths in millimetres; numbers in the C conventions whatever the locale.
#include "outside/printlayout/Form.h"

class QByteArray;

// Reads a form file. On failure returns null and sets error.
std::shared_ptr<const CForm> ReadFormFile(const CString& path, CString* error);
// The same from the file's bytes; name is the form's file name (for messages).
std::shared_ptr<const CForm> ReadFormBytes(const QByteArray& bytes, const CString& name, CString* error);
