// A program built with the program's own compile options that makes the one
// kind of call the C library's checked functions guard: a copy of unknown
// length into a buffer whose size the compiler knows. The program itself
// makes no such call, so its file cannot show that the checks are on; this
// one does. It copies its first argument into a 16-byte buffer and prints it.

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 1;
    char copy[16];
    std::memcpy(copy, argv[1], std::strlen(argv[1]) + 1);
    std::puts(copy);
    return 0;
}
