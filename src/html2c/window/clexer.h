#pragma once

#include <Qsci/qscilexercpp.h>

namespace zel {

// C highlighting of the generated source: comments, numbers in bold, the C-like keywords, the
// preprocessor words, the AVR port registers, quoted texts and symbols.
class CLexer : public QsciLexerCPP
{
    Q_OBJECT

public:
    explicit CLexer(QObject *parent = nullptr);
    const char *keywords(int set) const override;
};

} // namespace zel
