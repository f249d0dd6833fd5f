#pragma once
#include <filesystem>
#include <optional>

// "check --answers VOLUME_OR_SOURCE [--media VOLUME_DIR]": replays the "' expect" lines of every
// question through the question engine; every fault printed and counted, the count line last.
int checkAnswers(const std::filesystem::path& target, const std::optional<std::filesystem::path>& media);
