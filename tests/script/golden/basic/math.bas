' Math functions, and reals stored into an Integer (rounded half to even)
Print Abs(-7); " "; Abs(2.5); " "; Abs(0)
Print Int(3.7); " "; Int(-3.2); " "; Fix(3.7); " "; Fix(-3.2)
Print Sqr(16); " "; Sqr(2)
Print Round(2.5); " "; Round(3.5); " "; Round(-2.5); " "; Round(2.4)
Dim n As Integer
n = 2.5
Print n
n = 3.5
Print n
n = 7 / 2
Print n
Dim x As Double
x = 7
Print x / 2; " "; x * 2
Print Int(7 / 2) * 2 + 7 Mod 2
Print Abs(-2 ^ 3)
Print Sqr(3 ^ 2 + 4 ^ 2)
