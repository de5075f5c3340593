10 REM Right triangle from its two legs: hypotenuse, angles and area
20 SET FIX 3, DEG
30 INPUT "LEG A="; A
40 INPUT "LEG B="; B
50 LET C = SQR(((A^2)+(B^2)))
60 PRINT "HYPOTENUSE="; C
70 LET W = ATN(ABS((A/(B))))
80 PRINT "ALPHA="; W
90 LET V = 90 - W
100 PRINT "BETA="; V
110 LET S = SIN(ATN((A/(B))))*C
120 PRINT "CHECK A="; S
130 LET F = INT(((A*B/2)*100+0.5))/100
140 PRINT "AREA="; F
150 END
