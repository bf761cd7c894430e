#pragma once

#include <cstdint>

// INI profile files, in the platform's shape (uint32_t is its DWORD, int its BOOL). Reading copies
// at most size - 1 characters and a terminating zero, the default when the file, section or key is
// missing; returns the number of characters copied. Writing creates the file, section or key as
// needed, replaces only that value and keeps every other byte of the file; it returns 0 when the
// file cannot be written. Section and key names match without regard to case.
uint32_t GetPrivateProfileStringA(const char *section, const char *key, const char *defaultValue,
                                  char *returned, uint32_t size, const char *fileName);
int WritePrivateProfileStringA(const char *section, const char *key, const char *value,
                               const char *fileName);
