#pragma once
// Table cells of a filled Word block made to hold their texts: a word (a
// number, a name) is never broken ("10.15" over "0"), and a text wraps at
// its spaces and between its Japanese characters only into the lines its
// row has (a row of exact height holds as many as its height allows). A
// cell whose text would not fit first loses its inner margins and then, as
// far as needed, font size: a head (a cell the template fills with its own
// text) down to 6 pt, a value down to 5 pt.
#include <vector>

namespace pugi {
class xml_node;
}

// Fits every table cell below node; heads are the cells that hold the
// template's own text. (Two overloads, not a default argument: an empty
// vector of a type only declared here cannot be made in this header.)
void FitWordCellTexts(pugi::xml_node node);
void FitWordCellTexts(pugi::xml_node node, const std::vector<pugi::xml_node>& heads);
// The cells below node whose texts hold no placeholder.
std::vector<pugi::xml_node> WordHeadCells(pugi::xml_node node);
