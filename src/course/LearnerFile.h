#pragma once
#include <string>
#include <string_view>

struct LearnerRecord;
struct SessionState;

// The learner file: the LearnerRecord and the (L) fields of SessionState in one fixed layout,
// little-endian, booleans 16-bit, texts as a 16-bit byte count and the bytes. A new learner's
// file (run state "options") is 54065 bytes.
enum class LearnerFileStatus {
    Loaded,
    WrongSignature,  // too short to hold a signature, or not this program's signature
    WrongVersion,    // this program's signature with another version text
    Damaged,         // the right header, but the record is cut short or a length runs past the end
    ImpossibleValues // complete, but its marks, tier or tier choice hold values no learner file can
};

// The largest learner file read: a record whose run-state text is as long as its 16-bit count
// allows is 86825 bytes, and an older writer, which did not shorten a file it overwrote, may have
// left a few bytes after it.
constexpr std::size_t kLargestLearnerFile = 128 * 1024;

std::string writeLearnerFile(const LearnerRecord& record, const SessionState& state);

// Reads a whole learner file. Only when it is complete and valid are record and the (L) fields
// of state replaced; otherwise both are left exactly as they were. Bytes after the record are
// ignored (older writers did not shorten a file they overwrote). Values out of their range that
// a new learner's values can stand in for are set back (LearnerFileCheck); `repaired` (when
// given) then says so, and the file still counts as loaded.
LearnerFileStatus readLearnerFile(std::string_view bytes, LearnerRecord& record, SessionState& state,
                                  bool* repaired = nullptr);

// Gives `to` every field of `from` that the learner file holds (the (L) fields); the session's
// other fields stay as they are.
void copyLearnerFileFields(const SessionState& from, SessionState& to);
// True when a and b agree on every field the learner file holds.
bool sameLearnerFileFields(const SessionState& a, const SessionState& b);
