/*
 * Adapts QScintilla's HTML lexer to the page pane: the constructor sets fonts and colours by
 * style, and keywords() puts one list of tag and attribute words in place of the built-in one.
 * Other word sets still come from the base class.
 */
#include "htmllexer.h"

#include "codeeditor.h"

namespace zel {

namespace {

// Tag and attribute words, the table words and the link words, lower case as the lexer wants.
constexpr const char *HtmlWords
    = "abbr abrev acronym action address align alink alt applet area b background base bgcolor "
      "big blockquote body br button caption center charset checked cite class code col colspan "
      "color content dd dir div dl dt em enctype face fieldset font form frame h1 h2 h3 h4 h5 h6 "
      "head height hr hspace html http-equiv i iframe img input ins kbd label lang legend li link "
      "map maxlength meta method name noscript object ol onclick onload option p param pre q "
      "rowspan s samp script select size small span src strong sub sup tbody textarea tfoot th "
      "thead title type u ul value var vspace "
      // table words
      "border bordercolor bordercolordark bordercolorlight id style table td tr width "
      // link words
      "a href";

} // namespace

HtmlLexer::HtmlLexer(QObject *parent)
    : QsciLexerHTML(parent)
{
    setDefaultFont(CodeEditor::editorFont());
    // The font for every style goes first; set after the italic one, it would undo it for
    // comments.
    setFont(CodeEditor::editorFont());
    QFont italic = CodeEditor::editorFont();
    italic.setItalic(true);
    setFont(italic, HTMLComment);
    setColor(QColor(0xa0, 0xa0, 0xa0), HTMLComment);
    setColor(QColor(0x00, 0x00, 0x80), Tag);
    setColor(QColor(0x80, 0x00, 0x80), Attribute);
    setColor(QColor(0x00, 0x80, 0x00), HTMLDoubleQuotedString);
    setColor(QColor(0x00, 0x80, 0x00), HTMLSingleQuotedString);
    setColor(QColor(0x80, 0x40, 0x00), Entity);
}

const char *HtmlLexer::keywords(int set) const
{
    // Set 1 holds tags and attributes together, so table and link words share the colours of the
    // rest.
    return set == 1 ? HtmlWords : QsciLexerHTML::keywords(set);
}

} // namespace zel
