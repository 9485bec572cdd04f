#pragma once
// How a case's section is shown. Every case of this tool shows the section
// it edits itself (kind 0); a nonzero kind switches the terrain steps off
// and gives the information pane its staff selector.
class CCase;

inline int GetCaseViewKind(const CCase&) { return 0; }
