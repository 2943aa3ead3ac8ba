' For loops: Step, negative Step, the counter afterwards, Exit For
For i = 1 To 5
    Print i;
Next i
Print
Print "after:"; i
For i = 10 To 1 Step -3
    Print i; " ";
Next
Print "after:"; i
For i = 0 To 1 Step 0.25
    Print i; ";";
Next
Print
For i = 5 To 1
    Print "never"
Next
Print "skipped:"; i
For i = 1 To 100
    If i * i > 50 Then Exit For
Next
Print "exit at "; i
total = 0
For i = 1 To 3
    For j = i To 3
        total = total + j
    Next j
Next i
Print "total "; total
n = 3
For k = 1 To n
    n = 10
Next
Print "k "; k
