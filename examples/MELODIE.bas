10 REM Mélodie: key A plays a tune, B a chime, E hands over
20 DIM T, F%
30 SET FIX 0; DEG
40 MAIN: REM wait for a key
50 K = INKEY$
60 GOTO MAIN
100 A: REM the tune, one beat lasts T
110 LET T = 2
120 SOUND 262, T
130 SOUND 294, T
140 SOUND 330, T
150 SOUND 349, T
160 SOUND 392, 2 * T
170 RETURN
200 B: REM a chime written with note names
210 SOUND G3, 1
220 SOUND E3, 1
230 SOUND C3, 3
240 RETURN
300 E: REM run program 2 of the library, then load program file 2
310 CALL A:ML#2
320 CHAIN 2
330 END
