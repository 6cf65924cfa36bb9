#pragma once
// The name of this build's arithmetic: the calculation built over the x87
// unit lives in tarvelle::x87 (see core/mpfr/arithmetic.h).
#define TARVELLE_ARITHMETIC x87
