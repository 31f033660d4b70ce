// ruota-script under node (linked with --pre-js): what pending_name.h does with C signal handlers
// natively, with node's own signal events instead.
//
// Node runs a signal's listeners between turns of its loop, and the program runs in one turn
// from start to end, so a listener cannot act while a file is written: it holds the signal back
// instead. Once listening, the program's end goes through one more turn of the loop, in which a
// signal that came meanwhile removes any name still pending and ends node as it would have.
Module['ruotaPendingName'] = null;
Module['ruotaCatchSignals'] = function() {
  if (Module['ruotaListening']) return;
  Module['ruotaListening'] = [];
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
    if (process.listenerCount(signal) > 0) continue;  // handled by someone else: ends nothing
    const end = function() {
      if (Module['ruotaPendingName'] !== null) {
        try {
          require('fs').unlinkSync(Module['ruotaPendingName']);
        } catch (e) {
        }
      }
      for (const caught of Module['ruotaListening']) process.removeListener(caught.signal, caught.end);
      process.kill(process.pid, signal);
    };
    Module['ruotaListening'].push({signal: signal, end: end});
    process.on(signal, end);
  }
};
Module['quit'] = function(status, toThrow) {
  if (!Module['ruotaListening'] || !(toThrow instanceof ExitStatus)) {
    if (!(toThrow instanceof ExitStatus)) err('exiting due to exception: ' + toThrow);
    process.exit(status);
  }
  process.exitCode = status;
  setImmediate(function() {});
  throw toThrow;
};
