#pragma once

#include <QValidator>

// Keeps what a paste or a drop puts into a single-line edit to its first
// line and drops any other control character: a spreadsheet cell arrives as
// "5\n" and must read as 5. Typing never inserts either, so whatever of them
// the edit holds came with the text just inserted, which ends at the cursor.
class FirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
