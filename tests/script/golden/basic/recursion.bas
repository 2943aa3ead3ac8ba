' Recursive functions and subs
Function Fact(ByVal n)
    If n <= 1 Then
        Fact = 1
    Else
        Fact = n * Fact(n - 1)
    End If
End Function

Function Fib(ByVal n)
    If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)
End Function

Function Gcd(ByVal a, ByVal b)
    If b = 0 Then
        Gcd = a
    Else
        Gcd = Gcd(b, a Mod b)
    End If
End Function

Sub Countdown(ByVal n)
    If n = 0 Then
        Print "go"
        Exit Sub
    End If
    Print n; "..";
    Countdown n - 1
End Sub

Print Fact(5); " "; Fact(10); " "; Fact(20)
s = ""
For i = 0 To 10
    s = s & Fib(i) & " "
Next
Print s & "end"
Print Gcd(84, 36); " "; Gcd(17, 5)
Countdown 3
