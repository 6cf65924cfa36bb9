#pragma once
// The name of this build's arithmetic. Every part of the calculation is
// declared in the inline namespace tarvelle::TARVELLE_ARITHMETIC, so the
// program still says tarvelle::RunCalculate while its symbols carry the
// arithmetic's name: the tests link the program's build (tarvelle::mpfr) and
// the x87 reference build of the same sources (tarvelle::x87, tests/x87)
// into one program.
#define TARVELLE_ARITHMETIC mpfr
