10 REM Strings over four registers, counters and flags
20 DIM G$, W$, L(3)
30 LET G$ = "HELLO"
40 LET W$ = G$
50 LET W$ = W$ & "!"
60 LET G$ = "GOOD MORNING, SIR"
70 LET N = 0
80 FOR I = 1 TO 3
90 LET L(I) = I * 2
100 LET N = N + 1
110 LET W$ = W$ & "*"
120 NEXT I
130 LET DONE% = TRUE
140 LET G$ = ""
150 LET W$ = CHR$(13) & "B" & "C"
160 LET K = N & "X"
170 LET G$ = G$ & W$
180 END
