#!/usr/bin/perl
# Asks a window to close, as a window manager's close button does: sends WM_DELETE_WINDOW to
# the window on $DISPLAY. Speaks the X11 protocol itself, so it needs nothing beyond perl-base.
#   close_window.pl WINDOW-ID
use strict;
use warnings;
use IO::Socket::UNIX;

my $window = shift // die "usage: close_window.pl WINDOW-ID\n";
$window = hex($window) if $window =~ /^0x/i;
my ($number) = ($ENV{DISPLAY} // '') =~ /^(?:unix)?:(\d+)(?:\.\d+)?$/
  or die "close_window.pl: DISPLAY must be a local display like :1\n";
my $x = IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => "/tmp/.X11-unix/X$number")
  or die "close_window.pl: cannot connect to :$number: $!\n";

sub read_exactly {
  my ($n) = @_;
  my $data = '';
  while (length $data < $n) {
    my $got = sysread($x, $data, $n - length $data, length $data);
    die "close_window.pl: the X server closed the connection\n" unless $got;
  }
  return $data;
}

# Every reply and error is 32 bytes (InternAtom and GetInputFocus add nothing); events are
# skipped.
sub reply {
  for (;;) {
    my $packet = read_exactly(32);
    my $kind = unpack('C', $packet);
    die sprintf("close_window.pl: X error %d\n", unpack('xC', $packet)) if $kind == 0;
    return $packet if $kind == 1;
  }
}

sub padded { my ($s) = @_; return $s . ("\0" x ((4 - length($s) % 4) % 4)); }

# Connection set-up, little-endian, protocol 11.0, no authorisation.
syswrite($x, pack('Cx v v v v xx', ord('l'), 11, 0, 0, 0));
my ($status, $reason_length, undef, undef, $more) = unpack('C C v v v', read_exactly(8));
my $setup = read_exactly(4 * $more);
die 'close_window.pl: refused: ' . substr($setup, 0, $reason_length) . "\n" unless $status == 1;

sub intern_atom {
  my ($name) = @_;
  my $body = padded($name);
  syswrite($x, pack('C C v v xx', 16, 0, 2 + length($body) / 4, length $name) . $body);
  return unpack('x8 V', reply());
}
my $wm_protocols = intern_atom('WM_PROTOCOLS');
my $wm_delete_window = intern_atom('WM_DELETE_WINDOW');

# SendEvent with an empty event mask goes to the client that made the window.
my $client_message = pack('C C v V V V5', 33, 32, 0, $window, $wm_protocols,
                          $wm_delete_window, 0, 0, 0, 0);
syswrite($x, pack('C C v V V', 25, 0, 11, $window, 0) . $client_message);

# GetInputFocus: its reply tells that the server has handled the request before it.
syswrite($x, pack('Cx v', 43, 1));
reply();
