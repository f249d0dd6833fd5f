/*
 * Turns a LearnerRecord and the learner-file fields of a SessionState into the learner file's
 * bytes and back. One template, layout, names every field in file order. Writing sends each field
 * to a ByteWriter and Reading fills each from a ByteReader, so the two directions share the same
 * order. readLearnerFile checks the header on its own first, then reads the whole record into
 * scratch copies, runs LearnerFileCheck on them and moves them into the caller's objects only when
 * every step succeeded. copyLearnerFileFields and sameLearnerFileFields reuse the writer and the
 * layout to copy or compare exactly the fields the file holds.
 */
#include "course/LearnerFile.h"
#include "core/SessionState.h"
#include "course/ByteReader.h"
#include "course/ByteWriter.h"
#include "course/LearnerFileCheck.h"
#include "course/LearnerRecord.h"
#include <memory>

namespace {

// Gives layout one call per kind of field and forwards each to a ByteWriter; arrays go out element
// by element in index order.
struct Writing {
    ByteWriter out;
    void i16(const std::int16_t& v) { out.i16(v); }
    void u8(const std::uint8_t& v) { out.u8(v); }
    void f32(const float& v) { out.f32(v); }
    void text(const std::string& v) { out.string(v); }
    template <std::size_t N> void i16s(const std::array<std::int16_t, N>& a) { for (auto v : a) out.i16(v); }
    template <std::size_t N> void f32s(const std::array<float, N>& a) { for (auto v : a) out.f32(v); }
    template <std::size_t N> void raw(const std::array<std::uint8_t, N>& a)
    {
        out.bytes(reinterpret_cast<const char*>(a.data()), N);
    }
    // Always writes exactly length bytes: a longer text is cut and a shorter one padded with
    // blanks, so "abc" with length 5 becomes "abc" and two blanks.
    void fixedText(const std::string& v, std::size_t length)
    {
        std::string padded = v.substr(0, length);
        padded.resize(length, ' ');
        out.bytes(padded.data(), length);
    }
};

// Has the same member names as Writing, so layout compiles against either.
struct Reading {
    ByteReader in;
    void i16(std::int16_t& v) { in.i16(v); }
    void u8(std::uint8_t& v) { in.u8(v); }
    void f32(float& v) { in.f32(v); }
    void text(std::string& v) { in.string(v); }
    template <std::size_t N> void i16s(std::array<std::int16_t, N>& a) { for (auto& v : a) in.i16(v); }
    template <std::size_t N> void f32s(std::array<float, N>& a) { for (auto& v : a) in.f32(v); }
    template <std::size_t N> void raw(std::array<std::uint8_t, N>& a) { in.bytes(reinterpret_cast<char*>(a.data()), N); }
    // The field keeps its old value when fewer than length bytes remain.
    void fixedText(std::string& v, std::size_t length)
    {
        std::string read(length, ' ');
        if (in.bytes(read.data(), length))
            v = std::move(read);
    }
};

// The one list of the file's fields, in file order, shared by the reader and the writer. R and S
// are const for writing.
template <class IO, class R, class S> void layout(IO& io, R& r, S& s)
{
    // Version is written before signature, the order readLearnerFile's header check reads them in.
    io.text(r.version);
    io.text(r.signature);
    io.i16s(s.menuPath);
    io.i16(s.menuLevel);
    io.raw(r.selectionTable);
    io.text(s.runState);
    // Preferences and state.
    io.i16(s.useTutor);
    io.i16(s.backgroundColour);
    io.i16(s.synchronisedText);
    io.i16(s.maskPresentation);
    io.i16(s.runMode);
    io.i16(s.currentNode);
    io.i16(s.tier);
    io.i16(s.learnerReady);
    io.i16(r.reservedPreference);
    io.i16(s.useWeighting);
    io.i16(s.scoreView);
    // Course walk.
    io.i16s(s.walkCursor);
    io.i16(s.walkDepth);
    io.i16(s.indexSubject);
    io.i16(s.runPattern);
    io.i16(s.playSound);
    // Run target.
    io.i16s(s.walkTarget);
    io.i16(s.autoOpen);
    io.raw(r.scores.doneCounts);
    io.i16(r.reservedAfterDoneCount);
    // More state.
    io.i16(s.wholeCourse);
    io.i16(s.previousNode);
    io.i16(s.changeTierMode);
    io.i16(s.passGrade);
    io.i16(s.carriedOver);
    io.i16s(r.reservedMoreState);
    io.i16s(r.utilityPlacement);
    // Exam.
    io.i16(s.examSecondsLeft);
    io.i16s(r.examQuestions);
    io.raw(r.examWeights);
    io.f32s(r.examResults);
    io.u8(r.examPosition);
    io.i16(r.examBuilt);
    // Totals and score tables.
    io.f32s(r.scores.scoreSum);
    io.f32s(r.scores.weightSum);
    io.i16s(r.scores.itemsScored);
    io.i16s(r.scores.weightTable);
    io.f32s(r.scores.scoreTableMarks);
    io.raw(r.scores.percentTable);
    io.raw(r.questionToggle);
    // The notepad is the only fixed-width field and ends the layout.
    io.fixedText(r.notepadText, LearnerRecord::kNotepadLength);
}

} // namespace

std::string writeLearnerFile(const LearnerRecord& record, const SessionState& state)
{
    Writing writing;
    layout(writing, record, state);
    return writing.out.take();
}

LearnerFileStatus readLearnerFile(std::string_view bytes, LearnerRecord& record, SessionState& state, bool* repaired)
{
    // Cleared first, so a caller sees false on every path that does not load.
    if (repaired)
        *repaired = false;
    // The header first, as the program always has: signature, then version.
    {
        ByteReader header(bytes);
        std::string version, signature;
        header.string(version);
        header.string(signature);
        // The header ran past the end of the bytes. A file holding only a leading part of this
        // program's own header counts as Damaged; an empty file or any other bytes count as
        // WrongSignature.
        if (!header.ok()) {
            // Cut short inside the header of this program's own learner file: a damaged learner
            // file, not somebody else's.
            ByteWriter ours;
            ours.string(LearnerRecord::kVersion);
            ours.string(LearnerRecord::kSignature);
            const std::string expected = ours.take();
            return !bytes.empty() && std::string_view(expected).substr(0, bytes.size()) == bytes
                       ? LearnerFileStatus::Damaged
                       : LearnerFileStatus::WrongSignature;
        }
        // Signature is tested before version, so a file with another signature reports
        // WrongSignature whatever its version.
        if (signature != LearnerRecord::kSignature)
            return LearnerFileStatus::WrongSignature;
        if (version != LearnerRecord::kVersion)
            return LearnerFileStatus::WrongVersion;
    }
    // Then the whole record into scratch copies, so that a file cut short changes nothing.
    auto scratchRecord = std::make_unique<LearnerRecord>(record);
    // The scratch copies start from the caller's values, and layout then overwrites every field it
    // names.
    SessionState scratchState = state;
    Reading reading{ByteReader(bytes)};
    layout(reading, *scratchRecord, scratchState);
    // A short read anywhere leaves the caller's record and state untouched.
    if (!reading.in.ok())
        return LearnerFileStatus::Damaged;
    // The check repairs the scratch copies, so its repairs reach the caller only with a successful
    // load.
    const LearnerFileCheck::Verdict verdict = LearnerFileCheck::check(*scratchRecord, scratchState);
    if (verdict == LearnerFileCheck::Verdict::Damaged)
        return LearnerFileStatus::ImpossibleValues;
    if (repaired)
        *repaired = verdict == LearnerFileCheck::Verdict::Repaired;
    // Only here, after the header, the full read and the check have all passed, are the caller's
    // objects replaced.
    record = std::move(*scratchRecord);
    state = std::move(scratchState);
    return LearnerFileStatus::Loaded;
}

// Writes from with a blank record and reads those bytes back into to. The record half lands in the
// scratch record, so only the (L) fields of to change; neither the header test nor
// LearnerFileCheck is applied.
void copyLearnerFileFields(const SessionState& from, SessionState& to)
{
    // Through the file's own list of fields, so that a field added to the file is never missed.
    auto scratch = std::make_unique<LearnerRecord>();
    const std::string bytes = writeLearnerFile(*scratch, from);
    Reading reading{ByteReader(bytes)};
    layout(reading, *scratch, to);
}

bool sameLearnerFileFields(const SessionState& a, const SessionState& b)
{
    const auto scratch = std::make_unique<LearnerRecord>();
    // Both are written with the same blank record, so any difference in the bytes comes from the
    // session fields alone.
    return writeLearnerFile(*scratch, a) == writeLearnerFile(*scratch, b);
}
