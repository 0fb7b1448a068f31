# The balance plot of scripts/balance: call with -e "dir='docs/balance'".
set terminal png size 1100,800 font ",11"
set output dir.'/balance.png'
set datafile commentschars '#'
set multiplot layout 2,1 title "Scripted player over the chain (scripts/balance)"
set xrange [0.5:16.5]
set xtics 1
set grid ytics
set key outside right
set ylabel "share"
set yrange [0:1.05]
set style fill solid 0.6 border -1
set boxwidth 0.6
plot dir.'/plot.dat' using 1:2 with boxes title "clear rate of those who reached it", \
     '' using 1:3 with linespoints lw 2 pt 7 title "cleared, of all runs"
set ylabel "per run"
set xlabel "level of the chain"
set yrange [0:*]
set y2range [0:*]
set y2tics
set y2label "seconds"
plot dir.'/plot.dat' using 1:5 with linespoints lw 2 pt 5 title "hits taken", \
     '' using 1:7 with linespoints lw 2 pt 13 title "hit points lost", \
     '' using 1:8 with histeps lw 3 title "hit points lost, quarter's mean", \
     '' using 1:6 with impulses lw 6 title "deaths", \
     '' using 1:4 axes x1y2 with linespoints lw 2 pt 9 dt 2 title "seconds to clear"
unset multiplot
