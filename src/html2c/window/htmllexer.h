#pragma once

#include <Qsci/qscilexerhtml.h>

namespace zel {

// HTML highlighting of the page pane: comments in silver italics, the HTML tag and attribute
// words, the table words and the link words "a" and "href", quoted texts and symbols.
class HtmlLexer : public QsciLexerHTML
{
    Q_OBJECT

public:
    explicit HtmlLexer(QObject *parent = nullptr);
    const char *keywords(int set) const override;
};

} // namespace zel
