// The grid's own quad, drawn before everything that lies on it.
#include "unlit"
#pragma property _Color 0.1 0.11 0.14 1
#pragma queue 1900
