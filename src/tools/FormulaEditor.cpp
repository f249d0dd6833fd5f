/*
 * Holds the equation editor's state: the grid, the selection and flags about the last data it was
 * given. It keeps two pictures of that state current. One is its own surface, showing the grid, or
 * a notice while the session's formula field is inactive. The other, through the field port, is
 * the formula drawn into the question page's field, together with the saved response.
 * Question-page calls set data and cell counts, window calls move the selection, and key handlers
 * edit the selected cell, divider or power. Every change ends in redraw, which repaints and also
 * updates the field, or in paintSurface, which only repaints.
 */
#include "tools/FormulaEditor.h"
#include "core/SessionState.h"
#include "platform/Prompter.h"
#include "tools/FormulaDrawing.h"
#include "tools/FormulaFieldPort.h"
#include "tools/FormulaKeys.h"
#include "tools/FormulaTokens.h"

FormulaEditor::FormulaEditor(Prompter* prompter) : prompter_(prompter)
{
    // The surface starts at notice size; paintSurface replaces it whenever the needed size
    // differs.
    surface_ = std::make_unique<Surface>(kNoticeWidth, kNoticeHeight, FormulaGridPainter::kBack);
}

bool FormulaEditor::active() const { return session().formulaFieldActive == kTrue; }

// ---------------------------------------------------------------------------------------------
// Question page

void FormulaEditor::setCellCount(int count, int relation, bool relationGiven)
{
    // The count is remembered so that setExternalData can restore it after the data has been
    // replaced. The selection is pulled back inside the grid if it now lies past the last column.
    grid_.cellCount = FormulaGrid::evenCount(count);
    lastCellCount_ = grid_.cellCount;
    grid_.equalsAt = relationGiven ? relation : FormulaGrid::kNoRelation;
    if (selection_.column > grid_.cellCount)
        selection_.column = grid_.cellCount;
    paintSurface();
}

std::vector<FormulaRawData::Record> FormulaEditor::decode(const std::string& data)
{
    std::vector<FormulaRawData::Record> records = FormulaRawData::decode(data);
    // Each token record with token number 0 triggers a prompter message, but the records are
    // returned unchanged.
    for (const FormulaRawData::Record& r : records)
        if ((r.kind == FormulaRawData::Record::Top || r.kind == FormulaRawData::Record::Bottom) && r.token == 0 && prompter_)
            prompter_->tell("bits=0!");
    return records;
}

void FormulaEditor::allowLetters(const std::vector<FormulaRawData::Record>& records)
{
    for (const FormulaRawData::Record& r : records)
        if (r.kind == FormulaRawData::Record::Top || r.kind == FormulaRawData::Record::Bottom)
            grid_.allow(FormulaTokens::letterOf(FormulaTokens::textOf(r.token)));
}

void FormulaEditor::setExternalData(const std::string& data, std::optional<bool> allowAllTerms,
                                    std::optional<bool> plotIt, bool remapTerms)
{
    // Cases: allowAllTerms true places the records into the grid, and if plotIt is also absent,
    // every term letter is offered. Letters from the data are allowed when nothing is placed, or
    // when plotIt is given as false. The data is drawn on the page only when plotIt is true and
    // the port has a page surface.
    grid_.cellCount = lastCellCount_;
    rawData_ = data;
    allTermsOffered_ = false;
    grid_.clearCells();
    if (!remapTerms)
        grid_.allowedTerms = {};
    const std::vector<FormulaRawData::Record> records = decode(data);
    const bool placeIt = allowAllTerms.value_or(false);
    const bool plot = plotIt.value_or(false);
    lastAllowAllTerms_ = placeIt;
    if (placeIt) {
        FormulaRawData::place(records, grid_);
        if (!plotIt.has_value()) {
            allTermsOffered_ = true;
            grid_.allowedTerms.fill(true);
        }
    }
    if (!placeIt || (plotIt.has_value() && !*plotIt))
        allowLetters(records);
    if (plot && port_)
        if (Surface* page = port_->formulaSurface())
            FormulaDrawing::drawData(*page, records, session().decimalSeparator);
    if (selection_.column > grid_.cellCount)
        selection_.column = grid_.cellCount;
    redraw();
}

std::string FormulaEditor::getUserResponseData() const { return FormulaRawData::encode(grid_, prompter_); }

int FormulaEditor::setOutput(Surface& surface, const std::string& data)
{
    const std::vector<FormulaRawData::Record> records = decode(data);
    // A later output only widens the allowed letters when the last setExternalData did not place
    // all terms.
    if (!lastAllowAllTerms_)
        allowLetters(records);
    return FormulaDrawing::drawData(surface, records, session().decimalSeparator);
}

int FormulaEditor::setOutput(const std::string& data)
{
    Surface* page = port_ ? port_->formulaSurface() : nullptr;
    // The result is 0 when there is no port or page surface.
    return page ? setOutput(*page, data) : 0;
}

void FormulaEditor::wipeOut()
{
    grid_.clearCells();
    // While wiping_ is set, redraw repaints the editor's surface but drawIntoField does nothing,
    // so the field and the saved response stay untouched.
    wiping_ = true;
    redraw();
    wiping_ = false;
}

void FormulaEditor::clear()
{
    grid_.clearCells();
    redraw();
}

void FormulaEditor::setFocusToFirst() { select({FormulaGridLayout::Hit::Token, 1, 1}); }

void FormulaEditor::selectLastCellSelected()
{
    // Showing or hiding the selection keeps its column, row and mode.
    selection_.shown = true;
    paintSurface();
}

void FormulaEditor::removeLastCellSelected()
{
    selection_.shown = false;
    paintSurface();
}

// ---------------------------------------------------------------------------------------------
// Window

void FormulaEditor::select(const FormulaGridLayout::Hit& hit)
{
    // Misses, hits on the relation sign and columns outside the grid leave the selection
    // unchanged.
    if (hit.kind == FormulaGridLayout::Hit::None || hit.kind == FormulaGridLayout::Hit::Relation ||
        !grid_.validColumn(hit.column))
        return;
    selection_.column = hit.column;
    selection_.row = hit.row;
    selection_.power = hit.kind == FormulaGridLayout::Hit::Power;
    selection_.divider = hit.kind == FormulaGridLayout::Hit::Divider;
    selection_.shown = true;
    paintSurface();
}

void FormulaEditor::focusGained()
{
    // Column 0 counts as nothing selected yet, so the selection falls back to the first token
    // cell.
    if (selection_.column == 0) {
        selection_.column = 1;
        selection_.row = 1;
        selection_.power = selection_.divider = false;
    }
    selection_.shown = true;
    paintSurface();
}

void FormulaEditor::focusLost()
{
    selection_.shown = false;
    paintSurface();
}

void FormulaEditor::clearSelection()
{
    selection_ = {};
    paintSurface();
}

void FormulaEditor::chooseRelation(int kind)
{
    // An unknown kind is ignored; otherwise the grid stores both the kind and the sign's character
    // code.
    const auto relation = FormulaTokens::relationByKind(kind);
    if (!relation)
        return;
    grid_.equalsKind = relation->kind;
    grid_.equalsChar = static_cast<char>(relation->code);
    redraw();
}

void FormulaEditor::moveRelation(int equalsAt)
{
    // The relation must sit between two columns, so only 1 to cellCount - 1 is accepted. Root runs
    // are recomputed after every change to where groups split, here and in the divider, token and
    // delete paths.
    if (!grid_.hasRelation() || equalsAt < 1 || equalsAt > grid_.cellCount - 1 || equalsAt == grid_.equalsAt)
        return;
    grid_.equalsAt = equalsAt;
    grid_.recomputeRootRuns();
    redraw();
}

std::vector<char> FormulaEditor::termEntries() const
{
    std::vector<char> letters;
    // With all terms offered, the full set A to Z is returned regardless of the grid's allowed
    // list.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (allTermsOffered_ || grid_.isAllowed(c))
            letters.push_back(c);
    return letters;
}

void FormulaEditor::windowLoaded()
{
    // When inactive, only the notice is painted. When active, the first cell is selected and the
    // port is asked to update the formulae; redraw is called directly only if there is no port.
    if (!active()) {
        paintSurface();
        return;
    }
    setFocusToFirst();
    if (port_)
        port_->updateFormulae();
    else
        redraw();
}

// ---------------------------------------------------------------------------------------------
// Keys

void FormulaEditor::keyPress(int key)
{
    if (!active()) {
        paintSurface();
        return;
    }
    if (!grid_.validColumn(selection_.column))
        return;
    // '=' jumps past the relation sign: with the relation at 3 and column 2 selected, the
    // selection moves to column 4, row 1. Nothing happens when the relation is after the last
    // column or the selection is already right of it.
    if (key == '=') {
        if (grid_.hasRelation() && grid_.equalsAt < grid_.cellCount && selection_.column <= grid_.equalsAt)
            select({FormulaGridLayout::Hit::Token, grid_.equalsAt + 1, 1});
        return;
    }
    // Keys that do not translate to a token are ignored. A translated token goes to the divider,
    // the power or the cell, depending on the selection's mode.
    const std::optional<std::string> token = FormulaKeys::translate(key, grid_, selection_.power, session().decimalSeparator);
    if (!token)
        return;
    if (selection_.divider)
        typeDivider(*token);
    else if (selection_.power)
        typePower(*token);
    else
        typeToken(*token);
}

void FormulaEditor::typeDivider(const std::string& token)
{
    // A token with divider number 0 is not a divider and is ignored. Setting a divider clears both
    // cells of its column, plus a root directly left of it in either row.
    if (FormulaTokens::dividerNumber(token) == 0)
        return;
    const int column = selection_.column;
    for (int row = 1; row <= 2; ++row) {
        grid_.clearCell(column, row);
        if (column > 1 && FormulaTokens::isRoot(grid_.cell(column - 1, row).token))
            grid_.clearCell(column - 1, row);
    }
    grid_.divider(column) = token;
    grid_.recomputeRootRuns();
    redraw();
}

void FormulaEditor::typePower(const std::string& token)
{
    FormulaGrid::Cell& c = grid_.cell(selection_.column, selection_.row);
    // A root's power holds only its index, and only a digit replaces it.
    if (FormulaTokens::isRoot(c.token)) {
        if (!FormulaTokens::isDigit(token))
            return;
        c.power[0] = token;
    } else if (token == "-") {
        c.power[0].assign(1, '-');
    } else if (token == "+") {
        // A plus takes the sign away again; the digits stay.
        if (c.power[0] == "-")
            c.power[0].clear();
    } else if (FormulaTokens::isDigit(token)) {
        // Digits shift in, keeping the last two: starting from {"", ""}, typing 2, 5, 7 gives {"",
        // "2"}, {"2", "5"}, then {"5", "7"}. A sign in the first slot survives one digit ({"-",
        // "3"}) but is pushed out by the next.
        std::string first = c.power[1].empty() ? c.power[0] : c.power[1];
        c.power = {std::move(first), token};
    } else {
        return;
    }
    redraw();
}

void FormulaEditor::typeToken(const std::string& token)
{
    const int column = selection_.column;
    const int row = selection_.row;
    FormulaGrid::Cell& c = grid_.cell(column, row);
    // The power is reset whenever a root is typed or replaced. A new root also clears any root
    // directly beside it in the same row.
    const bool root = FormulaTokens::isRoot(token);
    if (FormulaTokens::isRoot(c.token) || root)
        c.power = {};
    c.token = token;
    if (root) {
        for (int neighbour : {column - 1, column + 1})
            if (grid_.validColumn(neighbour) && FormulaTokens::isRoot(grid_.cell(neighbour, row).token))
                grid_.clearCell(neighbour, row);
    }
    if (!FormulaTokens::isDigit(token))
        c.power = {};
    grid_.divider(column).clear();
    grid_.recomputeRootRuns();
    // After a root, the selection stays on the cell and switches to its power, so the next digit
    // becomes the index. Otherwise the selection advances, except at the last column or the column
    // just left of the relation.
    if (root)
        selection_.power = true;
    else if (column != grid_.cellCount && column != grid_.equalsAt)
        selection_.column = column + 1;
    redraw();
}

void FormulaEditor::keyDown(int keyCode)
{
    if (keyCode != FormulaKeys::kDelete && keyCode != FormulaKeys::kBackspace)
        return;
    if (!active()) {
        paintSurface();
        return;
    }
    const int column = selection_.column;
    if (!grid_.validColumn(column))
        return;
    FormulaGrid::Cell& c = grid_.cell(column, selection_.row);
    if (selection_.divider) {
        grid_.divider(column).clear();
        grid_.recomputeRootRuns();
    } else if (selection_.power) {
        // Deleting in a power: a root loses its index. Two digits drop the last one, so {"2", "5"}
        // becomes {"", "2"}. Anything else is cleared completely, so {"-", "3"} becomes empty.
        const bool twoDigits = FormulaTokens::isDigit(c.power[0]) && !c.power[1].empty();
        if (FormulaTokens::isRoot(c.token))
            c.power[0].clear();
        else if (twoDigits)
            c.power = {"", c.power[0]};
        else
            c.power = {};
    } else {
        grid_.clearCell(column, selection_.row);
        grid_.recomputeRootRuns();
    }
    // Backspace moves one column left, except at column 1 and at the first column after the
    // relation sign.
    if (keyCode == FormulaKeys::kBackspace && column != 1 && !(grid_.hasRelation() && column == grid_.equalsAt + 1))
        selection_.column = column - 1;
    redraw();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void FormulaEditor::paintSurface()
{
    const bool showGrid = active();
    const int width = showGrid ? layout().surfaceWidth() : kNoticeWidth;
    const int height = showGrid ? FormulaGridLayout::kSurfaceHeight : kNoticeHeight;
    // The surface is recreated only when the size changes; the redrawn_ callback lets the owner
    // pick up the new surface or size.
    if (surface_->width() != width || surface_->height() != height)
        surface_ = std::make_unique<Surface>(width, height, FormulaGridPainter::kBack);
    if (showGrid)
        FormulaGridPainter::paint(*surface_, grid_, selection_, session().decimalSeparator);
    else
        FormulaGridPainter::paintNotice(*surface_);
    if (redrawn_)
        redrawn_();
}

void FormulaEditor::drawIntoField()
{
    if (!active() || wiping_ || !port_)
        return;
    const std::optional<QRect> field = port_->formulaFieldClip();
    if (!field)
        return;
    // The field is drawn only while the last page is shown, but the encoded response is saved
    // whenever a field clip exists.
    if (port_->lastPageShown())
        if (Surface* page = port_->formulaSurface())
            FormulaDrawing::drawField(*page, grid_, *field, session().decimalSeparator);
    port_->saveFEData(getUserResponseData());
}

void FormulaEditor::redraw()
{
    // The relation's shown state is updated first, because both the grid painter and the field
    // drawing read it.
    grid_.updateEqualsShown();
    paintSurface();
    drawIntoField();
}
