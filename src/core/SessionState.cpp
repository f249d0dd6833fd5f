/*
 * One static record serves every caller; resetSession assigns a fresh default one.
 */
#include "core/SessionState.h"

namespace {
SessionState& instance()
{
    static SessionState state;
    return state;
}
} // namespace

SessionState& session() { return instance(); }

void resetSession() { instance() = SessionState(); }
