' ByVal and ByRef parameters, functions, Exit Sub and Exit Function
Sub Twice(ByVal v, ByRef r)
    v = v * 2
    r = r * 2
End Sub

Sub Bump(n)
    n = n + 1
End Sub

Function Half(ByVal x As Integer) As Integer
    If x < 0 Then Exit Function
    Half = x \ 2
End Function

Sub Report(ByVal what As String)
    If what = "" Then Exit Sub
    Print "report: "; what
End Sub

a = 5
b = 5
Twice a, b
Print a; " "; b
Bump a
Print a
Call Bump(a)
Print a
Print Half(9); " "; Half(-4)
Report ""
Report "done"
Dim arr(2)
arr(1) = 7
Bump arr(1)
Print arr(1)
