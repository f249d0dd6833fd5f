#pragma once
#include "tools/FormulaFieldPort.h"
#include <QRect>
#include <functional>
#include <optional>
#include <string>

class FormulaEditor;
class QuestionEngine;

// The question page's side of the equation editor: while a formula field is in use, the editor
// draws the pupil's expression into the page's current formula field and hands its encoding back
// as that field's answer; the page hands the editor its keys, its activation, and formulas dropped
// or pasted into the field. Only a formula field of the open block, before its answer is shown,
// takes the editor's work: any other current field is left as it is.
class QuestionFormulaField : public FormulaFieldPort {
public:
    explicit QuestionFormulaField(QuestionEngine& engine);
    ~QuestionFormulaField() override;
    QuestionFormulaField(const QuestionFormulaField&) = delete;
    QuestionFormulaField& operator=(const QuestionFormulaField&) = delete;

    // Called whenever the editor changed the page, so that its window shows it again.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Makes this page the one the editor draws into and saves to.
    void attach();
    // The page's window gained or lost activation: the editor's last selected cell shows or hides,
    // and a page whose block holds a formula field becomes the editor's page again.
    void activated(bool active);
    // A key typed on the page while a formula field is in use: it goes to the editor's key handler
    // when the editor is showing. Backspace (8) and Delete (46) go as key codes.
    void typeKey(int key);
    void keyDown(int keyCode);
    // Clearing the formula field clears the editor, which hands the empty expression back.
    void clear();

    // --- The question presenter's operations the editor relies on ---
    // Publishes the current field's inner rectangle (left + 1, top + 1, right, bottom).
    void setOutPutClip();
    const QRect& outPutClip() const { return clip_; }

    // FormulaFieldPort.
    Surface* formulaSurface() override;
    std::optional<QRect> formulaFieldClip() override;
    bool lastPageShown() override;
    void saveFEData(const std::string& rawData) override;
    void updateFormulae() override;

    // The current field when it is a formula field of the open block whose answer is not shown
    // yet; 0 otherwise.
    int editableField() const;

private:
    QuestionEngine& engine_;
    std::function<void()> changed_;
    QRect clip_;

    FormulaEditor* editor() const;
    bool blockHasFormulaField() const;
};
