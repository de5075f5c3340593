10 REM Star rating: key A adds a star, B takes them all back, E prints the card
20 DIM T$, R$, FULL%
30 LET T$ = "STARS" & ":"
40 LET R$ = ""
50 LET N = 0
60 MAIN: REM wait for a key
70 K = INKEY$
80 GOTO MAIN
100 A: REM one star more, five at most
110 IF FULL% THEN 160
120 LET R$ = R$ & "*"
130 LET N = N + 1
140 IF N < 5 THEN 160
150 LET FULL% = TRUE
160 PRINT R$
170 RETURN
200 B: REM no stars
210 LET R$ = ""
220 LET N = 0
230 LET FULL% = FALSE
240 RETURN
300 E: REM the title, then the stars with their count
310 PRINT T$
320 PRINT R$; N
330 END
