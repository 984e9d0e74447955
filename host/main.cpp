// The korvale program: starts the app.
#include "core/start.h"

int main(int argc, char **argv)
{
    return spustKorvale(argc, argv);
}
