10 REM Blink the display until a key is pressed
20 CLS
30 SLEEP 3
40 GOSUB 100
50 GOTO 20
100 REM pause once more, then read the keyboard
110 SLEEP
120 KEY = INKEY
130 RETURN
