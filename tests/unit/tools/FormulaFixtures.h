#pragma once
#include "core/SessionState.h"
#include "platform/graphics/Surface.h"
#include "tools/FormulaFieldPort.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"
#include <QRect>
#include <initializer_list>
#include <string>
#include <vector>

// Small builders for formula tests: a grid from its two rows written token by token, and a
// question page that records what the editor hands it.
namespace FormulaFixtures {

inline std::string letter(char capital) { return std::string(1, FormulaTokens::letterCode(capital)); }
inline const std::string kRoot(1, FormulaTokens::kRootSign);

// Rows as lists of cell texts, "" for an empty cell.
inline FormulaGrid gridOf(std::initializer_list<std::string> top, std::initializer_list<std::string> bottom = {},
                          int equalsAt = FormulaGrid::kNoRelation)
{
    FormulaGrid g;
    g.equalsAt = equalsAt;
    int column = 1;
    for (const std::string& t : top)
        g.cell(column++, 1).token = t;
    column = 1;
    for (const std::string& t : bottom)
        g.cell(column++, 2).token = t;
    g.updateEqualsShown();
    return g;
}

// The question page: a white surface with one formula field.
class RecordingField : public FormulaFieldPort {
public:
    Surface page{320, 120};
    std::optional<QRect> field = QRect(QPoint(21, 31), QPoint(180, 68));
    bool lastPage = true;
    std::vector<std::string> saved;
    int updates = 0;

    Surface* formulaSurface() override { return &page; }
    std::optional<QRect> formulaFieldClip() override { return field; }
    bool lastPageShown() override { return lastPage; }
    void saveFEData(const std::string& rawData) override { saved.push_back(rawData); }
    void updateFormulae() override { ++updates; }

    bool pageBlank() const
    {
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != page.pixel(0, 0))
                    return false;
        return true;
    }
};

// Every test starts from a fresh session with a formula field in use and "." as separator.
inline void freshSession(bool formulaField = true)
{
    resetSession();
    session().decimalSeparator = '.';
    session().formulaFieldActive = formulaField ? kTrue : kFalse;
}

}
