#include "core/ProgramText.h"
#include "platform/RegularFile.h"
#include "platform/Prompter.h"
#include <stdexcept>

ProgramText& programText()
{
    static ProgramText table;
    return table;
}

void ProgramText::configure(std::filesystem::path file, Prompter* prompter)
{
    file_ = std::move(file);
    prompter_ = prompter;
}

void ProgramText::reset()
{
    // The prompter may not outlive its owner; the next configure() names the new one.
    prompter_ = nullptr;
    attempted_ = false;
    loaded_ = false;
    texts_.fill(std::string());
}

const std::string& ProgramText::getText(int n)
{
    if (n < 0 || n > kCount)
        throw std::out_of_range("program text " + std::to_string(n) + " does not exist");
    if (!attempted_)
        load();
    return texts_[static_cast<size_t>(n)];
}

void ProgramText::load()
{
    attempted_ = true; // set first: a failed load is never tried again
    auto bytes = readWholeFile(file_, kLargestFile);
    if (!bytes) {
        if (prompter_)
            prompter_->tell("Unable to load program language file.");
        return;
    }
    loadFrom(*bytes);
}

void ProgramText::loadFrom(const std::string& bytes)
{
    attempted_ = true;
    texts_.fill(std::string());
    // One text per line, each ended by CR LF; text after the last CR is not a complete line.
    // At most 500 lines are looked at; lines past 300 are read past but not kept.
    size_t at = 0;
    int slot = 1;
    for (int line = 0; line < 500; ++line) {
        const size_t cr = bytes.find('\r', at);
        if (cr == std::string::npos)
            break;
        if (slot <= kCount)
            texts_[static_cast<size_t>(slot)] = bytes.substr(at, cr - at);
        ++slot;
        at = cr + 2;
        if (at >= bytes.size())
            break;
    }
    loaded_ = true;
}
