10 REM Arrays, strings and key labels
20 DIM A(5), N$
30 GOTO 70
40 A: REM subroutine on key A
50 K = INKEY
60 RETURN
70 GOSUB A
80 SLEEP 2
90 GOTO 70
