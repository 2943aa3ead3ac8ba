' String functions
Dim s As String
s = "  Hello, World  "
t = Trim(s)
Print "["; t; "]"
Print Len(s); " "; Len(t)
Print Left(t, 5); "|"; Right(t, 5); "|"; Mid(t, 8, 3); "|"; Mid(t, 8)
Print InStr(t, "o"); " "; InStr(6, t, "o"); " "; InStr(t, "xyz")
Print UCase(t); " "; LCase(t)
Print Chr(65) & Chr(97); " "; Asc("A"); " "; Asc("zeta")
Print "["; Str(42); "]["; Str(-42); "]["; CStr(42); "]"
Print Val("12abc") + 1; " "; Val("3.5") * 2; " "; Val("abc")
Print CStr(2.5) & "!"
Print Len(""); " "; Left("abc", 10); " "; Mid("abc", 5) & "."
u = ""
For i = Len(t) To 1 Step -1
    u = u & Mid(t, i, 1)
Next
Print u
Print "a" + "b" & 1 + 2
