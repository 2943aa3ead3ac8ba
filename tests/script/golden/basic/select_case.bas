' Select Case with lists, ranges, Is and Else
Function Classify(ByVal n)
    Select Case n
    Case 0
        Classify = "zero"
    Case 1, 3, 5
        Classify = "small odd"
    Case 2, 4 To 6
        Classify = "small even or 4..6"
    Case Is < 0
        Classify = "negative"
    Case Is >= 100
        Classify = "large"
    Case Else
        Classify = "other"
    End Select
End Function

For i = -1 To 7
    Print i; ": "; Classify(i)
Next
Print Classify(100); " "; Classify(50)
Select Case "pear"
Case "apple", "banana"
    Print "first"
Case "m" To "z"
    Print "m to z"
End Select
x = 5
Select Case x * 2
Case 1 To 9
    Print "one digit"
Case Else
    Print "two digits"
End Select
Select Case x
Case 1, 2
    Print "no arm matches, nothing printed"
End Select
