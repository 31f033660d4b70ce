#!/usr/bin/perl
# Whether a window's pixels show a picture exactly, as ruota's window shows its screen: scaled
# into the largest 4:3 rectangle centred in the window, black around it.
#   window_matches.pl WINDOW.rgb WIDTH HEIGHT PICTURE.rgb WIDTH HEIGHT
# Both files are raw 8-bit RGB. Each picture pixel is compared with the window pixel under its
# centre, so only pixels the scaler cannot have rounded either way are looked at. Status 0 when
# they agree; else status 1 and, on stdout, how many differ and the first that does.
use strict;
use warnings;

@ARGV == 6 or die "usage: window_matches.pl WINDOW.rgb WIDTH HEIGHT PICTURE.rgb WIDTH HEIGHT\n";
my ($window_file, $ww, $wh, $picture_file, $pw, $ph) = @ARGV;

sub slurp {
  my ($file, $size) = @_;
  open(my $in, '<:raw', $file) or die "window_matches.pl: $file: $!\n";
  local $/;
  my $data = <$in>;
  length($data) == $size
    or die "window_matches.pl: $file holds " . length($data) . " bytes, expected $size\n";
  return $data;
}
my $window = slurp($window_file, 3 * $ww * $wh);
my $picture = slurp($picture_file, 3 * $pw * $ph);

# The screen is 640 x 480 whatever it shows; the 640 x 400 text screen is stretched over it too.
my ($ax, $ay, $aw, $ah) = (0, 0, $ww, $wh);
if ($ww * 480 > $wh * 640) {
  $aw = int($wh * 640 / 480);
} else {
  $ah = int($ww * 480 / 640);
}
$ax = int(($ww - $aw) / 2);
$ay = int(($wh - $ah) / 2);

sub rgb { my ($s) = @_; return sprintf('(%d,%d,%d)', unpack('C3', $s)); }

my @xs = map { $ax + int(($_ + 0.5) * $aw / $pw) } 0 .. $pw - 1;
my ($differing, $first) = (0, '');
for my $v (0 .. $ph - 1) {
  my $y = $ay + int(($v + 0.5) * $ah / $ph);
  my $line = substr($window, 3 * $y * $ww, 3 * $ww);
  my $shown = join('', map { substr($line, 3 * $_, 3) } @xs);
  my $wanted = substr($picture, 3 * $v * $pw, 3 * $pw);
  next if $shown eq $wanted;
  for my $u (0 .. $pw - 1) {
    my ($got, $want) = (substr($shown, 3 * $u, 3), substr($wanted, 3 * $u, 3));
    next if $got eq $want;
    $first = sprintf('window (%d,%d) shows %s, picture (%d,%d) is %s', $xs[$u], $y, rgb($got),
                     $u, $v, rgb($want)) if $differing == 0;
    ++$differing;
  }
}

# Around the picture the window is black.
my $lit = 0;
for my $y (0 .. $wh - 1) {
  my $line = substr($window, 3 * $y * $ww, 3 * $ww);
  if ($y >= $ay && $y < $ay + $ah) {
    $line = substr($line, 0, 3 * $ax) . substr($line, 3 * ($ax + $aw));
  }
  $lit += ($line =~ tr/\0//c);
}

exit 0 if $differing == 0 && $lit == 0;
print "$differing of ", $pw * $ph, " picture pixels differ", ($first ? "; first: $first" : ''), "\n"
  if $differing;
print "$lit bytes around the picture are not black\n" if $lit;
exit 1;
