' For every pair of numbers, the draws of the archive holding both, counted
' 20 times over; then the total and the count of the pair 1-2.
Dim count(1 To 42, 1 To 42) As Long
Dim n(1 To 6) As Long
Dim r As Long, d As Long, i As Long, j As Long
Dim a As Long, b As Long, last As Long, total As Long
last = EstrazioniArchivio
For r = 1 To 20
  For i = 1 To 42
    For j = 1 To 42
      count(i, j) = 0
    Next j
  Next i
  For d = 1 To last
    For i = 1 To 6
      n(i) = Estratto(d, i)
    Next i
    For i = 1 To 5
      For j = i + 1 To 6
        a = n(i)
        b = n(j)
        If a > b Then
          a = n(j)
          b = n(i)
        End If
        count(a, b) = count(a, b) + 1
      Next j
    Next i
  Next d
Next r
total = 0
For i = 1 To 42
  For j = 1 To 42
    total = total + count(i, j)
  Next j
Next i
Scrivi CStr(total) & " " & CStr(count(1, 2))
