#pragma once
#include <QRect>
#include <optional>
#include <string>

class Surface;

// What the equation editor needs from the question page that holds the formula field: where to
// draw, whether the field's page is showing, and where the encoded answer goes.
class FormulaFieldPort {
public:
    virtual ~FormulaFieldPort() = default;
    // The question page's drawing surface, or none while no question page exists.
    virtual Surface* formulaSurface() = 0;
    // The current field's inner rectangle (left + 1, top + 1, right, bottom), or none when the
    // question has no current field.
    virtual std::optional<QRect> formulaFieldClip() = 0;
    // Whether the page shown is the question's last page (fields live there).
    virtual bool lastPageShown() = 0;
    // Stores the encoded expression as the current field's text (with the cursor space) and shows
    // the page again.
    virtual void saveFEData(const std::string& rawData) = 0;
    // Hands the current field's text, without its cursor space, back to the editor
    // (setExternalData with allowAllTerms true, plotIt false, remapTerms).
    virtual void updateFormulae() = 0;
};
