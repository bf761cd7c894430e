#pragma once

// Compares the first n characters of line and keyword pairwise. Returns keyword's character minus
// line's character (both as signed 8-bit values) at the first pair that differs, 0 when all n
// agree. It does not stop at a terminating zero by itself, so keyword must hold n non-zero
// characters; a shorter line then differs at its terminating zero at the latest.
int ComparePrefix(const char *line, const char *keyword, int n);
