/*
 * Adapts QScintilla's C++ lexer to generated AVR C: the constructor sets fonts, colours and
 * folding, and keywords() supplies two word lists. Set 1 gets the keyword style and set 2 the
 * KeywordSet2 colour chosen in the constructor, so port registers stand out from keywords.
 */
#include "clexer.h"

#include "codeeditor.h"

namespace zel {

namespace {

// Entries must be lower case, since the lexer lowers a word before looking it up: ISR is found as
// "isr", and an entry written "ISR" would not match.
constexpr const char *Keywords
    = "_delay_ms _delay_us abstract base bool break byte case catch char checked class const "
      "continue decimal default delegate do double else enum event explicit extern false finally "
      "fixed float for foreach goto if implicit in int int16_t int32_t int8_t interface internal "
      "is lock long namespace new null object operator out override params pgm_read_byte "
      "pgm_read_word private progmem protected public readonly ref register return sbyte sealed "
      "short signed sizeof stackalloc static string struct switch this throw true try typedef "
      "typeof uint uint16_t uint32_t uint8_t ulong unchecked union unsafe unsigned ushort using "
      "virtual void volatile while isr sei cli inline auto";

// The AVR port registers, as the lexer compares words in lower case.
constexpr const char *PortRegisters
    = "ddra ddrb ddrc ddrd ddre ddrf ddrg ddrh pina pinb pinc pind pine pinf ping pinh "
      "porta portb portc portd porte portf portg porth";

} // namespace

CLexer::CLexer(QObject *parent)
    : QsciLexerCPP(parent, true) // case-insensitive keywords: DDRB and ddrb alike
{
    setDefaultFont(CodeEditor::editorFont());
    // Sets every style, so it has to come before the bold font for numbers, which it would
    // otherwise overwrite.
    setFont(CodeEditor::editorFont());
    QFont bold = CodeEditor::editorFont();
    bold.setBold(true);
    setFont(bold, Number);
    setColor(QColor(0x00, 0x00, 0xa0), Number);
    setColor(QColor(0x00, 0x80, 0x00), Comment);
    setColor(QColor(0x00, 0x80, 0x00), CommentLine);
    setColor(QColor(0x80, 0x00, 0x80), PreProcessor);
    setColor(QColor(0xc0, 0x40, 0x00), KeywordSet2);
    setColor(QColor(0xa0, 0x00, 0x00), DoubleQuotedString);
    setFoldComments(true);
    setFoldPreprocessor(true);
}

const char *CLexer::keywords(int set) const
{
    switch (set) {
    case 1:
        return Keywords;
    case 2:
        return PortRegisters;
    default:
        return QsciLexerCPP::keywords(set);
    }
}

} // namespace zel
