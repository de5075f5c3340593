10 LET Y = (A+(B+C))*D
20 LET Y = ((((((((((((((((((((((A))))))))))))))))))))))
30 LET Y = SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(SIN(A)))))))))))))))))))))
