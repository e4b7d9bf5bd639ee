/* The setup engine stand-in: the real setup runtime is not part of this system. It says what it is and
   which arguments it was given, so that a setup that reaches it shows so. */
#include <stdio.h>

int main(int argc, char** argv)
{
    int i;
    puts("Setup engine stand-in: the setup runtime is not part of this system.");
    for (i = 1; i < argc; ++i)
        printf("Argument %d: %s\n", i, argv[i]);
    return 0;
}
