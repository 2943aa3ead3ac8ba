' Arrays: 1-D, 2-D, explicit bounds, passed to routines
Dim squares(5) As Integer
Dim grid(1 To 3, 0 To 2) As Integer
Dim names(1 To 3) As String

Sub Fill(a() As Integer)
    For k = LBound(a) To UBound(a)
        a(k) = k * k
    Next
End Sub

Function Total(a() As Integer) As Integer
    Dim s As Integer
    For k = LBound(a) To UBound(a)
        s = s + a(k)
    Next
    Total = s
End Function

Fill squares
Print LBound(squares); " "; UBound(squares); " "; Total(squares)
Print squares(0); " "; squares(3); " "; squares(5)
For r = 1 To 3
    For c = 0 To 2
        grid(r, c) = r * 10 + c
    Next
Next
row = ""
For r = 1 To 3
    row = row & grid(r, 2 - r + 1) & " "
Next
Print row & "|"
Print UBound(grid, 1); " "; LBound(grid, 2); " "; UBound(grid, 2)
names(1) = "Ada"
names(2) = "Bob"
Print names(1) & "," & names(2) & "," & names(3) & "."
