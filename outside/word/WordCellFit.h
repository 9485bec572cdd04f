#pragma once
// Table cells of a filled Word block made to hold their texts: a word (a
// number, a name) is never broken ("10.15" over "0"), and a text of several
// words wraps at its spaces only into the lines its row has (a row of exact
// height holds as many as its height allows). A cell whose text would not
// fit first loses its inner margins and then, as far as needed, font size.
namespace pugi {
class xml_node;
}

// Fits every table cell below node.
void FitWordCellTexts(pugi::xml_node node);
