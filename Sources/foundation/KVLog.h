// The program's one log function. Each message goes to the engine's log and to the
// crash reporter's log, so the lines before a crash travel with its report.
// No shared state: any thread may call it.
//
// Convention: "Class::method() -> detail [value]".
#pragma once

// Longest text written; a longer message is cut here.
constexpr int kKVLogMaxChars = 16380;

void KVLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
