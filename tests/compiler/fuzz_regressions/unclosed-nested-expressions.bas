10 LET Y = SIN(COS(TAN("A)))
20 LET Y = SIN(COS(TAN(A)))^
30 LET Y = SQR(((A+B))
40 LET Y = (((A
