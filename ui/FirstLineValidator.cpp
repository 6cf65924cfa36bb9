#include "FirstLineValidator.h"

namespace {

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& pos) const
{
    // The rest of the inserted text, from its first line break to the cursor.
    for (int i = 0; i < pos; ++i)
        if (IsLineBreak(input[i])) {
            input.remove(i, pos - i);
            pos = i;
            break;
        }
    for (qsizetype i = input.size() - 1; i >= 0; --i)
        if (input[i].category() == QChar::Other_Control) {
            input.remove(i, 1);
            if (i < pos)
                --pos;
        }
    return Acceptable;
}
