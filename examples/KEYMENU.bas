10 REM Key menu: A starts, B pauses, E stops
20 DIM T(3)
30 CLEAR
40 MAIN: REM wait for a key
50 K = INKEY$
60 GOTO MAIN
100 A: REM start
110 CLS
120 SLEEP 2
130 RETURN
200 B: REM pause
210 SLEEP 5
220 RETURN
300 E: REM stop
310 END
