// Compiled by the build check's own tests with the native code's flags: with DROP_RESULT the result of a
// checked system call is dropped and the compilation must fail; without it, the same code compiles.

bool copyPixels(HDC target, HDC source) {
#ifdef DROP_RESULT
    BitBlt(target, 0, 0, 1, 1, source, 0, 0, SRCCOPY);
    return true;
#else
    return BitBlt(target, 0, 0, 1, 1, source, 0, 0, SRCCOPY) != FALSE;
#endif
}
