/*
 * Program entry point; it passes the arguments to tempovisorMain and returns its result.
 */
#include "TempovisorMain.h"

int main(int argc, char** argv)
{
    return tempovisorMain(argc, argv);
}
