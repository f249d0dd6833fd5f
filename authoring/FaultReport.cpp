/*
 * Prints each fault as it arrives, with relative file names placed under the source folder, and
 * counts errors and warnings for the closing summary line and the exit status.
 */
#include "authoring/FaultReport.h"

FaultReport::FaultReport(std::FILE* out, std::filesystem::path folder) : out_(out), folder_(std::move(folder)) {}

void FaultReport::add(SourceError fault)
{
    // Some readers name their files with the folder already in front.
    const std::string folder = folder_.string();
    // Names that are empty, absolute or already start with the folder's text are printed as they
    // are.
    if (!folder_.empty() && !fault.file.empty() && std::filesystem::path(fault.file).is_relative() &&
        fault.file.rfind(folder, 0) != 0)
        fault.file = (folder_ / fault.file).string();
    std::fprintf(out_, "%s\n", fault.text().c_str());
    (fault.warning ? warnings_ : errors_) += 1;
}

void FaultReport::add(const std::vector<SourceError>& faults)
{
    for (const auto& fault : faults)
        add(fault);
}

std::string FaultReport::summary(const std::string& note) const
{
    // Only a count of exactly 1 takes the singular: 0 errors, 1 warning.
    return "quorvanta-course: " + std::to_string(errors_) + (errors_ == 1 ? " error, " : " errors, ") +
           std::to_string(warnings_) + (warnings_ == 1 ? " warning" : " warnings") + note;
}

int FaultReport::finish(const std::string& note) const
{
    std::fprintf(out_, "%s\n", summary(note).c_str());
    std::fflush(out_);
    return errors_ > 0 ? 1 : 0;
}
