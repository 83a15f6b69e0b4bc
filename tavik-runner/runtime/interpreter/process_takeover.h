// Native process code taking over the activation that the interpreter saved of a process suspended inside its
// function, once the process's code is installed.
#pragma once

#include <cstdint>

namespace runtime::interpreter {

struct ProcessState;

namespace native {
struct ProcessEntryRecord;
}

// Moves the activation that the interpreter saved for process `state` (of index `process_index`) onto what
// its native code resumes: the process frame to the state's own frame, the position as the code's resume
// word, the mark and the live temporaries as those that the code keeps, and the frames of the calls in
// progress above the process frame to `entry`'s slot of the interpreted call that the process's code is
// suspended in, which the code resumes on the interpreter; the frame slots that hold addresses of frame slots
// on every path to where their frame stopped move with the slots. False, changing nothing, where the two do
// not agree: a live temporary or another frame word looks like an address of the call stack, or one of those
// addresses names it where nothing moves to, or the process is suspended where its native code does not
// resume.
bool take_over_saved(ProcessState& state, native::ProcessEntryRecord& entry, std::uint32_t process_index);

}  // namespace runtime::interpreter
