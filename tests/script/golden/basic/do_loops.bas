' While/Wend and the four forms of Do/Loop
n = 0
While n < 3
    n = n + 1
Wend
Print "while "; n
n = 0
Do While n < 5
    n = n + 2
Loop
Print "do while "; n
n = 0
Do Until n >= 5
    n = n + 2
Loop
Print "do until "; n
n = 10
Do
    n = n + 1
Loop While n < 5
Print "loop while "; n
n = 10
Do
    n = n - 3
Loop Until n < 0
Print "loop until "; n
n = 0
Do
    n = n + 1
    If n = 4 Then Exit Do
Loop
Print "exit do "; n
n = 0
Do Until n
    n = n + 1
Loop
Print "until number "; n
count = 0
Do While count < 2
    i = 0
    While i < 3
        i = i + 1
    Wend
    count = count + 1
Loop
Print "nested "; count * 10 + i
