' If/ElseIf/Else, one-line If, and the layout of Print
Sub Grade(ByVal score)
    If score >= 90 Then
        Print score; " A"
    ElseIf score >= 75 Then
        Print score; " B"
    ElseIf score >= 60 Then
        Print score; " C"
    Else
        Print score; " F"
    End If
End Sub

Grade 95
Grade 75
Grade 60
Grade 12
x = 3
If x > 2 Then Print "big": Print "really" Else Print "small"
If x > 5 Then Print "big" Else Print "small": Print "indeed"
If x Then Print "nonzero is true"
If x = 3 Then y = 1 Else y = 2
Print "y="; y
Print "a", "b"
Print 1, 22, 333
Print "0123456789abcdef", "x"
Print "left";
Print "right"
Print
Print "one"; ; "two"
Print True; " "; False; " "; x > 2
