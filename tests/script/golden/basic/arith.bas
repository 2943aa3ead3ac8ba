' Integer and real arithmetic, operators and their precedence
Dim a As Integer, b As Integer
a = 17
b = 5
Print a + b; " "; a - b; " "; a * b
Print a / b
Print a \ b; " "; a Mod b
Print -a \ b; " "; -a Mod b
Print a \ -b; " "; a Mod -b
Print 2 ^ 10; " "; 2 ^ -1; " "; -2 ^ 2
Print 1 + 2 * 3 - 4 / 2
Print (1 + 2) * 3
Print 7 \ 2 * 2
Print 10 Mod 4 \ 3
Print 1 / 3
Print 0.1 + 0.2
Print 2 ^ 0.5
Print "Ab" + "cd"; " "; "n=" & 42; " "; 1 & 2
Print 3 > 2; " "; 3 = 2; " "; "abc" < "abd"
Print Not 0; " "; Not True
Print 5 And 3; " "; 5 Or 3; " "; 5 Xor 3
Print 1 + 2 = 3 And 2 > 1
