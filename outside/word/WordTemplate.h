#pragma once
// CWordTemplate: a .docx template read for the Word server: its package,
// its document and the blocks found in it. Internal to outside/word.
#include "framework/String.h"
#include "outside/word/DocxPackage.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

enum : int { WORD_SECTION_NONE = 0, WORD_SECTION_PORTRAIT = 1, WORD_SECTION_LANDSCAPE = 2 };

struct CWordBlock
{
    std::string name; // UTF-8
    int section = WORD_SECTION_NONE;
    // "keep=previous": a note that closes what comes before it. It stays
    // whole, and with the last lines before it, so that no page holds it
    // alone; a page that has room for it holds it under them.
    bool keepWithPrevious = false;
    std::vector<pugi::xml_node> nodes; // body children between the markers
};

class CWordTemplate
{
public:
    CDocxPackage package;
    pugi::xml_document document;
    pugi::xml_node finalSection; // the body's own w:sectPr, or null
    std::map<std::string, CWordBlock> blocks;

    // False with the reason for a template the server must refuse.
    bool Load(const CString& path, CString* error);
};

// One placeholder "{{...}}" as the template spells it.
struct CWordPlaceholder
{
    enum Kind { Field, Cell, Picture };
    Kind kind = Field;
    std::string name;
    double widthMm = 0, heightMm = 0; // Picture
    // A picture floats at the right margin from its paragraph's top, in
    // front of the text, which keeps clear of it ("{{!name WxH right}}"):
    // a figure beside a table whose rows follow in later blocks.
    bool floatRight = false;
};

// Parses the text between the braces; false for a malformed picture box.
bool ParsePlaceholder(const std::string& inner, CWordPlaceholder* out);
// Concatenated text of the w:t elements below a node.
std::string WordNodeText(const pugi::xml_node& node);
