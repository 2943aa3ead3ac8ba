Option Explicit
' Primes up to a limit with a sieve
Const Limit = 50
Dim composite(2 To Limit) As Boolean
Dim i As Integer, j As Integer, count As Integer
Dim list As String
For i = 2 To Limit
    If Not composite(i) Then
        count = count + 1
        list = list & i & " "
        For j = i * i To Limit Step i
            composite(j) = True
        Next
    End If
Next
Print count; " primes"
Print Trim(list)
