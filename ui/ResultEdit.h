#pragma once

#include <QLineEdit>

#include <optional>

// Qt keeps this many pixels free on either side of a line edit's text.
inline constexpr int LineEditTextMargin = 2;

// A read-only edit for a result that never shows another number than the
// one it holds. A text that fits is drawn as any edit draws it. A slightly
// longer one is drawn whole in a narrower form of the same face; a longer
// one still shows its beginning, the digits that matter most, and ends in
// "…". The edit's text stays the whole text either way: it is what is
// selected and copied, what a screen reader reads, and the tooltip shows it
// whenever it is not drawn in the window's own face.
class ResultEdit : public QLineEdit {
public:
    explicit ResultEdit(QWidget* parent = nullptr);

    // The narrowest face a text is drawn in, in percent of the face's own
    // width: at 11 pixels every digit still takes five columns of ink, and
    // the counters of 0, 6, 8 and 9 stay open.
    static constexpr int NarrowestStretch = 75;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Shown { Whole, Narrowed, Cut };

    void FitText();
    QRect ContentsRect() const;
    bool FitsIn(const QFont& face, int room) const;
    std::optional<int> StretchToFit(QFont face, int room) const;
    void ShowIn(int stretch);
    void PaintCut();

    Shown shown_ = Shown::Whole;
    bool fitting_ = false;
};
