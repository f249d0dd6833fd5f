#pragma once

// "The program ends": an orderly shutdown requested from anywhere, never std::exit deep inside.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void requestExit(int code = 0) = 0;
    virtual bool exitRequested() const = 0;
};

// Records the request; the real one also quits the event loop.
class RecordingProgramExit : public ProgramExit {
public:
    void requestExit(int code = 0) override
    {
        requested_ = true;
        code_ = code;
    }
    bool exitRequested() const override { return requested_; }
    int code() const { return code_; }

private:
    bool requested_ = false;
    int code_ = 0;
};
