#pragma once
#include <QPlainTextEdit>
#include <functional>

// The editor's text box: plain text only, no context menu of its own (the right press belongs to
// the renumbering), and every key passes the window's key-press pipeline before it is inserted.
class Texte1 : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Texte1(QWidget* parent = nullptr);
    // The document's changes are no longer told to the box or its children (the pipelines, the
    // check and its marks) once it goes: the document it takes with it announces its clearing.
    ~Texte1() override;

    // Asked before a key goes in: false discards it.
    std::function<bool(const QString& text, int key)> keyPressed;
    // Turns outside text (paste, drop) into the text the editor holds.
    std::function<QString(const QString&)> normalise;
    // Told after a key went in, with the character it typed at the caret (empty for other keys).
    std::function<void(const QString& typed)> keyDone;

    bool inKeyPress() const { return inKey_; }

    // The text as the control holds it, one "\n" for every line break. Unlike toPlainText, a
    // no-break space (the file's byte 0xA0) stays what it is instead of becoming a blank.
    QString wholeText() const;

    // Room beside and under the text for the check's marks and status line.
    void SetMargins(int left, int bottom) { setViewportMargins(left, 0, 0, bottom); }

signals:
    void rightPressed();
    // An undo or a redo by its key brought back text over more than one line (a renumbering, a
    // Replace all), which the colours' classes did not follow.
    void linesRestored();
    void resized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString typing_;
    bool inKey_ = false;
    bool undoing_ = false;
    bool spannedLines_ = false;
};
