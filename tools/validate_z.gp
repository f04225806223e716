# Z against Pr at each chart Tr: the Standing-Katz chart readings as marks
# over the program's curves, the low-pressure and the high-pressure sheet
# side by side.
#   gnuplot -c tools/validate_z.gp <data file> <png file>
# The data file is written by tools/validate: for each Tr a block of the
# program's curve, then a block of the chart readings, each headed by its
# name.
data = ARG1
set terminal pngcairo size 1600,900 font "DejaVu Sans,11"
set output ARG2
stats data using 1 every ::1 nooutput
temperatures = STATS_blocks / 2
# Eight colours, solid lines and round marks for the first eight Tr, the
# same colours dashed with square marks for the rest.
colour(i) = i % 8 + 1
dash(i) = i < 8 ? 1 : 2
mark(i) = i < 8 ? 7 : 5

set grid
set key outside right top vertical spacing 1.1 title "chart Tr"
set xlabel "pseudo-reduced pressure Pr"
set ylabel "Z"
set multiplot layout 1,2 title "Z factor: Dranchuk-Purvis-Robinson solve (lines) against the Standing-Katz chart (marks)"

set title "low-pressure sheet, Pr 0 to 8"
set xrange [0:8]
set yrange [0.2:1.2]
unset key
plot for [i=0:temperatures-1] data index 2*i using 1:2 with lines lw 1.5 lc colour(i) dt dash(i) notitle, \
     for [i=0:temperatures-1] data index 2*i+1 using 1:2 with points pt mark(i) ps 0.6 lc colour(i) notitle

set title "high-pressure sheet, Pr 7 to 15"
set xrange [7:15]
set yrange [0.8:1.8]
set key
plot for [i=0:temperatures-1] data index 2*i using 1:2 with lines lw 1.5 lc colour(i) dt dash(i) title columnheader(1), \
     for [i=0:temperatures-1] data index 2*i+1 using 1:2 with points pt mark(i) ps 0.6 lc colour(i) notitle
unset multiplot
