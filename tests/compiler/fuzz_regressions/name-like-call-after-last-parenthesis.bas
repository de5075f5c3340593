10 LET Y = (((A)))+TIMER2
20 PRINT (((A)))+RNDX
30 LET Z = SQR(((B)))+DATE
